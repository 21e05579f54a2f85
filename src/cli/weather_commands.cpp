// degree-hours and weather: the horizontal series of one year, every year of a period, or the
// typical year (TMY).
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "app/databases.h"
#include "base/error.h"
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
    throw TOrvexError("A típusévhez adja meg a --lat és --lon értékét.");
  int first = 0, last = 0;
  if (!from.empty() || !to.empty()) {
    first = static_cast<int>(OptionInteger("--from", from));
    last = static_cast<int>(OptionInteger("--to", to));
  } else {
    const int index = FindDatabase(source.Database);
    if (index < 0) throw TOrvexError("Ismeretlen adatbázis: " + source.Database);
    first = Databases[static_cast<size_t>(index)].FromYear;
    last = Databases[static_cast<size_t>(index)].ToYear;
  }
  TTypicalYearQuery query = TypicalYearQueryFor(ReadCoordinate("--lat", source.Latitude),
                                                ReadCoordinate("--lon", source.Longitude), first,
                                                last, context.PVGISServiceRoot());
  if (!SendsPeriod(query))
    std::cerr << fmt::format(
        "A(z) {}–{} időszak rövidebb {} évnél, ezért a típusév a "
        "szolgáltatás teljes időszakából készül.\n",
        first, last, MinTypicalYearSpan);
  return query;
}

TTypicalYear LoadTypicalYear(const TTypicalYearQuery& query, TCliContext& context) {
  std::optional<TTypicalYear> year = QueryTypicalYear(query, context.Transfer());
  if (!year) throw TOrvexError("A letöltés nem sikerült.");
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
    throw TOrvexError("Adja meg a --lat és --lon értékét.");
  if (o.From.empty() || o.To.empty()) throw TOrvexError("Adja meg a --from és --to értékét is.");
  const TPlaneQuery query{ReadCoordinate("--lat", source.Latitude),
                          ReadCoordinate("--lon", source.Longitude),
                          source.Database,
                          o.From,
                          DataTypeDaily,
                          0,
                          0,
                          context.PVGISServiceRoot()};
  CheckDownloadRequest(query.Latitude, query.Longitude, query.DatabaseName, o.From, o.To, true);
  std::optional<std::vector<TPVGISPlaneDay>> days =
      QueryHorizontalYears(query, o.To, context.Transfer());
  if (!days) throw TOrvexError("A letöltés nem sikerült.");
  const TPeriodDegreeHours period =
      CalcPeriodDegreeHours(*days, static_cast<int>(OptionInteger("--from", o.From)),
                            static_cast<int>(OptionInteger("--to", o.To)), options);
  std::optional<TTypicalRow> typical;
  if (o.Typical)
    typical = TTypicalRow{
        "TMY", CalcDegreeHours(
                   LoadTypicalYear(TypicalYearRequest(source, o.From, o.To, context), context).Days,
                   options)};
  for (const auto& row : DegreeHourTableRows(period, typical, context.Separator())) PrintRow(row);
  if (!period.MissingYears.empty()) {
    std::string missing;
    for (int year : period.MissingYears)
      missing += (missing.empty() ? "" : ", ") + std::to_string(year);
    throw TOrvexError("A válaszban nincs adat ezekre az évekre: " + missing);
  }
}

// "M-D" into month x 100 + day.
int SeasonKey(std::string_view option, const std::string& text) {
  std::string rest = text;
  const std::string month = CutField(rest, "-", true);
  const std::optional<long long> m = TryParseInteger(month), d = TryParseInteger(rest);
  if (month.empty() || rest.empty() || !m || !d || *m < 1 || *m > 12 || *d < 1 ||
      *d > MonthDays[static_cast<size_t>(*m - 1)])
    throw TOrvexError(
        fmt::format("A(z) {} értéke hónap-nap alakú, például 3-15: \"{}\"", option, text));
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
  const long long correction = OptionInteger("--time-correction", o.Correction);
  if (correction < -2 || correction > 2)
    throw TOrvexError("Az időkorrekció -2 és 2 közötti egész szám.");
  if (o.Format == "epw" && !o.Typical)
    throw TOrvexError("EPW fájl csak a típusévből készül (--tmy).");
  if (!o.Typical && !o.YearGiven)
    throw TOrvexError("Adja meg a --year értékét, vagy a --tmy kapcsolót.");
  if (o.Format == "termoplan" && o.Name.empty()) throw TOrvexError("Adja meg a --name értékét.");
  if (o.Typical) {
    const TTypicalYearQuery query = TypicalYearRequest(o.Source, "", "", context);
    if (o.Format == "epw") {
      // The service's EPW as it came: other programs read it, Orvex does not.
      const std::optional<std::string> epw = QueryTypicalYearText(query, "epw", context.Transfer());
      if (!epw) throw TOrvexError("A letöltés nem sikerült.");
      if (!epw->starts_with("LOCATION,"))
        throw TOrvexError("A szolgáltatás válasza nem EPW fájl (nem LOCATION sorral kezdődik).");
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
  if (o.Source.Latitude.empty()) throw TOrvexError("Adja meg a --lat értékét (a fájlba is kerül).");
  WriteMeteorologyFile(o.Output, days, o.Name, o.Source.Year,
                       ReadCoordinate("--lat", o.Source.Latitude), static_cast<int>(correction),
                       context.Separator());
}

}  // namespace

void AddWeatherCommands(CLI::App& app, TCliContext& context) {
  auto degree = std::make_shared<TDegreeHourCli>();
  CLI::App* d = app.add_subcommand("degree-hours", "Hőfokhíd és idényhossz egy év órás adataiból");
  degree->Source.AddOptions(*d);
  d->add_flag("--summer", degree->Summer, "Nyári (hűtési) idény");
  d->add_flag("--hourly-limit", degree->HourlyLimit, "Órai értékkel a napi átlag helyett");
  d->add_option("--start", degree->Start, "Az időszak kezdete (H-N)");
  d->add_option("--end", degree->End, "Az időszak vége (H-N)");
  d->add_option("--room", degree->Room, "Helyiség hőmérséklet, °C");
  d->add_option("--limit", degree->Limit, "Határhőmérséklet, °C");
  d->add_option("--from", degree->From, "Az időszak első éve: minden évre külön sor és az átlag");
  d->add_option("--to", degree->To, "Az időszak utolsó éve");
  d->add_flag("--tmy", degree->Typical, "A típusév (TMY) is, illetve --from nélkül csak az");
  d->callback([degree, &context] { RunDegreeHours(*degree, context); });

  auto weather = std::make_shared<TWeatherCli>();
  CLI::App* w = app.add_subcommand("weather", "Meteorológiai adatfájl a Termoplan számára");
  weather->Source.AddOptions(*w);
  w->get_option("--lat")->description("Szélesség, fok (a fájlba is)");
  w->add_flag("--tmy", weather->Typical, "A típusév (TMY) az év helyett");
  w->add_option("--format", weather->Format, "A fájl alakja: termoplan (alapértelmezés), epw, csv")
      ->check(CLI::IsMember({"termoplan", "epw", "csv"}));
  w->add_option("--name", weather->Name, "Az adatsor neve (termoplan)");
  w->add_option("--time-correction", weather->Correction, "Időkorrekció, óra (-2 … 2)");
  w->add_option("--output", weather->Output, "A kimeneti XML fájl")->required();
  w->callback([weather, w, &context] {
    weather->YearGiven = w->get_option("--year")->count() > 0;
    RunWeather(*weather, context);
  });
}

}  // namespace orvex::cli
