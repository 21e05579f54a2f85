#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "app/main_form.h"
#include "base/locale_info.h"
#include "base/settings.h"

class QSettings;

namespace Ui {
class MainForm;
}

namespace orvex {

class TQtMainView;

// The main window: the designed form, the view over it and the model that runs its handlers.
// Every user event reaches the model through one guard that shows what escapes as an error.
class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  TMainWindow(TLocaleInfo locale, TSettings settings);
  ~TMainWindow() override;

  TQtMainView& View() { return *View_; }
  TMainForm& Model() { return *Model_; }

  // The page in sight is made with the window, the others after its first paint (or when first
  // needed): this makes those not made yet at once.
  void MakeAllPages();

 private:
  std::unique_ptr<Ui::MainForm> Ui_;
  std::unique_ptr<TQtMainView> View_;
  std::unique_ptr<TMainForm> Model_;
  // What the file held at start plus what the user saved since; the model keeps the start
  // values until the next start.
  TSettings Settings_;
  bool FittedToScreen_ = false;
  std::array<bool, ControlCount> Connected_{};

  void ConnectHandlers();
  void MakePage(int index);
  void MakeNextPage();
  void EditSettings();
  // Size, position and the chosen page come back on the next start, from a state file of their
  // own: closing the window leaves the user's orvex.ini alone.
  std::unique_ptr<QSettings> WindowStateFile() const;
  void RestoreWindowState();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Connect(TControl control, std::function<void()> handler);
  void RunHandler(const std::function<void()>& handler);
};

}  // namespace orvex
