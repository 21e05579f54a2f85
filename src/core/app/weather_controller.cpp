#include "app/weather_controller.h"

#include "base/parse.h"
#include "base/text_forms.h"
#include "data/termoplan_files.h"
#include "weather/degree_hours.h"

namespace orvex {

TWeatherController::TWeatherController(TPageContext& context, TDataSetState& data,
                                       TSourceController& source, TPlaneDayQuery& query)
    : Context_(context), View_(context.View), Data_(data), Source_(source), Query_(query) {
  const char* header[] = {"T", "h", "t", "IDir", "IDiff", "IRefl", "ISum"};
  for (int column = 0; column < 7; ++column)
    View_.SetCell(TControl::DayData2, column, 0, header[column]);

  const std::vector<std::string> months(Context_.Locale.LongMonthNames.begin(),
                                        Context_.Locale.LongMonthNames.end());
  View_.SetItems(TControl::FromMonth, months);
  View_.SetItems(TControl::ToMonth, months);
  View_.SetItemIndex(TControl::FromMonth, 0);
  View_.SetItemIndex(TControl::ToMonth, 11);
  FromMonthChange();
  ToMonthChange();
  View_.SetItemIndex(TControl::FromDay, 0);
  View_.SetItemIndex(TControl::ToDay, View_.ItemCount(TControl::ToDay) - 1);
}

void TWeatherController::FillSeasonDays(TControl month, TControl day) {
  const int monthIndex = View_.ItemIndex(month);
  if (monthIndex < 0 || monthIndex >= 12) return;
  const int dayIndex = View_.ItemIndex(day);
  View_.SetItems(day, NumberItems(1, MonthDays[static_cast<size_t>(monthIndex)]));
  View_.SetItemIndex(day, dayIndex < View_.ItemCount(day) ? dayIndex : -1);
}

void TWeatherController::FromMonthChange() { FillSeasonDays(TControl::FromMonth, TControl::FromDay); }
void TWeatherController::ToMonthChange() { FillSeasonDays(TControl::ToMonth, TControl::ToDay); }

void TWeatherController::GetHorisontalDataButtonClick() {
  Source_.ReadPosition();
  try {
    Query_.QueryPlaneDays(TControl::DateList2, TControl::DateList, TControl::DayData2, 0, 0,
                          DataTypeDaily);
  } catch (const std::exception&) {
  }
}

void TWeatherController::DateList2Click() { Query_.ShowPlaneDay(TControl::DateList2, TControl::DayData2); }

void TWeatherController::CalcTempGradButtonClick() {
  View_.SetText(TControl::TempGrad, "");
  View_.SetText(TControl::Hours, "");
  try {
    TDegreeHourOptions options;
    options.Summer = View_.ItemIndex(TControl::TempGradType) == 1;
    options.HourlyLimit = View_.ItemIndex(TControl::LimitType) == 0;
    options.RoomTemp = ParseEditNumber(View_, TControl::RoomTemp);
    options.LimitTemp = ParseEditNumber(View_, TControl::LimitTemp);
    if (View_.ItemCount(TControl::DateList2) == 0 || View_.ItemIndex(TControl::FromDay) < 0 ||
        View_.ItemIndex(TControl::ToDay) < 0)
      return;
    options.StartKey = (View_.ItemIndex(TControl::FromMonth) + 1) * 100 +
                       View_.ItemIndex(TControl::FromDay) + 1;
    options.EndKey =
        (View_.ItemIndex(TControl::ToMonth) + 1) * 100 + View_.ItemIndex(TControl::ToDay) + 1;
    const TDegreeHours result = CalcDegreeHours(Data_.PlaneDays, options);
    View_.SetText(TControl::TempGrad,
                  FormatFixed(result.DegreeHours, 0, Context_.Separator()) + " hK");
    View_.SetText(TControl::Hours, std::to_string(result.Hours) + " h");
  } catch (const std::exception&) {
  }
}

void TWeatherController::MetXMLSaveButtonClick() {
  if (View_.ItemCount(TControl::DateList2) == 0) return;
  const std::optional<std::string> path = View_.AskSaveFileName();
  if (!path) return;
  WriteMeteorologyFile(*path, Data_.PlaneDays, View_.Text(TControl::DataName),
                       View_.Text(TControl::FromYear), Source_.Position().Latitude().ToDecimal(),
                       static_cast<int>(ParseInteger(View_.Text(TControl::TimeCorrection))),
                       Context_.Separator());
}

}  // namespace orvex
