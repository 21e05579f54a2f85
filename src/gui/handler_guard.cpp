#include "handler_guard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "app/main_form.h"
#include "base/error.h"

namespace orvex {

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QString::fromLatin1(ApplicationTitle), message);
}

void ShowFailure(QWidget* parent, const TOrvexError& failure) {
  // Without a window to name, a box asking for the window's title takes the program's name.
  const std::string title =
      parent ? parent->window()->windowTitle().toStdString() : std::string(ApplicationTitle);
  const QString caption = QString::fromStdString(CaptionText(failure.Caption, title));
  const QMessageBox::Icon icon =
      failure.Severity == TSeverity::Error ? QMessageBox::Critical : QMessageBox::Warning;
  QMessageBox box(icon, caption, QString::fromUtf8(failure.what()), QMessageBox::Ok, parent);
  box.exec();
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept {
  // Qt must never see an exception: one thrown through its event loop ends the program.
  try {
    handler();
  } catch (const TOrvexError& failure) {
    ShowFailure(parent, failure);
  } catch (const std::exception& error) {
    ShowErrorBox(parent, QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(parent, QCoreApplication::translate("Orvex", "Ismeretlen hiba."));
  }
}

}  // namespace orvex
