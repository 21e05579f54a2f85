// The window started and closed again and again, as a user does all day: every start must
// build the whole window, and every close must tear it down without a crash (run under the
// address and undefined-behaviour sanitizers too).
#include <QApplication>
#include <QTest>

#include "base/locale_info.h"
#include "base/settings.h"
#include "main_window.h"
#include "window_icon.h"

class TStartStopTest : public QObject {
  Q_OBJECT

 private slots:
  // The icon waits for the window to be on the screen, then reaches it and every later window.
  void theProgramIconFollowsTheFirstExpose() {
    orvex::TMainWindow window(orvex::HungarianLocale(), orvex::TSettings{});
    orvex::SetProgramIconWhenShown(window);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(),
             (QList<QSize>{QSize(48, 48), QSize(128, 128), QSize(256, 256)}));
    QVERIFY(!window.windowIcon().pixmap(48).isNull());
  }

  void fiftyStartsAndCloses() {
    for (int run = 0; run < 50; ++run) {
      auto window =
          std::make_unique<orvex::TMainWindow>(orvex::HungarianLocale(), orvex::TSettings{});
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window.get()));
      QCoreApplication::processEvents();
      QVERIFY(window->close());
      window.reset();
      QCoreApplication::processEvents();
    }
  }
};

QTEST_MAIN(TStartStopTest)
#include "start_stop_test.moc"
