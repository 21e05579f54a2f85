#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/metdata.h"

namespace orvex {

// One row of the typical year's month table: the calendar month and the year it was taken from.
struct TTypicalMonth {
  int Month = 0;
  int Year = 0;
};

// The typical meteorological year of the PVGIS `tmy` tool, as horizontal-plane days: for every
// hour AirTemp = T2m, IDIFF = Gd(h), IDIR = G(h) - Gd(h) (the beam on the horizontal), and the
// sun height from the beam ratio where Gb(n) > 0, else from the sun position at that hour.
// Each day keeps the date of its stamp, so it carries the year its month was taken from.
struct TTypicalYear {
  float Latitude = 0;
  float Longitude = 0;
  float Elevation = 0;
  std::optional<float> TimeOffsetHours;  // "Irradiance Time Offset (h)", when the reply has it
  std::vector<TTypicalMonth> Months;
  std::vector<TPVGISPlaneDay> Days;  // 365 days of 24 hours
};

inline constexpr int TypicalYearHours = 8760;

// Reads the CSV form of a `tmy` reply (LF or CR LF). Columns are found by name on the column
// line `time(UTC),T2m,RH,G(h),Gb(n),Gd(h),...`. A reply without that line, without one of the
// columns used, with a value that is no number, or with other than 8760 hours in whole days
// throws TOrvexError naming what was found.
TTypicalYear ReadTypicalYear(std::string_view text);

// The series name of a typical year built from the years `first`..`last`: "TMY 2005–2023".
std::string TypicalYearName(int first, int last);

}  // namespace orvex
