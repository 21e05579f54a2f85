#include "window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvex {

namespace {

// Waits for the first expose of a window: when its widget is shown, its native window exists
// and is watched. The icon follows once the expose has been handled, i.e. after the first paint.
class TIconAfterExpose : public QObject {
 public:
  explicit TIconAfterExpose(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      watched->removeEventFilter(this);
      QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
      if (!window || window->isExposed()) {
        Done();
      } else {
        window->installEventFilter(this);
      }
    } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      Done();
    }
    return false;
  }

 private:
  void Done() {
    QTimer::singleShot(0, QCoreApplication::instance(), SetProgramIcon);
    deleteLater();
  }
};

}  // namespace

void SetProgramIcon() {
  QIcon icon;
  for (const int size : {48, 128, 256})
    icon.addFile(QStringLiteral(":/icons/orvex-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
}

void SetProgramIconWhenShown(QWidget& window) { new TIconAfterExpose(window); }

}  // namespace orvex
