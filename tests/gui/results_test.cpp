// The window against the local PVGIS stand-in: what a user sees right after a download, and
// the position fields of both notations as they are typed.
#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "charts.h"
#include "main_window.h"

using namespace orvex;

class TResultsTest : public QObject {
  Q_OBJECT

 private:
  QProcess Standin;
  QString Address;
  std::unique_ptr<TMainWindow> Window;
  QStringList Boxes;  // texts of message boxes that came up; a download shows none
  QTimer BoxCloser;

  template <class T>
  T& Find(const char* name) {
    Window->MakeAllPages();
    T* object = Window->findChild<T*>(QString::fromLatin1(name));
    // A name that is no child object of the window may still be a chart series. The cast passes
    // null on, so a name unknown to both lookups, or one of another type, ends the program below
    // and callers never get a null reference.
    if (!object) object = qobject_cast<T*>(FindChartSeries(*Window, QString::fromLatin1(name)));
    if (!object) qFatal("no %s", name);
    return *object;
  }

 private slots:
  void initTestCase() {
    BoxCloser.setInterval(20);
    connect(&BoxCloser, &QTimer::timeout, this, [this] {
      // A modal box runs its own event loop, so this timer still fires while the code that opened
      // the box is waiting.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Boxes.append(box->text());
        box->accept();
      }
    });
    // Port 0 lets the system pick a free port; the real one is read from the output below.
    Standin.start(QStringLiteral(ORVEX_PVGIS_STANDIN),
                  {QStringLiteral("--port"), QStringLiteral("0")});
    QVERIFY(Standin.waitForStarted());
    QString out;
    // The line may arrive in pieces, so reading goes on until a line end, or until ten seconds
    // bring nothing new or the process ends.
    while (!out.contains(QLatin1Char('\n')) && Standin.waitForReadyRead(10000))
      out += QString::fromUtf8(Standin.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("listening on "));
    QVERIFY2(at >= 0, qPrintable(out));
    // 13 is the length of "listening on ": a line "listening on 40123" gives "40123".
    const QString port = out.mid(at + 13).section(QLatin1Char('\n'), 0, 0).trimmed();
    Address = QStringLiteral("http://127.0.0.1:") + port;
  }
  void cleanupTestCase() {
    Standin.kill();
    Standin.waitForFinished();
  }
  void init() {
    Boxes.clear();
    BoxCloser.start();
    TSettings settings;
    settings.PVGISBaseAddress = Address.toStdString();
    Window = std::make_unique<TMainWindow>(HungarianLocale(), settings);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
  }
  void cleanup() {
    BoxCloser.stop();
    Window.reset();
    // Checked last, because a failing check returns at once and would leave the window standing.
    QVERIFY2(Boxes.isEmpty(), qPrintable(Boxes.join(QLatin1Char('\n'))));
  }

  void downloadShowsTheFirstDayAtOnce() {
    // Nothing waits after the click, so the download must be complete when it returns.
    QTest::mouseClick(&Find<QPushButton>("GetMetDataButton"), Qt::LeftButton);
    QCOMPARE(Find<QComboBox>("Year").currentText(), QStringLiteral("2010"));
    QCOMPARE(Find<QComboBox>("Month").currentText(), QStringLiteral("1"));
    QCOMPARE(Find<QComboBox>("Day").currentText(), QStringLiteral("1"));
    QCOMPARE(Find<QBarSet>("Series1").count(), 31);
    QCOMPARE(Find<QLineSeries>("Series2").count(), 31);
    QCOMPARE(Find<QBarSet>("Series3").count(), 24);
    QVERIFY(!Find<QLabel>("MonthAverageRadiation").text().isEmpty());
    const QString status = Window->statusBar()->currentMessage();
    QVERIFY2(status.startsWith(QStringLiteral("13 sík letöltve: 2010–2010, 365 nap, ")),
             qPrintable(status));

    // The user's day stays when the same set comes again (from the cache).
    Find<QComboBox>("Month").setCurrentIndex(2);
    // Indexes count from zero: month index 2 is "3" and day index 4 is "5".
    Find<QComboBox>("Day").setCurrentIndex(4);
    QTest::mouseClick(&Find<QPushButton>("GetMetDataButton"), Qt::LeftButton);
    QCOMPARE(Find<QComboBox>("Month").currentText(), QStringLiteral("3"));
    QCOMPARE(Find<QComboBox>("Day").currentText(), QStringLiteral("5"));
    QCOMPARE(Window->statusBar()->currentMessage(),
             QStringLiteral("13 sík a korábbi letöltésből: 2010–2010, 365 nap"));
  }

  // Every year of the period is a bar of its degree-hours beside the table, under the level
  // line of their mean.
  void everyYearIsABarUnderTheMeanLine() {
    auto& from = Find<QComboBox>("FromYear");
    auto& to = Find<QComboBox>("ToYear");
    from.setCurrentIndex(from.findText(QStringLiteral("2010")));
    to.setCurrentIndex(to.findText(QStringLiteral("2013")));
    Find<QPushButton>("CalcAllYearsButton").click();
    auto& table = Find<QTableWidget>("YearDegreeHours");
    auto& bars = Find<QBarSet>("Series11");
    auto& mean = Find<QLineSeries>("Series12");
    QCOMPARE(BarCategories(bars), (QStringList{"2010", "2011", "2012", "2013"}));
    QCOMPARE(mean.count(), 4);
    // Takes the number before the first space of a result cell; text that is no number gives 0.
    const auto hK = [&table](int row) {
      return table.item(row, 1)->text().section(QLatin1Char(' '), 0, 0).toDouble();
    };
    QCOMPARE(table.item(5, 0)->text(), QStringLiteral("átlag"));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(table.item(i + 1, 0)->text(), BarCategories(bars)[i]);
      // Years fill rows 1 to 4 and the mean row 5, hence i + 1. A difference below 1 is allowed
      // between chart and cell text.
      QVERIFY2(qAbs(bars.at(i) - hK(i + 1)) < 1, qPrintable(table.item(i + 1, 1)->text()));
      QVERIFY(qAbs(mean.at(i).y() - hK(5)) < 1);
    }
    // The columns widened to their results ("TMY 2006–2020"), and the table with them: on a
    // small screen the page scrolls, the table never cuts a column.
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column)
      columns += table.columnWidth(column);
    QVERIFY2(columns > 3 * table.horizontalHeader()->defaultSectionSize(),
             qPrintable(QString::number(columns)));
    QVERIFY2(table.minimumWidth() >= columns,
             qPrintable(QStringLiteral("%1 < %2").arg(table.minimumWidth()).arg(columns)));
  }

  void notationsStayInStepWhileTyping() {
    auto& degree = Find<QLineEdit>("LatitudeDegree");
    degree.selectAll();
    QTest::keyClicks(&degree, "40");
    // Only the degrees were replaced: the remaining 0.433334 is about 26 / 60, the minutes already
    // there.
    QCOMPARE(Find<QLineEdit>("Latitude").text(), QStringLiteral("40.433334"));
    QTest::keyClicks(&degree, "x");
    QVERIFY(degree.property("invalid").toBool());
    QTest::keyClick(&degree, Qt::Key_Backspace);
    QVERIFY(!degree.property("invalid").toBool());

    QTest::mouseClick(&Find<QRadioButton>("GPSByNumber"), Qt::LeftButton);
    auto& decimal = Find<QLineEdit>("Longitude");
    decimal.selectAll();
    QTest::keyClicks(&decimal, "-12.25");
    // The sign moves into the hemisphere box, and 0.25 degree becomes 0.25 * 60 = 15 minutes.
    QCOMPARE(Find<QComboBox>("LongitudeType").currentText(), QStringLiteral("Nyugati"));
    QCOMPARE(Find<QLineEdit>("LongitudeDegree").text(), QStringLiteral("12"));
    QCOMPARE(Find<QLineEdit>("LongitudeMinute").text(), QStringLiteral("15"));
    QCOMPARE(Find<QLineEdit>("Latitude").text(), QStringLiteral("40.433334"));
  }
};

QTEST_MAIN(TResultsTest)
#include "results_test.moc"
