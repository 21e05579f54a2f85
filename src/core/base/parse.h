#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// Days of the twelve months; February always has 28 here, whatever the year.
inline constexpr std::array<int, 12> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Reads a number typed by the user or found in a response or file. Comma and point are both
// decimal separators. Throws TOrvexError("Hibás érték " + text) when the text starts with a
// character that cannot begin a number; an empty or unreadable text gives 0.
float ParseNumber(std::string_view text);

// ParseNumber without the exception: nullopt where ParseNumber would fail. The response
// readers use it on every field of large downloads.
std::optional<float> TryParseNumber(std::string_view text);

// The decimal `mantissa` / 10^decimals (at most 15 digits, 0..15 decimals) as the float the
// general reader gives: the correctly rounded double, then float.
float DecimalFloat(uint64_t mantissa, int decimals);

// The digits[.digits] at `p` (no sign, at most 15 digits, at least one) into `value`: where they
// end, or nullptr for another shape. What follows is the caller's to judge.
const char* ReadDecimal(const char* p, const char* end, float& value);

// Reads a whole number the way the platform's integer conversion does: optional blanks, an
// optional sign and decimal digits, nothing else. Throws TOrvexError with a Hungarian message.
long long ParseInteger(std::string_view text);
std::optional<long long> TryParseInteger(std::string_view text);

// As ParseInteger, but refuses values outside the 16-bit signed range.
int16_t ParseInt16(std::string_view text);

// Cuts the first field off `text` at `separator`. Without the separator the whole text is the
// field (untrimmed) and `text` becomes empty; otherwise both parts are trimmed when asked.
std::string CutField(std::string& text, std::string_view separator, bool trim);

// The same cut on a view, without copying: the line readers use it on large responses.
std::string_view CutFieldView(std::string_view& text, std::string_view separator, bool trim);

// Removes leading and trailing blanks and control characters (bytes up to 0x20).
std::string_view TrimBlanks(std::string_view text);

}  // namespace orvex
