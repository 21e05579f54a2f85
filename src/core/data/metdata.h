#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/horizon.h"

namespace orvex {

// Planes of a downloaded hour: 0..11 vertical, facing the compass bearing index x 30 degrees;
// 12 the horizontal plane (downloaded first, stored last).
inline constexpr int PlaneCount = 13;
inline constexpr int HorizontalPlane = 12;
inline constexpr int VerticalPlaneCount = HorizontalPlane;
// How a set was asked for: the hourly series of the period, or the monthly mean daily
// profiles. The numbers are what the project file stores.
enum class TDataType : int16_t { Daily = 0, Monthly = 1 };
inline constexpr TDataType DataTypeDaily = TDataType::Daily;
inline constexpr TDataType DataTypeMonthly = TDataType::Monthly;

struct TPVGISMetHour {
  float Time = 0;       // decimal hours as stamped by the service
  float SunHeight = 0;  // degrees
  float Azimut = 0;     // degrees, 0 south, negative east
  std::array<float, PlaneCount> IDIR{};
  std::array<float, PlaneCount> IDIFF{};
  std::array<float, PlaneCount> IReflected{};
  float AirTemp = 0;  // degrees Celsius

  void Clear() { *this = TPVGISMetHour{}; }
  float Direct(int plane) const { return IDIR.at(static_cast<size_t>(plane)); }
  float Diffuse(int plane) const { return IDIFF.at(static_cast<size_t>(plane)); }
  float Reflected(int plane) const { return IReflected.at(static_cast<size_t>(plane)); }
};

struct TPVGISMetDay {
  std::string Date;       // YYYYMMDD
  float Declination = 0;  // radians
  float TimeOffset = 0;   // degrees added to the hour angle
  std::array<TPVGISMetHour, 24> HourRecords{};
  float IrradiationProDay = 0;  // Wh/m2 on the horizontal plane
  float AverageAirTemp = 0;     // degrees Celsius

  // Empties the date and the hours; the day's numbers stay for the reader to overwrite.
  void Reset();
  void ComputeDaySums();
};

// What a data set answers: the position, the database, the years and the form of its days, and
// the horizon it was asked with. Downloads, the caches, the project file and the checks of a
// reply all carry this one struct, so that no result loses the question it answers.
struct TDataSetIdentity {
  float Latitude = 0;
  float Longitude = 0;
  std::string DatabaseName;
  std::string FromYear;
  std::string ToYear;
  TDataType DataType = DataTypeDaily;
  THorizonProfile Horizon;  // the user's horizon the set was asked with; empty: the terrain's

  // Whether a set of `other` answers this question: monthly averages do not depend on the
  // years, which are not sent for them. Positions compare exactly, as sent.
  bool SameQuestion(const TDataSetIdentity& other) const;
  TDataSetIdentity& Identity() { return *this; }
  const TDataSetIdentity& Identity() const { return *this; }
};

struct TPVGISMetData : TDataSetIdentity {
  std::vector<TPVGISMetDay> Days;

  int DayCount() const { return static_cast<int>(Days.size()); }
  const TPVGISMetDay& DayAt(int k) const { return Days.at(static_cast<size_t>(k)); }
  TPVGISMetDay& DayAt(int k) { return Days.at(static_cast<size_t>(k)); }
  // The first day with that year, month and day number; nullptr when there is none.
  const TPVGISMetDay* FindDay(int year, int month, int day) const;
  TPVGISMetDay* FindDay(int year, int month, int day);
};

struct TPVGISPlaneHour {
  float Time = 0;
  float SunHeight = 0;
  float IDIR = 0;
  float IDIFF = 0;
  float IReflected = 0;
  float AirTemp = 0;

  void Clear() { *this = TPVGISPlaneHour{}; }
};

struct TPVGISPlaneDay {
  std::string Date;
  std::array<TPVGISPlaneHour, 24> HourRecords{};
  float IrradiationProDay = 0;
  float AverageAirTemp = 0;

  void Reset();
  void ComputeDaySums();
};

// Parts of a YYYYMMDD date; a text whose characters there are not digits is an error.
// A typical year: the days of one calendar, January to December, whose months come from more
// than one year (each that month of the year the service chose); named by its period.
bool IsTypicalYear(const TPVGISMetData& data);

int DateYear(const std::string& date);
int DateMonth(const std::string& date);
int DateDay(const std::string& date);

}  // namespace orvex
