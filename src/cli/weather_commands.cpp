// degree-hours and weather: the horizontal series of one year, every year of a period, or the
// typical year (TMY).
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "app/databases.h"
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

namespace orvex::cli {

namespace {

struct TDegreeHourCli {
  TSeriesSource Source;
  bool Summer = false, HourlyLimit = false, Typical = false;
  std::string Start = "1-1", End = "12-31", Room = "20", Limit = "12", From, To;
};

struct TWeatherCli {
  TSeriesSource Source;
  bool Typical = false, YearGiven = false;
  std::string Name, Correction = "1", Output, Format = "termoplan";
};

// The typical year's request: the period --from..--to, else the whole period of --database in
// the catalogue; a period under ten years is not sent, and stderr says so.
TTypicalYearQuery TypicalYearRequest(const TSeriesSource& source, const std::string& from,
                                     const std::string& to, TCliContext& context) {
  if (source.Latitude.empty() || source.Longitude.empty())
    throw TOrvexError(Msg(TMsg::CliTmyNeedsLatLon));
  int first = 0, last = 0;
  if (!from.empty() || !to.empty()) {
    first = static_cast<int>(OptionInteger("--from", from));
    last = static_cast<int>(OptionInteger("--to", to));
  } else {
    const int index = FindDatabase(source.Database);
    if (index < 0) throw TOrvexError(Msg(TMsg::CliUnknownDatabase, source.Database));
    first = Databases[static_cast<size_t>(index)].FromYear;
    last = Databases[static_cast<size_t>(index)].ToYear;
  }
  TTypicalYearQuery query = TypicalYearQueryFor(ReadCoordinate("--lat", source.Latitude),
                                                ReadCoordinate("--lon", source.Longitude), first,
                                                last, context.PVGISServiceRoot());
  query.Horizon = source.UserHorizon(context);
  if (!SendsPeriod(query))
    std::cerr << Msg(TMsg::PeriodTooShortForTmy, first, last, MinTypicalYearSpan) << "\n";
  return query;
}

TTypicalYear LoadTypicalYear(const TTypicalYearQuery& query, TCliContext& context) {
  std::optional<TTypicalYear> year = QueryTypicalYear(query, context.Transfer());
  if (!year) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  return std::move(*year);
}

void PrintRow(const std::vector<std::string>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) std::cout << (i ? "\t" : "") << cells[i];
  std::cout << '\n';
}

// Every year of --from..--to from one multi-year request, their mean and, with --tmy, the
// typical year of the same period.
void RunPeriodDegreeHours(const TDegreeHourCli& o, const TDegreeHourOptions& options,
                          TCliContext& context) {
  const TSeriesSource& source = o.Source;
  if (source.Latitude.empty() || source.Longitude.empty())
    throw TOrvexError(Msg(TMsg::CliGiveLatLon));
  if (o.From.empty() || o.To.empty()) throw TOrvexError(Msg(TMsg::CliGiveFromTo));
  source.Horizon.Read();  // bad input is refused before anything is asked
  TPlaneQuery query{ReadCoordinate("--lat", source.Latitude),
                    ReadCoordinate("--lon", source.Longitude),
                    source.Database,
                    o.From,
                    DataTypeDaily,
                    0,
                    0,
                    context.PVGISServiceRoot(),
                    {}};
  CheckDownloadRequest(query.Latitude, query.Longitude, query.DatabaseName, o.From, o.To, true);
  query.Horizon = source.UserHorizon(context);
  std::optional<std::vector<TPVGISPlaneDay>> days =
      QueryHorizontalYears(query, o.To, context.Transfer());
  if (!days) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  const TPeriodDegreeHours period =
      CalcPeriodDegreeHours(*days, static_cast<int>(OptionInteger("--from", o.From)),
                            static_cast<int>(OptionInteger("--to", o.To)), options);
  // The years already computed are printed even when the typical year fails; its row then reads
  // "nincs adat" and the failure comes last, as the exit status.
  std::optional<TTypicalRow> typical;
  std::vector<std::string> failures;
  if (o.Typical) {
    typical = TTypicalRow{"TMY", std::nullopt};
    try {
      typical->Result = CalcDegreeHours(
          LoadTypicalYear(TypicalYearRequest(source, o.From, o.To, context), context).Days,
          options);
    } catch (const TOrvexError& failed) {
      failures.push_back(Msg(TMsg::TypicalYearFailed, failed.what()));
    }
  }
  for (const auto& row : DegreeHourTableRows(period, typical, context.Separator())) PrintRow(row);
  if (!period.MissingYears.empty()) {
    std::string missing;
    for (int year : period.MissingYears)
      missing += (missing.empty() ? "" : ", ") + std::to_string(year);
    failures.insert(failures.begin(), Msg(TMsg::NoDataForYears, missing));
  }
  if (!failures.empty()) {
    std::string text;
    for (const std::string& failure : failures) text += (text.empty() ? "" : "\n") + failure;
    throw TOrvexError(text);
  }
}

// "M-D" into month x 100 + day.
int SeasonKey(std::string_view option, const std::string& text) {
  std::string rest = text;
  const std::string month = CutField(rest, "-", true);
  const std::optional<long long> m = TryParseInteger(month), d = TryParseInteger(rest);
  if (month.empty() || rest.empty() || !m || !d || *m < 1 || *m > 12 || *d < 1 ||
      *d > MonthDays[static_cast<size_t>(*m - 1)])
    throw TOrvexError(Msg(TMsg::CliSeasonShape, option, text));
  return static_cast<int>(*m * 100 + *d);
}

void RunDegreeHours(const TDegreeHourCli& o, TCliContext& context) {
  TDegreeHourOptions options;
  options.Summer = o.Summer;
  options.HourlyLimit = o.HourlyLimit;
  options.StartKey = SeasonKey("--start", o.Start);
  options.EndKey = SeasonKey("--end", o.End);
  options.RoomTemp = OptionNumber("--room", o.Room);
  options.LimitTemp = OptionNumber("--limit", o.Limit);
  if (!o.From.empty() || !o.To.empty()) {
    RunPeriodDegreeHours(o, options, context);
    return;
  }
  const TDegreeHours result = CalcDegreeHours(
      o.Typical ? LoadTypicalYear(TypicalYearRequest(o.Source, "", "", context), context).Days
                : o.Source.Load(context, 0, 0, false),
      options);
  PrintRow(DegreeHourCells(result, context.Separator()));
}

void RunWeather(const TWeatherCli& o, TCliContext& context) {
  RefuseOutputOverInput(context, {{"--output", o.Output}}, {{"--input", o.Source.Input}});
  const long long correction = OptionInteger("--time-correction", o.Correction);
  if (correction < -2 || correction > 2) throw TOrvexError(Msg(TMsg::CliTimeCorrectionRange));
  if (o.Format == "epw" && !o.Typical) throw TOrvexError(Msg(TMsg::CliEpwOnlyTypicalYear));
  if (!o.Typical && !o.YearGiven) throw TOrvexError(Msg(TMsg::CliGiveYearOrTmy));
  if (o.Format == "termoplan" && o.Name.empty()) throw TOrvexError(Msg(TMsg::CliGiveName));
  if (o.Typical) {
    const TTypicalYearQuery query = TypicalYearRequest(o.Source, "", "", context);
    if (o.Format == "epw") {
      // The service's EPW as it came: other programs read it, Orvex does not.
      const std::optional<std::string> epw = QueryTypicalYearText(query, "epw", context.Transfer());
      if (!epw) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
      if (!epw->starts_with("LOCATION,")) throw TOrvexError(Msg(TMsg::NotAnEpwFile));
      WriteTextFileAtomically(o.Output, *epw);
      return;
    }
    const TTypicalYear year = LoadTypicalYear(query, context);
    if (o.Format == "csv") {
      WriteTextFileAtomically(o.Output, WeatherCsvText(year.Days));
      return;
    }
    WriteMeteorologyFile(o.Output, year.Days, o.Name, TypicalYearName(query, year),
                         ReadCoordinate("--lat", o.Source.Latitude), static_cast<int>(correction),
                         context.Separator());
    return;
  }
  const std::vector<TPVGISPlaneDay> days = o.Source.Load(context, 0, 0, false);
  if (o.Format == "csv") {
    WriteTextFileAtomically(o.Output, WeatherCsvText(days));
    return;
  }
  if (o.Source.Latitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatForFile));
  WriteMeteorologyFile(o.Output, days, o.Name, o.Source.Year,
                       ReadCoordinate("--lat", o.Source.Latitude), static_cast<int>(correction),
                       context.Separator());
}

}  // namespace

void AddWeatherCommands(CLI::App& app, TCliContext& context) {
  auto degree = std::make_shared<TDegreeHourCli>();
  CLI::App* d = app.add_subcommand("degree-hours", Msg(TMsg::CliDegreeHoursCommand));
  degree->Source.AddOptions(*d);
  d->add_flag("--summer", degree->Summer, Msg(TMsg::CliSummerOption));
  d->add_flag("--hourly-limit", degree->HourlyLimit, Msg(TMsg::CliHourlyLimitOption));
  d->add_option("--start", degree->Start, Msg(TMsg::CliStartOption));
  d->add_option("--end", degree->End, Msg(TMsg::CliEndOption));
  d->add_option("--room", degree->Room, Msg(TMsg::CliRoomOption));
  d->add_option("--limit", degree->Limit, Msg(TMsg::CliLimitOption));
  d->add_option("--from", degree->From, Msg(TMsg::CliFromYearOption));
  d->add_option("--to", degree->To, Msg(TMsg::CliToYearOption));
  d->add_flag("--tmy", degree->Typical, Msg(TMsg::CliTmyAlsoOption));
  d->callback([degree, &context] { RunDegreeHours(*degree, context); });

  auto weather = std::make_shared<TWeatherCli>();
  CLI::App* w = app.add_subcommand("weather", Msg(TMsg::CliWeatherCommand));
  weather->Source.AddOptions(*w);
  w->get_option("--lat")->description(Msg(TMsg::CliLatitudeInFileOption));
  w->add_flag("--tmy", weather->Typical, Msg(TMsg::CliTmyInsteadOption));
  w->add_option("--format", weather->Format, Msg(TMsg::CliFormatOption))
      ->check(CLI::IsMember({"termoplan", "epw", "csv"}));
  w->add_option("--name", weather->Name, Msg(TMsg::CliNameOption));
  w->add_option("--time-correction", weather->Correction, Msg(TMsg::CliTimeCorrectionOption));
  w->add_option("--output", weather->Output, Msg(TMsg::CliOutputXmlOption))->required();
  w->callback([weather, w, &context] {
    weather->YearGiven = w->get_option("--year")->count() > 0;
    RunWeather(*weather, context);
  });
}

}  // namespace orvex::cli
