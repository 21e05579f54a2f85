// day: the approximation of one day, as the window's table or source copy shows it.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "cli_common.h"
#include "data/termoplan_files.h"
#include "plot.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex::cli {

namespace {

// An empty string means that the option was not given; RunDay chooses its path by these tests.
struct TDayOptions {
  TDataSetSource Source;
  std::string Date, Output;
  bool SourceText = false;
  std::string Month, Plot;
};

// --month with --plot: the month chart alone, no day needed.
void RunMonthPlot(const TDayOptions& o, TCliContext& context) {
  // The parsed month is dropped: the call is made for its throw, so that a bad month stops before
  // Load. PlotMonth parses the same text again.
  ParseMonthOption(o.Month);
  CheckPlotName(o.Plot);
  PlotMonth(o.Plot, o.Source.Load(context), o.Month, context.Separator());
}

// The date and the picture name are checked before Load. CalcSunPath then works on the found day
// in place, and it has to run before PlotDay, DaySourceText and ApproximateDay, which all take
// that same day.
void RunDay(const TDayOptions& o, TCliContext& context) {
  RefuseOutputOverInput(context, {{"--output", o.Output}, {"--plot", o.Plot}},
                        {{"--project", o.Source.Project}});
  // This test stands before the one for --date, because --month excludes --date and would
  // otherwise end in the missing-date error.
  if (!o.Month.empty()) return RunMonthPlot(o, context);
  if (o.Date.empty()) throw TOrvexError(Msg(TMsg::CliDayDateRequired));
  if (!o.Plot.empty()) CheckPlotName(o.Plot);
  const TDate date = ParseDateOption(o.Date);
  TPVGISMetData data = o.Source.Load(context);
  // Null means that the set holds no such day; the error repeats the date as it was typed.
  TPVGISMetDay* day = data.FindDay(date.Year, date.Month, date.Day);
  if (!day) throw TOrvexError(Msg(TMsg::CliNoSuchDay, o.Date));
  const char separator = context.Separator();
  CalcSunPath(*day, data.Latitude, data.DataType, separator, context.StderrMessage());
  if (!o.Plot.empty()) PlotDay(o.Plot, *day, separator);
  // Returns before ApproximateDay, so the text shows the unapproximated day. A picture asked for
  // with --plot has been written by now.
  if (o.SourceText) {
    std::cout << DaySourceText(*day, separator);
    return;
  }
  const TMetDay approximated = ApproximateDay(*day);
  // The file is written before the table is printed, so a write that throws leaves stdout empty.
  if (!o.Output.empty()) WriteApproximatedDataFile(o.Output, data, approximated, separator);
  std::cout << DayTableText(DayTableRows(approximated, separator));
}

}  // namespace

void AddDayCommands(CLI::App& app, TCliContext& context) {
  auto options = std::make_shared<TDayOptions>();
  CLI::App* d = app.add_subcommand("day", Msg(TMsg::CliDayCommand));
  options->Source.AddOptions(*d, true);
  d->add_option("--date", options->Date, Msg(TMsg::CliDayDateOption));
  d->add_flag("--source", options->SourceText, Msg(TMsg::CliSourceOption));
  d->add_option("--output", options->Output, Msg(TMsg::CliTermoplanOutputOption));
  d->add_option("--plot", options->Plot, Msg(TMsg::CliDayPlotOption));
  // Added last, since needs and excludes find the other options by name and CLI11 throws for one
  // not yet added. --plot itself does not need --month: with --date it draws the day.
  d->add_option("--month", options->Month, Msg(TMsg::CliDayMonthOption))
      ->needs("--plot")
      ->excludes("--date")
      ->excludes("--source")
      ->excludes("--output");
  d->callback([options, &context] { RunDay(*options, context); });
}

}  // namespace orvex::cli
