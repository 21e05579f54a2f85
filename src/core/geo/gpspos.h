#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace orvex {

// One angular coordinate in degrees, minutes and seconds with a hemisphere.
struct TGPSPosComponent {
  int16_t Type = 0;  // 0 north / east, anything else south / west
  int16_t Degree = 0;
  int16_t Minute = 0;
  float Second = 0;

  float ToDecimal() const;
  void FromDecimal(float value);
  // FromDecimal of ParseNumber(text); a rejected text leaves the component unchanged.
  void FromText(const std::string& text);
  // "%f": six decimals with a point, "-" for south or west.
  std::string DecimalText() const;
  // "%i°%i'%.1f\"%c"; kind 0 latitude (N/S), 1 longitude (E/W).
  std::string DmsText(int kind) const;
};

struct TGPSPos {
  std::array<TGPSPosComponent, 2> Components{};

  TGPSPosComponent& Latitude() { return Components[0]; }
  const TGPSPosComponent& Latitude() const { return Components[0]; }
  TGPSPosComponent& Longitude() { return Components[1]; }
  const TGPSPosComponent& Longitude() const { return Components[1]; }
};

}  // namespace orvex
