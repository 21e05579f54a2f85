/*
 * Drives the main window through its real widgets and through its view object, and compares what a
 * user would see with fixed values. init gives each test a new Hungarian window with default
 * settings, and some tests replace it midway to act out another start. Widgets are reached by
 * object name through Find, which makes the waiting pages first; the model's side is reached
 * through View. A modal window blocks the call that opens it, so WhenModal has to be armed before
 * that call. URL handlers and the default locale outlive a window, so the tests that change them
 * put them back.
 */
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QValueAxis>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/databases.h"
#include "app/version.h"
#include "base/error.h"
#include "chart_image.h"
#include "chart_views.h"
#include "charts.h"
#include "handler_guard.h"
#include "load_settings.h"
#include "main_window.h"
#include "qt_main_view.h"
#include "settings_dialog.h"

using namespace orvex;

namespace {

// fromStdString decodes UTF-8, the encoding of the view's strings, so accented Hungarian texts
// compare equal to the literals.
QString S(const std::string& text) { return QString::fromStdString(text); }

// Runs `action` on the modal window that the code under test opens, from inside that window's
// own event loop, once `ready` says it is in the state the test wants to look at.
void WhenModal(
    std::function<void(QWidget&)> action,
    std::function<bool(QWidget&)> ready = [](QWidget&) { return true; }) {
  // The timer belongs to the application object because it has to outlive this function. It polls
  // until a window meets `ready`, so arm it just before a call that is sure to open one; otherwise
  // it would still be waiting when a later window appears.
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  // `action` and `ready` are copied, since the parameters are gone when the timer fires. What
  // `action` itself holds by reference must live until the modal window has closed.
  QObject::connect(timer, &QTimer::timeout, [timer, action, ready] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !ready(*modal)) return;
    // Stopped before the action runs, because the action may open a nested event loop in which a
    // running timer would fire again. deleteLater and not delete: the lambda that holds `action`
    // goes with the timer and must last until the action has returned.
    timer->stop();
    timer->deleteLater();
    action(*modal);
  });
  timer->start();
}

// The viewport position of a value of a series.
QPointF ViewPosition(QChartView& view, QAbstractSeries& series, QPointF value) {
  // Goes from the series' values to the chart item, then to the scene, then to the viewport, where
  // mouse events are counted. The series decides what x means: in a bar series {1, 2.5} is the
  // middle of the second bar at height 2.5.
  const QPointF inChart = view.chart()->mapToPosition(value, &series);
  return view.mapFromScene(view.chart()->mapToScene(inChart));
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one. openUrl is
// a public slot, so QDesktopServices can call it by name while it is not taken for a test.
class TMainWindowTest : public QObject {
  Q_OBJECT

 public slots:
  // Stands in for the desktop's handler of web and mail addresses.
  void openUrl(const QUrl& url) { OpenedUrls.append(url); }

 private:
  // Empty between cleanup and the next init. Assigning a new window builds it before the old one
  // is destroyed, and after that the references got from Find or View for the old window are
  // dangling and must be fetched again.
  std::unique_ptr<TMainWindow> Window;
  // Filled by openUrl in the order of the clicks and emptied by init, so a test can compare the
  // whole list and notice an address too many.
  QList<QUrl> OpenedUrls;

  // A widget of any page: the pages not made yet are made first.
  template <class T>
  T& Find(const char* name) {
    // Since this makes the pages, a test about when pages appear must call findChild on the window
    // itself; Find would change what it is looking at.
    Window->MakeAllPages();
    T* widget = Window->findChild<T*>(QString::fromLatin1(name));
    // The function returns a reference and so has nothing to give back on failure, and QVERIFY
    // would return without a value. qFatal ends the whole run and names the missing widget.
    if (!widget) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return *widget;
  }
  TQtMainView& View() { return Window->View(); }
  void ShowWindow() {
    Window->show();
    // A failure here returns from this helper alone: it is recorded, but the calling test goes on
    // with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
  }

 private slots:
  // The settings are default constructed, so an orvex.ini in the test's config folder does not
  // decide what the window is given. Tests about that file make another window with
  // LoadSettings().
  void init() {
    // Each test starts as a first start: no size or page remembered by an earlier one.
    QSettings(orvex::WindowStatePath(), QSettings::IniFormat).remove("Window");
    Window = std::make_unique<TMainWindow>(HungarianLocale(), TSettings{});
    OpenedUrls.clear();
  }
  // Destroys the window here, so nothing of it is alive any more when the next init clears the
  // remembered window state.
  void cleanup() { Window.reset(); }

  void captionAndPagesInOrder() {
    QCOMPARE(Window->windowTitle(), S("Orvex " + VersionText()));
    // The order of the tabs differs from the numbers in the names. Tests that choose a page by
    // index rely on this list: index 2 is TabSheet2 and index 4 is TabSheet6.
    const char* pages[] = {"TabSheet1", "TabSheet3", "TabSheet2", "TabSheet5",
                           "TabSheet6", "TabSheet4", "TabSheet7", "TabSheet8"};
    auto& tabs = Find<QTabWidget>("PageControl1");
    QCOMPARE(tabs.count(), 8);
    for (int i = 0; i < 8; ++i) QCOMPARE(tabs.widget(i)->objectName(), pages[i]);
    QCOMPARE(tabs.currentIndex(), 0);
  }

  // Only the page in sight is made with the window. What the model wrote at start to the
  // others reaches them when they are made: after the window's first paint, when the user turns
  // to one, or when the model reads one of their controls.
  void pagesAreMadeWhenNeeded() {
    // Asks the window directly and not through Find, which would make the missing pages and so
    // turn the answer to true.
    const auto made = [this](const char* name) {
      return Window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr;
    };
    // Before the window is shown just the first page is there: Chart1 exists, the controls of two
    // other pages do not.
    QVERIFY(made("Chart1"));
    QVERIFY(!made("FromDay"));
    QVERIFY(!made("ClimateTable"));
    ShowWindow();
    // The pages are made from the event loop after the first paint, so the check is repeated while
    // events are processed. The lines after it look at values the model wrote when these lists did
    // not exist yet.
    QTRY_VERIFY(made("FromDay") && made("ClimateTable") && made("HorizonHeights"));
    auto& fromDay = *Window->findChild<QComboBox*>(QStringLiteral("FromDay"));
    auto& toDay = *Window->findChild<QComboBox*>(QStringLiteral("ToDay"));
    QCOMPARE(fromDay.count(), 31);
    QCOMPARE(fromDay.currentText(), QStringLiteral("1"));
    QCOMPARE(toDay.currentText(), QStringLiteral("31"));
    QCOMPARE(Window->findChild<QComboBox*>(QStringLiteral("ToMonth"))->currentIndex(), 11);

    // The second way, in a window that is not shown and so has no first paint: turning to index 4,
    // TabSheet6, makes FromDay at once and leaves the page of ClimateTable unmade. Index 30 is day
    // 31, the choice the model made at start.
    Window = std::make_unique<TMainWindow>(HungarianLocale(), TSettings{});
    QVERIFY(!made("FromDay"));
    Window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(4);
    QVERIFY(made("FromDay"));
    QVERIFY(!made("ClimateTable"));
    QCOMPARE(View().ItemIndex(TControl::ToDay), 30);

    // The third way: reading one control through the view. HorizonHeights is not read and is there
    // afterwards too, so one read makes more than the control asked for. The table's single row is
    // its header.
    Window = std::make_unique<TMainWindow>(HungarianLocale(), TSettings{});
    QVERIFY(!made("ClimateTable"));
    QCOMPARE(View().RowCount(TControl::ClimateTable), 1);
    QCOMPARE(View().Cell(TControl::ClimateTable, 0, 0), std::string("hónap"));
    QVERIFY(made("ClimateTable") && made("HorizonHeights"));
  }

  // The central widget is measured and not the window, because the menu bar and the status bar add
  // their own height to the window's size.
  void windowOpensAtItsDesignSize() {
    ShowWindow();
    // Nothing in the layout may push the window past its design client size.
    QCOMPARE(Window->centralWidget()->size(), QSize(1070, 609));
  }

  // Run on a 1280×800 and on a 1024×600 screen: the window fits and every page reaches its
  // content by scrolling where the page is larger than the window.
  void windowFitsTheScreen() {
    ShowWindow();
    // The available geometry leaves out panels of the desktop and the frame geometry takes in the
    // window's border and title, so the comparison covers what really has to fit.
    const QSize available = Window->screen()->availableGeometry().size();
    QVERIFY2(Window->frameGeometry().width() <= available.width() &&
                 Window->frameGeometry().height() <= available.height(),
             qPrintable(QString("%1x%2")
                            .arg(Window->frameGeometry().width())
                            .arg(Window->frameGeometry().height())));
    // Nothing in the layouts may force the window past the smallest screen it is meant for.
    const QSize least = Window->minimumSizeHint().expandedTo(Window->minimumSize());
    QVERIFY2(least.width() <= 1024 && least.height() <= 560,
             qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
    auto& tabs = Find<QTabWidget>("PageControl1");
    // Each page wraps its controls in a scroll area whose inner widget is named after the page:
    // TabSheet1 holds TabSheet1Content.
    for (int i = 0; i < tabs.count(); ++i) {
      tabs.setCurrentIndex(i);
      auto* scroll = tabs.widget(i)->findChild<QScrollArea*>();
      QVERIFY(scroll);
      QCOMPARE(scroll->widget()->objectName(), tabs.widget(i)->objectName() + "Content");
      // Lets the page just turned to be laid out; without it the viewport's size and the scroll
      // ranges could still be those from before the switch.
      QTest::qWait(1);
      const QSize content = scroll->widget()->minimumSizeHint();
      const QSize shown = scroll->viewport()->size();
      // A scroll bar with maximum 0 cannot move, so content larger than the viewport would be cut
      // off. Each direction passes either because the content fits or because there is a range to
      // scroll.
      QVERIFY2(content.height() <= shown.height() || scroll->verticalScrollBar()->maximum() > 0,
               qPrintable(tabs.widget(i)->objectName()));
      QVERIFY2(content.width() <= shown.width() || scroll->horizontalScrollBar()->maximum() > 0,
               qPrintable(tabs.widget(i)->objectName()));
    }
  }

  // Size, position and the chosen page come back on the next start.
  void windowRemembersSizePositionAndPage() {
    ShowWindow();
    // 900×520 differs from the design size and page 4 from the start page 0, so a window that
    // merely opened with its defaults could not pass for a restored one.
    Window->resize(900, 520);
    Window->move(20, 30);
    Find<QTabWidget>("PageControl1").setCurrentIndex(4);
    // The window system may apply the resize and the move later, so events are processed before
    // the geometry is read.
    QTest::qWait(1);
    const QRect before = Window->geometry();
    // Closing has to come before the next window is made: it stores the state that the new window
    // takes up.
    Window->close();
    Window = std::make_unique<TMainWindow>(HungarianLocale(), TSettings{});
    ShowWindow();
    QCOMPARE(Window->geometry().size(), before.size());
    QCOMPARE(Find<QTabWidget>("PageControl1").currentIndex(), 4);
  }

  // Closing the window stores its size, position and page in a state file of its own and
  // leaves the user's orvex.ini as it was, comments and all (it used to be rewritten). What the
  // settings file made the program do is said in the status bar.
  void closingLeavesTheSettingsFileAloneAndTheStatusBarTellsOfTheFile() {
    const QString ini = UserSettingsPath();
    const QString state = WindowStatePath();
    // The state has to lie in its own folder, apart from orvex.ini, because the test ends by
    // comparing the settings file byte for byte.
    QVERIFY(state.startsWith(QFile::decodeName(qgetenv("XDG_STATE_HOME")) + "/orvex/"));
    QVERIFY(QDir().mkpath(QFileInfo(ini).absolutePath()));
    // Holds what a rewrite of the file would lose or change: a comment, spaces around an equals
    // sign, and a Window group whose Page is 1 while the test turns to page 2. The transfer time
    // and the relative cache folder are the two entries the status bar has to mention.
    const QByteArray text =
        "; the user's own notes\n[General]\nGeocodingAccessKey=k\nTransferTimeout=2147484\n"
        "CacheDirectory = cache\n\n[Window]\nPage=1\n";
    {
      // The block closes the file, so its text is on disk before LoadSettings reads it.
      QFile file(ini);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(text);
    }
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
    // A failing QVERIFY returns from the test at once, and the guard removes the file then too.
    // Left behind, it would be read by later tests that call LoadSettings.
    const auto removeIni = qScopeGuard([&] { QFile::remove(ini); });
    // The window from init was made with default settings and knows nothing of the file, so it is
    // replaced by one that gets the loaded settings.
    Window = std::make_unique<TMainWindow>(HungarianLocale(), LoadSettings());
    ShowWindow();
    const QString status = Window->statusBar()->currentMessage();
    QVERIFY2(status.contains("TransferTimeout") && status.contains("CacheDirectory"),
             qPrintable(status));
    Find<QTabWidget>("PageControl1").setCurrentIndex(2);
    Window->close();

    // Read as plain bytes and not through QSettings, which would hide a lost comment or changed
    // spacing.
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    QCOMPARE(QSettings(state, QSettings::IniFormat).value("Window/Page").toInt(), 2);
    QVERIFY(
        !QSettings(state, QSettings::IniFormat).value("Window/Geometry").toByteArray().isEmpty());
  }

  // Separators are left out of the comparison, so the grouping of the menu is free while the
  // actions and their order are fixed.
  void menusHoldTheirActionsAndDropDownsOnlyLetPick() {
    auto& menu = Find<QMenu>("Fjl1");
    QList<QAction*> items;
    for (QAction* action : menu.actions())
      if (!action->isSeparator()) items.append(action);
    const QList<QAction*> expected{&Find<QAction>("LoadProject"), &Find<QAction>("SaveProject"),
                                   &Find<QAction>("PlacesMenuItem"),
                                   &Find<QAction>("SettingsMenuItem"),
                                   &Find<QAction>("ExitMenuItem")};
    // Compares pointers: the menu must hold the same QAction objects that Find returns by name,
    // not copies with equal texts.
    QCOMPARE(items, expected);
    QCOMPARE(Find<QAction>("ExitMenuItem").text(), "Kilépés");
    QCOMPARE(Find<QAction>("SettingsMenuItem").text(), "Beállítások…");
    QCOMPARE(Find<QAction>("PlacesMenuItem").text(), "Több hely…");
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"LoadProject", QKeySequence("Ctrl+O")},
        {"SaveProject", QKeySequence("Ctrl+S")},
        {"ExitMenuItem", QKeySequence("Ctrl+Q")},
    };
    for (const auto& [name, keys] : shortcuts)
      QVERIFY2(Find<QAction>(name).shortcut() == keys, name);
    ShowWindow();
    // Exit closes the window but does not destroy it, since the test owns it; the checks after
    // this still read its actions.
    Find<QAction>("ExitMenuItem").trigger();
    QVERIFY(!Window->isVisible());
    // At a first start there is no data yet, so a project can be loaded but not saved.
    QVERIFY(Find<QAction>("LoadProject").isEnabled());
    QVERIFY(!Find<QAction>("SaveProject").isEnabled());
    QVERIFY(Window->menuBar()->actions().contains(&Find<QAction>("AboutMenuItem")));

    // The Find calls above have made the pages, so the loop sees the drop-downs of the pages that
    // were not in sight too.
    for (QComboBox* combo : Window->findChildren<QComboBox*>())
      QVERIFY2(!combo->isEditable(), qPrintable(combo->objectName()));
  }

  // The decimal coordinates follow from the degree fields through a float: 47 + 26/60 is
  // 47.433333…, and the nearest float prints as 47.433334; 19 + 11/60 is 19.183333… and prints as
  // 19.183332. These two use a point, while the seconds use the decimal comma.
  void startState() {
    const std::pair<TControl, const char*> texts[] = {
        {TControl::LatitudeType, "Északi"},
        {TControl::LatitudeDegree, "47"},
        {TControl::LatitudeMinute, "26"},
        {TControl::LatitudeSecond, "0,00"},
        {TControl::Latitude, "47.433334"},
        {TControl::LongitudeType, "Keleti"},
        {TControl::LongitudeDegree, "19"},
        {TControl::LongitudeMinute, "11"},
        {TControl::LongitudeSecond, "0,00"},
        {TControl::Longitude, "19.183332"},
        {TControl::DatabaseName, "PVGIS-SARAH3"},
        {TControl::FromYear, "2010"},
        {TControl::ToYear, "2010"},
        {TControl::Day2, "15"},
        {TControl::FromMonth, "január"},
        {TControl::ToMonth, "december"},
        {TControl::FromDay, "1"},
        {TControl::ToDay, "31"},
        {TControl::TimeCorrection, "1"},
        {TControl::SrcDataType, "átlagos intenzitás [W/m2]"},
        {TControl::ChartTypes, "Dőlésszög"},
        {TControl::RoomTemp, "20"},
        {TControl::LimitTemp, "12"},
    };
    for (const auto& [control, text] : texts)
      QCOMPARE(S(View().Text(control)), QString::fromUtf8(text));
    QCOMPARE(S(View().Text(TControl::DatabaseDescription)),
             S(std::string(Text(Databases[0].DescriptionMsg, TLanguage::Hungarian))));
    // -1 means nothing chosen. The list of years is empty as well until there is data to choose
    // from.
    for (TControl none : {TControl::Year, TControl::Month, TControl::Day, TControl::Month2})
      QCOMPARE(View().ItemIndex(none), -1);
    QCOMPARE(View().ItemCount(TControl::Year), 0);
    QCOMPARE(View().ItemIndex(TControl::TempGradType), 0);
    QCOMPARE(View().ItemIndex(TControl::LimitType), 1);
    // The chosen notation decides which edits are open: with degrees chosen the degree fields take
    // input and the decimal ones are locked.
    QVERIFY(Find<QRadioButton>("GPSByDegree").isChecked());
    QVERIFY(Find<QRadioButton>("DailyData").isChecked());
    QVERIFY(Find<QLineEdit>("LatitudeDegree").isEnabled());
    QVERIFY(!Find<QLineEdit>("Latitude").isEnabled());
  }

  void gridsHaveAFixedHeaderRow() {
    // What one grid has to look like. Rows counts the header, which is row 0 of the table itself,
    // and FixedColumn says that the first column cannot be edited below the header either.
    struct TGrid {
      const char* Name;
      int Columns;
      int Rows;
      bool FixedColumn;
      bool Editable;
      const char* FirstHeader;
    };
    const TGrid grids[] = {
        {"DayData", 11, 25, true, false, "idő"},        {"PlaneData", 7, 25, true, true, "T"},
        {"DayData2", 7, 25, true, false, "T"},          {"SrcData", 5, 50, false, true, "tájolás"},
        {"GeneratedData", 4, 5, false, true, "azimut"},
    };
    for (const TGrid& expected : grids) {
      auto& grid = Find<QTableWidget>(expected.Name);
      const QByteArray name = expected.Name;
      QCOMPARE(grid.columnCount(), expected.Columns);
      QCOMPARE(grid.rowCount(), expected.Rows);
      // Qt's own headers are hidden because row 0 plays that part; a visible one would show a
      // second header.
      QVERIFY2(grid.horizontalHeader()->isHidden() && grid.verticalHeader()->isHidden(), name);
      QCOMPARE(grid.item(0, 0)->text(), QString::fromUtf8(expected.FirstHeader));
      // The header cells stay locked in the editable grids too, so the flag is checked cell by
      // cell and not through the grid's edit triggers.
      for (int column = 0; column < grid.columnCount(); ++column)
        QVERIFY2(!(grid.item(0, column)->flags() & Qt::ItemIsEditable), name);
      // A QTableWidget has no item for a cell that was never filled, so the pointer may be null. A
      // missing item counts as a column that is not fixed.
      QTableWidgetItem* firstColumn = grid.item(1, 0);
      QCOMPARE(firstColumn != nullptr && !(firstColumn->flags() & Qt::ItemIsEditable),
               expected.FixedColumn);
      QCOMPARE(grid.editTriggers() != QAbstractItemView::NoEditTriggers, expected.Editable);
    }
  }

  void headerRowStaysInSightWhenTheGridScrolls() {
    ShowWindow();
    auto& tabs = Find<QTabWidget>("PageControl1");
    auto& grid = Find<QTableWidget>("DayData");
    QVERIFY(!grid.findChild<QTableView*>("FrozenHeaderRow"));  // made when its page is shown
    tabs.setCurrentWidget(&Find<QWidget>("TabSheet2"));
    QApplication::processEvents();
    // If the grid had nothing to scroll, the header would stay in sight by itself and the checks
    // below would prove nothing.
    QVERIFY(grid.verticalScrollBar()->maximum() > 0);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // Row at one pixel below the viewport's top: a number above 0 shows that the grid's real
    // header row has scrolled away. The frozen view lies over the same corner and must still give
    // row 0 there.
    QVERIFY(grid.rowAt(1) > 0);
    auto* frozen = grid.findChild<QTableView*>("FrozenHeaderRow");
    QVERIFY(frozen && frozen->isVisible());
    QCOMPARE(frozen->geometry().topLeft(), grid.viewport()->geometry().topLeft());
    QCOMPARE(frozen->rowAt(1), 0);
    QCOMPARE(frozen->model()->index(0, 0).data().toString(), "idő");
  }

  void chartsHoldTheirNamedSeries() {
    // Bars and StackedBars name a QBarSet inside a bar series, Line and Points name a series of
    // their own; the loop casts the object found accordingly.
    enum TKind { Bars, StackedBars, Line, Points };
    const std::tuple<const char*, const char*, TKind> series[] = {
        {"Series1", "Chart1", Bars},        {"Series2", "Chart1", Line},
        {"Series3", "Chart2", StackedBars}, {"Series4", "Chart2", StackedBars},
        {"Series5", "Chart2", Line},        {"Series6", "Chart3", StackedBars},
        {"Series7", "Chart3", StackedBars}, {"Series8", "Chart3", Line},
        {"Series9", "Chart4", Line},        {"Series10", "Chart4", Points},
        {"Series11", "Chart5", Bars},       {"Series12", "Chart5", Line},
        {"Series13", "Chart6", Line},       {"Series14", "Chart6", Line},
        {"Series15", "Chart6", Line},       {"Series16", "Chart6", Line},
        {"Series17", "Chart6", Line},       {"Series18", "Chart6", Line},
        {"Series19", "Chart6", Line},       {"Series20", "Chart6", Line},
        {"Series21", "Chart6", Line},       {"Series22", "Chart6", Line},
        {"Series23", "Chart6", Line},       {"Series24", "Chart6", Line},
        {"Series25", "Chart6", Line},
    };
    for (const auto& [name, chartName, kind] : series) {
      QObject* object = FindChartSeries(*Window, QString::fromLatin1(name));
      QVERIFY2(object, name);
      QChart* chart = &BuiltChart(Find<QChartView>(chartName));
      if (kind == Bars || kind == StackedBars) {
        auto* set = qobject_cast<QBarSet*>(object);
        QVERIFY2(set && set->count() == 0, name);
        // A QBarSet is not a series, so the chart's bar series are searched for the one that holds
        // it. Its class then tells stacked bars from bars side by side.
        QAbstractBarSeries* owner = nullptr;
        for (QAbstractSeries* s : chart->series())
          if (auto* bars = qobject_cast<QAbstractBarSeries*>(s);
              bars && bars->barSets().contains(set))
            owner = bars;
        QVERIFY2(owner, name);
        QCOMPARE(qobject_cast<QStackedBarSeries*>(owner) != nullptr, kind == StackedBars);
      } else {
        auto* xy = qobject_cast<QXYSeries*>(object);
        // Besides the right chart, count() must be 0: at the start the series exist by name but
        // hold no points.
        QVERIFY2(xy && xy->chart() == chart && xy->count() == 0, name);
        // A scatter series is no QLineSeries, so for Points the left side is false, as `kind ==
        // Line` is.
        QCOMPARE(qobject_cast<QLineSeries*>(xy) != nullptr && !qobject_cast<QScatterSeries*>(xy),
                 kind == Line);
        if (kind == Points)
          QCOMPARE(static_cast<QScatterSeries*>(xy)->markerShape(),
                   QScatterSeries::MarkerShapeRectangle);
      }
    }

    const std::tuple<const char*, Qt::Alignment, const char*> titles[] = {
        // A long title keeps its unit on a line of its own, so that a small window does not
        // elide it.
        {"Chart1", Qt::AlignLeft, "Napi sugárzás, vízszintes<br>[kWh/m2]"},
        {"Chart1", Qt::AlignRight, "Napi átlaghőmérséklet<br>[°C]"},
        {"Chart2", Qt::AlignLeft, "Sugárzás [W/m2]"},
        {"Chart2", Qt::AlignRight, "Hőmérséklet [°C]"},
        // Beside the month chart: the units, whole at 1024×600.
        {"Chart3", Qt::AlignLeft, "W/m2"},
        {"Chart3", Qt::AlignRight, "°C"},
        {"Chart4", Qt::AlignLeft, "Napi sugárzás (a megadott egységben)"},
        {"Chart5", Qt::AlignLeft, "Fokóra [hK]<br>(nem nulláról)"},
    };
    for (const auto& [chartName, side, title] : titles) {
      // Some charts have a vertical axis on each side, so the axis is found by its alignment and
      // not by its place in the list.
      const QList<QAbstractAxis*> axes = BuiltChart(Find<QChartView>(chartName)).axes(Qt::Vertical);
      // `side = side` makes a plain copy, because C++17 does not let a lambda capture a structured
      // binding directly.
      const auto axis = std::find_if(axes.begin(), axes.end(), [side = side](QAbstractAxis* a) {
        return a->alignment() == side;
      });
      QVERIFY(axis != axes.end());
      QCOMPARE((*axis)->titleText(), QString::fromUtf8(title));
    }
    // Every chart names its series.
    for (const char* chartName : {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "Chart6"})
      QVERIFY2(BuiltChart(Find<QChartView>(chartName)).legend()->isVisible(), chartName);
    QCOMPARE(S(View().Text(TControl::Series3)), "Direkt sugárzás");
  }

  // A chart on a page not shown yet is made when its page is first shown or when it is first
  // filled, whichever comes first: the window appears sooner and loses nothing drawn before.
  void chartsAreMadeWhenFirstShownOrFilled() {
    ShowWindow();
    // Find makes the pages, yet the charts on them stay empty views: making a page and making its
    // chart are two separate steps.
    QCOMPARE(Find<QChartView>("Chart1").chart()->series().size(), 2);  // on the page in sight
    auto& climate = Find<QChartView>("Chart6");
    auto& sunPath = Find<QChartView>("Chart7");
    QVERIFY(climate.chart()->series().isEmpty() && climate.chart()->axes().isEmpty());
    QVERIFY(sunPath.chart()->axes().isEmpty());
    auto& tabs = Find<QTabWidget>("PageControl1");
    // The chart is made during the switch itself, so no event loop has to run before the check.
    // Chart6 then has its 13 series, Series13 to Series25.
    tabs.setCurrentWidget(&Find<QWidget>("TabSheet7"));
    QCOMPARE(climate.chart()->series().size(), 13);
    tabs.setCurrentWidget(&Find<QWidget>("TabSheet8"));
    QCOMPARE(sunPath.chart()->axes().size(), 2);

    // Content given while the chart waits is drawn when it is made.
    auto& years = Find<QChartView>("Chart5");
    View().ShowChart(TControl::Chart5, TYearChart{{{2005, 100, ""}}, {{2005, 100, ""}}});
    // Replaces the content that is already waiting. Once the page is shown the bars must hold 2005
    // and 2006 with 100 and 104; drawing the first call's content would leave one bar.
    View().ShowChart(TControl::Chart5, TYearChart{{{2005, 100, ""}, {2006, 104, ""}},
                                                  {{2005, 102, ""}, {2006, 102, ""}}});
    QVERIFY(years.chart()->series().isEmpty());
    tabs.setCurrentWidget(&Find<QWidget>("TabSheet6"));
    auto* bars = qobject_cast<QBarSet*>(FindChartSeries(years, "Series11"));
    // The series found in the chart and the one the view hands to the model must be the same
    // object, or later writes would go to a series nobody sees.
    QVERIFY(bars && bars == &View().Control(TControl::Series11));
    QCOMPARE(bars->count(), 2);
    QCOMPARE(bars->at(1), 104.0);
  }

  void seriesPointsAreReplacedInPlace() {
    // The reference is kept so that its address can be compared after the points were set twice:
    // the series is refilled, not replaced, and references held elsewhere stay valid.
    auto& line = static_cast<QLineSeries&>(View().Control(TControl::Series2));
    SetChartPoints(View().Control(TControl::Series2), {{1, 3.5, ""}, {2, -1.25, ""}, {3, 7, ""}});
    SetChartPoints(View().Control(TControl::Series2), {{1, 2, ""}, {2, 4, ""}});
    QCOMPARE(&View().Control(TControl::Series2), &line);
    // Over the bars' categories a point stands at its category, so the line meets its bars.
    QCOMPARE(line.points(), (QList<QPointF>{{0, 2}, {1, 4}}));
    // Chart4 has plain value axes without categories, so x is kept as given and 90 stays 90.
    SetChartPoints(View().Control(TControl::Series9), {{0, 10, ""}, {90, 20, ""}});
    QCOMPARE(static_cast<QXYSeries&>(View().Control(TControl::Series9)).points(),
             (QList<QPointF>{{0, 10}, {90, 20}}));

    auto& bars = static_cast<QBarSet&>(View().Control(TControl::Series1));
    // The middle point has an empty text, so three bars give two marks further down, "5,5" and
    // "12".
    SetChartPoints(View().Control(TControl::Series1), {{1, 5.5, "5,5"}, {2, 2, ""}, {3, 12, "12"}});
    QCOMPARE(bars.count(), 3);
    QCOMPARE(bars.at(2), 12.0);
    QChart* chart = &BuiltChart(Find<QChartView>("Chart1"));
    auto* categories = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
    QVERIFY(categories);
    QCOMPARE(categories->categoriesLabels(), (QStringList{"1", "2", "3"}));
    // The radiation axis starts at 0 whatever the data; its top follows the data.
    const auto* radiation = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    QCOMPARE(radiation->min(), 0.0);
    QVERIFY(radiation->max() >= 12.0);
    // Marks carry the model's texts; a point without one shows none, a series without marks
    // shows none at all.
    QCOMPARE(SeriesMarkTexts(bars), (QStringList{"5,5", "12"}));
    SetChartPoints(View().Control(TControl::Series2), {{1, 2, "2,0"}, {2, 4, "4,0"}});
    QCOMPARE(SeriesMarkTexts(line), (QStringList{"2,0", "4,0"}));
    // Series5 is a series without marks: the text "2,0" is given and still none may be shown.
    SetChartPoints(View().Control(TControl::Series5), {{1, 2, "2,0"}});
    QCOMPARE(SeriesMarkTexts(View().Control(TControl::Series5)), QStringList());
    // Hours of a day read as whole hours 0 to 24, each label where that time falls: the bars
    // of hours stamped at :10 stand a sixth of an hour right of their label.
    SetChartPoints(View().Control(TControl::Series3), {{0.1667, 10, ""}, {1.1667, 20, ""}});
    auto* hours = qobject_cast<QCategoryAxis*>(
        BuiltChart(Find<QChartView>("Chart2")).axes(Qt::Horizontal).constFirst());
    QCOMPARE(hours->categoriesLabels(), (QStringList{"0", "2", "4", "6", "8", "10", "12", "14",
                                                     "16", "18", "20", "22", "24"}));
    // The first bar stands at position 0 and means 0.1667 hours, so a time lies at its hour minus
    // 0.1667: the label 12 at 11.8333. By the same rule the axis must reach from -0.1667 at the
    // latest to 23.8333 at least.
    QVERIFY(qAbs(hours->endValue(QStringLiteral("12")) - (12 - 0.1667)) < 1e-9);
    QVERIFY(hours->min() <= -0.1667 && hours->max() >= 24 - 0.1667);
    // A month of bars names every other day, so the labels keep their room.
    std::vector<TChartPoint> month;
    // Thirty days leave the 15 labels 1, 3, 5 and so on up to 29.
    for (int day = 1; day <= 30; ++day) month.push_back({double(day), 1, ""});
    SetChartPoints(View().Control(TControl::Series1), month);
    const QStringList days = categories->categoriesLabels();
    QCOMPARE(days.size(), 15);
    QCOMPARE(days.mid(0, 3), (QStringList{"1", "3", "5"}));

    // Chart4 keeps its fixed axes whatever is drawn into it.
    SetChartPoints(View().Control(TControl::Series10), {{400, 5000, ""}});
    for (QAbstractAxis* axis : BuiltChart(Find<QChartView>("Chart4")).axes()) {
      const auto* values = qobject_cast<QValueAxis*>(axis);
      QCOMPARE(values->min(), 0.0);
      QCOMPARE(values->max(), axis->orientation() == Qt::Horizontal ? 360.0 : 1000.0);
    }
  }

  void fixedAxisRangesOutlastNewData() {
    // Sets 0 to 80 and 0 to 90 in place of the chart's own 1000 and 360. The value 500 drawn next
    // is far above 80 and must not stretch the axis.
    FixAxisRange(Find<QChartView>("Chart4"), Qt::AlignLeft, 0, 80);
    FixAxisRange(Find<QChartView>("Chart4"), Qt::AlignBottom, 0, 90);
    SetChartPoints(View().Control(TControl::Series9), {{0, 10, ""}, {45, 500, ""}});
    for (QAbstractAxis* axis : BuiltChart(Find<QChartView>("Chart4")).axes()) {
      const auto* values = qobject_cast<QValueAxis*>(axis);
      QCOMPARE(values->min(), 0.0);
      QCOMPARE(values->max(), axis->orientation() == Qt::Horizontal ? 90.0 : 80.0);
    }
  }

  // An empty chart shows no numbers on its axes; the per-year chart starts near its smallest
  // year, so years a few per cent apart differ visibly.
  void axesShowNumbersOnlyForData() {
    // BuiltChart is used because this chart's page is not in sight: the axes exist once the chart
    // is built.
    QChart* years = &BuiltChart(Find<QChartView>("Chart5"));
    const auto* degreeHours = qobject_cast<QValueAxis*>(years->axes(Qt::Vertical).constFirst());
    SetChartPoints(View().Control(TControl::Series11), {});
    QVERIFY(!degreeHours->labelsVisible() && !degreeHours->isTitleVisible());
    SetChartPoints(View().Control(TControl::Series11),
                   {{2005, 75000, ""}, {2006, 77200, ""}, {2007, 74900, ""}});
    QVERIFY(degreeHours->labelsVisible() && degreeHours->isTitleVisible());
    // The smallest and the largest year differ by 2300 of 77200, about 3 per cent, which bars
    // drawn from 0 would hardly show. The axis has to start above 60000, yet below the smallest
    // value, so that this year keeps a visible bar.
    QVERIFY2(degreeHours->min() > 60000 && degreeHours->min() < 74900,
             qPrintable(QString::number(degreeHours->min())));
    QVERIFY(degreeHours->max() >= 77200);
    // Emptied again after it was filled, because hiding must follow the present data and not just
    // the state at the start.
    SetChartPoints(View().Control(TControl::Series11), {});
    QVERIFY(!degreeHours->labelsVisible() && !degreeHours->isTitleVisible());

    // The small day chart beside the month chart keeps at most four temperature ticks, on nice
    // values that cover the data: more would be cut to "…" in its height at 1024×600.
    const auto* temperature = qobject_cast<QValueAxis*>(
        BuiltChart(Find<QChartView>("Chart3")).axes(Qt::Vertical).constLast());
    QCOMPARE(temperature->alignment(), Qt::AlignRight);
    // Spans below and above zero, across it, and just one degree wide, as the choice of nice steps
    // depends on both the width and the position.
    const std::vector<std::pair<double, double>> spans = {
        {-1.4, 3.7}, {-1.4, 2.7}, {15.2, 31.0}, {-12.0, -11.0}, {0.0, 37.5}};
    for (const auto& [low, high] : spans) {
      SetChartPoints(View().Control(TControl::Series8), {{0, low, ""}, {12, high, ""}});
      const QString span = QString("%1..%2").arg(low).arg(high);
      QVERIFY2(temperature->tickCount() <= 4, qPrintable(span));
      QVERIFY2(temperature->min() <= low && temperature->max() >= high, qPrintable(span));
      // The distance between neighbouring ticks: an axis from -2 to 4 with 4 ticks has (4 + 2) / 3
      // = 2. It must be a whole number or less than 1, with a small allowance for rounding.
      const double step =
          (temperature->max() - temperature->min()) / (temperature->tickCount() - 1);
      QVERIFY2(std::abs(step - std::round(step)) < 1e-9 || step < 1, qPrintable(span));
    }
  }

  void chartPointerFindsTheBarUnderIt() {
    ShowWindow();
    auto& view = Find<QChartView>("Chart1");
    auto& bars = static_cast<QBarSet&>(View().Control(TControl::Series1));
    SetChartPoints(View().Control(TControl::Series1), {{1, 2, ""}, {2, 4, ""}, {3, 1, ""}});
    SetChartPoints(View().Control(TControl::Series2), {{1, 1, ""}, {2, 3, ""}, {3, 3.5, ""}});
    // The chart is laid out while events are processed; before that the positions worked out from
    // values could be out of date.
    QApplication::processEvents();
    QAbstractSeries& barSeries = *view.chart()->series().constFirst();

    // A point to look at and the bar expected there, -1 meaning none.
    struct TProbe {
      QPointF Value;  // in the bar series' coordinates: category index, radiation
      int Index;
    };
    // The bars are 2, 4 and 1 high at the categories 0, 1 and 2. So {1, 3.9} is just inside the
    // second bar, {0, 3.0} is above the first, and {0.5, 0.5} falls into the gap between two bars.
    const TProbe probes[] = {
        {{0, 1.0}, 0},                     // inside the first bar
        {{1, 3.9}, 1},                     // near the top of the second
        {{2, 0.5}, 2},    {{0, 3.0}, -1},  // above the first bar
        {{0.5, 0.5}, -1},                  // between two bars
    };
    for (const TProbe& probe : probes)
      QCOMPARE(BarIndexAt(view, bars, ViewPosition(view, barSeries, probe.Value)), probe.Index);

    // The pointer reports moves over anything, and clicks only on a bar.
    QList<int> moves, clicks;
    // The pointer gets three functions: one that finds the index under a position, one for moves
    // and one for clicks. They hold references to this test's locals.
    auto& pointer = *new TChartPointer(
        view, [&](QPointF at) { return BarIndexAt(view, bars, at); },
        [&](int index) { moves.append(index); }, [&](int index) { clicks.append(index); });
    const QPoint onBar = ViewPosition(view, barSeries, {1, 1}).toPoint();
    const QPoint offBar = ViewPosition(view, barSeries, {0, 3.5}).toPoint();
    QTest::mouseMove(view.viewport(), onBar);
    QTest::mouseMove(view.viewport(), offBar);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, offBar);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onBar);
    // Deleted before `moves` and `clicks` go out of scope, because its functions refer to them and
    // the view lives on until cleanup.
    delete &pointer;
    QVERIFY(moves.contains(1) && moves.contains(-1));
    // One entry for two clicks: the click beside the bar was not passed on, while the move there
    // was reported as -1.
    QCOMPARE(clicks, QList<int>{1});
  }

  // Over a bar or a point of the month chart the tooltip tells that day's values, with the
  // window's decimal separator; over nothing it goes.
  void monthChartTellsTheDayUnderThePointer() {
    // A default constructed QLocale is the present default, kept here to be put back. The
    // tooltip's numbers follow the default locale, so without the Hungarian one the decimal commas
    // expected below would depend on the machine.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    ShowWindow();
    auto& view = Find<QChartView>("Chart1");
    // The values make the rounding visible: 5.126 is told as 5,13 with two decimals, and 2.004 as
    // 2,00. The temperatures get one decimal, -3.04 as -3,0 and 12.26 as 12,3.
    SetChartPoints(View().Control(TControl::Series1),
                   {{14, 2.004, ""}, {15, 5.126, ""}, {16, 1, ""}});
    SetChartPoints(View().Control(TControl::Series2),
                   {{14, 12.26, ""}, {15, -3.04, ""}, {16, 9, ""}});
    QApplication::processEvents();
    QAbstractSeries& barSeries = *view.chart()->series().constFirst();
    auto& line = static_cast<QLineSeries&>(View().Control(TControl::Series2));

    // Day 15 is the second category, so its x is 1, and 2.5 lies inside its bar of 5.126.
    QTest::mouseMove(view.viewport(), ViewPosition(view, barSeries, {1, 2.5}).toPoint());
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "15. nap\nSugárzás: 5,13 kWh/m2\nHőmérséklet: -3,0 °C");
    // A real display asks the view for its tooltip once the pointer rests; the chart's items
    // have none, and that answer must not take the day's tip away.
    const QPoint resting = ViewPosition(view, barSeries, {1, 2.5}).toPoint();
    QHelpEvent rest(QEvent::ToolTip, resting, view.viewport()->mapToGlobal(resting));
    QApplication::sendEvent(view.viewport(), &rest);
    QApplication::processEvents();
    QVERIFY(QToolTip::isVisible());
    // The temperature point of a day above its bar names the same day.
    QTest::mouseMove(view.viewport(), ViewPosition(view, line, {0, 12.26}).toPoint());
    QCOMPARE(QToolTip::text(), "14. nap\nSugárzás: 2,00 kWh/m2\nHőmérséklet: 12,3 °C");
    // QToolTip hides with a short delay, so the check is repeated while events run.
    QTest::mouseMove(view.viewport(), ViewPosition(view, barSeries, {0.5, 0.2}).toPoint());
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // Real clicks run the window's handlers, which open and lock the edits. Setting the same button
  // through the view runs none, as writesOfTheModelRunNoHandler shows.
  void realClickOnTheNotationSwitchesTheEdits() {
    ShowWindow();
    QTest::mouseClick(&Find<QRadioButton>("GPSByNumber"), Qt::LeftButton);
    QVERIFY(Find<QLineEdit>("Latitude").isEnabled());
    QVERIFY(Find<QLineEdit>("Longitude").isEnabled());
    QVERIFY(!Find<QLineEdit>("LatitudeDegree").isEnabled());
    QVERIFY(!Find<QComboBox>("LongitudeType").isEnabled());
    QTest::mouseClick(&Find<QRadioButton>("GPSByDegree"), Qt::LeftButton);
    QVERIFY(!Find<QLineEdit>("Latitude").isEnabled());
    QVERIFY(Find<QLineEdit>("LatitudeDegree").isEnabled());
  }

  void choosingADatabaseWithTheKeyboardUpdatesItsDescription() {
    ShowWindow();
    auto& databases = Find<QComboBox>("DatabaseName");
    databases.setFocus();
    // One step down from the first entry. The choice must bring a new description and a new list
    // of years, while the year 2010 chosen before stays chosen.
    QTest::keyClick(&databases, Qt::Key_Down);
    QCOMPARE(databases.currentText(), "PVGIS-ERA5");
    QCOMPARE(Find<QLabel>("DatabaseDescription").text(),
             S(std::string(Text(Databases[1].DescriptionMsg, TLanguage::Hungarian))));
    QCOMPARE(View().ItemCount(TControl::FromYear), 19);
    QCOMPARE(S(View().ItemText(TControl::FromYear, 0)), "2005");
    QCOMPARE(S(View().Text(TControl::ToYear)), "2010");
  }

  void aListTellsItsChoiceWhenTheUserMakesIt() {
    ShowWindow();
    Find<QTabWidget>("PageControl1").setCurrentWidget(&Find<QWidget>("TabSheet5"));
    View().SetItems(TControl::DateList, {"1.1.", "1.2.", "1.3."});
    auto& list = Find<QListWidget>("DateList");
    QList<int> seen;  // what a handler reads at the moment it runs
    // Reads the index inside the signal and not afterwards: if the view still gave the old row at
    // that moment, handlers would work with the wrong date. The click chooses row 1 and the key
    // row 2, and each may be reported once.
    connect(&list, &QListWidget::itemSelectionChanged, this,
            [&] { seen.append(View().ItemIndex(TControl::DateList)); });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(seen, (QList<int>{1, 2}));
  }

  // What the model writes must not come back to it as if the user had done it. So the third
  // database is chosen while the description stays that of the first, and the decimal edit stays
  // locked although its button is now on.
  void writesOfTheModelRunNoHandler() {
    View().SetItemIndex(TControl::DatabaseName, 2);
    QCOMPARE(S(View().Text(TControl::DatabaseDescription)),
             S(std::string(Text(Databases[0].DescriptionMsg, TLanguage::Hungarian))));
    View().SetChecked(TControl::GPSByNumber, true);
    QVERIFY(!Find<QLineEdit>("Latitude").isEnabled());
  }

  void viewReadsBackWhatItWrites() {
    // Controls of different classes: an edit, a label, the window, a button, a menu action, a
    // page, a line and a bar set among them. The label's text has "<" and "&", which must come
    // back unchanged and not as markup or a shortcut mark.
    const std::pair<TControl, const char*> texts[] = {
        {TControl::LatitudeDegree, "12"},      {TControl::DatabaseDescription, "a < b & c"},
        {TControl::MainForm, "Ablak"},         {TControl::GetMetDataButton, "Gomb"},
        {TControl::AboutMenuItem, "Menüpont"}, {TControl::TabSheet4, "Lap"},
        {TControl::Series5, "Sorozat"},        {TControl::Series4, "Oszlop"},
        {TControl::LimitType, "Határ"},
    };
    for (const auto& [control, text] : texts) {
      View().SetText(control, text);
      QCOMPARE(S(View().Text(control)), QString::fromUtf8(text));
    }

    // A pick-only list chooses by text, and a refilled list has no choice.
    View().SetText(TControl::DatabaseName, "PVGIS-SARAH2");
    QCOMPARE(View().ItemIndex(TControl::DatabaseName), 2);
    // A text that is not in the list clears the choice instead of keeping the last one.
    View().SetText(TControl::DatabaseName, "nincs ilyen");
    QCOMPARE(View().ItemIndex(TControl::DatabaseName), -1);
    View().SetItems(TControl::Year, {"2005", "2006"});
    QCOMPARE(View().ItemIndex(TControl::Year), -1);
    QCOMPARE(View().ItemCount(TControl::Year), 2);
    QCOMPARE(S(View().ItemText(TControl::Year, 1)), "2006");

    View().SetItems(TControl::DateList, {"3.15.", "3.16."});
    QCOMPARE(View().ItemIndex(TControl::DateList), -1);
    View().SetItemIndex(TControl::DateList, 1);
    QCOMPARE(View().ItemIndex(TControl::DateList), 1);
    // -1 must take an existing choice away, so it is written after row 1 was chosen.
    View().SetItemIndex(TControl::DateList, -1);
    QCOMPARE(View().ItemIndex(TControl::DateList), -1);

    View().SetItemIndex(TControl::TempGradType, 1);
    QCOMPARE(View().ItemIndex(TControl::TempGradType), 1);
    View().SetItemIndex(TControl::TempGradType, -1);
    QCOMPARE(View().ItemIndex(TControl::TempGradType), -1);
    QCOMPARE(S(View().ItemText(TControl::LimitType, 0)), "Órai értékkel");
    // Three items replace the ones from the design, so the count and the last text show that the
    // group was rebuilt.
    View().SetItems(TControl::LimitType, {"a", "b", "c"});
    QCOMPARE(View().ItemCount(TControl::LimitType), 3);
    QCOMPARE(S(View().ItemText(TControl::LimitType, 2)), "c");

    // Qt itself refuses to uncheck the checked button of an exclusive group, so the view has to do
    // more than pass the value on. Afterwards neither of the two buttons is on.
    View().SetChecked(TControl::GPSByDegree, false);
    QVERIFY(!View().Checked(TControl::GPSByDegree));
    QVERIFY(!View().Checked(TControl::GPSByNumber));

    // A cell that was not written reads as empty. 99 lies beyond the grid's 5 columns and 50 rows:
    // the write is dropped without an error, and reading there gives an empty text.
    View().SetCell(TControl::SrcData, 1, 3, "12,5");
    QCOMPARE(S(View().Cell(TControl::SrcData, 1, 3)), "12,5");
    QCOMPARE(S(View().Cell(TControl::SrcData, 2, 3)), "");
    View().SetCell(TControl::SrcData, 1, 99, "kívül");
    QCOMPARE(S(View().Cell(TControl::SrcData, 1, 99)), "");
    View().SetRowCount(TControl::SrcData, 60);
    QCOMPARE(View().RowCount(TControl::SrcData), 60);
  }

  void tabSheetsShowHideAndTakeFocus() {
    auto& tabs = Find<QTabWidget>("PageControl1");
    View().SetVisible(TControl::TabSheet1, false);
    // Asks for the tab and not for the page widget, because a page that is not the current one is
    // hidden anyway.
    QVERIFY(!tabs.isTabVisible(0));
    View().SetVisible(TControl::TabSheet1, true);
    QVERIFY(tabs.isTabVisible(0));
    View().SetEnabled(TControl::SaveProject, true);
    QVERIFY(Find<QAction>("SaveProject").isEnabled());
    View().SetVisible(TControl::Year, false);
    // isHidden and not isVisible: the window is not shown in this test, so isVisible would be
    // false for the drop-down whatever the view did.
    QVERIFY(Find<QComboBox>("Year").isHidden());

    // RoomTemp is on a page that is not in sight, so giving it the focus has to turn to that page
    // as well. In a window that is not shown, focusWidget still tells which child was given the
    // focus.
    View().Focus(TControl::RoomTemp);
    QCOMPARE(tabs.currentWidget(), &Find<QWidget>("TabSheet6"));
    QCOMPARE(Window->focusWidget(), &Find<QLineEdit>("RoomTemp"));
  }

  void guardShowsWhatEscapesInTheErrorBox() {
    // A failure meant for the user in the box it asks for; a fault of the program critical.
    struct TCase {
      std::function<void()> Handler;
      QString Message;
      QMessageBox::Icon Icon;
      QString Caption;
    };
    // An error without further arguments gets a warning under the window's title, and a failed
    // transfer a warning under its own caption. An error that says so, another exception and a
    // thrown value that is no exception are critical; the last has no text of its own, so a fixed
    // one is shown.
    const TCase cases[] = {
        {[] { throw TOrvexError("Hibás érték abc"); }, QStringLiteral("Hibás érték abc"),
         QMessageBox::Warning, Window->windowTitle()},
        {[] { throw TransferError("HTTP 500"); }, QStringLiteral("HTTP 500"), QMessageBox::Warning,
         QStringLiteral("Hiba")},
        {[] { throw TOrvexError("sérült", TSeverity::Error, TCaption::Program); },
         QStringLiteral("sérült"), QMessageBox::Critical, QStringLiteral("Orvex")},
        {[] { throw std::runtime_error("disk full"); }, QStringLiteral("disk full"),
         QMessageBox::Critical, QStringLiteral("Orvex")},
        {[] { throw 42; }, QStringLiteral("Ismeretlen hiba."), QMessageBox::Critical,
         QStringLiteral("Orvex")},
    };
    for (const TCase& c : cases) {
      // The values are collected while the box is open and compared after it has closed. A failing
      // QCOMPARE inside the lambda would return from the lambda alone, leave the box open and keep
      // RunGuarded waiting.
      QMessageBox::Icon icon = QMessageBox::NoIcon;
      QString caption, text;
      WhenModal([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        icon = box.icon();
        caption = box.windowTitle();
        text = box.text();
        box.accept();
      });
      RunGuarded(Window.get(), c.Handler);
      QCOMPARE(icon, c.Icon);
      QCOMPARE(caption, c.Caption);
      QCOMPARE(text, c.Message);
    }
    // A handler that throws nothing must run without a box. No WhenModal is armed here, so a box
    // would leave the call waiting.
    bool ran = false;
    RunGuarded(Window.get(), [&] { ran = true; });
    QVERIFY(ran);
  }

  void aRejectedNumberEndsTheHandlerWithTheErrorBox() {
    ShowWindow();
    // Catches an address that would be opened in spite of the wrong number; the empty list at the
    // end shows that the handler stopped before that.
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    auto& second = Find<QLineEdit>("LatitudeSecond");
    second.clear();
    QTest::keyClicks(&second, "abc");
    QString caption, text;
    WhenModal([&](QWidget& modal) {
      auto& box = dynamic_cast<QMessageBox&>(modal);
      caption = box.windowTitle();
      text = box.text();
      box.accept();
    });
    QTest::mouseClick(&Find<QPushButton>("ShowOnMapButton"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(caption, Window->windowTitle());
    QCOMPARE(text, "A földrajzi szélesség másodperce nem olvasható szám: „abc”");
    // The error does more than show its text: it marks the edit it came from and gives it the
    // focus, so the user can type the right number at once.
    QCOMPARE(second.property("invalid").toBool(), true);
    QCOMPARE(Window->focusWidget(), &second);
    QVERIFY(OpenedUrls.isEmpty());
  }

  void messagesAreWarningBoxesWithTheirCaption() {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    WhenModal([&](QWidget& modal) {
      auto& box = dynamic_cast<QMessageBox&>(modal);
      icon = box.icon();
      caption = box.windowTitle();
      text = box.text();
      buttons = box.standardButtons();
      box.accept();
    });
    // The caption is passed in by the caller and must appear as given; the box does not choose
    // one.
    const std::string windowCaption = "Orvex " + VersionText();
    View().ShowMessage("Kevés a megadott síkok száma!", windowCaption);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(caption, S(windowCaption));
    QCOMPARE(text, "Kevés a megadott síkok száma!");
    QCOMPARE(buttons, QMessageBox::Ok);
  }

  void aboutBoxFromTheMenu() {
    QDesktopServices::setUrlHandler("mailto", this, "openUrl");
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    QString version;
    bool bold = false, larger = false, okDefault = false, okFocused = false;
    // The two links are clicked while the box is open and OK comes last, because it ends the modal
    // loop and the box with it.
    WhenModal([&](QWidget& dialog) {
      version = dialog.findChild<QLabel*>("Version")->text();
      auto* name = dialog.findChild<QLabel*>("ProductName");
      bold = name->font().bold();
      larger = name->font().pointSizeF() > dialog.font().pointSizeF();
      auto* ok = dialog.findChild<QPushButton*>("OKButton");
      okDefault = ok->isDefault();
      okFocused = dialog.focusWidget() == ok;
      QTest::mouseClick(dialog.findChild<QLabel*>("mail"), Qt::LeftButton);
      QTest::mouseClick(dialog.findChild<QLabel*>("www"), Qt::LeftButton);
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    Find<QAction>("AboutMenuItem").trigger();
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("https");

    QCOMPARE(version, S(AboutVersionCaption(VersionText())));
    QVERIFY(bold && larger);
    QVERIFY(okDefault && okFocused);
    // Both labels must reach the desktop's handler, in the order of the clicks, which the list
    // compares as well.
    QCOMPARE(OpenedUrls, (QList<QUrl>{QUrl("mailto:info@orvex.hu"), QUrl("https://www.orvex.hu")}));
    QVERIFY(!QApplication::activeModalWidget());
  }

  void hitSelectionAcceptsOnlyADoubleClickedRow() {
    const std::vector<TGeocodeHitRow> rows = {
        {"Budapest", "47.498000", "19.040000", "https://maps.example.org/a"},
        {"Budaörs", "47.461000", "18.958000", "https://maps.example.org/b"},
    };
    QDesktopServices::setUrlHandler("https", this, "openUrl");
    QString caption;
    QStringList headers, secondRow;
    // Starts at -1, which no count can be, so a lambda that did not run is told apart from an
    // empty selection.
    int selectedAtStart = -1;
    WhenModal([&](QWidget& dialog) {
      caption = dialog.windowTitle();
      auto* list = dialog.findChild<QTreeWidget*>("GPSList");
      for (int column = 0; column < list->columnCount(); ++column)
        headers.append(list->headerItem()->text(column));
      for (int column = 0; column < list->columnCount(); ++column)
        secondRow.append(list->topLevelItem(1)->text(column));
      selectedAtStart = int(list->selectedItems().size());
      auto* map = dialog.findChild<QPushButton*>("ShowOnMapButton");
      QTest::mouseClick(map, Qt::LeftButton);  // nothing selected: nothing opens
      const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();
      // A single click chooses the row and leaves the dialog open, so the map button can be tried
      // before the double click accepts. That is why one address is opened and the call returns 1,
      // the row's index in `rows`.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
      QTest::mouseClick(map, Qt::LeftButton);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    });
    QCOMPARE(View().SelectGeocodeHit(rows), 1);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(caption, "GPS meghatározás eredményei");
    QCOMPARE(headers, (QStringList{"Megnevezés", "Szélesség", "Hosszúság"}));
    QCOMPARE(secondRow, (QStringList{"Budaörs", "47.461000", "18.958000"}));
    QCOMPARE(selectedAtStart, 0);
    QCOMPARE(OpenedUrls, QList<QUrl>{QUrl("https://maps.example.org/b")});

    WhenModal([](QWidget& dialog) {
      auto* list = dialog.findChild<QTreeWidget*>("GPSList");
      // A row is chosen before Cancel, so the -1 comes from cancelling and not from an empty
      // choice.
      list->setCurrentItem(list->topLevelItem(0));
      auto* box = dialog.findChild<QDialogButtonBox*>("ButtonBox");
      QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(View().SelectGeocodeHit(rows), -1);
  }

  // Enter and OK take the chosen row; with no row chosen OK is off and Enter returns nothing.
  void hitSelectionByKeyboardAndOK() {
    const std::vector<TGeocodeHitRow> rows = {
        {"Budapest", "47.498000", "19.040000", "https://maps.example.org/a"},
        {"Budaörs", "47.461000", "18.958000", "https://maps.example.org/b"},
        {"Buda", "47.500000", "19.030000", "https://maps.example.org/c"},
    };
    // One way of accepting: the row chosen, the key or button used, and the index the call has to
    // return.
    struct TCase {
      const char* Name;
      int Row;       // the row chosen with the keyboard, -1: none
      bool PressOk;  // OK instead of Enter
      int Expected;
    };
    const TCase cases[] = {
        {"Enter on the third row", 2, false, 2},
        {"OK on the second row", 1, true, 1},
    };
    for (const TCase& test : cases) {
      QStringList buttons;
      // Both start with the value that fails the checks below, so the test cannot pass if the
      // lambda did not run.
      bool okBeforeChoice = true, stillOpenAfterEnter = false;
      WhenModal([&](QWidget& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("GPSList");
        auto* box = dialog.findChild<QDialogButtonBox*>("ButtonBox");
        for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
        QPushButton* ok = box->button(QDialogButtonBox::Ok);
        okBeforeChoice = ok->isEnabled();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);  // nothing chosen yet: must not close
        stillOpenAfterEnter = dialog.isVisible();
        list->setCurrentItem(list->topLevelItem(test.Row));
        if (test.PressOk)
          QTest::mouseClick(ok, Qt::LeftButton);
        else
          QTest::keyClick(list, Qt::Key_Return);
      });
      QCOMPARE(View().SelectGeocodeHit(rows), test.Expected);
      // Sorted, so that the order in which the box lists its buttons does not matter.
      buttons.sort();
      QCOMPARE(buttons, (QStringList{"Mégse", "OK"}));
      QVERIFY2(!okBeforeChoice, test.Name);
      QVERIFY2(stillOpenAfterEnter, test.Name);
    }
  }

  // A map link the desktop cannot open leaves the address on screen to copy by hand.
  void failedMapLinkShowsTheAddressToCopy() {
    // A handler without the named slot makes QDesktopServices::openUrl report failure.
    QDesktopServices::setUrlHandler("https", this, "noSuchSlot");
    QString text;
    Qt::TextInteractionFlags flags;
    WhenModal([&](QWidget& modal) {
      auto& box = static_cast<QMessageBox&>(modal);
      text = box.text();
      flags = box.textInteractionFlags();
      box.accept();
    });
    View().OpenUrl("https://maps.example.org/?q=47.5,19.04");
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(
        text,
        "A térkép nem nyitható meg böngészőben. A címe: https://maps.example.org/?q=47.5,19.04");
    // The address helps the user only if it can be marked with the mouse and copied out of the
    // box.
    QVERIFY(flags.testFlag(Qt::TextSelectableByMouse));
  }

  // Fájl → Beállítások… writes every key into the user's orvex.ini, and LoadSettings, which
  // orvex-cli uses too, reads back what was typed.
  void settingsDialogSavesEveryKeyForTheNextStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The dialog keeps OK off for a certificate file that does not exist, so a real one is made.
    // It may be empty, since the test needs no more than its path.
    const QString ca = dir.filePath("ca.pem");
    QFile caFile(ca);
    QVERIFY(caFile.open(QIODevice::WriteOnly));
    caFile.close();
    // The access key has a comma on purpose: in an ini file QSettings takes an unquoted comma as
    // the separator of a list, so the value must be written in a way that brings it back whole.
    const std::pair<const char*, QString> texts[] = {
        {"PVGISBaseAddress", "http://127.0.0.1:8080"},       {"PVGISApiPath", "/api/v5_2"},
        {"GeocodingBaseAddress", "https://geo.example.org"}, {"GeocodingAccessKey", "kulcs,123"},
        {"MapBaseAddress", "https://maps.example.org"},      {"CAFile", ca},
    };
    // The values differ from one another, so two keys mixed up would be noticed. The cache limit
    // of 0 must come back as 0 and not count as a missing entry.
    const std::pair<const char*, int> numbers[] = {{"ConnectTimeout", 7},
                                                   {"TransferTimeout", 95},
                                                   {"ParallelTransfers", 3},
                                                   {"MaxRequestsPerSecond", 12},
                                                   {"CacheSizeLimitMB", 0}};
    QString note;
    QLineEdit::EchoMode keyEcho = QLineEdit::Normal;
    WhenModal([&](QWidget& dialog) {
      note = dialog.findChild<QLabel*>("RestartNote")->text();
      keyEcho = dialog.findChild<QLineEdit*>("GeocodingAccessKey")->echoMode();
      for (const auto& [name, text] : texts) dialog.findChild<QLineEdit*>(name)->setText(text);
      for (const auto& [name, value] : numbers) dialog.findChild<QSpinBox*>(name)->setValue(value);
      auto* language = dialog.findChild<QComboBox*>("Language");
      // Chosen by the text the user sees; what is saved is the code "en", as the comparison of the
      // loaded settings shows.
      language->setCurrentIndex(language->findText("English"));
      auto* box = dialog.findChild<QDialogButtonBox*>("ButtonBox");
      QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    Find<QAction>("SettingsMenuItem").trigger();
    QCOMPARE(note, "Az új beállítások a program újraindítása után érvényesek.");
    QCOMPARE(keyEcho, QLineEdit::Password);

    // Read from the file again and not taken from the dialog, so writing and reading are tested
    // together.
    const TSettings saved = LoadSettings();
    QVERIFY(QFileInfo(S(saved.SettingsFilePath)).isFile());
    QCOMPARE(S(saved.PVGISBaseAddress), "http://127.0.0.1:8080");
    QCOMPARE(S(saved.PVGISApiPath), "/api/v5_2");
    QCOMPARE(S(saved.GeocodingBaseAddress), "https://geo.example.org");
    QCOMPARE(S(saved.GeocodingAccessKey), "kulcs,123");
    QCOMPARE(S(saved.MapBaseAddress), "https://maps.example.org");
    QCOMPARE(S(saved.CAFile), ca);
    QCOMPARE(saved.ConnectTimeoutSeconds, 7);
    QCOMPARE(saved.TransferTimeoutSeconds, 95);
    QCOMPARE(saved.ParallelTransfers, 3);
    QCOMPARE(saved.MaxRequestsPerSecond, 12);
    QCOMPARE(saved.CacheSizeLimitMB, 0);
    QCOMPARE(S(saved.Language), "en");

    // Opened again, the dialog shows what was saved, not the start values of the window.
    QString shownPath, shownLanguage;
    WhenModal([&](QWidget& dialog) {
      shownPath = dialog.findChild<QLineEdit*>("PVGISApiPath")->text();
      shownLanguage = dialog.findChild<QComboBox*>("Language")->currentText();
      // Closed without saving, so looking at the values leaves the file as it is.
      static_cast<QDialog&>(dialog).reject();
    });
    Find<QAction>("SettingsMenuItem").trigger();
    QCOMPARE(shownPath, "/api/v5_2");
    QCOMPARE(shownLanguage, "English");
  }

  // A wrong field keeps OK off and the line under the form names the field.
  void settingsDialogRefusesWrongFields() {
    struct TCase {
      const char* Field;
      const char* Text;
      const char* Named;  // the start of the message
    };
    // A service address without a scheme, one with ftp, one without a host, an API path without
    // its leading slash, and a file that is not there.
    const TCase cases[] = {
        {"PVGISBaseAddress", "re.jrc.ec.europa.eu", "PVGIS szolgáltatás címe"},
        {"GeocodingBaseAddress", "ftp://geo.example.org", "Címkereső szolgáltatás címe"},
        {"MapBaseAddress", "https://", "Térkép címe"},
        {"PVGISApiPath", "api/v5_3", "PVGIS API útvonala"},
        {"CAFile", "/nincs/ilyen/ca.pem", "Tanúsítványkiadók fájlja"},
    };
    // Made directly and not through the menu: it is not run as a modal dialog, so its fields can
    // be changed from here without WhenModal.
    TSettingsDialog dialog(Window.get(), TSettings{});
    auto* ok = dialog.findChild<QDialogButtonBox*>("ButtonBox")->button(QDialogButtonBox::Ok);
    auto* problem = dialog.findChild<QLabel*>("ProblemLabel");
    // OK must be on at the start, or a case could pass although its own field was not what turned
    // it off.
    QVERIFY(ok->isEnabled());
    QCOMPARE(problem->text(), "");
    for (const TCase& test : cases) {
      auto* edit = dialog.findChild<QLineEdit*>(test.Field);
      const QString good = edit->text();
      edit->setText(test.Text);
      QVERIFY2(!ok->isEnabled(), test.Field);
      QVERIFY2(problem->text().startsWith(QString::fromUtf8(test.Named) + ":"),
               qPrintable(problem->text()));
      // The good value goes back, so one field at a time is wrong, and OK has to come on again by
      // itself.
      edit->setText(good);
      QVERIFY2(ok->isEnabled(), test.Field);
    }
    for (const char* number :
         {"ConnectTimeout", "TransferTimeout", "ParallelTransfers", "MaxRequestsPerSecond"})
      QCOMPARE(dialog.findChild<QSpinBox*>(number)->minimum(), 1);
    // Above the service's own limit every further call would be refused.
    QCOMPARE(dialog.findChild<QSpinBox*>("MaxRequestsPerSecond")->maximum(), 30);
  }

  // Every chart offers its picture: saved as PNG or SVG, or copied for pasting into a report.
  void chartsSaveAndCopyTheirPicture() {
    ShowWindow();
    for (QChartView* view : Window->findChildren<QChartView*>()) {
      QStringList texts;
      for (QAction* action : view->actions()) texts.append(action->text());
      // With Qt::ActionsContextMenu the right-click menu is built from the view's own actions, so
      // this list is the menu the user gets.
      QCOMPARE(texts, (QStringList{"Kép mentése…", "Kép másolása"}));
      QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
    // The day chart with a day on it, so the picture holds bars and axes, not just a frame.
    View().SetItemIndex(TControl::Month, 5);
    View().SetItemIndex(TControl::Day, 14);
    auto& tabs = Find<QTabWidget>("PageControl1");
    tabs.setCurrentWidget(&Find<QWidget>("TabSheet3"));
    auto& view = Find<QChartView>("Chart2");
    QTest::qWait(1);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("nap.png");
    SaveChartImage(view, png);
    const QImage image(png);
    QCOMPARE(image.size(), view.size());
    QSet<QRgb> colours;
    // Looks at every fourth pixel in both directions. More than two colours show that something
    // was drawn beyond a background with one frame colour.
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));

    const QString svg = dir.filePath("nap.svg");
    SaveChartImage(view, svg);
    QSvgRenderer drawing(svg);
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.viewBox().size(), view.size());
    // The folder does not exist, so the file cannot be written, and the failure must come as an
    // error and not pass in silence.
    QVERIFY_THROWS_EXCEPTION(TOrvexError, SaveChartImage(view, dir.filePath("nincs/nap.png")));

    // Saved through the menu, the picture carries the chart's title: the day it shows and where;
    // the chart on the screen stays without one.
    TPVGISMetDay june;
    june.Date = "20100615";
    // The day is put straight into the model's data, which makes a download needless. The
    // coordinates stay at zero, as the expected title shows.
    Window->Model().Data().MetData.Days = {june};
    View().SetItems(TControl::Year, {"2010"});
    View().SetItemIndex(TControl::Year, 0);
    const QString titled = dir.filePath("titled.svg");
    WhenModal([titled](QWidget& modal) {
      auto& dialog = dynamic_cast<QFileDialog&>(modal);
      dialog.selectFile(titled);
      // accept is protected in QFileDialog and public in QDialog, so the call goes through the
      // base class. It is virtual and still runs the file dialog's own version.
      static_cast<QDialog&>(dialog).accept();
    });
    view.findChild<QAction*>("SaveChartImage")->trigger();
    QFile titledFile(titled);
    QVERIFY(titledFile.open(QIODevice::ReadOnly));
    const QString drawn = QString::fromUtf8(titledFile.readAll());
    QVERIFY2(drawn.contains("Napi statisztika – szél. 0,0000°, hossz. 0,0000° – 2010-06-15"),
             qPrintable(drawn.left(400)));
    // The title is there for the picture alone and must be off the chart again once the file is
    // written.
    QCOMPARE(view.chart()->title(), QString());

    // Cleared first, so that a picture left from earlier cannot pass for the new copy.
    QApplication::clipboard()->clear();
    view.findChild<QAction*>("CopyChartImage")->trigger();
    QCOMPARE(QApplication::clipboard()->pixmap().size(), view.size());

    // A picture never replaces a project file of the window, even one named like a picture: the
    // message box names it and the file stays as it was.
    const QString project = dir.filePath("projekt.png");
    {
      QFile file(project);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("<OrvexProject/>");
    }
    // Entered by hand in place of loading or saving: the window refuses the files on this list as
    // the target of an export.
    Window->Model().Data().ProjectFiles.push_back(project.toStdString());
    QString refusal;
    // Three helpers wait at the same time. This one takes the file dialog, which opens first; the
    // other two check in `ready` for a message box with a Yes button and for one without it, so
    // the question and the refusal each reach their own helper whatever timer fires first.
    WhenModal([project](QWidget& modal) {
      auto& dialog = dynamic_cast<QFileDialog&>(modal);
      dialog.selectFile(project);
      static_cast<QDialog&>(dialog).accept();
    });
    // The dialog asks first whether to replace the file that is there; the user says yes.
    const auto box = [](QWidget& modal) { return qobject_cast<QMessageBox*>(&modal); };
    WhenModal([box](QWidget& modal) { box(modal)->button(QMessageBox::Yes)->click(); },
              [box](QWidget& modal) { return box(modal) && box(modal)->button(QMessageBox::Yes); });
    WhenModal(
        [box, &refusal](QWidget& modal) {
          refusal = box(modal)->text();
          box(modal)->accept();
        },
        [box](QWidget& modal) { return box(modal) && !box(modal)->button(QMessageBox::Yes); });
    view.findChild<QAction*>("SaveChartImage")->trigger();
    QCOMPARE(refusal,
             "Az export nem írhatja felül a projektfájlt, amelyet ez az ablak betöltött "
             "vagy mentett: " +
                 project + ". Válasszon másik fájlnevet.");
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are compared although the user said Yes: the refusal has to come before the file
    // is opened for writing.
    QCOMPARE(file.readAll(), QByteArray("<OrvexProject/>"));
  }

  void progressDialogFollowsTheWorkerAndWaitsForIt() {
    // Holds the worker back until the dialog has been looked at. Without it the work could end,
    // and the dialog close, before the helper saw the value 5. It is atomic because the window's
    // thread sets it while the worker reads it.
    std::atomic<bool> release{false};
    std::thread::id workerThread;
    QString label, cancelText;
    int maximum = 0;
    WhenModal(
        [&](QWidget& modal) {
          auto& dialog = dynamic_cast<QProgressDialog&>(modal);
          label = dialog.labelText();
          maximum = dialog.maximum();
          cancelText = dialog.findChild<QPushButton*>()->text();
          release = true;
        },
        [](QWidget& modal) {
          auto* dialog = qobject_cast<QProgressDialog*>(&modal);
          // The report comes from another thread and reaches the dialog a little later, so the
          // helper waits for the value and not just for the dialog.
          return dialog && dialog->value() == 5;
        });
    bool finished = false;
    View().RunWithProgress("Adatok letöltése", 13, [&](TProgress& progress) {
      workerThread = std::this_thread::get_id();
      progress.Report(5);
      while (!release) std::this_thread::yield();
      finished = true;
    });
    // RunWithProgress returns after the work has ended, so reading these plain variables, which
    // the worker wrote, needs no lock.
    QVERIFY(finished);
    QVERIFY(workerThread != std::this_thread::get_id());
    QCOMPARE(label, "Adatok letöltése");
    QCOMPARE(maximum, 13);
    QCOMPARE(cancelText, "Mégse");
    QVERIFY(!QApplication::activeModalWidget());
  }

  void cancelAsksTheWorkToStopAndTheDialogWaits() {
    bool visibleAfterCancel = false;
    WhenModal([&](QWidget& modal) {
      QTest::mouseClick(modal.findChild<QPushButton*>(), Qt::LeftButton);
      // Read right after the click: the work may still be running then, so the dialog must stay
      // until it has noticed the cancel.
      visibleAfterCancel = modal.isVisible();
    });
    bool sawCancel = false;
    // The work ends just when it sees the cancel; if the click did not reach it, this call would
    // not return.
    View().RunWithProgress("Letöltés", 13, [&](TProgress& progress) {
      while (!progress.Cancelled()) std::this_thread::yield();
      sawCancel = true;
    });
    QVERIFY(sawCancel);
    QVERIFY(visibleAfterCancel);
  }

  void failureOfTheWorkReachesTheCaller() {
    QString message;
    try {
      // The work throws in its own thread, where nobody could catch it; the view has to carry the
      // error over and throw it again here with its type and text kept.
      View().RunWithProgress("Letöltés", 1, [](TProgress&) { throw TOrvexError("Hba"); });
    } catch (const TOrvexError& error) {
      message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, "Hba");
  }

  void fileDialogsAskForXmlFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath("projekt.xml");
    // The open dialog accepts existing files alone, so an empty one is made. The temporary QFile
    // closes it at the end of the statement.
    QFile(existing).open(QIODevice::WriteOnly);

    // What the file dialog was set up with, copied out while it is open because it is gone once
    // the call returns.
    struct TSeen {
      QStringList Filters;
      QString Suffix;
      QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
      QFileDialog::FileMode Files = QFileDialog::AnyFile;
      bool ConfirmsOverwrite = false;
    };
    const auto answer = [](TSeen& seen, const QString& file) {
      // `file` is copied, since the parameter may be gone when the timer fires; `seen` refers to
      // the caller's variable, which lives until the dialog has closed.
      WhenModal([&seen, file](QWidget& modal) {
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        seen = {dialog.nameFilters(), dialog.defaultSuffix(), dialog.acceptMode(),
                dialog.fileMode(), !dialog.testOption(QFileDialog::DontConfirmOverwrite)};
        dialog.selectFile(file);
        static_cast<QDialog&>(dialog).accept();
      });
    };
    const QStringList filters{"XML fájlok (*.xml)", "Minden fájl (*)"};

    TSeen save;
    // The name is typed without an extension, and the default suffix turns "uj" into "uj.xml".
    answer(save, dir.filePath("uj"));
    QCOMPARE(S(View().AskSaveFileName(orvex::TFileKind::Xml, "").value_or("")),
             dir.filePath("uj.xml"));
    QCOMPARE(save.Filters, filters);
    QCOMPARE(save.Suffix, "xml");
    QCOMPARE(save.Mode, QFileDialog::AcceptSave);
    QVERIFY(save.ConfirmsOverwrite);

    // Each kind its own filter and extension: "tmy" typed for an EPW file is saved as tmy.epw.
    const struct {
      orvex::TFileKind Kind;
      const char* Filter;
      const char* Suffix;
    } kinds[] = {{orvex::TFileKind::Epw, "EPW fájlok (*.epw)", "epw"},
                 {orvex::TFileKind::Csv, "CSV fájlok (*.csv)", "csv"}};
    for (const auto& kind : kinds) {
      TSeen seen;
      answer(seen, dir.filePath("tmy"));
      // The second argument is the name the dialog offers; the helper types "tmy" over it, so
      // nothing of the offered name may remain in the result.
      QCOMPARE(S(View().AskSaveFileName(kind.Kind, "Budapest_TMY.x").value_or("")),
               dir.filePath(QString("tmy.") + kind.Suffix));
      QCOMPARE(seen.Filters, QStringList({kind.Filter, "Minden fájl (*)"}));
      QCOMPARE(seen.Suffix, kind.Suffix);
    }

    TSeen open;
    answer(open, existing);
    QCOMPARE(S(View().AskOpenFileName().value_or("")), existing);
    QCOMPARE(open.Filters, filters);
    QCOMPARE(open.Mode, QFileDialog::AcceptOpen);
    QCOMPARE(open.Files, QFileDialog::ExistingFile);

    // A dialog that is closed without a choice gives no value, which the caller can tell from an
    // empty name.
    WhenModal([](QWidget& modal) { dynamic_cast<QDialog&>(modal).reject(); });
    QVERIFY(!View().AskOpenFileName().has_value());
  }

  void clipboardCarriesUtf8Text() {
    // Each direction is checked against Qt's own clipboard and not against the other, so the same
    // wrong conversion in both could not cancel out. Tab and line break must survive, as they
    // separate cells and rows.
    View().ClipboardPutText("idő\t12,5\nhőfok\t-3");
    QCOMPARE(QGuiApplication::clipboard()->text(), "idő\t12,5\nhőfok\t-3");
    QGuiApplication::clipboard()->setText("dőlésszög");
    QCOMPARE(S(View().ClipboardGetText()), "dőlésszög");
  }
};

// Makes the QApplication and runs the slots of the class. The .moc file has to be included here
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
