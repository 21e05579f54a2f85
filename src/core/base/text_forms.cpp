#include "base/text_forms.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvex {

namespace {

// A decimal number as digits d1 d2 d3 ... with the decimal exponent of d1, so that
// |value| = d1.d2d3... x 10^Exponent. Rounding works on these digits, half away from zero, the
// way the display forms round. Fixed storage: the project file writes millions of numbers.
struct TDigits {
  char Digits[24];
  int Count = 0;  // 1 for zero ("0")
  int Exponent = 0;
  bool Negative = false;
  double Magnitude = 0;  // |value|, for the rare case where 17 digits do not decide a rounding

  bool IsZero() const {
    for (int i = 0; i < Count; ++i)
      if (Digits[i] != '0') return false;
    return true;
  }
  void SetZero() {
    Digits[0] = '0';
    Count = 1;
    Exponent = 0;
  }
};

TDigits ExactDigits(double value) {
  TDigits d;
  d.Negative = std::signbit(value) && value != 0.0;
  d.Magnitude = std::fabs(value);
  if (value == 0.0) {
    d.SetZero();
    return d;
  }
  // 17 significant digits identify a double exactly; enough for any rounding below.
  char buffer[40];
  const auto end = fmt::format_to_n(buffer, sizeof buffer - 1, "{:.16e}", std::fabs(value)).out;
  *end = '\0';
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') d.Digits[d.Count++] = *p;
  d.Exponent = std::atoi(p + 1);
  return d;
}

// Whether the digits from `keep` on read 5000...: a tie in the 17-digit image, which may stand
// for a double just below the tie (1.45 is really 1.4499999999999999556).
bool LooksLikeTie(const TDigits& d, int keep) {
  if (d.Digits[keep] != '5') return false;
  for (int i = keep + 1; i < d.Count; ++i)
    if (d.Digits[i] != '0') return false;
  return true;
}

// Decides a seeming tie on the exact binary value: its full decimal expansion (at most 767
// significant digits) replaces the kept digits, and only a true tie or more rounds up.
bool RoundsUpExactly(TDigits& d, int keep) {
  char buffer[800];
  const auto end = fmt::format_to_n(buffer, sizeof buffer - 1, "{:.770e}", d.Magnitude).out;
  *end = '\0';
  const char* e = std::strchr(buffer, 'e');
  if (!e || std::atoi(e + 1) != d.Exponent) return true;  // cannot happen; keep the image's tie
  std::string exact;
  for (const char* p = buffer; p < e; ++p)
    if (*p != '.') exact += *p;
  std::copy(exact.begin(), exact.begin() + keep, d.Digits);
  return exact[static_cast<size_t>(keep)] >= '5';
}

// Keeps `keep` leading digits (keep may be 0 or negative: the number may round to one unit
// of the first kept place or to zero), rounding half away from zero on the exact value.
void RoundDigits(TDigits& d, int keep) {
  if (d.IsZero() || keep >= d.Count) return;
  if (keep < 0) {
    d.SetZero();
    return;
  }
  const bool up = LooksLikeTie(d, keep) ? RoundsUpExactly(d, keep) : d.Digits[keep] >= '5';
  d.Count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') d.Digits[i--] = '0';
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      std::copy_backward(d.Digits, d.Digits + d.Count, d.Digits + d.Count + 1);
      d.Digits[0] = '1';
      ++d.Count;
      ++d.Exponent;
    }
  }
  if (d.Count == 0) d.SetZero();
}

void StripTrailingZeros(TDigits& d) {
  while (d.Count > 1 && d.Digits[d.Count - 1] == '0') --d.Count;
  if (d.IsZero()) d.SetZero();
}

// Digits written in positional notation with exactly `decimals` decimals (-1: as many as the
// digits give). The digits must already be rounded to that place.
void AppendPositional(std::string& out, const TDigits& d, int decimals, char separator) {
  const bool zero = d.IsZero();
  if (d.Negative && !zero) out += '-';
  int fractionDigits = 0;
  if (zero) {
    out += '0';
  } else if (d.Exponent >= 0) {
    for (int i = 0; i <= d.Exponent; ++i) out += i < d.Count ? d.Digits[i] : '0';
    fractionDigits = std::max(0, d.Count - d.Exponent - 1);
  } else {
    out += '0';
    fractionDigits = -d.Exponent - 1 + d.Count;
  }
  const int written = decimals < 0 ? fractionDigits : decimals;
  if (written == 0) return;
  out += separator;
  for (int k = 0; k < written; ++k) {
    // Fraction digit k stands for 10^-(k+1): digit index Exponent + k + 1.
    const int index = d.Exponent + k + 1;
    out += (!zero && index >= 0 && index < d.Count) ? d.Digits[index] : '0';
  }
}

void AppendNonFinite(std::string& out, double value) {
  out += std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
}

}  // namespace

void AppendGeneral(std::string& out, double value, int precision, char separator) {
  if (!std::isfinite(value)) return AppendNonFinite(out, value);
  TDigits d = ExactDigits(value);
  RoundDigits(d, precision);
  StripTrailingZeros(d);
  const bool fixed = d.IsZero() || (d.Exponent < precision && d.Exponent >= -5);
  if (fixed) return AppendPositional(out, d, -1, separator);
  if (d.Negative) out += '-';
  out += d.Digits[0];
  if (d.Count > 1) {
    out += separator;
    out.append(d.Digits + 1, static_cast<size_t>(d.Count - 1));
  }
  out += 'E';
  if (d.Exponent < 0) out += '-';
  out += std::to_string(std::abs(d.Exponent));
}

std::string FormatGeneral(double value, int precision, char separator) {
  std::string out;
  AppendGeneral(out, value, precision, separator);
  return out;
}

std::string FormatFixed(double value, int decimals, char separator, int precision) {
  if (!std::isfinite(value)) return FormatGeneral(value, precision, separator);
  TDigits d = ExactDigits(value);
  // One rounding, at whichever comes first: the significant digits or the decimals.
  RoundDigits(d, std::min(precision, d.Exponent + 1 + decimals));
  if (!d.IsZero() && d.Exponent >= precision) return FormatGeneral(value, precision, separator);
  std::string out;
  AppendPositional(out, d, decimals, separator);
  return out;
}

std::string FormatPointF(double value) { return fmt::format("{:.6f}", value); }

}  // namespace orvex
