#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "data/metdata.h"

namespace orvex {

struct TDatabaseInfo {
  std::string_view Name;  // PVGIS identifier, sent as raddatabase
  int FromYear;
  int ToYear;
  TMsg DescriptionMsg;  // what the user reads, in the current language
};

// The radiation databases of today's PVGIS service. SARAH2 and NSRDB are served only on the 5.2
// API path; the first SARAH, CMSAF and COSMO are gone (projects naming them still load).
inline constexpr std::array<TDatabaseInfo, 4> Databases{{
    {"PVGIS-SARAH3", 2005, 2023, TMsg::DatabaseSarah3},
    {"PVGIS-ERA5", 2005, 2023, TMsg::DatabaseEra5},
    {"PVGIS-SARAH2", 2005, 2020, TMsg::DatabaseSarah2},
    {"PVGIS-NSRDB", 2005, 2015, TMsg::DatabaseNsrdb},
}};

inline constexpr std::string_view DefaultYear = "2010";

// Index of the catalogue entry with that name; -1 when there is none.
int FindDatabase(std::string_view name);

// What a download asks for, checked before any request: the position on the globe, a database
// of the catalogue and, for the hourly series, a period within its years, first year first.
// The years are checked only for the hourly series (daily data). Throws TOrvexError with the
// message for the user.
void CheckDownloadRequest(const TDataSetIdentity& request);

// The catalogue as text, one line per database: name, first year, last year, description (in
// the current language), separated by tabs.
std::string DatabaseCatalogueText();

}  // namespace orvex
