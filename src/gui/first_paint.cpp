#include "first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvex {

namespace {

// Runs its work on the first event of one type that its object receives (and `accept`, where
// given, agrees to), then goes. A child of the object, so it goes with it too.
class TOnFirstEvent : public QObject {
 public:
  TOnFirstEvent(QObject& object, QEvent::Type type, std::function<bool(QObject&)> accept,
                std::function<void()> work)
      : QObject(&object), Type_(type), Accept_(std::move(accept)), Work_(std::move(work)) {
    object.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != Type_ || (Accept_ && !Accept_(*watched)))
      return false;
    watched->removeEventFilter(this);
    const std::function<void()> work = std::move(Work_);
    deleteLater();
    work();
    return false;
  }

 private:
  QEvent::Type Type_;
  std::function<bool(QObject&)> Accept_;
  std::function<void()> Work_;
};

}  // namespace

void RunOnFirstShow(QWidget& widget, std::function<void()> work) {
  new TOnFirstEvent(widget, QEvent::Show, {}, std::move(work));
}

void RunAfterFirstPaint(QWidget& window, std::function<void()> work) {
  // Once the widget is shown its native window exists, and is watched for its first expose;
  // the work is queued behind that event, whose handling paints the window. A timer bound to
  // the widget does not fire once it is gone.
  RunOnFirstShow(window, [&window, work = std::move(work)] {
    const auto queue = [&window, work] { QTimer::singleShot(0, &window, work); };
    QWindow* native = window.windowHandle();
    if (!native || native->isExposed()) {
      queue();
    } else {
      new TOnFirstEvent(
          *native, QEvent::Expose,
          [](QObject& exposed) { return static_cast<QWindow&>(exposed).isExposed(); }, queue);
    }
  });
}

}  // namespace orvex
