#include "handler_guard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace orvex {

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QString::fromLatin1(ApplicationTitle), message);
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept {
  // Qt must never see an exception: one thrown through its event loop ends the program.
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(parent, QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(parent, QCoreApplication::translate("Orvex", "Ismeretlen hiba."));
  }
}

}  // namespace orvex
