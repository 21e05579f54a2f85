/*
 * Shows the version and opens the web or mail link when its widget is clicked. The dialog filters
 * the events of both widgets and passes the address to the callback it was given, which must be
 * callable.
 */
#include "about_form.h"

#include <QMouseEvent>

#include "app/version.h"
#include "ui_about_form.h"

namespace orvex {

TAboutForm::TAboutForm(QWidget* parent, std::function<void(const QString&)> openUrl)
    : QDialog(parent), Ui_(std::make_unique<Ui::AboutForm>()), OpenUrl_(std::move(openUrl)) {
  Ui_->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Ui_->Version->setText(QString::fromStdString(AboutVersionCaption(VersionText())));
  Ui_->www->installEventFilter(this);
  Ui_->mail->installEventFilter(this);
  Ui_->OKButton->setFocus();
}

// Defined here because unique_ptr needs the complete Ui::AboutForm to delete it.
TAboutForm::~TAboutForm() = default;

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first, as the cast holds only for a mouse event.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Ui_->www) wwwClick();
    if (watched == Ui_->mail) mailClick();
  }
  return QDialog::eventFilter(watched, event);
}

void TAboutForm::wwwClick() { OpenUrl_(Ui_->www->text()); }

void TAboutForm::mailClick() { OpenUrl_(QStringLiteral("mailto:") + Ui_->mail->text()); }

}  // namespace orvex
