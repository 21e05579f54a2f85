#pragma once
// The horizon of the stand-in: printhorizon's terrain profile (synthetic) and the user horizon
// a request may carry, which takes the beam away while the sun is below it.
#include <string>
#include <string_view>
#include <vector>

#include "sky.h"

namespace standin {

// "userhorizon": heights in degrees at equally spaced bearings from north, clockwise. Throws
// std::invalid_argument for a value that is no number or outside 0..90, or fewer than 2 values.
std::vector<double> ParseUserHorizon(std::string_view text);

// The sun stands below the horizon (linear between its points); an empty horizon hides nothing,
// and a sun below the level is hidden anyway.
bool HiddenByHorizon(const std::vector<double>& horizon, const TSun& sun);

// The printhorizon JSON reply for the point: inputs.location and outputs.horizon_profile, 49
// points {A, H_hor}, A from -180 to 180 (0 south, west positive) every 7.5 degrees, the last
// repeating the first. The heights are synthetic (see README.md).
std::string PrintHorizonJson(double latitude, double longitude);

// The synthetic terrain height at a bearing from north, clockwise.
double TerrainHeightAt(double latitude, double longitude, double bearing);

}  // namespace standin
