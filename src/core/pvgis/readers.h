#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "data/metdata.h"

namespace orvex {

// Response readers of the two PVGIS text forms, lines ending with LF or CR LF:
// - the monthly daily profiles (DRcalc): header lines, then per month its name, slope and
//   azimuth lines, a column-header line and 24 lines "HH:MM", fields separated by one or more
//   tabs;
// - the hourly series (seriescalc): header lines, the column line
//   `time,Gb(i),Gd(i),Gr(i),H_sun,T2m,...`, one comma-separated line per hour stamped
//   "YYYYMMDD:HHMM" (UTC), a legend.
// A reply that does not hold data of that form (another column header, an HTML page, JSON, an
// empty or cut reply) throws TOrvexError with a message for the user; nothing half-read is
// left in the set by the horizontal plane. Minutes of a stamp are kept as they are.

// One response into the 13-plane data set: plane 12 (horizontal) creates the days, planes 0..11
// fill the existing days by position and must fill them all. The form follows the DataType.
void ReadPlaneLines(TPVGISMetData& data, std::string_view text, int plane);

// One response of a single plane into `output` (appended), one element per day.
void ReadPlaneDays(const TPVGISMetData& data, std::string_view text, float tilt,
                   std::vector<TPVGISPlaneDay>& output);

// Positions of the monthly form's columns in a line (0 is the time). The defaults are the
// columns Orvex asks for: time, G(i), Gb(i), Gd(i), G(n), Gb(n), Gd(n), T2m.
struct TProfileColumns {
  int Global = 1;
  int Beam = 2;
  int Diffuse = 3;
  int BeamNormal = 5;  // -1: not in the reply
  int AirTemp = 7;     // -1: not in the reply
};

// The columns named by a column-header line of the monthly form. Throws TOrvexError naming the
// columns found when one that is needed (G(i), Gb(i), Gd(i); with the tracker also Gb(n) and
// T2m) is missing.
TProfileColumns ReadProfileColumns(std::string_view header, bool withTracker);

// The numbers of one monthly-profile line (the time in decimal hours).
struct TProfileValues {
  float Time = 0;
  float Global = 0, Beam = 0, Diffuse = 0;
  float BeamNormal = 0, AirTemp = 0;  // read only with the tracker
};

// One line of the monthly form; nullopt when the time or a needed field is missing or no number.
std::optional<TProfileValues> ReadProfileValues(std::string_view line,
                                                const TProfileColumns& columns, bool withTracker);

// A reading of the hourly form stops growing here.
inline constexpr size_t MaxSeriesDays = 10000;

}  // namespace orvex
