/*
 * Computes where the sun stands from date, latitude and time. The date gives the day number, that
 * gives the declination, and with the hour angle this gives first the height and then the azimuth,
 * which needs the stored height. Latitude and declination go into the hour functions in radians,
 * while heights, azimuths and the time offset are in degrees.
 */
#include "solar/sun_position.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The sun moves 15 degrees an hour and noon is zero: 15:00 with no offset gives 45 degrees,
// returned as Pi / 4. Mornings are negative.
float HourAngle(const TPVGISMetHour& hour, double timeOffset) {
  return static_cast<float>(((static_cast<double>(hour.Time) - 12.0) * 15.0 + timeOffset) / 180.0 *
                            Pi);
}

}  // namespace

int DayOfYear(const std::string& date) {
  const int year = DateYear(date), month = DateMonth(date), day = DateDay(date);
  // The month must be checked here, before it indexes the table below.
  if (date.size() != 8 || month < 1 || month > 12 || day < 1 || year < 1)
    throw TOrvexError(Msg(TMsg::InvalidDate, date));
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int monthLength = Days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  if (day > monthLength) throw TOrvexError(Msg(TMsg::InvalidDate, date));
  int n = day;
  // Adds the full months before this one: 20240301 gives 1 + 31 + 29 = 61, 20230301 gives 60.
  for (int m = 1; m < month; ++m) n += Days[m - 1] + (m == 2 && IsLeapYear(year) ? 1 : 0);
  return n;
}

float CalcDeclination(TPVGISMetDay& day) {
  const int n = DayOfYear(day.Date);
  // 365 days make one full turn of t, in leap years too.
  const double t = static_cast<float>(n * 0.01721420632103996);
  const double degrees = 0.322003 - 22.984 * std::cos(t) - 0.357898 * std::cos(2 * t) -
                         0.14398 * std::cos(3 * t) + 3.94638 * std::sin(t) +
                         0.019334 * std::sin(2 * t) + 0.05928 * std::sin(3 * t);
  day.Declination = static_cast<float>(degrees * DegToRad);
  return day.Declination;
}

float CalcSunHeight(TPVGISMetHour& hour, double latitude, double declination, double timeOffset,
                    bool store) {
  if (!(hour.SunHeight > 0)) return 0;
  const double omega = HourAngle(hour, timeOffset);
  const double sine = std::cos(latitude) * std::cos(declination) * std::cos(omega) +
                      std::sin(latitude) * std::sin(declination);
  // Rounding may push the sine a hair beyond 1 at the zenith.
  const float height = static_cast<float>(std::asin(std::clamp(sine, -1.0, 1.0)) * 180.0 / Pi);
  if (store) hour.SunHeight = height;
  return height;
}

void CalcAzimut(TPVGISMetHour& hour, double latitude, double declination, double timeOffset) {
  if (!(hour.SunHeight > 0)) return;
  const double omega = HourAngle(hour, timeOffset);
  double m = (std::sin(declination) * std::cos(latitude) -
              std::cos(declination) * std::sin(latitude) * std::cos(omega)) /
             std::cos(static_cast<double>(hour.SunHeight) * DegToRad);
  // Rounding can push the quotient beyond 1, above all near the zenith where the divisor almost
  // vanishes, and acos would then give NaN.
  m = std::clamp(m, -1.0, 1.0);
  const double a = std::acos(m) * 180.0 / Pi;
  // The arc cosine measures from north and cannot tell morning from afternoon, so the sign of
  // omega decides: 90 becomes -90 before noon and 90 after it, and 180 at noon becomes 0.
  hour.Azimut = static_cast<float>(omega < 0 ? a - 180.0 : 180.0 - a);
}

void CalcSunPosition(TPVGISMetHour& hour, double latitude, double declination, double timeOffset) {
  // Any positive value gets the hour past the sun-down check in CalcSunHeight. If the computed
  // height is not positive, CalcAzimut leaves the old azimuth in place.
  hour.SunHeight = 1;
  CalcSunHeight(hour, latitude, declination, timeOffset, true);
  CalcAzimut(hour, latitude, declination, timeOffset);
}

void CalcDaySunPath(TPVGISMetDay& day, double latitudeDegrees) {
  CalcDeclination(day);
  for (int h = 0; h < 24; ++h) {
    TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
    hour.Time = static_cast<float>(h);
    CalcSunPosition(hour, latitudeDegrees * Pi / 180.0, day.Declination, day.TimeOffset);
  }
}

}  // namespace orvex
