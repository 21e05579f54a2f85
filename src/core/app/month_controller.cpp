/*
 * Fills the month and day lists, draws the chart of the chosen month and turns a chart point back
 * into a calendar day. ShowMonth keeps the X value of each radiation point, and both mouse
 * handlers look their point index up in that list, so they do nothing until a month has been
 * drawn.
 */
#include "app/month_controller.h"

#include <string>

#include "app/day_selection.h"
#include "base/parse.h"
#include "views/day_views.h"

namespace orvex {

TMonthController::TMonthController(TPageContext& context, TDataSetState& data)
    : Context_(context), View_(context.View), Data_(data) {
  View_.SetItems(TControl::Month, NumberItems(1, 12));
  View_.SetItems(TControl::Day, NumberItems(1, 31));
}

void TMonthController::ShowMonth() {
  const int monthNumber = View_.ItemIndex(TControl::Month) + 1;
  TMonthChart month = FillMonthChart(Data_.MetData, StripYear(View_, Data_.MetData, monthNumber),
                                     monthNumber, Context_.Separator());
  // Rebuilt with each chart, so a point index refers to the month now shown.
  MonthChartDays_.clear();
  for (const TChartPoint& point : month.Radiation) MonthChartDays_.push_back(point.X);
  View_.ShowChart(TControl::Chart1, month);
  View_.SetText(TControl::MonthAverageRadiation, month.RadiationText);
  View_.SetText(TControl::MonthAverageTemperature, month.TemperatureText);
}

void TMonthController::Chart1MouseMove(int pointIndex) {
  // Turns away -1 and, while no chart is drawn, every index.
  if (pointIndex < 0 || pointIndex >= static_cast<int>(MonthChartDays_.size())) return;
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  const int dayNumber = static_cast<int>(MonthChartDays_[static_cast<size_t>(pointIndex)]);
  const int month = View_.ItemIndex(TControl::Month) + 1;
  const int year = StripYear(View_, Data_.MetData, month);
  const TPVGISMetDay* day = Data_.MetData.FindDay(year, month, dayNumber);
  // A day not in the data leaves the earlier side chart and caption standing.
  if (!day) return;
  View_.SetText(TControl::SelectedDay, std::to_string(year) + "." + std::to_string(month) + "." +
                                           std::to_string(dayNumber));
  ShowDayChart(Context_, *day, TControl::Chart3, TControl::DailyRadiation,
               TControl::DailyAverageTemperature);
}

void TMonthController::Chart1ClickSeries(int pointIndex) {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(MonthChartDays_.size())) return;
  const int dayNumber = static_cast<int>(MonthChartDays_[static_cast<size_t>(pointIndex)]);
  if (dayNumber < 0) return;
  // The Day list starts at 1 and its index at 0: day 15 selects index 14.
  View_.SetItemIndex(TControl::Day, dayNumber - 1);
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  // The day page and the approximation follow the chosen day, never keeping an earlier one.
  if (DayChosen) {
    // A set DayChosen takes over the drawing; Chart2 is drawn here only without one.
    DayChosen();
    return;
  }
  const int month = View_.ItemIndex(TControl::Month) + 1;
  const TPVGISMetDay* day =
      Data_.MetData.FindDay(StripYear(View_, Data_.MetData, month), month, dayNumber);
  if (day)
    ShowDayChart(Context_, *day, TControl::Chart2, TControl::DailyRadiation2,
                 TControl::DailyAverageTemperature2);
}

}  // namespace orvex
