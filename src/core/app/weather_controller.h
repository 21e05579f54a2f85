#pragma once
#include <optional>
#include <string>

#include "app/data_set_state.h"
#include "app/page_context.h"
#include "app/plane_day_query.h"
#include "app/source_controller.h"
#include "app/typical_year.h"
#include "weather/degree_hours.h"

namespace orvex {

// The weather page: the horizontal series of one year or the typical year (TMY), its
// degree-hours over a season, the degree-hours of every year of the period, and the
// meteorology file for Termoplan, the EPW and a CSV for other tools.
class TWeatherController {
 public:
  TWeatherController(TPageContext& context, TDataSetState& data, TSourceController& source,
                     TPlaneDayQuery& query);

  // WeatherSource items.
  static constexpr int FirstYearSource = 0;
  static constexpr int TypicalYearSource = 1;

  void GetHorisontalDataButtonClick();
  void DateList2Click();
  void FromMonthChange();
  void ToMonthChange();
  void CalcTempGradButtonClick();
  void MetXMLSaveButtonClick();
  void CalcAllYearsButtonClick();
  void CopyYearDegreeHoursButtonClick();
  void ClearCacheButtonClick();
  void EpwSaveButtonClick();
  void CsvSaveButtonClick();

  // The position, database or period of the window changed: a per-year table of another
  // question is cleared, never shown as the current one.
  void QuestionChanged();

  // The name of the typical year on the page; nullopt while a year of the period is shown.
  const std::optional<std::string>& ShownTypicalYear() const { return ShownTypicalYear_; }

 private:
  // The name of the series on the page: its typical year, else its year.
  std::string ShownSeriesName() const;
  std::string SuggestedName(std::string_view what, std::string_view extension) const;
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
  TPlaneDayQuery& Query_;
  std::optional<std::string> ShownTypicalYear_;
  // What the per-year table answers: position, database and period; empty while it is empty.
  std::string YearTableQuestion_;

  // The question of the window now, in the form YearTableQuestion_ keeps.
  std::string CurrentQuestion() const;
  void ClearYearTable();
  std::string SeasonText(const TDegreeHourOptions& options) const;

  void FillSeasonDays(TControl month, TControl day);
  // The days of month `monthIndex` (0..11) in `day`, the day `dayIndex` chosen where the month
  // has it, else none.
  void ShowSeasonDays(TControl day, int monthIndex, int dayIndex);
  void GetTypicalYear();
  // The season and limits of the page; nullopt when a season day is not chosen.
  std::optional<TDegreeHourOptions> ReadDegreeHourOptions();
  // The typical-year request for the position and the period of the data source; the note
  // says when the period is too short to be sent.
  TTypicalYearRequest TypicalYearRequest();
};

}  // namespace orvex
