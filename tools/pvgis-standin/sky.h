#pragma once
// A deterministic synthetic sky for the stand-in. Deliberately its own small model (textbook
// formulas, not Orvex's): a stand-in that shared the program's arithmetic would agree with its
// mistakes.
//
// Conventions of the PVGIS API: angles in degrees; tilt 0 horizontal, 90 vertical; aspect and
// sun azimuth 0 south, -90 east, 90 west, +-180 north; irradiance in W/m2; time in UTC hours.

namespace standin {

struct TDate {
  int Year = 2000;
  int Month = 1;  // 1..12
  int Day = 1;    // 1..31
};

struct TSun {
  double Elevation = 0;  // degrees above the horizon, negative at night
  double Azimuth = 0;    // degrees from south, west positive
};

// One instant of the sky at one place: a single sun and a single beam/diffuse split, from which
// every plane's irradiance follows.
struct TSky {
  TSun Sun;
  double BeamNormal = 0;         // on a plane facing the sun
  double DiffuseHorizontal = 0;  // on the horizontal plane
  double AirTemperature = 0;     // degrees Celsius at 2 m
  double WindSpeed = 0;          // m/s at 10 m
  double GlobalHorizontal() const;
};

struct TIrradiance {
  double Beam = 0;
  double Diffuse = 0;
  double Reflected = 0;
};

inline constexpr double Albedo = 0.2;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
int DayOfYear(const TDate& date);  // 1 for 1 January

// utcHours may leave 0..24 (a local-time profile reaching into the neighbouring day).
TSun SunAt(double latitude, double longitude, const TDate& date, double utcHours);
TSky SkyAt(double latitude, double longitude, const TDate& date, double utcHours);
// The same sky without clouds (the clear-sky columns of the daily profiles).
TSky ClearSkyAt(double latitude, double longitude, const TDate& date, double utcHours);

// Beam from the angle of incidence, isotropic diffuse, ground reflection with Albedo.
TIrradiance OnPlane(const TSky& sky, double tilt, double aspect);
// A two-axis tracker: the plane always faces the sun.
TIrradiance OnTracker(const TSky& sky);

// A plausible terrain height for the header; the model does not use it.
int ElevationAt(double latitude, double longitude);

}  // namespace standin
