#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/settings.h"
#include "base/message.h"
#include "data/metdata.h"
#include "net/http_client.h"
#include "pvgis/fetch.h"

namespace orvex::cli {

// What every command shares: the settings (with --pvgis applied) and the decimal separator.
struct TCliContext {
  TSettings Settings;
  std::string PVGISOverride;
  std::string DecimalSeparator = ".";

  char Separator() const { return DecimalSeparator.empty() ? '.' : DecimalSeparator[0]; }
  const std::string& PVGISBaseAddress() const {
    return PVGISOverride.empty() ? Settings.PVGISBaseAddress : PVGISOverride;
  }
  // Messages of the lower floors go to stderr.
  TMessageFn StderrMessage() const;
  // Transfers straight through the libcurl client, as many at once as the settings allow.
  TTransferAll Transfer();

  std::unique_ptr<THttpClient> Client;
};

// A coordinate as the window reads a decimal edit: parsed, split and joined again.
float ReadCoordinate(const std::string& text);
// The text of a file; throws TOrvexError when it cannot be read.
std::string ReadTextFile(const std::string& path);
// Date TAB IrradiationProDay TAB AverageAirTemp, fixed with 2 decimals.
template <typename TDay>
void PrintDayLines(const std::vector<TDay>& days, char separator);

void AddDownloadCommands(CLI::App& app, TCliContext& context);

}  // namespace orvex::cli
