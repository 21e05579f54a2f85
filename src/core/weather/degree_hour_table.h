#pragma once
#include <optional>
#include <string>
#include <vector>

#include "weather/degree_hours.h"

namespace orvex {

// The degree-hours of every year of a period, the years the series lacks, and the mean of the
// years it has.
struct TPeriodDegreeHours {
  std::vector<TYearDegreeHours> Years;  // the period's years found, oldest first
  std::vector<int> MissingYears;
  TDegreeHours Mean;  // of Years; zero when none was found
};

// Days outside `firstYear`..`lastYear` are left out.
TPeriodDegreeHours CalcPeriodDegreeHours(const std::vector<TPVGISPlaneDay>& days, int firstYear,
                                         int lastYear, const TDegreeHourOptions& options);

// "1234 hK" and "2100 h", as the weather page shows one result.
std::vector<std::string> DegreeHourCells(const TDegreeHours& result, char separator);

inline constexpr char MeanRowLabel[] = "átlag";
inline constexpr char NoDataText[] = "nincs adat";

// The table rows (label, hK, h): one per year of the period (a missing one "nincs adat"), the
// mean, and the typical year under `typicalLabel` when one is given (nullopt result: no data).
struct TTypicalRow {
  std::string Label;
  std::optional<TDegreeHours> Result;
};
// The labels of the mean row and of a year without data: orvex-cli prints the fixed ones above
// (its output is read by scripts), the window those of its language.
struct TDegreeHourLabels {
  std::string Mean = MeanRowLabel;
  std::string NoData = NoDataText;
};
std::vector<std::vector<std::string>> DegreeHourTableRows(const TPeriodDegreeHours& period,
                                                          const std::optional<TTypicalRow>& typical,
                                                          char separator,
                                                          const TDegreeHourLabels& labels = {});

}  // namespace orvex
