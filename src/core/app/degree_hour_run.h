#pragma once
// The degree-hours of one place as orvex-cli degree-hours computes them: one year, every year
// of a period with their mean, and the typical year. The single command and the batch run both
// call this.
#include <optional>
#include <string>
#include <vector>

#include "data/horizon.h"
#include "pvgis/fetch.h"
#include "weather/degree_hours.h"

namespace orvex {

struct TDegreeHourRun {
  float Latitude = 0;
  float Longitude = 0;
  std::string Database = "PVGIS-SARAH3";
  std::string Year = "2010";    // the one year, when neither a period nor the typical year alone
  std::optional<int> From, To;  // a period: each year and their mean (both or neither)
  bool Typical = false;         // the typical year: of the period, else of the database's years
  TDegreeHourOptions Options;
  std::string ServiceRoot;  // PVGISServiceRoot
  THorizonProfile Horizon;  // the user's horizon every request carries; empty: the terrain's
};

struct TDegreeHourFigures {
  // label, hK, h: each year of the period and the mean, then the typical year; or one row.
  std::vector<std::vector<std::string>> Rows;
  // Years without data and a failed typical year: the rows are there, the result is not whole.
  std::vector<std::string> Failures;
  // Worth telling, not wrong: a period too short to be sent with the typical year's request.
  std::vector<std::string> Notices;
};

// The labels of the rows CalcDegreeHoursAt gives for `run`, whatever the replies.
std::vector<std::string> DegreeHourRowLabels(const TDegreeHourRun& run);

// Nullopt when the user cancelled. A bad request, a failed transfer of the period or the year,
// or a reply that is no data throws TOrvexError; the typical year's failure beside a period is a
// Failure, so the years already computed still count.
std::optional<TDegreeHourFigures> CalcDegreeHoursAt(const TDegreeHourRun& run,
                                                    const TTransferAll& transfer, char separator);

}  // namespace orvex
