#pragma once
#include <string>

#include "base/locale_info.h"

namespace orvex {

// The number text forms used across the program. Each takes the decimal separator explicitly;
// none of them looks at the C locale.

// Fixed notation with exactly `decimals` decimals. The value is rounded once, half away from
// zero, at the decimals or at `precision` significant digits, whichever comes first (the
// missing decimals are then zeros); an integer part of more than `precision` digits gives the
// general form with `precision` significant digits instead.
std::string FormatFixed(double value, int decimals, char separator, int precision = 15);

// General form with `precision` significant digits: trailing zeros and a bare separator dropped,
// fixed notation while the integer part has at most `precision` digits and |value| >= 0.00001
// (or the value is 0), otherwise mantissa, "E", "-" only for negative exponents, exponent digits.
std::string FormatGeneral(double value, int precision, char separator);

// FormatGeneral appended to `out`, without a string of its own.
void AppendGeneral(std::string& out, double value, int precision, char separator);

// printf "%f": six decimals with a point, whatever the locale.
std::string FormatPointF(double value);

}  // namespace orvex
