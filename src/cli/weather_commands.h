#pragma once
// What degree-hours shares with batch degree-hours: its options and the run they ask for.
#include <CLI/CLI.hpp>
#include <string>

#include "app/period_degree_hours.h"
#include "cli_common.h"

namespace orvex::cli {

struct TDegreeHourCli {
  TSeriesSource Source;
  bool Summer = false, HourlyLimit = false, Typical = false;
  std::string Start = "1-1", End = "12-31", Room = "20", Limit = "12", From, To;
};

// The options beside the place: --database, --year, the season, --from/--to and --tmy.
void AddDegreeHourOptions(CLI::App& command, TDegreeHourCli& options);

// The run the options ask for at a place; throws TOrvexError for an option that cannot be read.
TDegreeHourRun DegreeHourRunAt(const TDegreeHourCli& options, float latitude, float longitude,
                               const TCliContext& context);

}  // namespace orvex::cli
