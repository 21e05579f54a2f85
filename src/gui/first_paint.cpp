#include "first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvex {

namespace {

// When its widget is shown, the native window exists and is watched for its first expose; the
// work is queued behind that event, whose handling paints the window.
class TAfterFirstPaint : public QObject {
 public:
  TAfterFirstPaint(QWidget& widget, std::function<void()> work)
      : QObject(&widget), Work_(std::move(work)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      watched->removeEventFilter(this);
      QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
      if (!window || window->isExposed()) {
        Queue();
      } else {
        window->installEventFilter(this);
      }
    } else if (event->type() == QEvent::Expose && watched != parent() &&
               static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      Queue();
    }
    return false;
  }

 private:
  std::function<void()> Work_;

  void Queue() {
    // The widget is this object's parent: a timer bound to it does not fire once it is gone.
    QTimer::singleShot(0, parent(), std::move(Work_));
    deleteLater();
  }
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> work) {
  new TAfterFirstPaint(window, std::move(work));
}

}  // namespace orvex
