#pragma once
#include <string>
#include <vector>

#include "data/plane.h"
#include "solar/generation.h"

namespace orvex {

// One row of the source table as text: orientation, tilt and value.
struct TPlaneRowText {
  std::string Orientation;
  std::string Tilt;
  std::string Value;
  int Row = 0;  // in the table, the header being row 0
};

struct TSourcePlanes {
  std::vector<TPlane> Planes;
  std::vector<std::string> Duplicates;  // "Ez a sík már megadva! ..." for each repeated plane
};

// The model needs at least this many planes.
inline constexpr size_t MinimumPlaneCount = 9;

// The planes of the rows in their order. A row with no orientation or a text that is no number
// is dropped silently; a plane given again is dropped with its message.
TSourcePlanes ReadSourcePlanes(const std::vector<TPlaneRowText>& rows, float valueFactor,
                               const TSunPositions& sun, char separator);

// Throws TOrvexError "Kevés a megadott síkok száma! ..." below MinimumPlaneCount, saying how many
// planes the day of `positions` sun positions needs for an exact fit.
void RequirePlaneCount(const std::vector<TPlane>& planes, int positions);

// SolvePlaneModel, or TOrvexError telling the user to give more or more varied planes.
TPlaneModel SolveSourcePlanes(const std::vector<TPlane>& planes, int positions);

}  // namespace orvex
