// degree-hours and weather: the horizontal series of one year, every year of a period, or the
// typical year (TMY).
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "app/databases.h"
#include "app/typical_year.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "data/termoplan_files.h"
#include "pvgis/period_query.h"
#include "pvgis/query.h"
#include "weather/degree_hour_table.h"
#include "weather/degree_hours.h"
#include "weather/weather_export.h"
#include "weather_commands.h"

namespace orvex::cli {

namespace {

// YearGiven is filled by the callback in AddWeatherCommands, since the number in Source.Year does
// not tell whether --year was typed.
struct TWeatherCli {
  TSeriesSource Source;
  bool Typical = false, YearGiven = false;
  std::string Name, Correction = "1", Output, Format = "termoplan";
};

// The typical year of --lat/--lon over --database's whole period; stderr tells when that period
// is too short to be sent.
TTypicalYearRequest TypicalYearAt(const TSeriesSource& source, TCliContext& context) {
  // The plan is made here only for its notice. The request goes back unchanged, and the caller
  // passes it to TypicalYear or TypicalYearEpw.
  TTypicalYearRequest request = TypicalYearRequestAt(source.Latitude, source.Longitude,
                                                     source.Database, source.Horizon, context);
  if (const std::optional<std::string> notice = PlanTypicalYear(request).Notice)
    std::cerr << *notice << "\n";
  return request;
}

// Prints one tab-separated line, with no tab after the last cell.
void PrintRow(const std::vector<std::string>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) std::cout << (i ? "\t" : "") << cells[i];
  std::cout << '\n';
}

// "M-D" into month x 100 + day.
int SeasonKey(std::string_view option, const std::string& text) {
  // A copy, because CutField takes the month off the front and leaves the day in rest: "4-15"
  // becomes "4" and "15".
  std::string rest = text;
  const std::string month = CutField(rest, "-", true);
  // The order of the tests matters: both numbers must exist before they are dereferenced, and the
  // month must be 1 to 12 before it indexes MonthDays. For "4-31" the day is compared with
  // MonthDays[3].
  const std::optional<long long> m = TryParseInteger(month), d = TryParseInteger(rest);
  if (month.empty() || rest.empty() || !m || !d || *m < 1 || *m > 12 || *d < 1 ||
      *d > MonthDays[static_cast<size_t>(*m - 1)])
    throw TOrvexError(Msg(TMsg::CliSeasonShape, option, text));
  // "4-15" gives 415 and "10-1" gives 1001, so comparing two keys as integers compares their
  // places in the year.
  return static_cast<int>(*m * 100 + *d);
}

// Works from one of three sources: a saved series, one year or the typical year at a place, or a
// period of years. The saved series is calculated directly; the others go through
// PeriodDegreeHours.
void RunDegreeHours(const TDegreeHourCli& o, TCliContext& context) {
  // One of --from and --to is enough to choose the period; DegreeHourRunAt then refuses the
  // half-given pair.
  const bool period = !o.From.empty() || !o.To.empty();
  // Only Options is taken from the run built here, so the zero coordinates passed to
  // DegreeHourRunAt do not affect the figures.
  if (!period && !o.Typical && !o.Source.Input.empty()) {
    // A saved series: no place, nothing to download.
    PrintRow(DegreeHourCells(CalcDegreeHours(o.Source.Load(context, 0, 0, false),
                                             DegreeHourRunAt(o, 0, 0, context).Options),
                             context.Separator()));
    return;
  }
  // The message follows the mode. Only the plain one-year call mentions --input, because a period
  // and the typical year do not read a saved series.
  if (o.Source.Latitude.empty() || o.Source.Longitude.empty())
    throw TOrvexError(period      ? Msg(TMsg::CliGiveLatLon)
                      : o.Typical ? Msg(TMsg::CliTmyNeedsLatLon)
                                  : Msg(TMsg::CliGiveLatLonOrInput));
  TDegreeHourRun run = DegreeHourRunAt(o, ReadCoordinate("--lat", o.Source.Latitude),
                                       ReadCoordinate("--lon", o.Source.Longitude), context);
  // Set here because DegreeHourRunAt leaves Horizon untouched.
  run.Horizon = o.Source.UserHorizon(context);
  const TDegreeHourFigures figures =
      PeriodDegreeHours(run, context.Transfer(), context.Separator());
  for (const std::string& notice : figures.Notices) std::cerr << notice << "\n";
  // Tested before any row is printed, so a cancelled run leaves stdout empty.
  if (figures.Cancelled) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  // A period prints its table; one year or the typical year alone only its two figures.
  for (const auto& row : figures.Rows)
    PrintRow(period ? row : std::vector<std::string>(row.begin() + 1, row.end()));
  // Thrown only after the rows are out, so the results that did arrive are still printed while
  // main reports the failures and returns 1. They are joined with line breaks between them and
  // none at the end.
  if (!figures.Failures.empty()) {
    std::string text;
    for (const std::string& failure : figures.Failures)
      text += (text.empty() ? "" : "\n") + failure;
    throw TOrvexError(text);
  }
}

// Checks the combination of options first, then loads, then writes one file. Each error found
// before a write call leaves an existing --output file as it was.
void RunWeather(const TWeatherCli& o, TCliContext& context) {
  RefuseOutputOverInput(context, {{"--output", o.Output}}, {{"--input", o.Source.Input}});
  // The range is -2 to 2, both included. It is checked for every format, though only
  // WriteMeteorologyFile receives the value.
  const long long correction = OptionInteger("--time-correction", o.Correction);
  if (correction < -2 || correction > 2) throw TOrvexError(Msg(TMsg::CliTimeCorrectionRange));
  if (o.Format == "epw" && !o.Typical) throw TOrvexError(Msg(TMsg::CliEpwOnlyTypicalYear));
  if (!o.Typical && !o.YearGiven) throw TOrvexError(Msg(TMsg::CliGiveYearOrTmy));
  // Only the termoplan file carries the name. As that is the default format, a command without
  // --format needs --name.
  if (o.Format == "termoplan" && o.Name.empty()) throw TOrvexError(Msg(TMsg::CliGiveName));
  if (o.Typical) {
    const TTypicalYearRequest request = TypicalYearAt(o.Source, context);
    if (o.Format == "epw") {
      // The EPW text is written as received. An empty optional throws before the write, so a
      // failed download creates no file.
      const std::optional<std::string> epw = TypicalYearEpw(request, context.Transfer());
      if (!epw) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
      WriteTextFileAtomically(o.Output, *epw);
      return;
    }
    // Unlike the EPW path, this one yields days, which the csv and termoplan writers below share.
    const TTypicalYearResult typical = TypicalYear(request, context.Transfer());
    if (typical.Cancelled) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
    if (o.Format == "csv") {
      WriteTextFileAtomically(o.Output, WeatherCsvText(typical.Year.Days));
      return;
    }
    // typical.Name stands where the call for a single year passes the year.
    WriteMeteorologyFile(o.Output, typical.Year.Days, o.Name, typical.Name,
                         ReadCoordinate("--lat", o.Source.Latitude), static_cast<int>(correction),
                         context.Separator());
    return;
  }
  // Tilt 0, aspect 0 and no monthly averaging: the hourly series of the horizontal plane.
  const std::vector<TPVGISPlaneDay> days = o.Source.Load(context, 0, 0, false);
  if (o.Format == "csv") {
    WriteTextFileAtomically(o.Output, WeatherCsvText(days));
    return;
  }
  // Asked for only here, because a series read from --input needs no place and the csv format,
  // which has returned by now, does not use the latitude.
  if (o.Source.Latitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatForFile));
  WriteMeteorologyFile(o.Output, days, o.Name, o.Source.Year,
                       ReadCoordinate("--lat", o.Source.Latitude), static_cast<int>(correction),
                       context.Separator());
}

}  // namespace

// Adds the options that do not say where the data comes from: --input, --lat, --lon and the
// horizon options are left to the caller. CLI11 keeps references into degree, so it must live
// until the command line has been parsed.
void AddDegreeHourOptions(CLI::App& d, TDegreeHourCli& degree) {
  d.add_option("--database", degree.Source.Database, Msg(TMsg::CliDatabaseOption));
  d.add_option("--year", degree.Source.Year, Msg(TMsg::Year));
  d.add_flag("--summer", degree.Summer, Msg(TMsg::CliSummerOption));
  d.add_flag("--hourly-limit", degree.HourlyLimit, Msg(TMsg::CliHourlyLimitOption));
  d.add_option("--start", degree.Start, Msg(TMsg::CliStartOption));
  d.add_option("--end", degree.End, Msg(TMsg::CliEndOption));
  d.add_option("--room", degree.Room, Msg(TMsg::CliRoomOption));
  d.add_option("--limit", degree.Limit, Msg(TMsg::CliLimitOption));
  d.add_option("--from", degree.From, Msg(TMsg::CliFromYearOption));
  d.add_option("--to", degree.To, Msg(TMsg::CliToYearOption));
  d.add_flag("--tmy", degree.Typical, Msg(TMsg::CliTmyAlsoOption));
}

// Converts the option texts into a run for one place. The coordinates come as parameters, so the
// place need not be the one in o.Source. Horizon is not set and is left to the caller.
TDegreeHourRun DegreeHourRunAt(const TDegreeHourCli& o, float latitude, float longitude,
                               const TCliContext& context) {
  TDegreeHourRun run;
  run.Latitude = latitude;
  run.Longitude = longitude;
  run.Database = o.Source.Database;
  run.Year = o.Source.Year;
  run.Typical = o.Typical;
  run.Options.Summer = o.Summer;
  run.Options.HourlyLimit = o.HourlyLimit;
  // The season limits become month-and-day keys without a year, so the same pair serves each year
  // of a period.
  run.Options.StartKey = SeasonKey("--start", o.Start);
  run.Options.EndKey = SeasonKey("--end", o.End);
  run.Options.RoomTemp = OptionNumber("--room", o.Room);
  run.Options.LimitTemp = OptionNumber("--limit", o.Limit);
  // Both ends or neither: one alone is an error. With neither, From and To keep the defaults of
  // TDegreeHourRun.
  if (!o.From.empty() || !o.To.empty()) {
    if (o.From.empty() || o.To.empty()) throw TOrvexError(Msg(TMsg::CliGiveFromTo));
    run.From = static_cast<int>(OptionInteger("--from", o.From));
    run.To = static_cast<int>(OptionInteger("--to", o.To));
  }
  run.ServiceRoot = context.PVGISServiceRoot();
  return run;
}

void AddWeatherCommands(CLI::App& app, TCliContext& context) {
  // Shared with the callback, which runs during parse when this function has long returned.
  auto degree = std::make_shared<TDegreeHourCli>();
  CLI::App* d = app.add_subcommand("degree-hours", Msg(TMsg::CliDegreeHoursCommand));
  d->add_option("--input", degree->Source.Input, Msg(TMsg::CliSavedSeriesOption));
  d->add_option("--lat", degree->Source.Latitude, Msg(TMsg::CliLatitudeOption));
  d->add_option("--lon", degree->Source.Longitude, Msg(TMsg::CliLongitudeOption));
  AddDegreeHourOptions(*d, *degree);
  degree->Source.Horizon.AddOptions(*d);
  d->callback([degree, &context] { RunDegreeHours(*degree, context); });

  auto weather = std::make_shared<TWeatherCli>();
  CLI::App* w = app.add_subcommand("weather", Msg(TMsg::CliWeatherCommand));
  weather->Source.AddOptions(*w);
  // Replaces the help text that Source.AddOptions gave --lat, so it has to come after that call.
  w->get_option("--lat")->description(Msg(TMsg::CliLatitudeInFileOption));
  w->add_flag("--tmy", weather->Typical, Msg(TMsg::CliTmyInsteadOption));
  // The check accepts these exact spellings only, and RunWeather relies on it: what is neither
  // "epw" nor "csv" is written as a termoplan file.
  w->add_option("--format", weather->Format, Msg(TMsg::CliFormatOption))
      ->check(CLI::IsMember({"termoplan", "epw", "csv"}));
  w->add_option("--name", weather->Name, Msg(TMsg::CliNameOption));
  w->add_option("--time-correction", weather->Correction, Msg(TMsg::CliTimeCorrectionOption));
  w->add_option("--output", weather->Output, Msg(TMsg::CliOutputXmlOption))->required();
  w->callback([weather, w, &context] {
    // Read inside the callback, because the count is known only once the command line has been
    // parsed. The raw pointer w stays valid, as app owns the subcommand.
    weather->YearGiven = w->get_option("--year")->count() > 0;
    RunWeather(*weather, context);
  });
}

}  // namespace orvex::cli
