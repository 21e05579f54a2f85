// The yardstick of startup_bench: the least a Qt Widgets program does to show a window, a main
// window with one label, built and probed the way orvex is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvex::InstallStartupProbe();
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Orvex")));
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
