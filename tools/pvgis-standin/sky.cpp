/*
 * Computes the sun's position, a repeatable weather and the irradiance on a plane for a place and
 * an instant, keeping no state, so equal arguments give equal numbers. SunAt feeds SkyWithClouds,
 * which SkyAt and ClearSkyAt share with the clouds on or off. The TSky it returns goes to OnPlane
 * or OnTracker, so planes compared at one instant see one sun and one beam/diffuse split. Noise
 * drives the weather, and its salts keep the draws apart: 1 for the day's clouds, 2 for
 * temperature, 3 for wind, 100 and up for the hourly wobble.
 */
#include "sky.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace standin {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SolarConstant = 1367.0;

double Radians(double degrees) { return degrees * Pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / Pi; }

// SplitMix64: a tiny, well-mixed hash, so the weather of a day depends only on place and date.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Uniform in [0, 1) from the place (to 1/1000 degree), the date and a salt.
double Noise(double latitude, double longitude, const TDate& date, std::uint64_t salt) {
  // The offset keeps the sum positive before the cast: longitude -180 becomes 820000. Places that
  // round to the same thousandth of a degree share their weather.
  const auto lat = static_cast<std::uint64_t>(std::llround(latitude * 1000.0) + 1000000);
  const auto lon = static_cast<std::uint64_t>(std::llround(longitude * 1000.0) + 1000000);
  // The date read as one decimal number, 5 July 2018 being 20180705, so no two dates collide.
  const auto day = static_cast<std::uint64_t>(date.Year * 10000 + date.Month * 100 + date.Day);
  const std::uint64_t h = Mix(Mix(Mix(Mix(salt) ^ lat) ^ lon) ^ day);
  // The top 53 bits fill a double's mantissa exactly, so the largest result is still below 1.
  return static_cast<double>(h >> 11) * 0x1.0p-53;
}

// Spencer's Fourier series in the day angle: declination (radians) and equation of time (minutes).
double DayAngle(const TDate& date, double utcHours) {
  return 2.0 * Pi * (DayOfYear(date) - 1 + utcHours / 24.0) / 365.0;
}

double Declination(double g) {
  return 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
         0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
}

double EquationOfTimeMinutes(double g) {
  return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                   0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
}

// Fifteen degrees of longitude make an hour: 8 E adds 32 minutes. The result is not wrapped into
// 0..24; its callers only take sines and cosines of it, which repeat every 24 hours.
double SolarTimeHours(double longitude, const TDate& date, double utcHours) {
  return utcHours + longitude / 15.0 + EquationOfTimeMinutes(DayAngle(date, utcHours)) / 60.0;
}

// Cloud cover 0 (clear) .. 1 (overcast): mostly set by the day, a little by the hour.
double Cloudiness(double latitude, double longitude, const TDate& date, double utcHours) {
  // The exponent bends the uniform draw towards clear days: 0.5 becomes about 0.35.
  const double day = std::pow(Noise(latitude, longitude, date, 1), 1.5);
  // One draw per clock hour. Adding 48 keeps the index from going negative when utcHours reaches
  // into the day before, since a negative value must not be cast to unsigned.
  const auto hour = static_cast<std::uint64_t>(std::floor(utcHours + 48.0));
  const double wobble = 0.2 * (Noise(latitude, longitude, date, 100 + hour) - 0.5);
  return std::clamp(day + wobble, 0.0, 0.98);
}

// Sums a yearly mean, a seasonal swing, a daily swing and a daily offset of up to 2 degrees either
// way. At latitude 45 the mean is 12 and the season adds or takes 11.25. The daily swing peaks at
// 15 h solar time and spans 7 degrees under a clear sky, 3 under full cloud.
double AirTemperature(double latitude, double longitude, const TDate& date, double utcHours,
                      double cloudiness) {
  const double mean = 30.0 - 0.4 * std::abs(latitude);
  // Within 4 degrees of the equator the floor of 1 degree takes over.
  const double seasonal = std::max(1.0, 0.25 * std::abs(latitude));
  // Warmest in late July in the north, in mid January in the south.
  const double peakDay = latitude >= 0 ? 205.0 : 22.0;
  const double season = std::cos(2.0 * Pi * (DayOfYear(date) - peakDay) / 365.0);
  const double daily = 3.0 + 4.0 * (1.0 - cloudiness);
  const double solar = SolarTimeHours(longitude, date, utcHours);
  const double hourOfDay = std::cos(2.0 * Pi * (solar - 15.0) / 24.0);
  const double weather = 4.0 * (Noise(latitude, longitude, date, 2) - 0.5);
  return mean + seasonal * season + 0.5 * daily * hourOfDay + weather;
}

}  // namespace

// A sun below the horizon has a negative sine; the floor at 0 keeps it from subtracting beam.
double TSky::GlobalHorizontal() const {
  return BeamNormal * std::max(0.0, std::sin(Radians(Sun.Elevation))) + DiffuseHorizontal;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, because it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// 1 March is day 60 in a common year and 61 in a leap year.
int DayOfYear(const TDate& date) {
  int day = date.Day;
  for (int month = 1; month < date.Month; ++month) day += DaysInMonth(date.Year, month);
  return day;
}

// The hour angle omega is 0 at solar noon and negative before it, which makes morning azimuths
// negative, that is east. The clamp matters because rounding can push the sine just past 1, where
// asin gives NaN. Elevation is purely geometric, without refraction.
TSun SunAt(double latitude, double longitude, const TDate& date, double utcHours) {
  const double phi = Radians(latitude);
  const double delta = Declination(DayAngle(date, utcHours));
  const double omega = Radians(15.0 * (SolarTimeHours(longitude, date, utcHours) - 12.0));
  const double sinElevation =
      std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
  TSun sun;
  sun.Elevation = Degrees(std::asin(std::clamp(sinElevation, -1.0, 1.0)));
  // Measured from south, west positive: the hour angle's sign.
  sun.Azimuth = Degrees(std::atan2(
      std::sin(omega), std::sin(phi) * std::cos(omega) - std::cos(phi) * std::tan(delta)));
  return sun;
}

namespace {

TSky SkyWithClouds(double latitude, double longitude, const TDate& date, double utcHours,
                   bool clouds) {
  TSky sky;
  sky.Sun = SunAt(latitude, longitude, date, utcHours);
  const double cloudiness = clouds ? Cloudiness(latitude, longitude, date, utcHours) : 0.0;
  // Temperature and wind are set before the night return below, so a night hour still has them
  // while its irradiance stays 0.
  sky.AirTemperature = AirTemperature(latitude, longitude, date, utcHours, cloudiness);
  sky.WindSpeed = 0.8 + 4.0 * cloudiness + Noise(latitude, longitude, date, 3);
  if (sky.Sun.Elevation <= 0.0) return sky;

  const double sinElevation = std::sin(Radians(sky.Sun.Elevation));
  // The sun's distance changes the constant by 3.3 percent over the year, up to about 1412 at the
  // turn of the year.
  const double outside =
      SolarConstant * (1.0 + 0.033 * std::cos(2.0 * Pi * DayOfYear(date) / 365.0));
  // Kasten and Young's air mass, Meinel's clear-sky transmittance.
  const double airMass =
      1.0 / (sinElevation + 0.50572 * std::pow(sky.Sun.Elevation + 6.07995, -1.6364));
  const double transmittance = std::pow(0.7, std::pow(airMass, 0.678));
  const double clearBeam = outside * transmittance;
  const double clearDiffuse = 0.3 * outside * sinElevation * (1.0 - transmittance);

  // With cloudiness 0.5 the beam is halved, and 15 percent of the clear beam's horizontal part
  // comes back as diffuse light.
  sky.BeamNormal = clearBeam * (1.0 - cloudiness);
  // Clouds turn part of the lost beam into diffuse light.
  sky.DiffuseHorizontal = clearDiffuse + 0.3 * cloudiness * clearBeam * sinElevation;
  return sky;
}

}  // namespace

TSky SkyAt(double latitude, double longitude, const TDate& date, double utcHours) {
  return SkyWithClouds(latitude, longitude, date, utcHours, true);
}

TSky ClearSkyAt(double latitude, double longitude, const TDate& date, double utcHours) {
  return SkyWithClouds(latitude, longitude, date, utcHours, false);
}

// At tilt 0 the plane gets the whole diffuse part and no reflection; at 90 it gets half the
// diffuse and half the reflected light. A sun behind the plane gives a negative cosine, cut to 0
// so that only the beam vanishes.
TIrradiance OnPlane(const TSky& sky, double tilt, double aspect) {
  if (sky.Sun.Elevation <= 0.0) return {};
  const double beta = Radians(tilt);
  const double elevation = Radians(sky.Sun.Elevation);
  const double cosIncidence =
      std::sin(elevation) * std::cos(beta) +
      std::cos(elevation) * std::sin(beta) * std::cos(Radians(sky.Sun.Azimuth - aspect));
  TIrradiance on;
  on.Beam = std::max(0.0, cosIncidence) * sky.BeamNormal;
  on.Diffuse = sky.DiffuseHorizontal * (1.0 + std::cos(beta)) / 2.0;
  on.Reflected = Albedo * sky.GlobalHorizontal() * (1.0 - std::cos(beta)) / 2.0;
  return on;
}

TIrradiance OnTracker(const TSky& sky) {
  if (sky.Sun.Elevation <= 0.0) return {};
  // Facing the sun: the tilt is the sun's zenith angle and the aspect its azimuth.
  return OnPlane(sky, 90.0 - sky.Sun.Elevation, sky.Sun.Azimuth);
}

// Smooth in both coordinates and bounded: the result lies between 50 and 550.
int ElevationAt(double latitude, double longitude) {
  const double hills = std::sin(Radians(latitude * 7.0)) * std::cos(Radians(longitude * 5.0));
  return static_cast<int>(std::lround(300.0 + 250.0 * hills));
}

}  // namespace standin
