// climate: the monthly climate table of a 13-plane set.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "cli_common.h"
#include "weather/climate_table.h"

namespace orvex::cli {

namespace {

// Room and Limit stay text until RunClimate hands them to OptionNumber, so the defaults "20" and
// "12" take the same path as typed values.
struct TClimateCli {
  TDataSetSource Source;
  std::string Room = "20", Limit = "12";
  bool HourlyLimit = false;
};

// Turns both temperatures into numbers before Load, so a value that OptionNumber refuses ends the
// command before the data set is read.
void RunClimate(const TClimateCli& o, TCliContext& context) {
  TDegreeHourOptions options;
  options.HourlyLimit = o.HourlyLimit;
  options.RoomTemp = OptionNumber("--room", o.Room);
  options.LimitTemp = OptionNumber("--limit", o.Limit);
  const TPVGISMetData data = o.Source.Load(context);
  // The message names the project when one was given and the coordinates otherwise.
  if (data.Days.empty())
    throw TOrvexError(Msg(TMsg::ClimateNoDays, o.Source.Project.empty()
                                                   ? o.Source.Latitude + " " + o.Source.Longitude
                                                   : o.Source.Project));
  // The header follows the language; the rows' labels are the fixed ones scripts read.
  TClimateLabels labels;
  labels.Month = Msg(TMsg::ClimateMonthHeader);
  labels.Horizontal = Msg(TMsg::ClimateHorizontalHeader);
  for (const auto& row :
       ClimateTableRows(CalcClimateTable(data, options), context.Separator(), labels)) {
    // The tab goes before each cell but the first, so no row ends in a tab.
    for (size_t i = 0; i < row.size(); ++i) std::cout << (i ? "\t" : "") << row[i];
    std::cout << '\n';
  }
}

}  // namespace

void AddClimateCommand(CLI::App& app, TCliContext& context) {
  // CLI11 keeps references to these fields and fills them during parse, after this function has
  // returned. The callback's copy of the pointer keeps them alive; context is held by reference
  // and must outlive the parse.
  auto climate = std::make_shared<TClimateCli>();
  CLI::App* c = app.add_subcommand("climate", Msg(TMsg::CliClimateCommand));
  climate->Source.AddOptions(*c, true);
  // CLI11 looks up excluded names at once and throws for an unknown one, so Source.AddOptions has
  // to come first.
  c->add_flag("--tmy", climate->Source.Typical, Msg(TMsg::CliClimateTmyOption))
      ->excludes("--project")
      ->excludes("--monthly")
      ->excludes("--from")
      ->excludes("--to");
  c->add_option("--room", climate->Room, Msg(TMsg::CliRoomOption));
  c->add_option("--limit", climate->Limit, Msg(TMsg::CliLimitOption));
  c->add_flag("--hourly-limit", climate->HourlyLimit, Msg(TMsg::CliHourlyLimitOption));
  c->callback([climate, &context] { RunClimate(*climate, context); });
}

}  // namespace orvex::cli
