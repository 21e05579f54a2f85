/*
 * Calculates the monthly climate table of the loaded set, puts it in the grid and the chart, and
 * keeps it in Shown_. The button and DataSetChanged both read the weather page's temperatures and
 * limit type and end in Show, but only DataSetChanged clears the page itself when a number cannot
 * be read. Show starts with Clear and sets Shown_ last, so an empty Shown_ tells the copy and the
 * save that there is no finished table. The CSV is written from Shown_, the clipboard text from
 * the grid's cells.
 */
#include "app/climate_controller.h"

#include "app/file_names.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "views/clipboard_text.h"
#include "weather/weather_export.h"

namespace orvex {

namespace {

// The weather page's limit type: its first item compares each hour.
constexpr int HourlyLimitItem = 0;

}  // namespace

TClimateController::TClimateController(TPageContext& context, TDataSetState& data)
    : Context_(context), View_(context.View), Data_(data) {
  // Gives the page its header row and an empty chart before any data set arrives.
  Clear();
}

void TClimateController::Clear() {
  Shown_.reset();
  View_.SetText(TControl::ClimateTableCaption, "");
  // An empty table still yields the header as its first row, so the column titles come from the
  // same function as the data.
  const auto header = ClimateTableRows({}, Context_.Separator(), LocalClimateLabels()).front();
  // Shrinking to one row drops the months of the previous table.
  View_.SetRowCount(TControl::ClimateTable, 1);
  for (size_t column = 0; column < header.size(); ++column)
    View_.SetCell(TControl::ClimateTable, static_cast<int>(column), 0, header[column]);
  View_.ShowChart(TControl::Chart6, TClimateChart{});
}

void TClimateController::Show(const TDegreeHourOptions& options) {
  // Clearing first means that an empty set, or an exception during the calculation, leaves no
  // table of an earlier set behind.
  Clear();
  if (Data_.MetData.Days.empty()) return;
  const TClimateTable table = CalcClimateTable(Data_.MetData, options);
  // What the table answers: the set's place, database and years, and the temperatures.
  const TPVGISMetData& data = Data_.MetData;
  const char separator = Context_.Separator();
  // Daily data is captioned with the period of the set; other data is captioned as monthly means.
  View_.SetText(TControl::ClimateTableCaption,
                Msg(TMsg::ClimateTableCaption, PlaceText(data.Latitude, data.Longitude, separator),
                    data.DatabaseName,
                    data.DataType == DataTypeDaily ? SetPeriod(data)
                                                   : std::string(Text(TMsg::CaptionMonthlyMeans)),
                    FormatFixed(options.RoomTemp, 1, separator),
                    FormatFixed(options.LimitTemp, 1, separator)));
  const auto rows = ClimateTableRows(table, Context_.Separator(), LocalClimateLabels());
  View_.SetRowCount(TControl::ClimateTable, static_cast<int>(rows.size()));
  // Row 0 is skipped because Clear has just written it.
  for (size_t row = 1; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column)
      View_.SetCell(TControl::ClimateTable, static_cast<int>(column), static_cast<int>(row),
                    rows[row][column]);
  // A month without data is a gap in no line: the line joins the months that have it.
  // The table's planes are the vertical ones by bearing, then the horizontal; the chart's
  // first line is the horizontal.
  TClimateChart chart;
  for (size_t p = 0; p < PlaneCount; ++p) {
    std::vector<TChartPoint>& points = chart.Planes[p + 1 == PlaneCount ? 0 : p + 1];
    for (size_t m = 0; m < 12; ++m)
      if (table.Months[m])
        points.push_back({static_cast<double>(m + 1), table.Months[m]->Irradiation[p], ""});
  }
  View_.ShowChart(TControl::Chart6, chart);
  // Set only after grid and chart are filled, since this is what enables copying and saving.
  Shown_ = table;
}

void TClimateController::CalcClimateButtonClick() {
  if (Data_.MetData.Days.empty()) {
    Clear();
    Context_.ShowMessage(Text(TMsg::ClimateNeedsDataSet));
    return;
  }
  TDegreeHourOptions options;
  options.RoomTemp = ParseEditNumber(View_, TControl::RoomTemp);
  options.LimitTemp = ParseEditNumber(View_, TControl::LimitTemp);
  // True only for item 0; any other choice, or no selection (-1), turns the hourly comparison off.
  options.HourlyLimit = View_.ItemIndex(TControl::LimitType) == HourlyLimitItem;
  Show(options);
}

void TClimateController::DataSetChanged() {
  if (Data_.MetData.Days.empty()) {
    Clear();
    return;
  }
  // Both numbers are tried before anything is calculated. If either is unreadable, the page is
  // cleared, because the table still on it belongs to the previous set.
  const std::optional<float> room = TryParseNumber(View_.Text(TControl::RoomTemp));
  const std::optional<float> limit = TryParseNumber(View_.Text(TControl::LimitTemp));
  if (!room || !limit) {
    Clear();
    return;
  }
  TDegreeHourOptions options;
  options.RoomTemp = *room;
  options.LimitTemp = *limit;
  options.HourlyLimit = View_.ItemIndex(TControl::LimitType) == HourlyLimitItem;
  Show(options);
}

void TClimateController::CopyClimateButtonClick() {
  // Without a table the clipboard keeps what it had.
  if (!Shown_) return;
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < View_.RowCount(TControl::ClimateTable); ++row) {
    std::vector<std::string> cells;
    // The width is fixed here and not read from the grid, so a column added to ClimateTableRows
    // must be counted here too.
    for (int column = 0; column < 3 + PlaneCount; ++column)
      cells.push_back(View_.Cell(TControl::ClimateTable, column, row));
    rows.push_back(std::move(cells));
  }
  View_.ClipboardPutText(GridText(rows));
  // The number reported includes the header row.
  View_.ShowStatus(Msg(TMsg::CopiedRows, rows.size()));
}

void TClimateController::ClimateCsvSaveButtonClick() {
  if (!Shown_) {
    Context_.ShowMessage(Text(TMsg::ClimateNeedsDataSet));
    return;
  }
  const TPVGISMetData& data = Data_.MetData;
  // Only daily data puts its first and last year in the file name.
  const std::string what = data.DataType == DataTypeDaily
                               ? Msg(TMsg::ClimateFileName, data.FromYear, data.ToYear)
                               : Msg(TMsg::ClimateFileNameMonthly);
  const std::optional<std::string> path = View_.AskSaveFileName(
      TFileKind::Csv, SuggestedFileName("", data.Latitude, data.Longitude, what, "csv"));
  if (!path || !ExportTargetAllowed(Context_, Data_, *path)) return;
  // Uses the stored result, so temperatures edited on the weather page since the calculation do
  // not reach the file.
  WriteTextFileAtomically(*path, ClimateCsvText(*Shown_));
}

}  // namespace orvex
