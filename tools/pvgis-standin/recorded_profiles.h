#pragma once
// Daily radiation profiles the real service gave (its JSON replies, kept in
// tests/fixtures/pvgis and built into the stand-in): where a request asks for the same place,
// plane, database and month, the stand-in answers with these numbers instead of its model's.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct TRecordedProfile {
  double Latitude = 0;
  double Longitude = 0;
  double Slope = 0;
  double Azimuth = 0;
  std::string Database;
  int Month = 0;
  // By UTC hour, the columns the reply had ("G(i)", "Gb(n)", ...).
  std::array<std::map<std::string, double, std::less<>>, 24> Hours;
};

// The JSON replies built into the program (generated at configure time).
const std::vector<std::string_view>& RecordedReplies();

// One JSON reply of DRcalc read; throws std::runtime_error when it is not of that form.
TRecordedProfile ReadRecordedProfile(std::string_view json);

// The recording for this place, plane, database and month; nullptr when there is none. A
// horizontal plane matches whatever its azimuth.
const TRecordedProfile* FindRecordedProfile(double latitude, double longitude, double slope,
                                            double azimuth, std::string_view database, int month);

}  // namespace standin
