/*
 * Builds the degree-hour table of a span of years, from daily records to text cells.
 * CalcPeriodDegreeHours splits the span into years found and years missing and averages the found
 * ones. DegreeHourTableRows merges the two lists again into one row per year, followed by the mean
 * and, when given, the typical year. Every row has three cells, whether or not it has a result.
 */
#include "weather/degree_hour_table.h"

#include <algorithm>

#include "base/text_forms.h"

namespace orvex {

TPeriodDegreeHours CalcPeriodDegreeHours(const std::vector<TPVGISPlaneDay>& days, int firstYear,
                                         int lastYear, const TDegreeHourOptions& options) {
  TPeriodDegreeHours period;
  for (const TYearDegreeHours& year : CalcDegreeHoursPerYear(days, options))
    if (year.Year >= firstYear && year.Year <= lastYear) period.Years.push_back(year);
  // Both ends are included and the years come in ascending order. With 2005..2007 asked for and
  // 2005 and 2007 found, 2006 is listed. A first year after the last gives no years at all.
  for (int year = firstYear; year <= lastYear; ++year)
    if (std::none_of(period.Years.begin(), period.Years.end(),
                     [year](const TYearDegreeHours& found) { return found.Year == year; }))
      period.MissingYears.push_back(year);
  // Missing years do not pull the mean down: it is divided by the number of years found.
  period.Mean = MeanDegreeHours(period.Years);
  return period;
}

std::vector<std::string> DegreeHourCells(const TDegreeHours& result, char separator) {
  return {FormatFixed(result.DegreeHours, 0, separator) + " hK",
          std::to_string(result.Hours) + " h"};
}

std::vector<std::vector<std::string>> DegreeHourTableRows(const TPeriodDegreeHours& period,
                                                          const std::optional<TTypicalRow>& typical,
                                                          char separator,
                                                          const TDegreeHourLabels& labels) {
  // Makes one row. Without a result the no-data text takes the degree-hour cell and the hour cell
  // is left empty, so that the columns still line up.
  const auto row = [separator, &labels](std::string label,
                                        const std::optional<TDegreeHours>& result) {
    std::vector<std::string> cells{std::move(label)};
    if (!result) {
      cells.push_back(labels.NoData);
      cells.emplace_back();
      return cells;
    }
    for (std::string& cell : DegreeHourCells(*result, separator)) cells.push_back(std::move(cell));
    return cells;
  };
  // Found and missing years are put together and sorted so that a gap shows at its place in time,
  // not at the end.
  std::vector<int> years;
  for (const TYearDegreeHours& found : period.Years) years.push_back(found.Year);
  years.insert(years.end(), period.MissingYears.begin(), period.MissingYears.end());
  std::sort(years.begin(), years.end());

  std::vector<std::vector<std::string>> rows;
  for (int year : years) {
    const auto found = std::find_if(period.Years.begin(), period.Years.end(),
                                    [year](const TYearDegreeHours& y) { return y.Year == year; });
    rows.push_back(row(std::to_string(year), found == period.Years.end()
                                                 ? std::nullopt
                                                 : std::optional<TDegreeHours>(found->Result)));
  }
  // The mean of no years is zero, which would read as a real result, so the empty list is tested
  // instead of the value.
  rows.push_back(row(
      labels.Mean, period.Years.empty() ? std::nullopt : std::optional<TDegreeHours>(period.Mean)));
  // There are two levels of absence here: no typical row leaves the line out, while a typical row
  // without a result prints a no-data line.
  if (typical) rows.push_back(row(typical->Label, typical->Result));
  return rows;
}

}  // namespace orvex
