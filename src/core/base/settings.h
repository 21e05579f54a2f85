#pragma once
#include <string>
#include <vector>

namespace orvex {

// PVGIS answers at most 30 calls a second per address; beyond that it says 429 or 529.
inline constexpr int DefaultRequestsPerSecond = 20;
inline constexpr int MaxRequestsPerSecondLimit = 30;

// Configuration handed to core by the front end (INI file ~/.config/orvex/orvex.ini).
// There is no built-in geocoding key: an empty key means "not configured".
struct TSettings {
  std::string PVGISBaseAddress = "https://re.jrc.ec.europa.eu";
  // Between the address and the tool name: "/api/v5_3" today, "/api/v5_2" for the databases
  // only 5.2 has, "/api" for the unversioned entry point.
  std::string PVGISApiPath = "/api/v5_3";
  std::string GeocodingBaseAddress = "https://www.mapquestapi.com";
  std::string GeocodingAccessKey;
  std::string MapBaseAddress = "https://www.google.com";
  int ConnectTimeoutSeconds = 30;
  int TransferTimeoutSeconds = 600;
  std::string CAFile;  // empty: the system's certificate store
  int ParallelTransfers = 4;
  // Requests started in any one second, by every transfer of the process together (1..30).
  int MaxRequestsPerSecond = DefaultRequestsPerSecond;
  // Replies of the PVGIS service kept on disk between runs; 0 keeps none.
  int CacheSizeLimitMB = 500;
  std::string CacheDirectory;  // empty: $XDG_CACHE_HOME/orvex or ~/.cache/orvex
  // "hu" or "en"; empty (or anything else): the front end follows LC_ALL, LC_MESSAGES, LANG.
  std::string Language;
  std::string SettingsFilePath;  // where the front end read the settings from, for messages

  // What the front end found wrong while reading the file, as the user reads it; a value named
  // here was refused and its default stands in. The window shows them, orvex-cli stops on them.
  std::vector<std::string> Problems;
  // Worth telling once but not wrong (the file's permissions were narrowed).
  std::vector<std::string> Notices;
  // Keys whose text in the file was refused and has a stand-in for this run only: a save leaves
  // their text in the file as the user wrote it.
  std::vector<std::string> KeptInFile;
};

}  // namespace orvex
