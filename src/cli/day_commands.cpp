// day: the approximation of one day, as the window's table or source copy shows it.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "cli_common.h"
#include "data/termoplan_files.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex::cli {

namespace {

struct TDayOptions {
  TDataSetSource Source;
  std::string Date, Output;
  bool SourceText = false;
};

void RunDay(const TDayOptions& o, TCliContext& context) {
  const TDate date = ParseDateOption(o.Date);
  TPVGISMetData data = o.Source.Load(context);
  TPVGISMetDay* day = data.FindDay(date.Year, date.Month, date.Day);
  if (!day) throw TOrvexError(Msg(TMsg::CliNoSuchDay, o.Date));
  const char separator = context.Separator();
  CalcSunPath(*day, data.Latitude, data.DataType, separator, context.StderrMessage());
  if (o.SourceText) {
    std::cout << DaySourceText(*day, separator);
    return;
  }
  const TMetDay approximated = ApproximateDay(*day);
  if (!o.Output.empty()) WriteApproximatedDataFile(o.Output, data, approximated, separator);
  std::cout << DayTableText(DayTableRows(approximated, separator));
}

}  // namespace

void AddDayCommands(CLI::App& app, TCliContext& context) {
  auto options = std::make_shared<TDayOptions>();
  CLI::App* d = app.add_subcommand("day", Msg(TMsg::CliDayCommand));
  options->Source.AddOptions(*d, true);
  d->add_option("--date", options->Date, Msg(TMsg::CliDayDateOption))->required();
  d->add_flag("--source", options->SourceText, Msg(TMsg::CliSourceOption));
  d->add_option("--output", options->Output, Msg(TMsg::CliTermoplanOutputOption));
  d->callback([options, &context] { RunDay(*options, context); });
}

}  // namespace orvex::cli
