#pragma once
// The recorded typical year (45 N 8 E, 2005-2023) retold for the question asked: the header
// names the position of the request, and for another period each month's year is moved into it
// (first + (year - 2005) mod span), in the month table and in every hour's stamp alike. Where a
// month is not the recording's own (another place, or a year moved), its radiation and
// temperature are the model's horizontal plane of that month and year, as seriescalc serves it;
// the other columns and the EPW stay as recorded.
#include <string>
#include <vector>

#include "pvgis_text.h"

namespace standin {

inline constexpr int RecordedFirstYear = 2005;
inline constexpr int RecordedLastYear = 2023;

struct TTypicalYearPlace {
  double Latitude = 0;
  double Longitude = 0;
  int FirstYear = RecordedFirstYear;
  int LastYear = RecordedLastYear;
};

// With a user horizon (heights from north, clockwise), an hour whose sun is below it at the
// hourly series' instant loses its beam: Gb(n) 0 and G(h) down to Gd(h).
std::string TypicalYearCsv(std::string recorded, const TTypicalYearPlace& place,
                           const std::vector<double>& userHorizon = {});
std::string TypicalYearEpw(std::string recorded, const TTypicalYearPlace& place);

// The hours of the recorded CSV by month, for seriescalc to serve at the recorded place (45 N
// 8 E, the default database) in the years the month table names.
TRecordedTypicalHours RecordedTypicalHours(const std::string& recorded);
// The place the recorded typical year was taken at, as the service prints it (3 decimals).
bool IsRecordedPlace(double latitude, double longitude);

}  // namespace standin
