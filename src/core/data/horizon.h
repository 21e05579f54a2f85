#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

// The horizon a data set was computed for: heights in degrees at equally spaced compass
// bearings, the first at north, going clockwise. Empty: the service's own terrain horizon.
struct THorizonProfile {
  std::vector<float> Heights;

  bool IsSet() const { return !Heights.empty(); }
  friend bool operator==(const THorizonProfile&, const THorizonProfile&) = default;
};

// The fewest heights a profile may have, and the range of one.
inline constexpr size_t MinHorizonHeights = 4;
inline constexpr float MaxHorizonHeight = 90;

// One obstruction seen from the point: bearings in degrees (0 north, clockwise, both included;
// `From` > `To` runs across north) and its height angle.
struct TObstruction {
  float From = 0;
  float To = 0;
  float Height = 0;
};

// "0,10,20,30,40,15,25,5": comma-separated heights. Throws TOrvexError naming the first entry
// that is no number or lies outside 0..90, or when there are fewer than MinHorizonHeights.
THorizonProfile ParseHorizonHeights(std::string_view text);

// Obstructions, one per line or separated by ';': from, to and height, separated by commas or
// blanks. Blank entries and lines starting with '#' are skipped. Throws TOrvexError naming the
// entry that is not three numbers, has a bearing outside 0..360 or a height outside 0..90.
std::vector<TObstruction> ParseObstructions(std::string_view text);

// The height of the profile at a compass bearing, linear between its points (across north
// too); 0 for an empty profile.
float HorizonHeightAt(const THorizonProfile& profile, double bearing);

// The bearing spacing of a combined profile: a third of the terrain profile's 7.5 degrees, so
// the terrain's own points stay exact and a narrow obstruction is not lost between them.
inline constexpr double CombinedHorizonStep = 2.5;

// At every CombinedHorizonStep the higher of the terrain and the obstructions there. PVGIS's
// user horizon replaces its terrain one, so obstructions sent alone would lose the hills.
THorizonProfile CombineHorizon(const THorizonProfile& terrain,
                               const std::vector<TObstruction>& obstructions);

// The heights as the service takes them: at most one decimal, a point, commas between.
std::string HorizonHeightsText(const THorizonProfile& profile);

// "&userhorizon=h1,h2,..." for a set profile; nothing without one.
std::string UserHorizonParameter(const THorizonProfile& profile);

}  // namespace orvex
