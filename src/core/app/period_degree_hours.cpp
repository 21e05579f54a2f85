/*
 * Turns a degree-hour run into table rows: a single row for one year or the typical year, or a row
 * for each year of a period with their mean. PeriodDegreeHours passes a run without a period to
 * SingleRow, where errors reach the caller. With a period it downloads the years first and the
 * typical year after them, gathering partial failures beside the rows. DegreeHourRowLabels works
 * out labels from the run alone, before any download.
 */
#include "app/period_degree_hours.h"

#include <fmt/format.h>

#include "app/databases.h"
#include "app/typical_year.h"
#include "base/error.h"
#include "base/messages.h"
#include "pvgis/period_query.h"

namespace orvex {

namespace {

constexpr char TypicalLabel[] = "TMY";

// Both ends are needed; one alone counts as no period.
bool HasPeriod(const TDegreeHourRun& run) { return run.From && run.To; }

std::vector<std::string> Labelled(std::string label, const TDegreeHours& result, char separator) {
  std::vector<std::string> row{std::move(label)};
  for (std::string& cell : DegreeHourCells(result, separator)) row.push_back(std::move(cell));
  return row;
}

// Filled by position, so the order must follow the fields of TTypicalYearRequest.
TTypicalYearRequest TypicalRequest(const TDegreeHourRun& run) {
  return {run.Latitude, run.Longitude,   run.Database, run.From,
          run.To,       run.ServiceRoot, run.Horizon};
}

// Told even when the typical year then fails: its period was not the one sent.
void AddNotice(const TDegreeHourRun& run, TDegreeHourFigures& figures) {
  if (const std::optional<std::string> notice = PlanTypicalYear(TypicalRequest(run)).Notice)
    figures.Notices.push_back(*notice);
}

// The one year, or the typical year alone: a single row, and any failure throws.
TDegreeHourFigures SingleRow(const TDegreeHourRun& run, const TTransferAll& transfer,
                             char separator) {
  TDegreeHourFigures figures;
  // Typical is tested first, so run.Year plays no part when it is set.
  if (run.Typical) {
    AddNotice(run, figures);
    const TTypicalYearResult year = TypicalYear(TypicalRequest(run), transfer);
    figures.Cancelled = year.Cancelled;
    if (!year.Cancelled)
      figures.Rows.push_back(Labelled(run.TypicalByName ? year.Name : TypicalLabel,
                                      CalcDegreeHours(year.Year.Days, run.Options), separator));
    return figures;
  }
  // Checked before any transfer; the one year serves as both ends of the range.
  CheckDownloadRequest(
      {run.Latitude, run.Longitude, run.Database, run.Year, run.Year, DataTypeDaily, {}});
  const TPlaneQuery query{
      run.Latitude,    run.Longitude, run.Database, run.Year, DataTypeDaily, 0, 0,
      run.ServiceRoot, run.Horizon};
  const std::optional<std::vector<TPVGISPlaneDay>> days = QueryPlane(query, transfer);
  // No value means the user cancelled, and Rows then stays empty.
  figures.Cancelled = !days;
  if (days)
    figures.Rows.push_back(Labelled(run.Year, CalcDegreeHours(*days, run.Options), separator));
  return figures;
}

}  // namespace

std::vector<std::string> DegreeHourRowLabels(const TDegreeHourRun& run) {
  if (!HasPeriod(run)) return {run.Typical ? std::string(TypicalLabel) : run.Year};
  std::vector<std::string> labels;
  // Both ends count: 2005 to 2007 with the typical year gives three years, the mean and "TMY",
  // five labels.
  for (int year = *run.From; year <= *run.To; ++year) labels.push_back(std::to_string(year));
  labels.push_back(run.Labels.Mean);
  if (run.Typical) labels.emplace_back(TypicalLabel);
  return labels;
}

TDegreeHourFigures PeriodDegreeHours(const TDegreeHourRun& run, const TTransferAll& transfer,
                                     char separator) {
  if (!HasPeriod(run)) return SingleRow(run, transfer, separator);

  TDegreeHourFigures figures;
  const std::string from = std::to_string(*run.From), to = std::to_string(*run.To);
  CheckDownloadRequest({run.Latitude, run.Longitude, run.Database, from, to, DataTypeDaily, {}});
  const TPlaneQuery query{run.Latitude,    run.Longitude, run.Database, from, DataTypeDaily, 0, 0,
                          run.ServiceRoot, run.Horizon};
  // In the window's table a failed period leaves its rows "nincs adat" and says why.
  std::vector<TPVGISPlaneDay> days;
  try {
    std::optional<std::vector<TPVGISPlaneDay>> got = QueryHorizontalYears(query, to, transfer);
    if (!got) {
      // Returns before Period is set, so neither years nor rows come back.
      figures.Cancelled = true;
      return figures;
    }
    days = std::move(*got);
  } catch (const TOrvexError& failed) {
    // When the failure is kept for the table, days stays empty and the calculation below still
    // runs on it.
    if (!run.PeriodFailureInTable) throw;
    figures.Failures.push_back(fmt::format("{}–{}: {}", *run.From, *run.To, failed.what()));
  }
  figures.Period = CalcPeriodDegreeHours(days, *run.From, *run.To, run.Options);
  // Skipped after a failed download, whose message already accounts for the years without data.
  if (figures.Failures.empty() && !figures.Period->MissingYears.empty()) {
    std::string missing;
    for (int year : figures.Period->MissingYears)
      missing += (missing.empty() ? "" : ", ") + std::to_string(year);
    figures.Failures.push_back(Msg(TMsg::NoDataForYears, missing));
  }
  // The years stand whatever becomes of the typical year: cancelled or failed, its row reads
  // "nincs adat", and a failure is told beside them.
  std::optional<TTypicalRow> typical;
  if (run.Typical) {
    // Starts without a result, so the row exists however the download ends; label and result are
    // filled in only on success.
    typical = TTypicalRow{TypicalLabel, std::nullopt};
    AddNotice(run, figures);
    try {
      const TTypicalYearResult year = TypicalYear(TypicalRequest(run), transfer);
      // Does not return here: the rows of the years are still built, with Cancelled set beside
      // them.
      figures.Cancelled = year.Cancelled;
      if (!year.Cancelled) {
        if (run.TypicalByName) typical->Label = year.Name;
        typical->Result = CalcDegreeHours(year.Year.Days, run.Options);
      }
    } catch (const TOrvexError& failed) {
      figures.Failures.push_back(Msg(TMsg::TypicalYearFailed, failed.what()));
    }
  }
  figures.Rows = DegreeHourTableRows(*figures.Period, typical, separator, run.Labels);
  return figures;
}

}  // namespace orvex
