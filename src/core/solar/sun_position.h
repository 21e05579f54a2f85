#pragma once
#include "data/metdata.h"

namespace orvex {

inline constexpr double Pi = 3.141592653589793;
inline constexpr double DegToRad = 0.017453292519943295;

// Day of the year (1 for 1 January) of a YYYYMMDD date; throws TOrvexError for a date with
// non-digits or one that does not exist.
int DayOfYear(const std::string& date);

// Declination of the day's date in radians; stored into the day and returned.
float CalcDeclination(TPVGISMetDay& day);

// Sun height in degrees for the hour. Hours whose stored SunHeight is <= 0 (sun down in the
// data) give 0 and stay untouched; the caller relies on that to pick the daylight hours.
float CalcSunHeight(TPVGISMetHour& hour, double latitude, double declination, double timeOffset,
                    bool store);
// Azimuth (0 south, negative east) from the stored SunHeight; nothing when the sun is down.
void CalcAzimut(TPVGISMetHour& hour, double latitude, double declination, double timeOffset);
// Height and azimuth of the hour from scratch.
void CalcSunPosition(TPVGISMetHour& hour, double latitude, double declination, double timeOffset);
// The sun path of the day's date at full hours 0..23; latitude in degrees.
void CalcDaySunPath(TPVGISMetDay& day, double latitudeDegrees);

}  // namespace orvex
