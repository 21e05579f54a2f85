/*
 * Runs the weather page: handlers read the controls, ask PVGIS for data and write the results back
 * to the view. The days of a typical year go into Data_.PlaneDays, the series that the season's
 * degree-hours, the Termoplan file and the CSV are computed from; the table of all years and the
 * EPW make requests of their own. ShownTypicalYear_ records which kind of series is on the page
 * and so names the exports. YearTableQuestion_ ties the per-year table to the inputs it was
 * computed for. Handlers that send a request call Source_.ReadPosition() first, because the
 * requests take their coordinates from Source_.Position().
 */
#include "app/weather_controller.h"

#include "app/file_names.h"
#include "app/period_degree_hours.h"

#include <fmt/format.h>

#include "app/databases.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "data/termoplan_files.h"
#include "pvgis/query.h"
#include "views/clipboard_text.h"
#include "weather/degree_hour_table.h"
#include "weather/weather_export.h"

namespace orvex {

namespace {

std::string DownloadText() { return std::string(Text(TMsg::DownloadingFromPvgis)); }

}  // namespace

TWeatherController::TWeatherController(TPageContext& context, TDataSetState& data,
                                       TSourceController& source, TPlaneDayQuery& query)
    : Context_(context), View_(context.View), Data_(data), Source_(source), Query_(query) {
  Query_.SetDayHeader(TControl::DayData2);
  const std::string_view yearHeader[] = {Text(TMsg::Year), "hK", "h"};
  // Row 0 holds the headings. ClearYearTable shrinks the table to this one row, so they are
  // written once here and survive each new calculation.
  for (int column = 0; column < 3; ++column)
    View_.SetCell(TControl::YearDegreeHours, column, 0, yearHeader[column]);
  // The order of the items has to match FirstYearSource (0) and TypicalYearSource (1), since the
  // download handler decides by item index.
  View_.SetItems(TControl::WeatherSource, {std::string(Text(TMsg::WeatherSourceFirstYear)),
                                           std::string(Text(TMsg::WeatherSourceTypicalYear))});
  View_.SetItemIndex(TControl::WeatherSource, FirstYearSource);

  const std::vector<std::string> months(Context_.Locale.LongMonthNames.begin(),
                                        Context_.Locale.LongMonthNames.end());
  View_.SetItems(TControl::FromMonth, months);
  View_.SetItems(TControl::ToMonth, months);
  // The whole year: 1 January to 31 December. Written, not read back, so that the window need
  // not make this page before it is shown.
  View_.SetItemIndex(TControl::FromMonth, 0);
  View_.SetItemIndex(TControl::ToMonth, 11);
  ShowSeasonDays(TControl::FromDay, 0, 0);
  // Day lists are indexed from 0, so the last day is the length less one: December's 31 days give
  // index 30, the item "31".
  ShowSeasonDays(TControl::ToDay, 11, MonthDays[11] - 1);
}

// Rebuilds the day list after a change of month and keeps the chosen day where the new month has
// it. With 31 January chosen (index 30), a change to April's 30 days leaves no day chosen, and the
// degree-hour buttons then compute nothing until one is picked. The old index is read before
// ShowSeasonDays replaces the items.
void TWeatherController::FillSeasonDays(TControl month, TControl day) {
  const int monthIndex = View_.ItemIndex(month);
  // With no month chosen the index is negative and must not reach the MonthDays lookup.
  if (monthIndex < 0 || monthIndex >= 12) return;
  ShowSeasonDays(day, monthIndex, View_.ItemIndex(day));
}

void TWeatherController::ShowSeasonDays(TControl day, int monthIndex, int dayIndex) {
  const int days = MonthDays[static_cast<size_t>(monthIndex)];
  View_.SetItems(day, NumberItems(1, days));
  // An index of -1 also passes the comparison and stays -1, so "no day chosen" is carried over to
  // the new month.
  View_.SetItemIndex(day, dayIndex < days ? dayIndex : -1);
}

void TWeatherController::FromMonthChange() {
  FillSeasonDays(TControl::FromMonth, TControl::FromDay);
}
void TWeatherController::ToMonthChange() { FillSeasonDays(TControl::ToMonth, TControl::ToDay); }

void TWeatherController::GetHorisontalDataButtonClick() {
  Source_.ReadPosition();
  if (View_.ItemIndex(TControl::WeatherSource) == TypicalYearSource) {
    GetTypicalYear();
    return;
  }
  // An earlier typical-year request may have left its notice here; it does not apply to a single
  // year.
  View_.SetText(TControl::WeatherSourceNote, "");
  // Only days that arrived replace the typical year on the page.
  if (Query_.QueryPlaneDays(TControl::DateList2, TControl::DateList, TControl::DayData2, 0, 0,
                            DataTypeDaily))
    ShownTypicalYear_.reset();
}

// Besides building the request, this replaces the note on the page, clearing it when the plan has
// no notice. The position is taken as Source_ holds it, so the caller must have called
// ReadPosition() before.
TTypicalYearRequest TWeatherController::TypicalYearRequest() {
  const TTypicalYearRequest request{Source_.Position().Latitude().ToDecimal(),
                                    Source_.Position().Longitude().ToDecimal(),
                                    View_.Text(TControl::DatabaseName),
                                    static_cast<int>(ParseInteger(View_.Text(TControl::FromYear))),
                                    static_cast<int>(ParseInteger(View_.Text(TControl::ToYear))),
                                    Context_.PVGISServiceRoot(),
                                    Data_.UserHorizon};
  View_.SetText(TControl::WeatherSourceNote, PlanTypicalYear(request).Notice.value_or(""));
  return request;
}

void TWeatherController::GetTypicalYear() {
  TTypicalYearResult typical =
      TypicalYear(TypicalYearRequest(), Context_.ProgressTransfer(DownloadText()));
  // A cancelled download leaves both the earlier series and its name in place. The two have to
  // change together, or an export would carry the name of another series.
  if (typical.Cancelled) return;
  ShownTypicalYear_ = typical.Name;
  Data_.PlaneDays = std::move(typical.Year.Days);
  Query_.ListPlaneDays(TControl::DateList2, TControl::DateList, TControl::DayData2);
}

void TWeatherController::DateList2Click() {
  Query_.ShowPlaneDay(TControl::DateList2, TControl::DayData2);
}

std::optional<TDegreeHourOptions> TWeatherController::ReadDegreeHourOptions() {
  TDegreeHourOptions options;
  // Both flags are plain comparisons, so a list with nothing chosen gives false rather than an
  // error.
  options.Summer = View_.ItemIndex(TControl::TempGradType) == 1;
  options.HourlyLimit = View_.ItemIndex(TControl::LimitType) == 0;
  options.RoomTemp = ParseEditNumber(View_, TControl::RoomTemp);
  options.LimitTemp = ParseEditNumber(View_, TControl::LimitTemp);
  // An index of -1 would turn into day 0 in the keys below, so a missing day ends the reading
  // here.
  if (View_.ItemIndex(TControl::FromDay) < 0 || View_.ItemIndex(TControl::ToDay) < 0)
    return std::nullopt;
  // A key is month * 100 + day, which sorts like the calendar: 15 March has the indexes 2 and 14
  // and gives 315, 31 December gives 1231. The order of the two keys is not checked; a season from
  // 15 October to 15 April is passed on as 1015 and 415.
  options.StartKey =
      (View_.ItemIndex(TControl::FromMonth) + 1) * 100 + View_.ItemIndex(TControl::FromDay) + 1;
  options.EndKey =
      (View_.ItemIndex(TControl::ToMonth) + 1) * 100 + View_.ItemIndex(TControl::ToDay) + 1;
  return options;
}

// The old results are wiped before anything is read, so a missing season day or an empty day list
// leaves blank fields, not figures of earlier settings.
void TWeatherController::CalcTempGradButtonClick() {
  View_.SetText(TControl::TempGrad, "");
  View_.SetText(TControl::Hours, "");
  const std::optional<TDegreeHourOptions> options = ReadDegreeHourOptions();
  if (!options || View_.ItemCount(TControl::DateList2) == 0) return;
  const std::vector<std::string> cells =
      DegreeHourCells(CalcDegreeHours(Data_.PlaneDays, *options), Context_.Separator());
  View_.SetText(TControl::TempGrad, cells[0]);
  View_.SetText(TControl::Hours, cells[1]);
}

// The dates come from the controls but the temperatures from `options`, so call this while the
// page still shows the season the options were read from.
std::string TWeatherController::SeasonText(const TDegreeHourOptions& options) const {
  return Msg(TMsg::YearTableSeason, View_.Text(TControl::FromMonth), View_.Text(TControl::FromDay),
             View_.Text(TControl::ToMonth), View_.Text(TControl::ToDay),
             FormatFixed(options.RoomTemp, 1, Context_.Separator()),
             FormatFixed(options.LimitTemp, 1, Context_.Separator()));
}

// The separators keep neighbouring fields apart and make the result non-empty even with blank
// controls, which lets an empty YearTableQuestion_ mean "no table". Season and temperatures are
// not part of the question; the table's caption states those it was computed with.
std::string TWeatherController::CurrentQuestion() const {
  const TGPSPos& position = Source_.Position();
  return fmt::format("{}|{}|{}|{}|{}", position.Latitude().DecimalText(),
                     position.Longitude().DecimalText(), View_.Text(TControl::DatabaseName),
                     View_.Text(TControl::FromYear), View_.Text(TControl::ToYear));
}

void TWeatherController::ClearYearTable() {
  View_.SetRowCount(TControl::YearDegreeHours, 1);
  View_.ShowChart(TControl::Chart5, TYearChart{});
  View_.SetText(TControl::YearDegreeHoursCaption, "");
  YearTableQuestion_.clear();
}

void TWeatherController::QuestionChanged() {
  // Without the test for empty, each change of input would clear a table that is already clear,
  // because CurrentQuestion() never returns an empty text.
  if (!YearTableQuestion_.empty() && YearTableQuestion_ != CurrentQuestion()) ClearYearTable();
}

// Computes the degree-hours of the whole period without touching the series on the page. The table
// is cleared first, so an early return or an exception leaves it empty instead of showing old
// figures beside new inputs.
void TWeatherController::CalcAllYearsButtonClick() {
  ClearYearTable();
  const std::optional<TDegreeHourOptions> options = ReadDegreeHourOptions();
  if (!options) return;
  Source_.ReadPosition();
  const std::string fromYear = View_.Text(TControl::FromYear);
  const std::string toYear = View_.Text(TControl::ToYear);
  TDegreeHourRun run;
  run.Latitude = Source_.Position().Latitude().ToDecimal();
  run.Longitude = Source_.Position().Longitude().ToDecimal();
  run.Database = View_.Text(TControl::DatabaseName);
  // The years are checked as the download checks them before they are read as numbers.
  CheckDownloadRequest(
      {run.Latitude, run.Longitude, run.Database, fromYear, toYear, DataTypeDaily, {}});
  run.From = static_cast<int>(ParseInteger(fromYear));
  run.To = static_cast<int>(ParseInteger(toYear));
  run.Typical = true;
  run.Options = *options;
  run.ServiceRoot = Context_.PVGISServiceRoot();
  run.Horizon = Data_.UserHorizon;
  run.Labels = {std::string(Text(TMsg::MeanRow)), std::string(Text(TMsg::StatusNoData))};
  run.TypicalByName = true;
  run.PeriodFailureInTable = true;
  View_.SetText(TControl::WeatherSourceNote, "");
  const TDegreeHourFigures figures =
      PeriodDegreeHours(run, Context_.ProgressTransfer(DownloadText()), Context_.Separator());
  for (const std::string& notice : figures.Notices)
    View_.SetText(TControl::WeatherSourceNote, notice);
  if (!figures.Period) return;  // cancelled before the years were in

  // Beside the table: a bar per year found, and the mean of those years as a level line.
  TYearChart chart;
  for (const TYearDegreeHours& year : figures.Period->Years) {
    chart.Years.push_back({static_cast<double>(year.Year), year.Result.DegreeHours, ""});
    chart.Mean.push_back({static_cast<double>(year.Year), figures.Period->Mean.DegreeHours, ""});
  }
  View_.ShowChart(TControl::Chart5, chart);

  // Stored only once the figures are in: after a cancelled run it stays empty, like the table.
  YearTableQuestion_ = CurrentQuestion();
  const TGPSPos& position = Source_.Position();
  View_.SetText(TControl::YearDegreeHoursCaption,
                Msg(TMsg::YearTableCaption, position.Latitude().DecimalText(),
                    position.Longitude().DecimalText(), run.Database, *run.From, *run.To,
                    SeasonText(*options)));
  // What the status bar said before (a refused download, say) no longer holds.
  View_.ShowStatus(Msg(TMsg::YearTableStatus, *run.From, *run.To, figures.Period->Years.size()));
  const auto& rows = figures.Rows;
  // One row more than the figures, for the headings: 12 result rows make 13 table rows, and
  // rows[0] lands in row 1.
  View_.SetRowCount(TControl::YearDegreeHours, static_cast<int>(rows.size()) + 1);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column)
      View_.SetCell(TControl::YearDegreeHours, static_cast<int>(column), static_cast<int>(row) + 1,
                    rows[row][column]);
  // Failures are gathered into one message, one per line, and shown last, when the rows that did
  // succeed are already in the table.
  if (!figures.Failures.empty()) {
    std::string text;
    for (const std::string& failure : figures.Failures)
      text += (text.empty() ? "" : "\n") + failure;
    View_.ShowMessage(text, Text(TMsg::ErrorCaption));
  }
}

// Copies what the grid shows, headings included. The caption is put on top only after the size
// test; added earlier, it would make a table of headings alone look like one with data.
void TWeatherController::CopyYearDegreeHoursButtonClick() {
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < View_.RowCount(TControl::YearDegreeHours); ++row)
    rows.push_back({View_.Cell(TControl::YearDegreeHours, 0, row),
                    View_.Cell(TControl::YearDegreeHours, 1, row),
                    View_.Cell(TControl::YearDegreeHours, 2, row)});
  if (rows.size() <= 1) return;  // the header alone is nothing to copy
  // The copy says what it answers, as the page does.
  rows.insert(rows.begin(), {View_.Text(TControl::YearDegreeHoursCaption)});
  View_.ClipboardPutText(GridText(rows));
}

void TWeatherController::ClearCacheButtonClick() {
  if (const std::optional<std::string> problem = Context_.ReplyCacheProblem()) {
    Context_.ShowMessage(*problem);
    return;
  }
  const TReplyCache* cache = Context_.ReplyCache();
  // Having no cache is not an error here: it is reported as 0 entries removed.
  const int removed = cache ? cache->Clear() : 0;
  View_.ShowInformation(Msg(TMsg::CacheEntriesRemoved, removed), View_.Text(TControl::MainForm));
}

// Writes the series on the page, so an empty day list ends it before a file name is asked for. The
// target is checked after the user has chosen it and before anything is written.
void TWeatherController::MetXMLSaveButtonClick() {
  if (View_.ItemCount(TControl::DateList2) == 0) return;
  const std::optional<std::string> path =
      View_.AskSaveFileName(TFileKind::Xml, SuggestedName(ShownSeriesName(), "xml"));
  if (!path || !ExportTargetAllowed(Context_, Data_, *path)) return;
  WriteMeteorologyFile(*path, Data_.PlaneDays, View_.Text(TControl::DataName),
                       ShownTypicalYear_ ? *ShownTypicalYear_ : View_.Text(TControl::FromYear),
                       Source_.Position().Latitude().ToDecimal(),
                       static_cast<int>(ParseInteger(View_.Text(TControl::TimeCorrection))),
                       Context_.Separator());
}

// Needs no series on the page, because the EPW is requested anew. The file name is settled before
// the transfer starts, so backing out of the dialog or a refused target costs no download.
void TWeatherController::EpwSaveButtonClick() {
  Source_.ReadPosition();
  const TTypicalYearRequest request = TypicalYearRequest();
  // The name says which period the year is chosen from, as the file's reader needs to know.
  const std::optional<std::pair<int, int>> period = PlanTypicalYear(request).Period;
  const std::string what =
      period ? TypicalYearName(period->first, period->second) : std::string("TMY");
  const std::optional<std::string> path =
      View_.AskSaveFileName(TFileKind::Epw, SuggestedName(what, "epw"));
  if (!path || !ExportTargetAllowed(Context_, Data_, *path)) return;
  const std::optional<std::string> epw =
      TypicalYearEpw(request, Context_.ProgressTransfer(DownloadText()));
  // Without a text nothing is written, and a file already at the path stays as it was.
  if (epw) WriteTextFileAtomically(*path, *epw);
}

void TWeatherController::CsvSaveButtonClick() {
  if (View_.ItemCount(TControl::DateList2) == 0) return;
  const std::optional<std::string> path =
      View_.AskSaveFileName(TFileKind::Csv, SuggestedName(ShownSeriesName(), "csv"));
  if (!path || !ExportTargetAllowed(Context_, Data_, *path)) return;
  WriteTextFileAtomically(*path, WeatherCsvText(Data_.PlaneDays));
}

std::string TWeatherController::ShownSeriesName() const {
  return ShownTypicalYear_ ? *ShownTypicalYear_ : View_.Text(TControl::FromYear);
}

// Gives the save dialogs one naming scheme; the callers differ only in the series or period they
// name and in the extension.
std::string TWeatherController::SuggestedName(std::string_view what,
                                              std::string_view extension) const {
  const TGPSPos& position = Source_.Position();
  return SuggestedFileName(View_.Text(TControl::DataName), position.Latitude().ToDecimal(),
                           position.Longitude().ToDecimal(), what, extension);
}

}  // namespace orvex
