#pragma once
// The radiation databases each entry point of the API offers, with their years.
#include <string>
#include <string_view>

namespace standin {

// The entry point a request came through: /api/v5_2/, /api/v5_3/ or the unversioned /api/,
// which answers with 5.3 data.
enum class TApiVersion { Unversioned, V5_2, V5_3 };

struct TDatabase {
  const char* Name;
  int FirstYear;
  int LastYear;
};

// /api/v5_2/DRcalc -> V5_2 and so on.
TApiVersion VersionOfPath(std::string_view path);
// "5.3" or "5.2": the release whose data the entry point serves.
const char* ReleaseOf(TApiVersion version);
// The database used when a request names none.
const char* DefaultDatabase(TApiVersion version);
// nullptr when the entry point does not offer `name`. With `legacyNames` the unversioned entry
// point also takes the names of the releases before 5.3 (see README.md).
const TDatabase* FindDatabase(TApiVersion version, std::string_view name, bool legacyNames);

}  // namespace standin
