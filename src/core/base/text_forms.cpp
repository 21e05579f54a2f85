#include "base/text_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace orvex {

namespace {

// A decimal number as a digit string d1 d2 d3 ... with the decimal exponent of d1, so that
// |value| = 0.d1d2d3... x 10^(Exponent + 1). Rounding works on these digits, half away from
// zero, the way the display formats round.
struct TDigits {
  std::string Digits;  // "0" for zero
  int Exponent = 0;
  bool Negative = false;
};

TDigits ExactDigits(double value) {
  TDigits d;
  d.Negative = std::signbit(value) && value != 0.0;
  if (value == 0.0) {
    d.Digits = "0";
    return d;
  }
  // 17 significant digits identify a double exactly; enough for any rounding below.
  const std::string e = fmt::format("{:.16e}", std::fabs(value));
  const size_t ePos = e.find('e');
  for (size_t i = 0; i < ePos; ++i)
    if (e[i] != '.') d.Digits += e[i];
  d.Exponent = std::atoi(e.c_str() + ePos + 1);
  return d;
}

// Keeps `keep` leading digits (keep may be 0 or negative: the number may round to one unit
// of the first kept place or to zero), rounding half away from zero.
void RoundDigits(TDigits& d, int keep) {
  if (d.Digits == "0" || keep >= static_cast<int>(d.Digits.size())) return;
  if (keep < 0) {
    d.Digits = "0";
    d.Exponent = 0;
    return;
  }
  const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
  d.Digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9') d.Digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.Digits[static_cast<size_t>(i)];
    } else {
      d.Digits.insert(d.Digits.begin(), '1');
      ++d.Exponent;
    }
  }
  if (d.Digits.empty()) {
    d.Digits = "0";
    d.Exponent = 0;
  }
}

void StripTrailingZeros(TDigits& d) {
  while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits == "0") d.Exponent = 0;
}

bool IsZero(const TDigits& d) { return d.Digits.find_first_not_of('0') == std::string::npos; }

// Digits written in positional notation with exactly `decimals` decimals (the digits must
// already be rounded to that place).
std::string Positional(const TDigits& d, int decimals, char separator) {
  std::string intPart, fraction;
  if (IsZero(d)) {
    intPart = "0";
  } else if (d.Exponent >= 0) {
    const size_t intLen = static_cast<size_t>(d.Exponent) + 1;
    std::string digits = d.Digits;
    if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');
    intPart = digits.substr(0, intLen);
    fraction = digits.substr(intLen);
  } else {
    intPart = "0";
    fraction = std::string(static_cast<size_t>(-d.Exponent - 1), '0') + d.Digits;
  }
  if (decimals >= 0) fraction.resize(static_cast<size_t>(decimals), '0');
  std::string out = (d.Negative && !IsZero(d)) ? "-" : "";
  out += intPart;
  if (!fraction.empty()) out += separator + fraction;
  return out;
}

}  // namespace

std::string FormatGeneral(double value, int precision, char separator) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
  TDigits d = ExactDigits(value);
  RoundDigits(d, precision);
  StripTrailingZeros(d);
  const bool fixed = IsZero(d) || (d.Exponent < precision && d.Exponent >= -5);
  if (fixed) return Positional(d, -1, separator);
  std::string out = d.Negative ? "-" : "";
  out += d.Digits[0];
  if (d.Digits.size() > 1) out += separator + d.Digits.substr(1);
  out += 'E';
  if (d.Exponent < 0) out += '-';
  out += std::to_string(std::abs(d.Exponent));
  return out;
}

std::string FormatFixed(double value, int decimals, char separator, int precision) {
  if (!std::isfinite(value)) return FormatGeneral(value, precision, separator);
  TDigits d = ExactDigits(value);
  // One rounding, at whichever comes first: the significant digits or the decimals.
  RoundDigits(d, std::min(precision, d.Exponent + 1 + decimals));
  if (!IsZero(d) && d.Exponent >= precision) return FormatGeneral(value, precision, separator);
  return Positional(d, decimals, separator);
}

std::string FormatPointF(double value) { return fmt::format("{:.6f}", value); }

}  // namespace orvex
