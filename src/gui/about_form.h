#pragma once
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class AboutForm;
}

namespace orvex {

// The About box: product, version, the maker's web and mail links and the credits. The links
// are opened through `openUrl`, the desktop's handler for web and mail addresses.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  TAboutForm(QWidget* parent, std::function<void(const QString&)> openUrl);
  ~TAboutForm() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::AboutForm> Ui_;
  std::function<void(const QString&)> OpenUrl_;

  void wwwClick();
  void mailClick();
};

}  // namespace orvex
