/*
 * Reads the commands' option texts, strictly and with the option named in the error, and turns
 * them into the horizon, query or data set a command works on. Bad input is meant to fail before a
 * request is sent, so the loaders read the horizon and coordinates first, resolve the horizon next
 * and ask for the data last. The context supplies the service address and a transfer whose
 * requests pass the disk cache when it can be used. Failures leave as TOrvexError, while notes
 * that do not stop the work go to stderr and keep stdout for results.
 */
#include "cli_common.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/databases.h"
#include "app/typical_year.h"
#include "app/version.h"
#include "base/error.h"
#include "base/input_file.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "data/project_file.h"
#include "data/same_file.h"
#include "geo/gpspos.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "pvgis/readers.h"
#include "pvgis/typical_year_set.h"

namespace orvex::cli {

TMessageFn TCliContext::StderrMessage() const {
  return [](std::string_view text, std::string_view caption) {
    std::cerr << caption << ": " << text << "\n";
  };
}

std::string TCliContext::PVGISServiceRoot() const {
  // The leading :: is needed: inside the member function the bare name finds the member, which
  // takes no arguments and hides the free function.
  return ::orvex::PVGISServiceRoot(
      PVGISBaseAddress(), ApiPathOverride.empty() ? Settings.PVGISApiPath : ApiPathOverride);
}

// The returned function captures `this`, so the context must outlive it and stay at its address.
// The client is made at the first request that reaches this lambda and then reused; replies
// answered by the cache never create one.
TTransferAll TCliContext::Transfer() {
  TTransferAll transfer = [this](const std::vector<std::string>& urls, const TResultSink& each) {
    if (!Client) Client = MakeCurlHttpClient(HttpOptionsFrom(Settings, UserAgentText()));
    Client->GetEach(urls, Settings.ParallelTransfers, nullptr, each);
  };
  return BehindCache(std::move(transfer));
}

TTransferAll TCliContext::BehindCache(TTransferAll transfer) {
  // Every PVGIS request of the commands goes through here; geocoding does not (its URL has a key).
  std::shared_ptr<const TReplyCache> cache = ReplyCacheFor(Settings);
  // No cache object means the requests go out directly, with no message.
  if (!cache) return transfer;
  if (const std::optional<std::string> problem = cache->Problem()) {
    // The flag lives in the context, so a batch that calls this once for each worker still prints
    // the problem a single time.
    if (!CacheProblemTold) std::cerr << *problem << "\n";
    CacheProblemTold = true;
    return transfer;
  }
  return CachingTransfer(std::move(transfer), std::move(cache));
}

// Only the decimal mark is translated: "12,5" becomes "12.5" and gives 12.5, while "1,5,0" becomes
// "1.5.0", where parsing stops at the second point and the text is refused. std::from_chars
// ignores the locale and takes no leading plus, so "+5" is refused too.
float OptionNumber(std::string_view option, const std::string& text) {
  std::string number(TrimBlanks(text));
  std::replace(number.begin(), number.end(), ',', '.');
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // `stop != end` catches trailing text such as "30abc", and isfinite is needed because from_chars
  // accepts "inf" and "nan" as numbers.
  if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    throw TOrvexError(Msg(TMsg::CliOptionNotNumber, option, text));
  return value;
}

// No comma is translated here, so "1.5" and "1,5" both stop after the 1 and are refused; a value
// too large for long long is refused through `error`.
long long OptionInteger(std::string_view option, const std::string& text) {
  const std::string_view number = TrimBlanks(text);
  long long value = 0;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || stop != number.data() + number.size())
    throw TOrvexError(Msg(TMsg::CliOptionNotInteger, option, text));
  return value;
}

// OptionNumber serves only to check the text and its range; the result comes from the same text
// read again by the component. Any option name other than "--lon" gets the limit of 90.
float ReadCoordinate(std::string_view option, const std::string& text) {
  const float value = OptionNumber(option, text);
  const float limit = option == "--lon" ? 180.0f : 90.0f;
  if (!(value >= -limit && value <= limit))
    throw TOrvexError(Msg(TMsg::CliCoordinateOutOfRange, option, text, -limit, limit));
  TGPSPosComponent component;
  component.FromText(text);
  return component.ToDecimal();
}

std::string ReadTextFile(const std::string& path) {
  // An input is read whole, so it has a bound: the same as a reply of the service.
  return ReadInputFile(path, TInputFileKind::CommandInput, std::uintmax_t{256} << 20);
}

void RefuseOutputOverInput(const TCliContext& context, const std::vector<TOptionFile>& outputs,
                           const std::vector<TOptionFile>& inputs) {
  // A copy, so that the settings file and the CA file can join the command's own inputs in one
  // comparison.
  std::vector<TOptionFile> read = inputs;
  read.push_back({Msg(TMsg::CliSettingsFileLabel), context.Settings.SettingsFilePath});
  read.push_back({"CAFile", context.Settings.CAFile});
  for (const TOptionFile& output : outputs)
    for (const TOptionFile& input : read)
      if (SameFile(output.Path, input.Path))
        throw TOrvexError(
            Msg(TMsg::CliOutputIsInput, output.Option, output.Path, input.Option, input.Path));
}

// "20100315" gives 2010, 3, 15. The digits are checked first, so std::stoi cannot fail; the ranges
// of month and day are not tested here.
TDate ParseDateOption(const std::string& text) {
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos)
    throw TOrvexError(Msg(TMsg::CliDateShape, text));
  return {std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
}

// CLI11 keeps references to these fields and writes them while parsing, so the object must stay
// alive and in place until then. The same holds for the other AddOptions.
void THorizonOptions::AddOptions(CLI::App& command) {
  command.add_option("--horizon", Heights, Msg(TMsg::CliHorizonOption));
  command.add_option("--horizon-file", File, Msg(TMsg::CliHorizonFileOption));
}

// With neither option given, the result is a default THorizonInput.
THorizonInput THorizonOptions::Read() const {
  if (!Heights.empty() && !File.empty()) throw TOrvexError(Msg(TMsg::HorizonHeightsAndFile));
  THorizonInput input;
  if (!Heights.empty()) input.Heights = ParseHorizonHeights(Heights);
  if (!File.empty()) {
    std::string text;
    // Only the reading is wrapped, to say that it was the obstruction file that failed; errors
    // from parsing its text pass unchanged.
    try {
      text = ReadTextFile(File);
    } catch (const TOrvexError& e) {
      throw TOrvexError(Msg(TMsg::ObstructionFileNotRead, e.what()));
    }
    input.Obstructions = ParseObstructions(text);
  }
  return input;
}

// An empty result means the terrain request did not complete, and it ends the command instead of
// going on without a horizon.
THorizonProfile THorizonOptions::Resolve(const THorizonInput& input, TCliContext& context,
                                         float latitude, float longitude) const {
  const std::optional<THorizonProfile> profile = ResolveUserHorizon(
      input, context.PVGISServiceRoot(), latitude, longitude, context.Transfer());
  if (!profile) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  return *profile;
}

void TDataSetSource::AddOptions(CLI::App& command, bool withProject) {
  if (withProject) command.add_option("--project", Project, Msg(TMsg::CliProjectOption));
  command.add_option("--lat", Latitude, Msg(TMsg::CliLatitudeOption));
  command.add_option("--lon", Longitude, Msg(TMsg::CliLongitudeOption));
  command.add_option("--database", Database, Msg(TMsg::CliDatabaseOption));
  command.add_option("--from", From, Msg(TMsg::CliFromOption));
  command.add_option("--to", To, Msg(TMsg::CliToOption));
  command.add_flag("--monthly", Monthly, Msg(TMsg::CliMonthlyOption));
  Horizon.AddOptions(command);
}

// The horizon text and both coordinates are read before Resolve, which may send a request. The
// profile is filled in last because it needs the coordinates already converted in `request`.
TTypicalYearRequest TypicalYearRequestAt(const std::string& latitude, const std::string& longitude,
                                         const std::string& database,
                                         const THorizonOptions& horizon, TCliContext& context) {
  if (latitude.empty() || longitude.empty()) throw TOrvexError(Msg(TMsg::CliTmyNeedsLatLon));
  const THorizonInput input = horizon.Read();
  TTypicalYearRequest request{ReadCoordinate("--lat", latitude),
                              ReadCoordinate("--lon", longitude),
                              database,
                              std::nullopt,
                              std::nullopt,
                              context.PVGISServiceRoot(),
                              {}};
  request.Horizon = horizon.Resolve(input, context, request.Latitude, request.Longitude);
  return request;
}

namespace {

// `transfer` carries the typical year's own requests; the horizon is resolved through the
// context's transfer.
TPVGISMetData LoadTypicalYearSet(const TDataSetSource& source, TCliContext& context,
                                 const TTransferAll& transfer) {
  const TTypicalYearRequest request = TypicalYearRequestAt(
      source.Latitude, source.Longitude, source.Database, source.Horizon, context);
  std::optional<TTypicalYearSet> set = TypicalYearSet(request, transfer);
  if (!set) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  // A disagreement is a note and the set is still returned. The last figure is the difference in
  // percent of the typical value: 100 against 103 kWh prints 3.0, and a lower set gives a negative
  // figure.
  for (const TTypicalMonthDisagreement& month : set->Disagreements)
    std::cerr << "orvex-cli: "
              << Msg(TMsg::TypicalYearMonthDisagrees, month.Month, month.Year,
                     FormatFixed(month.TypicalKWh, 1, context.Separator()),
                     FormatFixed(month.SetKWh, 1, context.Separator()),
                     FormatFixed(100 * (month.SetKWh - month.TypicalKWh) / month.TypicalKWh, 1,
                                 context.Separator()))
              << "\n";
  return std::move(set->Data);
}

}  // namespace

TPVGISMetData TDataSetSource::Load(TCliContext& context) const {
  return Load(context, context.Transfer());
}

// The typical year wins over a project, and a project over a download; a project file is loaded
// without using `transfer`.
TPVGISMetData TDataSetSource::Load(TCliContext& context, const TTransferAll& transfer) const {
  if (Typical) return LoadTypicalYearSet(*this, context, transfer);
  if (!Project.empty()) {
    std::string horizonNote;
    std::optional<TPVGISMetData> loaded = LoadProjectFile(Project, &horizonNote);
    // Printed before the check for data, so the note is seen even when the load then fails.
    if (!horizonNote.empty()) std::cerr << "orvex-cli: " << horizonNote << "\n";
    if (!loaded) throw TOrvexError(Msg(TMsg::CliProjectHasNoData, Project));
    return std::move(*loaded);
  }
  if (Latitude.empty() || Longitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatLonOrProject));
  const THorizonInput horizon = Horizon.Read();
  TFetchRequest request{{ReadCoordinate("--lat", Latitude),
                         ReadCoordinate("--lon", Longitude),
                         Database,
                         From,
                         To,
                         Monthly ? DataTypeMonthly : DataTypeDaily,
                         {}},
                        context.PVGISServiceRoot()};
  // Checked while the horizon is still empty, because resolving it may already cost a request.
  CheckDownloadRequest(request);
  request.Horizon = Horizon.Resolve(horizon, context, request.Latitude, request.Longitude);
  TPVGISMetData data;
  // Local to the call, so one load shares nothing with the next through it.
  TDataSetCache cache;
  if (FetchDataSet(request, cache, transfer, data) != TTransferOutcome::Complete)
    throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  return data;
}

void TSeriesSource::AddOptions(CLI::App& command) {
  command.add_option("--input", Input, Msg(TMsg::CliSavedSeriesOption));
  command.add_option("--lat", Latitude, Msg(TMsg::CliLatitudeOption));
  command.add_option("--lon", Longitude, Msg(TMsg::CliLongitudeOption));
  command.add_option("--database", Database, Msg(TMsg::CliDatabaseOption));
  command.add_option("--year", Year, Msg(TMsg::Year));
  Horizon.AddOptions(command);
}

// Heights describe the whole horizon and need no place, so they return without coordinates;
// obstructions lie over the terrain of a point and cannot do without one.
THorizonProfile TSeriesSource::UserHorizon(TCliContext& context) const {
  const THorizonInput input = Horizon.Read();
  if (input.Obstructions.empty()) return input.Heights;
  if (Latitude.empty() || Longitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatLon));
  return Horizon.Resolve(input, context, ReadCoordinate("--lat", Latitude),
                         ReadCoordinate("--lon", Longitude));
}

std::vector<TPVGISPlaneDay> TSeriesSource::Load(TCliContext& context, float tilt, float aspect,
                                                bool monthly) const {
  const TDataType dataType = monthly ? DataTypeMonthly : DataTypeDaily;
  // With a saved response nothing is requested, and `aspect`, the place and the horizon options
  // play no part. `data` exists only to tell the reader the data type.
  if (!Input.empty()) {
    TPVGISMetData data;
    data.DataType = dataType;
    std::vector<TPVGISPlaneDay> days;
    ReadPlaneDays(data, ReadTextFile(Input), tilt, days);
    return days;
  }
  if (Latitude.empty() || Longitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatLonOrInput));
  Horizon.Read();  // bad input is refused before anything is asked
  TPlaneQuery query{ReadCoordinate("--lat", Latitude),
                    ReadCoordinate("--lon", Longitude),
                    Database,
                    Year,
                    dataType,
                    tilt,
                    aspect,
                    context.PVGISServiceRoot(),
                    {}};
  // As in TDataSetSource::Load, the check precedes the horizon, which UserHorizon may have to ask
  // for.
  CheckDownloadRequest(query.Identity());
  query.Horizon = UserHorizon(context);
  std::optional<std::vector<TPVGISPlaneDay>> days = QueryPlane(query, context.Transfer());
  if (!days) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  return std::move(*days);
}

template <typename TDay>
void PrintDayLines(const std::vector<TDay>& days, char separator) {
  for (const TDay& day : days)
    std::cout << day.Date << '\t' << FormatFixed(day.IrradiationProDay, 2, separator) << '\t'
              << FormatFixed(day.AverageAirTemp, 2, separator) << '\n';
}

// The template's body is visible only in this source file, so each day type that other files print
// needs its instantiation here, or linking fails.
template void PrintDayLines(const std::vector<TPVGISMetDay>&, char);
template void PrintDayLines(const std::vector<TPVGISPlaneDay>&, char);

}  // namespace orvex::cli
