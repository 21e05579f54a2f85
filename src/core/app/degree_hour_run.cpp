/*
 * Computes degree-hours for one place as table rows, in one of three forms: a single year, a
 * typical year alone, or a period with its mean and, if asked, a typical year. The request is
 * checked, the hourly data is fetched through the given transfer, and the results become text
 * cells. An empty optional from a fetch means the user cancelled and ends the whole run, while
 * errors leave as exceptions except for a typical year beside a period. DegreeHourRowLabels
 * follows the same case order, so the two must be changed together.
 */
#include "app/degree_hour_run.h"

#include "app/databases.h"
#include "base/error.h"
#include "base/messages.h"
#include "pvgis/period_query.h"
#include "weather/degree_hour_table.h"

namespace orvex {

namespace {

constexpr char TypicalLabel[] = "TMY";

// One limit alone does not make a period; such a run is handled as a single or typical year.
bool HasPeriod(const TDegreeHourRun& run) { return run.From && run.To; }

std::vector<std::string> Labelled(std::string label, const TDegreeHours& result, char separator) {
  std::vector<std::string> row{std::move(label)};
  for (std::string& cell : DegreeHourCells(result, separator)) row.push_back(std::move(cell));
  return row;
}

// The typical year's request: the period when one is given, else the database's whole period;
// a period too short is not sent, and the notice says so.
TTypicalYearQuery TypicalQuery(const TDegreeHourRun& run, TDegreeHourFigures& figures) {
  int first = 0, last = 0;
  if (HasPeriod(run)) {
    first = *run.From;
    last = *run.To;
  } else {
    const int index = FindDatabase(run.Database);
    // The name has to be in the table here, because the years are read from its entry.
    if (index < 0) throw TOrvexError(Msg(TMsg::CliUnknownDatabase, run.Database));
    first = Databases[static_cast<size_t>(index)].FromYear;
    last = Databases[static_cast<size_t>(index)].ToYear;
  }
  TTypicalYearQuery query =
      TypicalYearQueryFor(run.Latitude, run.Longitude, first, last, run.ServiceRoot);
  query.Horizon = run.Horizon;
  // The query is returned either way; the notice only tells the user that the period stays out of
  // it.
  if (!SendsPeriod(query))
    figures.Notices.push_back(Msg(TMsg::PeriodTooShortForTmy, first, last, MinTypicalYearSpan));
  return query;
}

}  // namespace

std::vector<std::string> DegreeHourRowLabels(const TDegreeHourRun& run) {
  // For 2010 to 2012 with the typical year the labels are 2010, 2011, 2012, the mean and TMY: five
  // rows.
  if (!HasPeriod(run)) return {run.Typical ? std::string(TypicalLabel) : run.Year};
  std::vector<std::string> labels;
  for (int year = *run.From; year <= *run.To; ++year) labels.push_back(std::to_string(year));
  labels.emplace_back(MeanRowLabel);
  if (run.Typical) labels.emplace_back(TypicalLabel);
  return labels;
}

std::optional<TDegreeHourFigures> CalcDegreeHoursAt(const TDegreeHourRun& run,
                                                    const TTransferAll& transfer, char separator) {
  TDegreeHourFigures figures;
  if (!HasPeriod(run)) {
    if (run.Typical) {
      const std::optional<TTypicalYear> year =
          QueryTypicalYear(TypicalQuery(run, figures), transfer);
      if (!year) return std::nullopt;
      figures.Rows.push_back(
          Labelled(TypicalLabel, CalcDegreeHours(year->Days, run.Options), separator));
      return figures;
    }
    // One year is checked as a period that starts and ends in it.
    CheckDownloadRequest(run.Latitude, run.Longitude, run.Database, run.Year, run.Year, true);
    const TPlaneQuery query{
        run.Latitude,    run.Longitude, run.Database, run.Year, DataTypeDaily, 0, 0,
        run.ServiceRoot, run.Horizon};
    const std::optional<std::vector<TPVGISPlaneDay>> days = QueryPlane(query, transfer);
    if (!days) return std::nullopt;
    figures.Rows.push_back(Labelled(run.Year, CalcDegreeHours(*days, run.Options), separator));
    return figures;
  }

  const std::string from = std::to_string(*run.From), to = std::to_string(*run.To);
  CheckDownloadRequest(run.Latitude, run.Longitude, run.Database, from, to, true);
  // The query carries only the first year; the last one goes to QueryHorizontalYears beside it.
  const TPlaneQuery query{run.Latitude,    run.Longitude, run.Database, from, DataTypeDaily, 0, 0,
                          run.ServiceRoot, run.Horizon};
  const std::optional<std::vector<TPVGISPlaneDay>> days = QueryHorizontalYears(query, to, transfer);
  if (!days) return std::nullopt;
  const TPeriodDegreeHours period = CalcPeriodDegreeHours(*days, *run.From, *run.To, run.Options);
  // Missing years do not stop the run: they are joined into one failure, such as "2011, 2013", and
  // the rows are still made.
  if (!period.MissingYears.empty()) {
    std::string missing;
    for (int year : period.MissingYears)
      missing += (missing.empty() ? "" : ", ") + std::to_string(year);
    figures.Failures.push_back(Msg(TMsg::NoDataForYears, missing));
  }
  // The years already computed stand even when the typical year fails; its row then reads
  // "nincs adat" and the failure is told beside them.
  std::optional<TTypicalRow> typical;
  if (run.Typical) {
    // The row is set up without a result before the request, so an exception leaves it in the
    // table, empty.
    typical = TTypicalRow{TypicalLabel, std::nullopt};
    try {
      const std::optional<TTypicalYear> year =
          QueryTypicalYear(TypicalQuery(run, figures), transfer);
      // Cancelling is not a failure: it drops the years computed above as well.
      if (!year) return std::nullopt;
      typical->Result = CalcDegreeHours(year->Days, run.Options);
    } catch (const TOrvexError& failed) {
      figures.Failures.push_back(Msg(TMsg::TypicalYearFailed, failed.what()));
    }
  }
  figures.Rows = DegreeHourTableRows(period, typical, separator);
  return figures;
}

}  // namespace orvex
