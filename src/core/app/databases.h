#pragma once
#include <array>
#include <string>
#include <string_view>

namespace orvex {

struct TDatabaseInfo {
  std::string_view Name;  // PVGIS identifier, sent as raddatabase
  int FromYear;
  int ToYear;
  std::string_view Description;
};

inline constexpr std::array<TDatabaseInfo, 5> Databases{{
    {"PVGIS-SARAH", 2005, 2016,
     "Európa, Ázsia, Afrika és Dél-Amerika a 20. déli szélességtől délre"},
    {"PVGIS-CMSAF", 2007, 2016,
     "Hosszabb távon nem támogatott, használja helyette a SARAH adatbázist."},
    {"PVGIS-ERA5", 2005, 2016, "Európa a 60. északi szélességtől északra"},
    {"PVGIS-COSMO", 2005, 2015, "Az ERA5 alternatívája (nagy felbontású helyi újraanalizálással)"},
    {"PVGIS-NSRDB", 2005, 2015, "Amerika a 20. déli szélességtől északra"},
}};

inline constexpr std::string_view DefaultYear = "2010";

// Index of the catalogue entry with that name; -1 when there is none.
int FindDatabase(std::string_view name);

}  // namespace orvex
