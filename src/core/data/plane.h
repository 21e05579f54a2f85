#pragma once
#include <array>
#include <cstdint>

namespace orvex {

// One plane of the user's source table with its geometric factors.
struct TPlane {
  float Orientation = 0;  // compass bearing of the outward normal, degrees
  float Tilt = 0;         // degrees from the horizontal
  float Value = 0;        // the given value times ValueFactor
  float Computed = 0;     // the modelled value, same unit
  int Row = 0;            // source-table row it came from (any number of rows)
  std::array<float, 24> DirectFactor{};
  float DiffuseFactor = 0;
  float TiltFactor = 0;
};

}  // namespace orvex
