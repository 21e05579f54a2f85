/*
 * Turns a list of horizon heights into a test of whether the sun is hidden, and separately makes
 * up a terrain profile and prints it as JSON. The parsed list carries no bearings: a height's
 * index and the list's length give its direction. The terrain is computed from the coordinates
 * alone, so the same point gets the same profile each time.
 */
#include "horizon.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace standin {
namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

std::vector<double> ParseUserHorizon(std::string_view text) {
  std::vector<double> heights;
  for (;;) {
    const size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses trailing characters, as in "12x". An empty field fails too, so
    // "10,,20" and "10," both throw.
    if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > 90)
      throw std::invalid_argument("userhorizon: Incorrect value");
    heights.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (heights.size() < 2) throw std::invalid_argument("userhorizon: Incorrect value");
  return heights;
}

bool HiddenByHorizon(const std::vector<double>& horizon, const TSun& sun) {
  if (sun.Elevation <= 0) return true;
  // Must come before the division by the list's size below.
  if (horizon.empty()) return false;
  // The sun's azimuth counts from south, west positive; the horizon from north, clockwise.
  const double bearing = std::fmod(sun.Azimuth + 180.0 + 360.0, 360.0);
  const double step = 360.0 / static_cast<double>(horizon.size());
  const double position = bearing / step;
  // With 4 heights the step is 90: azimuth 45 gives bearing 225 and position 2.5, halfway between
  // heights 2 and 3. Past the last height, the wrap blends it with the first, at north.
  const auto below = static_cast<size_t>(position) % horizon.size();
  const size_t above = (below + 1) % horizon.size();
  const double share = position - std::floor(position);
  return sun.Elevation < horizon[below] * (1 - share) + horizon[above] * share;
}

double TerrainHeightAt(double latitude, double longitude, double bearing) {
  // A ridge whose direction and height follow the place, over a gently rolling skyline: made
  // up, but shaped like a horizon, never below the level and never above 15 degrees.
  const double ridge = std::fmod(std::abs(latitude * 37.0 + longitude * 53.0), 360.0);
  const double ridgeHeight = 4.0 + std::fmod(std::abs(latitude * 7.0 + longitude * 3.0), 6.0);
  const double rolling = 1.5 + 1.0 * std::sin(Radians(3.0 * bearing + ridge));
  const double hill = ridgeHeight * std::max(0.0, std::cos(Radians(bearing - ridge)));
  // The hill term equals ridgeHeight times the cosine cubed: full height at the ridge, falling off
  // faster to the sides. For latitude 45, longitude 9, the ridge lies at 342 with height 4, and
  // the result there is 0.549 + 4, rounded to 4.5.
  return std::round((rolling + hill * hill * hill / (ridgeHeight * ridgeHeight)) * 10.0) / 10.0;
}

std::string PrintHorizonJson(double latitude, double longitude) {
  std::string points;
  for (int i = 0; i <= 48; ++i) {
    // The last point repeats the first, as the service's reply does.
    const double azimuth = -180.0 + 7.5 * (i % 48);
    // At i = 48 the azimuth has wrapped to -180, so the height matches the first point's exactly
    // while 180 is printed.
    const double printed = i == 48 ? 180.0 : azimuth;
    points += fmt::format("{}{{\"A\": {:.1f}, \"H_hor\": {:.1f}}}", i ? ", " : "", printed,
                          TerrainHeightAt(latitude, longitude, azimuth + 180.0));
  }
  return fmt::format(
      "{{\"inputs\": {{\"location\": {{\"latitude\": {:.3f}, \"longitude\": {:.3f}, "
      "\"elevation\": {}}}, \"horizon_db\": \"DEM-calculated\"}}, "
      "\"outputs\": {{\"horizon_profile\": [{}]}}, "
      "\"meta\": {{\"outputs\": {{\"horizon_profile\": {{\"description\": \"Horizon height "
      "profile\", \"fields\": {{\"A\": {{\"description\": \"Azimuth (0 = S, 90 = W, -90 = E)\", "
      "\"units\": \"degree\"}}, \"H_hor\": {{\"description\": \"Horizon height\", \"units\": "
      "\"degree\"}}}}}}}}}}}}",
      latitude, longitude, ElevationAt(latitude, longitude), points);
}

}  // namespace standin
