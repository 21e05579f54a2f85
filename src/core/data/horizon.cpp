/*
 * Turns typed horizon heights and obstructions into checked values, merges them into one profile
 * and writes that as a request parameter. Both parsers throw at the first bad entry, so what they
 * return holds only heights in 0..90. Merging samples the terrain by linear interpolation at a
 * fixed bearing step and raises each sample to the highest obstruction covering it. Rounding
 * happens last, in the text, so the profile itself keeps its full values.
 */
#include "data/horizon.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// A whole entry as one number with a point; "12x", "1,5" or "" are no numbers here, since the
// comma separates the entries.
bool ReadWholeNumber(std::string_view text, float& value) {
  text = TrimBlanks(text);
  // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text, and isfinite refuses "inf" and "nan", which from_chars
  // reads as numbers.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool HeightInRange(float height) { return height >= 0 && height <= MaxHorizonHeight; }

bool BearingInRange(float bearing) { return bearing >= 0 && bearing <= 360; }

// Pieces of `text` between any of `separators`, untrimmed.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t at = text.find_first_of(separators);
    // Without a further separator `at` is npos and substr takes the rest, so the last piece is
    // kept too; an empty text gives one empty piece.
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

// The bearing in 0..360 (360 itself becomes 0).
double NormalBearing(double bearing) {
  bearing = std::fmod(bearing, 360.0);
  // fmod keeps the sign of the bearing: -30 stays -30 and becomes 330 here.
  return bearing < 0 ? bearing + 360.0 : bearing;
}

bool Covers(const TObstruction& obstruction, double bearing) {
  // Compared with a little room so that 150 covers the grid's 150 however it was computed.
  constexpr double room = 1e-6;
  const double from = obstruction.From, to = obstruction.To;
  if (from <= to) return bearing >= from - room && bearing <= to + room;
  // One side is enough: 300 to 30 covers 310 by the first test and 10 by the second, while 100
  // fails both.
  return bearing >= from - room || bearing <= to + room;  // across north
}

}  // namespace

THorizonProfile ParseHorizonHeights(std::string_view text) {
  THorizonProfile profile;
  // Split would give one empty entry for a blank text, so it is caught here and reported as zero
  // heights instead of as a bad first entry.
  if (TrimBlanks(text).empty()) throw TOrvexError(Msg(TMsg::HorizonTooFew, MinHorizonHeights, 0));
  const std::vector<std::string_view> entries = Split(text, ",");
  for (size_t i = 0; i < entries.size(); ++i) {
    float height = 0;
    const std::string entry(TrimBlanks(entries[i]));
    if (!ReadWholeNumber(entry, height))
      throw TOrvexError(Msg(TMsg::HorizonNotANumber, i + 1, entry));
    if (!HeightInRange(height)) throw TOrvexError(Msg(TMsg::HorizonHeightOutOfRange, i + 1, entry));
    profile.Heights.push_back(height);
  }
  if (profile.Heights.size() < MinHorizonHeights)
    throw TOrvexError(Msg(TMsg::HorizonTooFew, MinHorizonHeights, profile.Heights.size()));
  return profile;
}

std::vector<TObstruction> ParseObstructions(std::string_view text) {
  std::vector<TObstruction> obstructions;
  size_t number = 0;
  for (const std::string_view piece : Split(text, "\n;")) {
    const std::string_view entry = TrimBlanks(piece);
    if (entry.empty() || entry.front() == '#') continue;
    // Counts only the entries that are read, so blank and '#' pieces do not shift the number in a
    // message.
    ++number;
    std::vector<float> values;
    bool numbers = true;
    for (const std::string_view field : Split(entry, ", \t")) {
      // "10, 20, 5" has a comma and a blank in a row; the empty field between them must not count
      // as a value.
      if (TrimBlanks(field).empty()) continue;
      float value = 0;
      // A field that is no number still adds its 0 to the values, so `numbers` has to be tested as
      // well as the count.
      numbers = numbers && ReadWholeNumber(field, value);
      values.push_back(value);
    }
    if (!numbers || values.size() != 3)
      throw TOrvexError(Msg(TMsg::ObstructionNotThreeNumbers, number, entry));
    const TObstruction obstruction{values[0], values[1], values[2]};
    if (!BearingInRange(obstruction.From) || !BearingInRange(obstruction.To))
      throw TOrvexError(Msg(TMsg::ObstructionBearingOutOfRange, number, entry));
    if (!HeightInRange(obstruction.Height))
      throw TOrvexError(Msg(TMsg::ObstructionHeightOutOfRange, number, entry));
    obstructions.push_back(obstruction);
  }
  return obstructions;
}

float HorizonHeightAt(const THorizonProfile& profile, double bearing) {
  if (profile.Heights.empty()) return 0;
  const size_t n = profile.Heights.size();
  const double step = 360.0 / static_cast<double>(n);
  const double position = NormalBearing(bearing) / step;
  // The modulo is needed because a tiny negative bearing plus 360 can round to 360 itself: with 8
  // heights that is position 8, which becomes index 0. At 350 degrees the position is 7.78, so
  // heights 7 and 0 are mixed with shares 0.22 and 0.78.
  const auto below = static_cast<size_t>(std::floor(position)) % n;
  const size_t above = (below + 1) % n;
  const double share = position - std::floor(position);
  return static_cast<float>(profile.Heights[below] * (1 - share) + profile.Heights[above] * share);
}

THorizonProfile CombineHorizon(const THorizonProfile& terrain,
                               const std::vector<TObstruction>& obstructions) {
  THorizonProfile combined;
  // 360 / 2.5 gives 144 samples, from 0 to 357.5; north is not repeated at the end.
  const auto count = static_cast<int>(std::lround(360.0 / CombinedHorizonStep));
  for (int i = 0; i < count; ++i) {
    const double bearing = i * CombinedHorizonStep;
    // A terrain below the level (a point on a summit) is sent as level: the service takes no
    // negative height.
    float height = std::max(HorizonHeightAt(terrain, bearing), 0.0f);
    for (const TObstruction& obstruction : obstructions)
      // North is both 0 and 360: "300, 360" reaches it as "0, 30" does.
      if (Covers(obstruction, bearing) || (i == 0 && Covers(obstruction, 360)))
        height = std::max(height, obstruction.Height);
    combined.Heights.push_back(height);
  }
  return combined;
}

std::string HorizonHeightsText(const THorizonProfile& profile) {
  std::string text;
  for (const float height : profile.Heights) {
    if (!text.empty()) text += ',';
    // One decimal at most, and no "-0" for a height that rounds to nothing.
    const double rounded = std::round(static_cast<double>(height) * 10.0) / 10.0;
    // 12.34 is rounded to 12.3, and 15 significant digits print it as "12.3" without the binary
    // remainder.
    text += FormatGeneral(rounded == 0 ? 0.0 : rounded, 15, '.');
  }
  return text;
}

std::string UserHorizonParameter(const THorizonProfile& profile) {
  return profile.IsSet() ? "&userhorizon=" + HorizonHeightsText(profile) : std::string();
}

}  // namespace orvex
