#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/typical_year.h"
#include "base/message.h"
#include "base/settings.h"
#include "data/metdata.h"
#include "net/http_client.h"
#include "pvgis/fetch.h"
#include "pvgis/terrain_horizon.h"

namespace orvex::cli {

// What every command shares: the settings (with --pvgis applied) and the decimal separator.
struct TCliContext {
  TSettings Settings;
  std::string PVGISOverride;
  std::string ApiPathOverride;
  std::string DecimalSeparator = ".";

  char Separator() const { return DecimalSeparator.empty() ? '.' : DecimalSeparator[0]; }
  const std::string& PVGISBaseAddress() const {
    return PVGISOverride.empty() ? Settings.PVGISBaseAddress : PVGISOverride;
  }
  // The address and the API path (--pvgis and --api-path over the settings), joined.
  std::string PVGISServiceRoot() const;
  // Messages of the lower floors go to stderr.
  TMessageFn StderrMessage() const;
  // Transfers straight through the libcurl client, as many at once as the settings allow, behind
  // the disk cache of PVGIS replies.
  TTransferAll Transfer();
  // `direct` behind the same disk cache (the batch run gives each of its workers a client).
  TTransferAll BehindCache(TTransferAll direct);
  bool CacheProblemTold = false;  // a disk cache that cannot be used is named once per run

  std::unique_ptr<THttpClient> Client;
};

// Option values are read whole: "30abc", "2O" or an empty text is refused with the option's
// name (unlike the window's typed cells, which read what they can). Comma or point.
float OptionNumber(std::string_view option, const std::string& text);
long long OptionInteger(std::string_view option, const std::string& text);
// A coordinate option (--lat within -90..90, --lon within -180..180), then as the window reads
// a decimal edit: split into degrees, minutes, seconds and joined again.
float ReadCoordinate(std::string_view option, const std::string& text);
// The text of a file; throws TOrvexError when it cannot be read.
std::string ReadTextFile(const std::string& path);
// A file an option names: "--output" and its path.
struct TOptionFile {
  std::string Option;
  std::string Path;
};
// Every command calls this before any download or work: an output that is one of the command's
// inputs (the settings file and the CA file included), by whatever name or link, would destroy
// what it reads. Throws TOrvexError naming both options; empty paths are skipped.
void RefuseOutputOverInput(const TCliContext& context, const std::vector<TOptionFile>& outputs,
                           const std::vector<TOptionFile>& inputs);
// Date TAB IrradiationProDay TAB AverageAirTemp, fixed with 2 decimals.
template <typename TDay>
void PrintDayLines(const std::vector<TDay>& days, char separator);

// "YYYYMMDD" into year, month, day; throws TOrvexError for another shape.
struct TDate {
  int Year, Month, Day;
};
TDate ParseDateOption(const std::string& text);

// --horizon HEIGHTS (the whole horizon, heights from north, clockwise) or --horizon-file FILE (one
// obstruction a line: from, to, height; laid over the terrain horizon of the point).
struct THorizonOptions {
  std::string Heights, File;
  void AddOptions(CLI::App& command);
  // What was given, read and checked; throws TOrvexError naming the bad entry. Called before any
  // request, so bad input costs none.
  THorizonInput Read() const;
  // The profile to send for the point: `input` as it is, or its obstructions over the terrain
  // horizon (one printhorizon request).
  THorizonProfile Resolve(const THorizonInput& input, TCliContext& context, float latitude,
                          float longitude) const;
};

// The request for the typical year of --lat/--lon over `database`'s whole period, with the
// horizon `horizon` gives (its obstructions over the terrain: one printhorizon request).
TTypicalYearRequest TypicalYearRequestAt(const std::string& latitude, const std::string& longitude,
                                         const std::string& database,
                                         const THorizonOptions& horizon, TCliContext& context);

// The 13-plane set: from a project file, or downloaded.
// With Typical (--tmy, added by the commands that offer it): the typical year of --database's
// whole period on all 13 planes; a month whose horizontal plane disagrees with the TMY's G(h) is
// told on stderr.
struct TDataSetSource {
  std::string Project, Latitude, Longitude, Database = "PVGIS-SARAH3", From = "2010", To = "2010";
  bool Monthly = false, Typical = false;
  THorizonOptions Horizon;
  void AddOptions(CLI::App& command, bool withProject);
  TPVGISMetData Load(TCliContext& context) const;
  // The same through `transfer` (a batch worker's own).
  TPVGISMetData Load(TCliContext& context, const TTransferAll& transfer) const;
};

// The horizontal hourly series of one year: from a saved PVGIS response, or downloaded.
struct TSeriesSource {
  std::string Input, Latitude, Longitude, Database = "PVGIS-SARAH3", Year = "2010";
  THorizonOptions Horizon;
  void AddOptions(CLI::App& command);
  // The profile for --lat/--lon, read and resolved as THorizonOptions does.
  THorizonProfile UserHorizon(TCliContext& context) const;
  std::vector<TPVGISPlaneDay> Load(TCliContext& context, float tilt, float aspect,
                                   bool monthly) const;
};

void AddDownloadCommands(CLI::App& app, TCliContext& context);
void AddDayCommands(CLI::App& app, TCliContext& context);
void AddWeatherCommands(CLI::App& app, TCliContext& context);
void AddGenerateCommand(CLI::App& app, TCliContext& context);
void AddGeocodeCommand(CLI::App& app, TCliContext& context);
void AddCacheCommand(CLI::App& app, TCliContext& context);
void AddClimateCommand(CLI::App& app, TCliContext& context);
void AddBatchCommand(CLI::App& app, TCliContext& context);
void AddHorizonCommand(CLI::App& app, TCliContext& context);

}  // namespace orvex::cli
