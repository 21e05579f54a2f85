#include "main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "chart_image.h"
#include "chart_views.h"
#include "charts.h"
#include "first_paint.h"
#include "grids.h"
#include "handler_guard.h"
#include "load_settings.h"
#include "places_dialog.h"
#include "qt_main_view.h"
#include "save_settings.h"
#include "settings_dialog.h"
#include "sun_path_chart.h"
#include "ui_approximation_page.h"
#include "ui_climate_page.h"
#include "ui_day_page.h"
#include "ui_generation_page.h"
#include "ui_horizon_page.h"
#include "ui_mainwindow.h"
#include "ui_month_page.h"
#include "ui_plane_page.h"
#include "ui_weather_page.h"

namespace orvex {

namespace {

// The window's events and the model's handlers. A button's event is its click, a drop-down's
// a choice the user makes, a list's a selection the user makes, a menu item's its trigger.
struct THandlerLink {
  TControl Control;
  void (*Handler)(TMainForm& form);
};

constexpr THandlerLink HandlerLinks[] = {
    {TControl::GPSByDegree, [](TMainForm& form) { form.Source().GPSModeChange(); }},
    {TControl::GPSByNumber, [](TMainForm& form) { form.Source().GPSModeChange(); }},
    {TControl::ShowOnMapButton, [](TMainForm& form) { form.Source().ShowOnMapButtonClick(); }},
    {TControl::SearchByAddressButton,
     [](TMainForm& form) { form.Source().SearchByAddressButtonClick(); }},
    {TControl::DatabaseName, [](TMainForm& form) { form.Source().DatabaseNameChange(); }},
    {TControl::GetMetDataButton, [](TMainForm& form) { form.Source().GetMetDataButtonClick(); }},
    {TControl::LoadProject, [](TMainForm& form) { form.Source().LoadProjectClick(); }},
    {TControl::SaveProject, [](TMainForm& form) { form.Source().SaveProjectClick(); }},
    {TControl::AboutMenuItem, [](TMainForm& form) { form.AboutMenuItemClick(); }},
    {TControl::GenerateDataButton,
     [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::Year, [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::Month, [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::Day, [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::Month2, [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::Day2, [](TMainForm& form) { form.Approximation().ShowDataButtonClick(); }},
    {TControl::CopySrcDataButton, [](TMainForm& form) { form.Day().CopySrcDataButtonClick(); }},
    {TControl::CopyTableButton,
     [](TMainForm& form) { form.Approximation().CopyTableButtonClick(); }},
    {TControl::ExportForTermoplan,
     [](TMainForm& form) { form.Approximation().ExportForTermoplanClick(); }},
    {TControl::GetPlaneDataButton, [](TMainForm& form) { form.Plane().GetPlaneDataButtonClick(); }},
    {TControl::DateList, [](TMainForm& form) { form.Plane().DateListClick(); }},
    {TControl::PlaneDateCopyButton,
     [](TMainForm& form) { form.Plane().PlaneDateCopyButtonClick(); }},
    {TControl::GetHorisontalDataButton,
     [](TMainForm& form) { form.Weather().GetHorisontalDataButtonClick(); }},
    {TControl::DateList2, [](TMainForm& form) { form.Weather().DateList2Click(); }},
    {TControl::FromMonth, [](TMainForm& form) { form.Weather().FromMonthChange(); }},
    {TControl::ToMonth, [](TMainForm& form) { form.Weather().ToMonthChange(); }},
    {TControl::CalcTempGradButton,
     [](TMainForm& form) { form.Weather().CalcTempGradButtonClick(); }},
    {TControl::MetXMLSaveButton, [](TMainForm& form) { form.Weather().MetXMLSaveButtonClick(); }},
    {TControl::CalcAllYearsButton,
     [](TMainForm& form) { form.Weather().CalcAllYearsButtonClick(); }},
    {TControl::CopyYearDegreeHoursButton,
     [](TMainForm& form) { form.Weather().CopyYearDegreeHoursButtonClick(); }},
    {TControl::ClearCacheButton, [](TMainForm& form) { form.Weather().ClearCacheButtonClick(); }},
    {TControl::EpwSaveButton, [](TMainForm& form) { form.Weather().EpwSaveButtonClick(); }},
    {TControl::CsvSaveButton, [](TMainForm& form) { form.Weather().CsvSaveButtonClick(); }},
    {TControl::ImportSrcData, [](TMainForm& form) { form.Generation().ImportSrcDataClick(); }},
    {TControl::ExportSrcData, [](TMainForm& form) { form.Generation().ExportSrcDataClick(); }},
    {TControl::GenerateData2Button,
     [](TMainForm& form) { form.Generation().GenerateData2ButtonClick(); }},
    {TControl::ErrorCalculationButton,
     [](TMainForm& form) { form.Generation().ErrorCalculationButtonClick(); }},
    {TControl::MinimalCorrectionButton,
     [](TMainForm& form) { form.Generation().MinimalCorrectionButtonClick(); }},
    {TControl::ChartTypes, [](TMainForm& form) { form.Generation().ChartTypesChange(); }},
    {TControl::ChartValue, [](TMainForm& form) { form.Generation().ChartValueChange(); }},
    {TControl::ExportGeneratedData,
     [](TMainForm& form) { form.Generation().ExportGeneratedDataClick(); }},
    {TControl::CalcClimateButton, [](TMainForm& form) { form.Climate().CalcClimateButtonClick(); }},
    {TControl::CopyClimateButton, [](TMainForm& form) { form.Climate().CopyClimateButtonClick(); }},
    {TControl::ClimateCsvSaveButton,
     [](TMainForm& form) { form.Climate().ClimateCsvSaveButtonClick(); }},
    {TControl::ShowHorizonButton, [](TMainForm& form) { form.Horizon().ShowHorizonButtonClick(); }},
    {TControl::ClearHorizonButton,
     [](TMainForm& form) { form.Horizon().ClearHorizonButtonClick(); }},
};

// The position fields of both notations: each keystroke reaches the model, which keeps the
// other notation in step.
constexpr TControl PositionFields[] = {TControl::LatitudeType,    TControl::LatitudeDegree,
                                       TControl::LatitudeMinute,  TControl::LatitudeSecond,
                                       TControl::Latitude,        TControl::LongitudeType,
                                       TControl::LongitudeDegree, TControl::LongitudeMinute,
                                       TControl::LongitudeSecond, TControl::Longitude};

// How far from a line point the pointer still counts as over it, in pixels.
constexpr qreal PointHitRadius = 6;

// Each tab page is a form of its own, set up into the page of the main form's tab widget.
template <typename TForm>
void SetUpPageForm(QWidget& page) {
  TForm form;
  form.setupUi(&page);
}

struct TPageForm {
  const char* Name;
  void (*SetUp)(QWidget& page);
};

constexpr TPageForm PageForms[] = {
    {"TabSheet1", SetUpPageForm<Ui::MonthPage>},
    {"TabSheet3", SetUpPageForm<Ui::DayPage>},
    {"TabSheet2", SetUpPageForm<Ui::ApproximationPage>},
    {"TabSheet5", SetUpPageForm<Ui::PlanePage>},
    {"TabSheet6", SetUpPageForm<Ui::WeatherPage>},
    {"TabSheet4", SetUpPageForm<Ui::GenerationPage>},
    {"TabSheet7", SetUpPageForm<Ui::ClimatePage>},
    {"TabSheet8", SetUpPageForm<Ui::HorizonPage>},
};

}  // namespace

TMainWindow::TMainWindow(TLocaleInfo locale, TSettings settings)
    : Ui_(std::make_unique<Ui::MainForm>()), Settings_(settings) {
  Ui_->setupUi(this);
  // The design size is the client area; the menu bar and the status bar come on top of it.
  resize(width(), height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  View_ = std::make_unique<TQtMainView>(*this, [this] { MakeAllPages(); });
  Model_ = std::make_unique<TMainForm>(*View_, std::move(locale), std::move(settings));
  ConnectHandlers();
  // Leaving is the window's own business; the model keeps nothing that needs saving on exit.
  connect(Ui_->ExitMenuItem, &QAction::triggered, this, &QWidget::close);
  RestoreWindowState();
  connect(Ui_->SettingsMenuItem, &QAction::triggered, this,
          [this] { RunHandler([this] { EditSettings(); }); });
  connect(Ui_->PlacesMenuItem, &QAction::triggered, this, [this] {
    TPlacesDialog dialog(this, Settings_);
    dialog.exec();
  });

  // The page in sight is made now; the others once the window is on the screen, one at a
  // time, or at once when the user turns to one of them first.
  QTabWidget& tabs = *Ui_->PageControl1;
  MakePage(tabs.currentIndex());
  connect(&tabs, &QTabWidget::currentChanged, this,
          [this](int index) { RunHandler([this, index] { MakePage(index); }); });
  RunAfterFirstPaint(*this, [this] { MakeNextPage(); });
}

void TMainWindow::MakePage(int index) {
  QWidget* page = Ui_->PageControl1->widget(index);
  if (!page || page->property("made").toBool()) return;
  page->setProperty("made", true);
  const QString name = page->objectName();
  const auto form = std::find_if(std::begin(PageForms), std::end(PageForms),
                                 [&name](const TPageForm& f) { return name == f.Name; });
  if (form == std::end(PageForms))
    throw std::logic_error("the main window has no form for its page " + name.toStdString());
  form->SetUp(*page);

  BuildCharts(*page);
  if (auto* sunPath = page->findChild<QChartView*>(QStringLiteral("Chart7")))
    BuildWhenShown(*sunPath, SetUpSunPathView);
  for (QChartView* chart : page->findChildren<QChartView*>())
    AddChartImageMenu(
        *chart, [this](const std::string& path) { return Model().ExportTargetAllowed(path); },
        [this, chart] {
          const std::string name = chart->objectName().toStdString();
          for (int i = 0; i < ControlCount; ++i)
            if (ControlNames[i] == name) return Model().ChartImage(static_cast<TControl>(i));
          return TChartImage{"", name + ".png"};
        });
  for (QTableWidget* grid : page->findChildren<QTableWidget*>()) PrepareGrid(*grid);
  View_->PageMade(*page);
  ConnectHandlers();
}

void TMainWindow::MakeAllPages() {
  for (int index = 0; index < Ui_->PageControl1->count(); ++index) MakePage(index);
}

void TMainWindow::MakeNextPage() {
  QTabWidget& tabs = *Ui_->PageControl1;
  for (int index = 0; index < tabs.count(); ++index) {
    if (tabs.widget(index)->property("made").toBool()) continue;
    RunHandler([this, index] { MakePage(index); });
    // The next one after the events that came meanwhile, so the window answers throughout.
    QTimer::singleShot(0, this, [this] { MakeNextPage(); });
    return;
  }
  RunHandler([this] { View_->CheckAllControlsFound(); });
}

TMainWindow::~TMainWindow() = default;

std::unique_ptr<QSettings> TMainWindow::WindowStateFile() const {
  auto file = std::make_unique<QSettings>(WindowStatePath(), QSettings::IniFormat);
  file->beginGroup(QStringLiteral("Window"));
  return file;
}

void TMainWindow::RestoreWindowState() {
  const std::unique_ptr<QSettings> file = WindowStateFile();
  // restoreGeometry moves a window of a screen that is gone back onto one that is there.
  restoreGeometry(file->value(QStringLiteral("Geometry")).toByteArray());
  bool ok = false;
  const int page = file->value(QStringLiteral("Page")).toInt(&ok);
  QTabWidget& tabs = *Ui_->PageControl1;
  if (ok && page >= 0 && page < tabs.count() && tabs.isTabVisible(page) && tabs.isTabEnabled(page))
    tabs.setCurrentIndex(page);
}

void TMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FittedToScreen_) return;
  FittedToScreen_ = true;
  // What the settings file made the program do on its own, said once where the user looks.
  std::string said;
  for (const auto* lines : {&Settings_.Problems, &Settings_.Notices})
    for (const std::string& line : *lines) said += (said.empty() ? "" : "  ") + line;
  if (!said.empty()) statusBar()->showMessage(QString::fromStdString(said));
  // A netbook screen of 1024×600 is smaller than the design: the window shrinks to it and
  // the pages scroll. The frame is only known once the window is shown.
  if (const QScreen* screen = this->screen()) {
    // Under a window manager the frame often arrives after the first show: until then, room
    // for a title bar is kept, so that the status bar is not left below the screen's edge.
    QSize frame = frameGeometry().size() - size();
    if (frame.height() <= 0)
      frame.setHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 8);
    resize(size().boundedTo(screen->availableGeometry().size() - frame));
    const QRect outer = frameGeometry();
    const QRect room = screen->availableGeometry();
    if (!room.contains(outer))
      move(std::clamp(outer.left(), room.left(),
                      std::max(room.left(), room.right() - outer.width() + 1)),
           std::clamp(outer.top(), room.top(),
                      std::max(room.top(), room.bottom() - outer.height() + 1)));
  }
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  const std::unique_ptr<QSettings> file = WindowStateFile();
  file->setValue(QStringLiteral("Geometry"), saveGeometry());
  file->setValue(QStringLiteral("Page"), Ui_->PageControl1->currentIndex());
  QMainWindow::closeEvent(event);
}

void TMainWindow::EditSettings() {
  TSettingsDialog dialog(this, Settings_);
  if (dialog.exec() != QDialog::Accepted) return;
  const TSettings edited = dialog.Settings();
  if (Settings_.SettingsFilePath.empty())
    SaveSettings(edited);
  else
    SaveSettings(edited, QString::fromStdString(Settings_.SettingsFilePath));
  Settings_ = edited;
}

void TMainWindow::RunHandler(const std::function<void()>& handler) {
  // The model shows what it refused; a fault of the program reaches the error box.
  RunGuarded(this, [this, &handler] {
    if (Model_)
      Model_->Run(handler);
    else
      handler();
  });
}

void TMainWindow::Connect(TControl control, std::function<void()> handler) {
  QObject& object = View_->Control(control);
  const auto run = [this, handler = std::move(handler)] { RunHandler(handler); };
  // Only what the user does is connected: the model's own writes never come back as events.
  if (auto* button = qobject_cast<QAbstractButton*>(&object)) {
    connect(button, &QAbstractButton::clicked, this, run);
  } else if (auto* combo = qobject_cast<QComboBox*>(&object)) {
    connect(combo, &QComboBox::activated, this, run);
  } else if (auto* list = qobject_cast<QListWidget*>(&object)) {
    connect(list, &QListWidget::itemSelectionChanged, this, run);
  } else if (auto* action = qobject_cast<QAction*>(&object)) {
    connect(action, &QAction::triggered, this, run);
  } else {
    // A handler bound to a control whose event is unknown would never run: stop at start-up.
    throw std::logic_error("TMainWindow::Connect: no user event known for " +
                           std::string(ControlName(control)) + " (" +
                           object.metaObject()->className() + ")");
  }
}

void TMainWindow::ConnectHandlers() {
  // Called again for each page made: each control is connected once, when it is there.
  const auto due = [this](TControl control) {
    auto& connected = Connected_[static_cast<size_t>(control)];
    if (connected || !View_->Made(control)) return false;
    connected = true;
    return true;
  };
  for (const THandlerLink& link : HandlerLinks)
    if (due(link.Control))
      Connect(link.Control, [this, handler = link.Handler] { handler(*Model_); });
  for (TControl field : PositionFields) {
    if (!due(field)) continue;
    const auto edited = [this, field] {
      RunHandler([this, field] { Model_->Source().PositionEdited(field); });
    };
    QObject& object = View_->Control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(&object)) {
      connect(edit, &QLineEdit::textEdited, this, edited);
    } else {
      Connect(field, [this, field] { Model_->Source().PositionEdited(field); });
    }
  }
  if (!due(TControl::Chart1)) return;

  // The monthly chart reports the day under the pointer: a bar of Series1 or a point of
  // Series2, which carry the same days in the same order.
  auto& chart = static_cast<QChartView&>(View_->Control(TControl::Chart1));
  auto& bars = static_cast<QBarSet&>(View_->Control(TControl::Series1));
  auto& line = static_cast<QLineSeries&>(View_->Control(TControl::Series2));
  new TChartPointer(
      chart,
      [&chart, &bars, &line](QPointF position) {
        const int bar = BarIndexAt(chart, bars, position);
        return bar >= 0 ? bar : PointIndexAt(chart, line, position, PointHitRadius);
      },
      [this, &chart, &bars, &line](int index) {
        // The day under the pointer tells its values, as the day chart tells its hours.
        const QString tip = MonthDayToolTip(bars, line, index);
        if (tip.isEmpty()) {
          QToolTip::hideText();
        } else {
          QToolTip::showText(QCursor::pos(), tip, chart.viewport());
        }
        RunHandler([this, index] { Model_->Month().Chart1MouseMove(index); });
      },
      [this](int index) {
        RunHandler([this, index] { Model_->Month().Chart1ClickSeries(index); });
      });
}

}  // namespace orvex
