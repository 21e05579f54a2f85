#pragma once
// For bench/gui/startup_bench only: with ORVEX_STARTUP_PROBE set, the program writes one line,
// "shown <platform>", to its standard output when its first top-level window is first exposed,
// i.e. mapped and ready to be drawn. Without the variable nothing is installed.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>
#include <cstdio>

namespace orvex {

class TStartupProbe : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      const auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isTopLevel() && window->isExposed()) {
        std::printf("shown %s\n", qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
      }
    }
    return false;
  }
};

inline void InstallStartupProbe() {
  if (qEnvironmentVariableIsSet("ORVEX_STARTUP_PROBE"))
    QCoreApplication::instance()->installEventFilter(
        new TStartupProbe(QCoreApplication::instance()));
}

}  // namespace orvex
