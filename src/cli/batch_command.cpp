// batch: one command over every place of a CSV file, one tab-separated table out. The places
// run on a few workers at once; every request passes the process's limiter and the disk cache,
// so a second run, or one started again after Ctrl+C, asks only for what it lacks.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "app/databases.h"
#include "app/period_degree_hours.h"
#include "app/place_batch.h"
#include "app/version.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "data/places_file.h"
#include "data/termoplan_files.h"
#include "pvgis/period_query.h"
#include "weather/climate_table.h"
#include "weather_commands.h"

namespace orvex::cli {

namespace {

std::atomic<bool> Interrupted{false};

extern "C" void OnInterrupt(int) { Interrupted.store(true); }

struct TBatchCli {
  std::string Places;
  bool Force = false;
  TDegreeHourCli Degree;
  std::string Database = "PVGIS-SARAH3", OutputDir, Correction = "1";
  bool WeatherTypical = false;
  TDataSetSource Climate;
  std::string Room = "20", Limit = "12";
  bool HourlyLimit = false;
};

std::string Duration(double seconds) {
  const long total = static_cast<long>(seconds + 0.5);
  if (total >= 3600)
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
  return fmt::format("{}:{:02}", total / 60, total % 60);
}

// A file name made of the place's name: what a file system refuses or a shell trips over becomes
// "_"; letters with accents stay.
std::string SafeFileName(const TPlace& place) {
  std::string name;
  for (char c : place.Name) {
    const auto u = static_cast<unsigned char>(c);
    name += u < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ? '_' : c;
  }
  // File systems take 255 bytes; room is left for a suffix. Cut before a continuation byte.
  constexpr size_t MaxNameBytes = 200;
  if (name.size() > MaxNameBytes) {
    size_t cut = MaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) name = fmt::format("place_{}", place.Line);
  return name;
}

TPlaceWork DegreeHourWork(const TBatchCli& o, const TCliContext& context) {
  // The options are read once, before any request: a bad one stops the run, not every place.
  return DegreeHourPlaceWork(DegreeHourRunAt(o.Degree, 0, 0, context), context.Separator(),
                             [](const std::string& notice) { std::cerr << notice << "\n"; });
}

// The typical year of --database's whole period as a Termoplan file per place in --output-dir.
TPlaceWork WeatherWork(const TBatchCli& o, const std::vector<TPlace>& places,
                       const TCliContext& context) {
  if (!o.WeatherTypical || o.OutputDir.empty()) throw TOrvexError(Msg(TMsg::BatchWeatherNeedsTmy));
  const long long correction = OptionInteger("--time-correction", o.Correction);
  if (correction < -2 || correction > 2) throw TOrvexError(Msg(TMsg::CliTimeCorrectionRange));
  const int index = FindDatabase(o.Database);
  if (index < 0) throw TOrvexError(Msg(TMsg::CliUnknownDatabase, o.Database));
  const TDatabaseInfo& database = Databases[static_cast<size_t>(index)];
  // Each place its own file, also when two names come out the same once made safe.
  auto files = std::make_shared<std::map<int, std::string>>();
  std::set<std::string> taken;
  for (const TPlace& place : places) {
    std::string name = SafeFileName(place);
    if (!taken.insert(name).second) {
      name += fmt::format("_{}", place.Line);
      taken.insert(name);
    }
    (*files)[place.Line] = name + ".xml";
  }
  TPlaceWork work;
  work.Columns = {"file"};
  const std::filesystem::path dir = o.OutputDir;
  const char separator = context.Separator();
  const std::string root = context.PVGISServiceRoot();
  const bool force = o.Force;
  const int first = database.FromYear, last = database.ToYear;
  work.Run = [=](const TPlace& place,
                 const TTransferAll& transfer) -> std::optional<TPlaceFigures> {
    const std::string path = (dir / files->at(place.Line)).string();
    // A file this run did not write is someone's work: the place fails, the run goes on.
    if (!force && std::filesystem::exists(path))
      throw TOrvexError(Msg(TMsg::BatchFileNotOurs, path));
    const TTypicalYearQuery query =
        TypicalYearQueryFor(place.Latitude, place.Longitude, first, last, root);
    const std::optional<TTypicalYear> year = QueryTypicalYear(query, transfer);
    if (!year) return std::nullopt;
    try {
      WriteMeteorologyFile(path, year->Days, place.Name, TypicalYearName(query, *year),
                           place.Latitude, static_cast<int>(correction), separator);
    } catch (const TOrvexError& failed) {
      TPlaceFigures stopped;
      stopped.StopRun = Msg(TMsg::BatchWriteStopped, path, failed.what());
      return stopped;
    }
    return TPlaceFigures{{files->at(place.Line)}, {}, {}};
  };
  return work;
}

// The monthly climate table of each place in one line: every month's and the year's cells, as
// climate prints them, one after the other.
TPlaceWork ClimateWork(const TBatchCli& o, TCliContext& context) {
  TDegreeHourOptions options;
  options.HourlyLimit = o.HourlyLimit;
  options.RoomTemp = OptionNumber("--room", o.Room);
  options.LimitTemp = OptionNumber("--limit", o.Limit);
  const TDataSetSource source = o.Climate;
  return ClimatePlaceWork(
      [source, &context](const TPlace& place,
                         const TTransferAll& transfer) -> std::optional<TPVGISMetData> {
        TDataSetSource at = source;
        at.Latitude = fmt::format("{}", place.Latitude);
        at.Longitude = fmt::format("{}", place.Longitude);
        return at.Load(context, transfer);
      },
      options, context.Separator());
}

// Runs `work` over `places` and prints the table; returns the exit status.
int RunBatch(const std::vector<TPlace>& places, const TPlaceWork& work, TCliContext& context) {
  const char separator = context.Separator();
  std::cout << PlaceTableHeader(work) << std::flush;

  TPlaceBatchCounts counts;
  std::vector<TTransferAll> transfers;
  const int parallel = std::max(1, context.Settings.ParallelTransfers);
  const size_t workers = PlaceBatchWorkers(places.size(), parallel);
  for (size_t w = 0; w < workers; ++w) {
    // One client per worker: a client runs one call at a time.
    std::shared_ptr<THttpClient> client =
        MakeCurlHttpClient(HttpOptionsFrom(context.Settings, UserAgentText()));
    TTransferAll direct = [client, parallel](const std::vector<std::string>& urls,
                                             const TResultSink& each) {
      client->GetEach(
          urls, parallel, [](int) { return !Interrupted; }, each);
    };
    transfers.push_back(
        CountedAsked(context.BehindCache(CountedSent(std::move(direct), counts)), counts));
  }

  const bool terminal = isatty(STDERR_FILENO) == 1;
  bool progressShown = false;
  const auto line = [&](const std::string& text) {
    if (progressShown) std::cerr << "\r\x1b[K" << std::flush;
    progressShown = false;
    std::cout << text << std::flush;
  };
  const auto tick = [&](const TPlaceBatchProgress& progress) {
    if (!terminal) return;
    const double rate =
        progress.Seconds > 0 ? static_cast<double>(counts.Sent.load()) / progress.Seconds : 0;
    const std::string left = progress.Done == 0
                                 ? "?"
                                 : Duration(progress.Seconds / static_cast<double>(progress.Done) *
                                            static_cast<double>(progress.Total - progress.Done));
    std::cerr << '\r'
              << Msg(TMsg::BatchProgress, progress.Done, progress.Total,
                     FormatFixed(static_cast<float>(rate), 1, separator),
                     counts.Asked.load() - counts.Sent.load(), left)
              << "\x1b[K" << std::flush;
    progressShown = true;
  };
  const TPlaceBatchOutcome outcome =
      RunPlaceBatch(places, work, transfers, separator, line, tick, Interrupted);
  if (progressShown) std::cerr << "\r\x1b[K" << std::flush;
  if (!outcome.StopMessage.empty()) {
    std::cerr << "orvex-cli: " << outcome.StopMessage << "\n";
    return 1;
  }
  if (outcome.Cancelled) {
    std::cerr << "orvex-cli: " << Msg(TMsg::BatchInterrupted, outcome.Done, places.size()) << "\n";
    return 130;
  }
  if (outcome.Failed > 0) {
    std::cerr << "orvex-cli: " << Msg(TMsg::BatchPlacesFailed, outcome.Failed, places.size())
              << "\n";
    return 1;
  }
  return 0;
}

// Ctrl+C asks the transfers to end; a second one is the shell's again.
void RunInterruptible(const std::vector<TPlace>& places, const TPlaceWork& work,
                      TCliContext& context) {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  const int status = RunBatch(places, work, context);
  std::cout.flush();
  if (status != 0) std::exit(status);
}

}  // namespace

void AddBatchCommand(CLI::App& app, TCliContext& context) {
  auto o = std::make_shared<TBatchCli>();
  CLI::App* b = app.add_subcommand("batch", Msg(TMsg::CliBatchCommand));
  b->add_option("--places", o->Places, Msg(TMsg::CliPlacesOption))->required();
  b->require_subcommand(1);
  const auto places = [o] { return ReadPlaces(ReadTextFile(o->Places)); };

  CLI::App* d = b->add_subcommand("degree-hours", Msg(TMsg::CliDegreeHoursCommand));
  AddDegreeHourOptions(*d, o->Degree);
  d->callback([o, places, &context] {
    const std::vector<TPlace> list = places();
    RunInterruptible(list, DegreeHourWork(*o, context), context);
  });

  CLI::App* c = b->add_subcommand("climate", Msg(TMsg::CliClimateCommand));
  c->add_option("--database", o->Climate.Database, Msg(TMsg::CliDatabaseOption));
  c->add_option("--from", o->Climate.From, Msg(TMsg::CliFromOption));
  c->add_option("--to", o->Climate.To, Msg(TMsg::CliToOption));
  c->add_flag("--monthly", o->Climate.Monthly, Msg(TMsg::CliMonthlyOption));
  c->add_flag("--tmy", o->Climate.Typical, Msg(TMsg::CliClimateTmyOption))
      ->excludes("--monthly")
      ->excludes("--from")
      ->excludes("--to");
  c->add_option("--room", o->Room, Msg(TMsg::CliRoomOption));
  c->add_option("--limit", o->Limit, Msg(TMsg::CliLimitOption));
  c->add_flag("--hourly-limit", o->HourlyLimit, Msg(TMsg::CliHourlyLimitOption));
  c->callback([o, places, &context] {
    const std::vector<TPlace> list = places();
    RunInterruptible(list, ClimateWork(*o, context), context);
  });

  CLI::App* w = b->add_subcommand("weather", Msg(TMsg::CliWeatherCommand));
  w->add_flag("--tmy", o->WeatherTypical, Msg(TMsg::CliTmyInsteadOption));
  w->add_option("--database", o->Database, Msg(TMsg::CliDatabaseOption));
  w->add_option("--output-dir", o->OutputDir, Msg(TMsg::CliOutputDirOption));
  w->add_option("--time-correction", o->Correction, Msg(TMsg::CliTimeCorrectionOption));
  w->add_flag("--force", o->Force, Msg(TMsg::CliForceOption));
  w->callback([o, places, &context] {
    const std::vector<TPlace> list = places();
    RunInterruptible(list, WeatherWork(*o, list, context), context);
  });
}

}  // namespace orvex::cli
