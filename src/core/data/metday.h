#pragma once
#include <array>
#include <cstdint>

namespace orvex {

// One approximated hour: sun position, temperature, the direct-beam intensity and the four
// diffuse parameters, with the errors of both fits (W/m2).
struct TMetHour {
  float Time = 0;
  float SunHeight = 0;
  float Azimut = 0;
  float AirTemp = 0;
  float DIR = 0;      // beam normal to the sun
  float DIFF_f = 0;   // diffuse + reflected on a vertical plane facing away from the sun
  float DIFF_i = 0;   // coefficient of the incidence factor
  float DIFF_v = 0;   // horizontal diffuse part that does not follow the sun
  float DIFF_f2 = 0;  // constant added for vertical planes facing the sun
  float ErrMaxDIR = 0;
  float ErrMaxDIFF = 0;
  float ErrRmsDIR = 0;
  float ErrRmsDIFF = 0;
};

struct TMetDay {
  int16_t YearNumber = 0;
  int16_t MonthNumber = 0;
  int16_t DayNumber = 0;
  std::array<TMetHour, 24> HourRecords{};
};

}  // namespace orvex
