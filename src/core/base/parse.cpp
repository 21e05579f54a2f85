#include "base/parse.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/messages.h"
#include "base/utf8.h"

namespace orvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `s` that has the shape sign? digits* (. digits*)? (e sign?
// digits+)? with at least one digit in the mantissa; 0 when there is none.
size_t NumberPrefixLength(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

// Messages are UTF-8 text: bytes of a broken download or file that are not (control bytes,
// invalid sequences) are shown as "?" instead of reaching the screen raw.
std::string Printable(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t length = DecodeUtf8(text, i).Length;
    const bool valid = length > 0 && (b >= 0x20 || b == '\t') && b != 0x7F;
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

TOrvexError NotAnInteger(std::string_view text) {
  return TOrvexError(Msg(TMsg::NotAnInteger, Printable(text)));
}

}  // namespace

// The common shape of downloaded numbers, [+-]digits[.digits] with at most 15 digits and no
// exponent, read exactly (DecimalFloat). nullopt for any other shape, which then takes the
// general way.
std::optional<float> FastDecimal(std::string_view s) {
  const char* p = s.data();
  const char* const end = p + s.size();
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  float value = 0;
  const char* const stop = ReadDecimal(p, end, value);
  if (!stop) return std::nullopt;
  // An exponent, or a comma that would have been a decimal point, needs the general way.
  if (stop < end && (*stop == 'e' || *stop == 'E' || *stop == ',')) return std::nullopt;
  return negative ? -value : value;
}

// The digits and the power of ten are both exact doubles, so their quotient rounded once is the
// general reader's double. A product with the rounded 1/10^n is within two units of that
// double's last place, so it gives the same float unless it lies next to a point halfway between
// two floats; only there the (much slower) division decides.
float DecimalFloat(uint64_t mantissa, int decimals) {
  static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  static constexpr double Inverses[] = {1e0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
  const double m = static_cast<double>(mantissa);
  double q = m * Inverses[decimals];
  // The 29 bits a float drops; 0x10000000 is exactly halfway.
  const auto dropped = static_cast<uint32_t>(std::bit_cast<uint64_t>(q) & 0x1FFFFFFF);
  if (dropped - (0x10000000u - 8u) <= 16u) q = m / Powers[decimals];
  return static_cast<float>(q);
}

const char* ReadDecimal(const char* p, const char* end, float& value) {
  uint64_t mantissa = 0;
  int digits = 0, decimals = 0;
  for (; p < end && IsDigit(*p); ++p, ++digits)
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  if (p < end && *p == '.')
    for (++p; p < end && IsDigit(*p); ++p, ++digits, ++decimals)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  if (digits == 0 || digits > 15) return nullptr;
  value = DecimalFloat(mantissa, decimals);
  return p;
}

std::optional<float> TryParseNumber(std::string_view text) {
  if (text.empty()) return 0.0f;
  const char first = text.front();
  if (!IsDigit(first) && first != '.' && first != ',' && first != '+' && first != '-')
    return std::nullopt;
  if (const std::optional<float> fast = FastDecimal(text)) return *fast;
  // Commas are decimal points; copy only when there is one to replace.
  std::string withPoints;
  std::string_view s = text;
  if (text.find(',') != std::string_view::npos) {
    withPoints.assign(text);
    for (char& c : withPoints)
      if (c == ',') c = '.';
    s = withPoints;
  }
  const size_t len = NumberPrefixLength(s);
  if (len == 0) return 0.0f;
  const size_t start = (s[0] == '+') ? 1 : 0;  // from_chars takes no plus sign
  double value = 0.0;
  const auto [end, ec] = std::from_chars(s.data() + start, s.data() + len, value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow has no float32 value and is refused like a bad text.
    const std::string_view number = s.substr(start, len - start);
    const size_t e = number.find_first_of("eE");
    const bool negativeExponent = e != std::string_view::npos && number.substr(e + 1, 1) == "-";
    const std::string_view integerPart = number.substr(0, number.find_first_of(".eE"));
    const bool smallMantissa = integerPart.find_first_not_of("+-0") == std::string_view::npos;
    if (negativeExponent || (smallMantissa && e == std::string_view::npos)) return 0.0f;
    return std::nullopt;
  }
  if (ec != std::errc() || std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(value);
}

float ParseNumber(std::string_view text) {
  if (const std::optional<float> value = TryParseNumber(text)) return *value;
  std::string s = Printable(text);
  for (char& c : s)
    if (c == ',') c = '.';
  throw TOrvexError(Msg(TMsg::InvalidValue, s));
}

std::optional<long long> TryParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    if (value > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

long long ParseInteger(std::string_view text) {
  if (const std::optional<long long> value = TryParseInteger(text)) return *value;
  throw NotAnInteger(text);
}

int16_t ParseInt16(std::string_view text) {
  const long long value = ParseInteger(text);
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    throw TOrvexError(Msg(TMsg::IntegerOutOfRange, text));
  return static_cast<int16_t>(value);
}

std::string_view TrimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::string_view CutFieldView(std::string_view& text, std::string_view separator, bool trim) {
  // A one-character separator (the comma of every downloaded line) takes the quick search.
  const size_t pos = separator.empty()       ? std::string_view::npos
                     : separator.size() == 1 ? text.find(separator.front())
                                             : text.find(separator);
  if (pos == std::string_view::npos) {
    const std::string_view field = text;
    text = {};
    return field;
  }
  std::string_view field = text.substr(0, pos);
  std::string_view rest = text.substr(pos + separator.size());
  if (trim) {
    field = TrimBlanks(field);
    rest = TrimBlanks(rest);
  }
  text = rest;
  return field;
}

std::string CutField(std::string& text, std::string_view separator, bool trim) {
  std::string_view view(text);
  const std::string field(CutFieldView(view, separator, trim));
  text = std::string(view);
  return field;
}

}  // namespace orvex
