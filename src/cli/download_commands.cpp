// fetch: the 13-plane data set; series: one plane's hourly series.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "cli_common.h"
#include "data/project_file.h"
#include "plot.h"
#include "views/plane_views.h"

namespace orvex::cli {

namespace {

// Month and Plot are either both set or both empty, which AddDownloadCommands enforces on the
// command line.
struct TFetchOptions {
  TDataSetSource Source;
  std::string Output;
  std::string Month, Plot;
};

// The defaults describe a horizontal plane: tilt 0, and bearing 180, which becomes aspect 0.
struct TSeriesOptions {
  TSeriesSource Source;
  std::string Tilt = "0", Bearing = "180", Date;
  bool Monthly = false;
};

void RunFetch(const TFetchOptions& o, TCliContext& context) {
  // The last list is empty because fetch has no input file option to protect.
  RefuseOutputOverInput(context, {{"--output", o.Output}, {"--plot", o.Plot}}, {});
  // A month or a picture name that cannot work stops before the download.
  if (!o.Month.empty()) ParseMonthOption(o.Month);
  if (!o.Plot.empty()) CheckPlotName(o.Plot);
  const TPVGISMetData data = o.Source.Load(context);
  // Saved before anything is printed or drawn, so a month that the set does not hold makes
  // PlotMonth throw but does not lose the download.
  if (!o.Output.empty()) SaveProjectFile(o.Output, data);
  PrintDayLines(data.Days, context.Separator());
  if (!o.Plot.empty()) PlotMonth(o.Plot, data, o.Month, context.Separator());
}

void RunSeries(const TSeriesOptions& o, TCliContext& context) {
  // The plane view's convention: a compass bearing, sent as the service's aspect.
  const float aspect =
      static_cast<float>(static_cast<double>(OptionNumber("--bearing", o.Bearing)) - 180.0);
  // Aspect is the bearing less 180: 180 gives 0, 90 gives -90 and 270 gives 90.
  const std::vector<TPVGISPlaneDay> days =
      o.Source.Load(context, OptionNumber("--tilt", o.Tilt), aspect, o.Monthly);
  // Without --date every loaded day is printed as lines; with it only the matching day is, in
  // PlaneDayText's form.
  if (o.Date.empty()) {
    PrintDayLines(days, context.Separator());
    return;
  }
  // Called only to refuse a malformed date. The search below compares the typed text with day.Date
  // character by character and stops at the first match.
  ParseDateOption(o.Date);
  for (const TPVGISPlaneDay& day : days)
    if (day.Date == o.Date) {
      std::cout << PlaneDayText(day, context.Separator());
      return;
    }
  throw TOrvexError(Msg(TMsg::CliNoSuchDay, o.Date));
}

}  // namespace

void AddDownloadCommands(CLI::App& app, TCliContext& context) {
  auto fetch = std::make_shared<TFetchOptions>();
  CLI::App* f = app.add_subcommand("fetch", Msg(TMsg::CliFetchCommand));
  fetch->Source.AddOptions(*f, false);
  f->add_flag("--tmy", fetch->Source.Typical, Msg(TMsg::CliFetchTmyOption))
      ->excludes("--monthly")
      ->excludes("--from")
      ->excludes("--to");
  // get_option throws for an unknown name, so these two lines rely on Source.AddOptions having
  // added --lat and --lon. The data set commands that pass true there leave both optional.
  f->get_option("--lat")->required();
  f->get_option("--lon")->required();
  f->add_option("--output", fetch->Output, Msg(TMsg::CliProjectOutputOption));
  // The pointer lets --plot need --month at once; the reverse link is set by name below, when
  // --plot exists. Together they make CLI11 refuse either one alone.
  CLI::Option* month = f->add_option("--month", fetch->Month, Msg(TMsg::CliFetchMonthOption));
  f->add_option("--plot", fetch->Plot, Msg(TMsg::CliFetchPlotOption))->needs(month);
  month->needs("--plot");
  f->callback([fetch, &context] { RunFetch(*fetch, context); });

  // Shared with the callback for the same reason as the fetch options: CLI11 writes into the
  // struct after this function has returned.
  auto series = std::make_shared<TSeriesOptions>();
  CLI::App* s = app.add_subcommand("series", Msg(TMsg::CliSeriesCommand));
  series->Source.AddOptions(*s);
  s->add_option("--tilt", series->Tilt, Msg(TMsg::CliTiltOption));
  s->add_option("--bearing", series->Bearing, Msg(TMsg::CliBearingOption));
  s->add_option("--date", series->Date, Msg(TMsg::CliSeriesDateOption));
  s->add_flag("--monthly", series->Monthly, Msg(TMsg::CliMonthlyOption));
  s->callback([series, &context] { RunSeries(*series, context); });
}

}  // namespace orvex::cli
