#include "cli_common.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "base/error.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "geo/gpspos.h"

namespace orvex::cli {

TMessageFn TCliContext::StderrMessage() const {
  return [](std::string_view text, std::string_view caption) {
    std::cerr << caption << ": " << text << "\n";
  };
}

TTransferAll TCliContext::Transfer() {
  return [this](const std::vector<std::string>& urls) {
    if (!Client) Client = MakeCurlHttpClient(HttpOptionsFrom(Settings));
    return Client->GetAll(urls, Settings.ParallelTransfers, nullptr);
  };
}

float ReadCoordinate(const std::string& text) {
  TGPSPosComponent component;
  component.FromText(text);
  return component.ToDecimal();
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TOrvexError("A fájl nem nyitható meg: " + path);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

template <typename TDay>
void PrintDayLines(const std::vector<TDay>& days, char separator) {
  for (const TDay& day : days)
    std::cout << day.Date << '\t' << FormatFixed(day.IrradiationProDay, 2, separator) << '\t'
              << FormatFixed(day.AverageAirTemp, 2, separator) << '\n';
}

template void PrintDayLines(const std::vector<TPVGISMetDay>&, char);
template void PrintDayLines(const std::vector<TPVGISPlaneDay>&, char);

}  // namespace orvex::cli
