// degree-hours and weather: the horizontal series of one year.
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "base/error.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "data/termoplan_files.h"
#include "weather/degree_hours.h"

namespace orvex::cli {

namespace {

struct TDegreeHourCli {
  TSeriesSource Source;
  bool Summer = false, HourlyLimit = false;
  std::string Start = "1-1", End = "12-31", Room = "20", Limit = "12";
};

struct TWeatherCli {
  TSeriesSource Source;
  std::string Name, Correction = "1", Output;
};

// "M-D" into month x 100 + day.
int SeasonKey(std::string_view option, const std::string& text) {
  std::string rest = text;
  const std::string month = CutField(rest, "-", true);
  const std::optional<long long> m = TryParseInteger(month), d = TryParseInteger(rest);
  if (month.empty() || rest.empty() || !m || !d || *m < 1 || *m > 12 || *d < 1 ||
      *d > MonthDays[static_cast<size_t>(*m - 1)])
    throw TOrvexError(fmt::format("A(z) {} értéke hónap-nap alakú, például 3-15: \"{}\"", option,
                                  text));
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
  const TDegreeHours result = CalcDegreeHours(o.Source.Load(context, 0, 0, false), options);
  std::cout << FormatFixed(result.DegreeHours, 0, context.Separator()) << " hK\t" << result.Hours
            << " h\n";
}

void RunWeather(const TWeatherCli& o, TCliContext& context) {
  const long long correction = OptionInteger("--time-correction", o.Correction);
  if (correction < -2 || correction > 2)
    throw TOrvexError("Az időkorrekció -2 és 2 közötti egész szám.");
  const std::vector<TPVGISPlaneDay> days = o.Source.Load(context, 0, 0, false);
  WriteMeteorologyFile(o.Output, days, o.Name, o.Source.Year, ReadCoordinate("--lat", o.Source.Latitude),
                       static_cast<int>(correction), context.Separator());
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
  d->callback([degree, &context] { RunDegreeHours(*degree, context); });

  auto weather = std::make_shared<TWeatherCli>();
  CLI::App* w = app.add_subcommand("weather", "Meteorológiai adatfájl a Termoplan számára");
  weather->Source.AddOptions(*w);
  w->get_option("--lat")->required()->description("Szélesség, fok (a fájlba is)");
  w->get_option("--year")->required();
  w->add_option("--name", weather->Name, "Az adatsor neve")->required();
  w->add_option("--time-correction", weather->Correction, "Időkorrekció, óra (-2 … 2)");
  w->add_option("--output", weather->Output, "A kimeneti XML fájl")->required();
  w->callback([weather, &context] { RunWeather(*weather, context); });
}

}  // namespace orvex::cli
