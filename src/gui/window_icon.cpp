/*
 * Builds one icon from three bundled image sizes and sets it application-wide, at once or after a
 * window's first paint.
 */
#include "window_icon.h"

#include <QApplication>
#include <QIcon>

#include "first_paint.h"

namespace orvex {

void SetProgramIcon() {
  QIcon icon;
  for (const int size : {48, 128, 256})
    icon.addFile(QStringLiteral(":/icons/orvex-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

void SetProgramIconWhenShown(QWidget& window) { RunAfterFirstPaint(window, SetProgramIcon); }

}  // namespace orvex
