/*
 * Maps a request path to a release and looks a database name up in that release's table; the
 * pointers handed out lead into constant tables, so they stay valid for the whole run.
 */
#include "catalogue.h"

#include <array>

namespace standin {
namespace {

constexpr std::array<TDatabase, 2> Release53 = {{
    {"PVGIS-SARAH3", 2005, 2023},
    {"PVGIS-ERA5", 2005, 2023},
}};

constexpr std::array<TDatabase, 3> Release52 = {{
    {"PVGIS-SARAH2", 2005, 2020},
    {"PVGIS-NSRDB", 2005, 2015},
    {"PVGIS-ERA5", 2005, 2020},
}};

// Names clients of the older releases still send to the unversioned entry point; today's
// service refuses them there.
constexpr std::array<TDatabase, 5> LegacyNames = {{
    {"PVGIS-SARAH", 2005, 2016},
    {"PVGIS-CMSAF", 2007, 2016},
    {"PVGIS-COSMO", 2005, 2015},
    {"PVGIS-SARAH2", 2005, 2020},
    {"PVGIS-NSRDB", 2005, 2015},
}};

template <std::size_t N>
const TDatabase* Find(const std::array<TDatabase, N>& list, std::string_view name) {
  for (const TDatabase& database : list)
    if (name == database.Name) return &database;
  return nullptr;
}

}  // namespace

TApiVersion VersionOfPath(std::string_view path) {
  // The closing slash counts: "/api/v5_2" alone is taken as Unversioned.
  if (path.starts_with("/api/v5_2/")) return TApiVersion::V5_2;
  if (path.starts_with("/api/v5_3/")) return TApiVersion::V5_3;
  return TApiVersion::Unversioned;
}

const char* ReleaseOf(TApiVersion version) { return version == TApiVersion::V5_2 ? "5.2" : "5.3"; }

const char* DefaultDatabase(TApiVersion version) {
  // Each name must stay in its release's table, or FindDatabase would return nullptr for the
  // default.
  return version == TApiVersion::V5_2 ? "PVGIS-SARAH2" : "PVGIS-SARAH3";
}

const TDatabase* FindDatabase(TApiVersion version, std::string_view name, bool legacyNames) {
  // PVGIS-ERA5 ends in 2020 here but in 2023 under 5.3, so a 5.2 lookup must not go on to the
  // later tables.
  if (version == TApiVersion::V5_2) return Find(Release52, name);
  if (const TDatabase* found = Find(Release53, name)) return found;
  if (version == TApiVersion::Unversioned && legacyNames) return Find(LegacyNames, name);
  return nullptr;
}

}  // namespace standin
