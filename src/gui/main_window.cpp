#include "main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>

#include "charts.h"
#include "grids.h"
#include "handler_guard.h"
#include "qt_main_view.h"
#include "ui_mainwindow.h"

namespace orvex {

namespace {

// The window's events and the model's handlers. A button's event is its click, a drop-down's
// a choice the user makes, a list's a selection the user makes, a menu item's its trigger.
struct THandlerLink {
  TControl Control;
  void (TMainForm::*Handler)();
};

constexpr THandlerLink HandlerLinks[] = {
    {TControl::GPSByDegree, &TMainForm::GPSModeChange},
    {TControl::GPSByNumber, &TMainForm::GPSModeChange},
    {TControl::ShowOnMapButton, &TMainForm::ShowOnMapButtonClick},
    {TControl::SearchByAddressButton, &TMainForm::SearchByAddressButtonClick},
    {TControl::DatabaseName, &TMainForm::DatabaseNameChange},
    {TControl::GetMetDataButton, &TMainForm::GetMetDataButtonClick},
    {TControl::LoadProject, &TMainForm::LoadProjectClick},
    {TControl::SaveProject, &TMainForm::SaveProjectClick},
    {TControl::AboutMenuItem, &TMainForm::AboutMenuItemClick},
    {TControl::GenerateDataButton, &TMainForm::ShowDataButtonClick},
    {TControl::Year, &TMainForm::ShowDataButtonClick},
    {TControl::Month, &TMainForm::ShowDataButtonClick},
    {TControl::Day, &TMainForm::ShowDataButtonClick},
    {TControl::Month2, &TMainForm::ShowDataButtonClick},
    {TControl::Day2, &TMainForm::ShowDataButtonClick},
    {TControl::CopySrcDataButton, &TMainForm::CopySrcDataButtonClick},
    {TControl::CopyTableButton, &TMainForm::CopyTableButtonClick},
    {TControl::ExportForTermoplan, &TMainForm::ExportForTermoplanClick},
    {TControl::GetPlaneDataButton, &TMainForm::GetPlaneDataButtonClick},
    {TControl::DateList, &TMainForm::DateListClick},
    {TControl::PlaneDateCopyButton, &TMainForm::PlaneDateCopyButtonClick},
    {TControl::GetHorisontalDataButton, &TMainForm::GetHorisontalDataButtonClick},
    {TControl::DateList2, &TMainForm::DateList2Click},
    {TControl::FromMonth, &TMainForm::FromMonthChange},
    {TControl::ToMonth, &TMainForm::ToMonthChange},
    {TControl::CalcTempGradButton, &TMainForm::CalcTempGradButtonClick},
    {TControl::MetXMLSaveButton, &TMainForm::MetXMLSaveButtonClick},
    {TControl::ImportSrcData, &TMainForm::ImportSrcDataClick},
    {TControl::ExportSrcData, &TMainForm::ExportSrcDataClick},
    {TControl::GenerateData2Button, &TMainForm::GenerateData2ButtonClick},
    {TControl::ErrorCalculationButton, &TMainForm::ErrorCalculationButtonClick},
    {TControl::MinimalCorrectionButton, &TMainForm::MinimalCorrectionButtonClick},
    {TControl::ChartTypes, &TMainForm::ChartTypesChange},
    {TControl::ChartValue, &TMainForm::ChartValueChange},
    {TControl::ExportGeneratedData, &TMainForm::ExportGeneratedDataClick},
};

// How far from a line point the pointer still counts as over it, in pixels.
constexpr qreal PointHitRadius = 6;

}  // namespace

TMainWindow::TMainWindow(TLocaleInfo locale, TSettings settings)
    : Ui_(std::make_unique<Ui::MainForm>()) {
  Ui_->setupUi(this);
  // The design size is the client area; the menu bar comes on top of it.
  resize(width(), height() + menuBar()->sizeHint().height());
  BuildCharts(*this);
  for (QTableWidget* grid : findChildren<QTableWidget*>()) PrepareGrid(*grid);

  View_ = std::make_unique<TQtMainView>(*this);
  Model_ = std::make_unique<TMainForm>(*View_, std::move(locale), std::move(settings));
  ConnectHandlers();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::RunHandler(const std::function<void()>& handler) { RunGuarded(this, handler); }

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
  }
}

void TMainWindow::ConnectHandlers() {
  for (const THandlerLink& link : HandlerLinks)
    Connect(link.Control, [this, handler = link.Handler] { (Model_.get()->*handler)(); });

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
      [this](int index) { RunHandler([this, index] { Model_->Chart1MouseMove(index); }); },
      [this](int index) { RunHandler([this, index] { Model_->Chart1ClickSeries(index); }); });
}

}  // namespace orvex
