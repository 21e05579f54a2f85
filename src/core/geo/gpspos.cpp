/*
 * Converts one coordinate between a signed decimal number and a hemisphere flag with degrees,
 * minutes and seconds, and formats both forms.
 */
#include "geo/gpspos.h"

#include <fmt/format.h>
#include <cmath>

#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

float TGPSPosComponent::ToDecimal() const {
  const double v = Degree + Minute / 60.0 + static_cast<double>(Second) / 3600.0;
  const float rounded = static_cast<float>(v);
  return Type != 0 ? -rounded : rounded;
}

void TGPSPosComponent::FromDecimal(float value) {
  double x = value;
  if (x < 0) {
    Type = 1;
    x = -x;
  } else {
    Type = 0;
  }
  if (!std::isfinite(x)) x = 0;  // a NaN or infinity has no degrees to show
  // No carry: a second that rounds to just below 60 stays there.
  const double degree = std::floor(x);
  // fmod bounds the value first, since converting a double beyond the int32_t range is undefined.
  Degree = static_cast<int16_t>(static_cast<int32_t>(std::fmod(degree, 65536.0)));
  const float m = static_cast<float>((x - degree) * 60.0);
  const double minute = std::floor(static_cast<double>(m));
  Minute = static_cast<int16_t>(minute);
  // 19.9375 gives degree 19, m 56.25, minute 56 and second 15.
  Second = static_cast<float>((static_cast<double>(m) - minute) * 60.0);
}

void TGPSPosComponent::FromText(const std::string& text) { FromDecimal(ParseNumber(text)); }

std::string TGPSPosComponent::DecimalText() const { return FormatPointF(ToDecimal()); }

std::string TGPSPosComponent::DmsText(int kind) const {
  static constexpr char Letters[] = {'N', 'S', 'E', 'W'};
  // Type picks within a pair and kind picks the pair: south is 1, west is 1 + 2 = 3.
  const int letter = (Type != 0 ? 1 : 0) + 2 * (kind != 0 ? 1 : 0);
  return fmt::format("{}°{}'{:.1f}\"{}", Degree, Minute, static_cast<double>(Second),
                     Letters[letter]);
}

}  // namespace orvex
