/*
 * Fetches the hourly days of one plane for two pages, which show them by day and reuse them for a
 * clipboard copy, a degree-hour sum and a meteorology file. Both query buttons read the position,
 * set the data type, empty both lists through ResetPlaneDays, then let QueryPlaneDays fill
 * PlaneDays, one list and its grid. PlaneDays is shared by both pages, and the index in the filled
 * list is also the index into PlaneDays. The later actions work on what the last query left there.
 */
#include "app/main_form.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "data/termoplan_files.h"
#include "views/plane_views.h"
#include "weather/degree_hours.h"

namespace orvex {

std::string TMainForm::ResetPlaneDays(TControl list, TControl otherList) {
  PlaneDays.clear();
  // Taken before the list is emptied, as the selection goes with the items; QueryPlaneDays uses
  // the text to choose the same day again.
  const std::string remembered =
      View_.ItemIndex(list) >= 0 ? View_.ItemText(list, View_.ItemIndex(list)) : "";
  View_.SetItems(list, {});
  // Both pages list the same days: the other page's list would point into data it never saw.
  View_.SetItems(otherList, {});
  return remembered;
}

void TMainForm::QueryPlaneDays(TControl list, TControl grid, const std::string& remembered,
                               float tilt, float aspect) {
  if (!QueryPlane(MetData, Position.Latitude().ToDecimal(), Position.Longitude().ToDecimal(),
                  View_.Text(TControl::DatabaseName), View_.Text(TControl::FromYear), tilt, aspect,
                  PlaneDays, Settings_.PVGISBaseAddress,
                  ProgressTransfer("Adatok letöltése a PVGIS szolgáltatásból..."), MessageBox()))
    return;
  std::vector<std::string> items;
  for (const TPVGISPlaneDay& day : PlaneDays) items.push_back(DateListItem(day.Date));
  // Stays 0, the first day, when nothing was remembered or the new days lack that date.
  int chosen = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == remembered) {
      chosen = static_cast<int>(i);
      break;
    }
  View_.SetItems(list, std::move(items));
  View_.SetItemIndex(list, chosen);
  ShowPlaneDay(list, grid);
}

void TMainForm::ShowPlaneDay(TControl list, TControl grid) {
  const int index = View_.ItemIndex(list);
  // Catches -1 for no selection, and also index 0 when a query brought no days.
  if (index < 0 || index >= static_cast<int>(PlaneDays.size())) return;
  const TPVGISPlaneDay& day = PlaneDays[static_cast<size_t>(index)];
  for (int row = 1; row <= 24; ++row) {
    const auto cells =
        PlaneDayRow(day.HourRecords[static_cast<size_t>(row - 1)], Locale_.DecimalSeparator);
    for (int column = 0; column < 7; ++column)
      View_.SetCell(grid, column, row, cells[static_cast<size_t>(column)]);
  }
}

void TMainForm::GetPlaneDataButtonClick() {
  ReadPosition();
  MetData.DataType = View_.Checked(TControl::DailyData) ? DataTypeDaily : DataTypeMonthly;
  // The old days go before the angles are parsed, so an unreadable angle leaves both lists empty.
  const std::string remembered = ResetPlaneDays(TControl::DateList, TControl::DateList2);
  try {
    // Errors from here on end the action without a message; a bad angle gets the focus.
    const float tilt = ParseEditNumber(View_, TControl::Gradient);
    const float bearing = ParseEditNumber(View_, TControl::Compass);
    // The compass bearing counts from north, the PVGIS aspect from south: 180 becomes 0, 90 (east)
    // becomes -90 and 270 (west) becomes 90.
    QueryPlaneDays(TControl::DateList, TControl::PlaneData, remembered, tilt,
                   static_cast<float>(static_cast<double>(bearing) - 180.0));
  } catch (const std::exception&) {
  }
}

void TMainForm::DateListClick() { ShowPlaneDay(TControl::DateList, TControl::PlaneData); }

void TMainForm::PlaneDateCopyButtonClick() {
  const int index = View_.ItemIndex(TControl::DateList);
  if (index < 0 || index >= static_cast<int>(PlaneDays.size())) return;
  View_.ClipboardPutText(
      PlaneDayText(PlaneDays[static_cast<size_t>(index)], Locale_.DecimalSeparator));
}

void TMainForm::GetHorisontalDataButtonClick() {
  ReadPosition();
  MetData.DataType = DataTypeDaily;
  const std::string remembered = ResetPlaneDays(TControl::DateList2, TControl::DateList);
  try {
    QueryPlaneDays(TControl::DateList2, TControl::DayData2, remembered, 0, 0);
  } catch (const std::exception&) {
  }
}

void TMainForm::DateList2Click() { ShowPlaneDay(TControl::DateList2, TControl::DayData2); }

void TMainForm::CalcTempGradButtonClick() {
  // Cleared first, so that an early end below, by return or by exception, shows no result rather
  // than one of earlier inputs.
  View_.SetText(TControl::TempGrad, "");
  View_.SetText(TControl::Hours, "");
  try {
    TDegreeHourOptions options;
    options.Summer = View_.ItemIndex(TControl::TempGradType) == 1;
    options.HourlyLimit = View_.ItemIndex(TControl::LimitType) == 0;
    options.RoomTemp = ParseEditNumber(View_, TControl::RoomTemp);
    options.LimitTemp = ParseEditNumber(View_, TControl::LimitTemp);
    // A filled DateList2 shows that PlaneDays came from the horizontal query, since a query on the
    // plane page empties this list.
    if (View_.ItemCount(TControl::DateList2) == 0 || View_.ItemIndex(TControl::FromDay) < 0 ||
        View_.ItemIndex(TControl::ToDay) < 0)
      return;
    // Keys are month * 100 + day, and both list indexes count from 0: month index 2 and day index
    // 4 (5 March) give 3 * 100 + 4 + 1 = 305.
    options.StartKey = (View_.ItemIndex(TControl::FromMonth) + 1) * 100 +
                       View_.ItemIndex(TControl::FromDay) + 1;
    options.EndKey =
        (View_.ItemIndex(TControl::ToMonth) + 1) * 100 + View_.ItemIndex(TControl::ToDay) + 1;
    const TDegreeHours result = CalcDegreeHours(PlaneDays, options);
    View_.SetText(TControl::TempGrad,
                  FormatFixed(result.DegreeHours, 0, Locale_.DecimalSeparator) + " hK");
    View_.SetText(TControl::Hours, std::to_string(result.Hours) + " h");
  } catch (const std::exception&) {
  }
}

void TMainForm::MetXMLSaveButtonClick() {
  if (View_.ItemCount(TControl::DateList2) == 0) return;
  const std::optional<std::string> path = View_.AskSaveFileName();
  if (!path) return;
  WriteMeteorologyFile(*path, PlaneDays, View_.Text(TControl::DataName),
                       View_.Text(TControl::FromYear), Position.Latitude().ToDecimal(),
                       static_cast<int>(ParseInteger(View_.Text(TControl::TimeCorrection))),
                       Locale_.DecimalSeparator);
}

}  // namespace orvex
