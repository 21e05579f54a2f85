/*
 * Answers the buttons and mouse events around the selected day: it draws the month and day charts,
 * fills the hourly table and copies either the source data or the table. ShowDataButtonClick also
 * stores the day number of every radiation point in MonthChartDays_, and the two Chart1 handlers
 * use that list to turn a point index into a day. Actions that need fitted data call FitSunPath
 * first; hovering and clicking draw the day without it.
 */
#include <string>

#include "app/main_form.h"
#include "base/parse.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex {

// Returns nullptr while year, month or day is unselected. The year is parsed from its text, but
// month and day come from zero-based indexes: 0 and 14 mean January 15.
TPVGISMetDay* TMainForm::SelectedMetDay() {
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0 ||
      View_.ItemIndex(TControl::Day) < 0)
    return nullptr;
  return MetData.FindDay(static_cast<int>(ParseInteger(View_.Text(TControl::Year))),
                         View_.ItemIndex(TControl::Month) + 1, View_.ItemIndex(TControl::Day) + 1);
}

// Supplies the set's latitude and data type, which the day is fitted with. Callers run it before
// ApproximateDay or DaySourceText.
void TMainForm::FitSunPath(TPVGISMetDay& day) {
  CalcSunPath(day, MetData.Latitude, MetData.DataType, Locale_.DecimalSeparator, MessageBox());
}

// Serves two groups of controls: Series3 to Series5 for the selected day, and Series6 to Series8
// for the day under the mouse. Each series is moved out of the chart, while the two texts are
// separate members and can still be read afterwards.
void TMainForm::ShowDayChart(const TPVGISMetDay& day, TControl direct, TControl diffuse,
                             TControl temperature, TControl radiationLabel,
                             TControl temperatureLabel) {
  TDayChart chart = FillDayChart(day, Locale_.DecimalSeparator);
  View_.SetSeriesPoints(direct, std::move(chart.Direct));
  View_.SetSeriesPoints(diffuse, std::move(chart.Diffuse));
  View_.SetSeriesPoints(temperature, std::move(chart.Temperature));
  View_.SetText(radiationLabel, chart.RadiationText);
  View_.SetText(temperatureLabel, chart.TemperatureText);
}

void TMainForm::ShowDayData(const TPVGISMetDay& day) {
  const TMetDay approximated = ApproximateDay(day);
  // Grid row 0 is left for the header, so record 0 goes to row 1 and record 23 to row 24.
  for (int row = 1; row <= 24; ++row) {
    const auto cells =
        DayDataRow(approximated.HourRecords[static_cast<size_t>(row - 1)], Locale_.DecimalSeparator);
    for (int column = 0; column < 11; ++column)
      View_.SetCell(TControl::DayData, column, row, cells[static_cast<size_t>(column)]);
  }
}

void TMainForm::ShowDataButtonClick() {
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  const int year = static_cast<int>(ParseInteger(View_.Text(TControl::Year)));
  TMonthChart month =
      FillMonthChart(MetData, year, View_.ItemIndex(TControl::Month) + 1, Locale_.DecimalSeparator);
  // The day numbers have to be copied before month.Radiation is moved into the view, because its
  // points cannot be relied on after the move.
  MonthChartDays_.clear();
  for (const TChartPoint& point : month.Radiation) MonthChartDays_.push_back(point.X);
  View_.SetSeriesPoints(TControl::Series1, std::move(month.Radiation));
  View_.SetSeriesPoints(TControl::Series2, std::move(month.Temperature));
  View_.SetText(TControl::MonthAverageRadiation, month.RadiationText);
  View_.SetText(TControl::MonthAverageTemperature, month.TemperatureText);

  TPVGISMetDay* day = SelectedMetDay();
  // The month chart is already up to date here; without a day only the day chart and the table
  // keep their old content.
  if (!day) return;
  FitSunPath(*day);
  ShowDayChart(*day, TControl::Series3, TControl::Series4, TControl::Series5,
               TControl::DailyRadiation2, TControl::DailyAverageTemperature2);
  ShowDayData(*day);
}

void TMainForm::Chart1MouseMove(int pointIndex) {
  // Ignores a negative index and one past the stored points.
  if (pointIndex < 0 || pointIndex >= static_cast<int>(MonthChartDays_.size())) return;
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  // Looks the day up instead of taking index + 1, since the index is only a position in the list:
  // with points for days 1, 2 and 5, index 2 means day 5.
  const int dayNumber = static_cast<int>(MonthChartDays_[static_cast<size_t>(pointIndex)]);
  const std::string year = View_.Text(TControl::Year);
  const int month = View_.ItemIndex(TControl::Month) + 1;
  const TPVGISMetDay* day = MetData.FindDay(static_cast<int>(ParseInteger(year)), month, dayNumber);
  if (!day) return;
  View_.SetText(TControl::SelectedDay,
                year + "." + std::to_string(month) + "." + std::to_string(dayNumber));
  ShowDayChart(*day, TControl::Series6, TControl::Series7, TControl::Series8,
               TControl::DailyRadiation, TControl::DailyAverageTemperature);
}

void TMainForm::Chart1ClickSeries(int pointIndex) {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(MonthChartDays_.size())) return;
  const int dayNumber = static_cast<int>(MonthChartDays_[static_cast<size_t>(pointIndex)]);
  if (dayNumber < 0) return;
  // Only the selection: the approximation is not run again.
  View_.SetItemIndex(TControl::Day, dayNumber - 1);
  // The day list has already been changed by now, even when there is no year or month to draw a
  // chart for.
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  const TPVGISMetDay* day =
      MetData.FindDay(static_cast<int>(ParseInteger(View_.Text(TControl::Year))),
                      View_.ItemIndex(TControl::Month) + 1, dayNumber);
  // Only the chart follows the click; the DayData table stays as it was until the show button
  // fills it again.
  if (day)
    ShowDayChart(*day, TControl::Series3, TControl::Series4, TControl::Series5,
                 TControl::DailyRadiation2, TControl::DailyAverageTemperature2);
}

void TMainForm::CopySrcDataButtonClick() {
  TPVGISMetDay* day = SelectedMetDay();
  if (!day) return;
  // Has to come before DaySourceText, so that the copied text is made from the fitted day.
  FitSunPath(*day);
  View_.ClipboardPutText(DaySourceText(*day, Locale_.DecimalSeparator));
}

void TMainForm::CopyTableButtonClick() {
  std::string text;
  // Takes the header and 24 hours, but only columns 0 to 8 of the 11 that ShowDayData fills. Cells
  // are separated by tabs and each row ends with a line break.
  for (int row = 0; row <= 24; ++row) {
    for (int column = 0; column <= 8; ++column) {
      if (column > 0) text += '\t';
      text += View_.Cell(TControl::DayData, column, row);
    }
    text += '\n';
  }
  View_.ClipboardPutText(text);
}

}  // namespace orvex
