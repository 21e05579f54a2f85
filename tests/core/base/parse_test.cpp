/*
 * Checks the readers of numbers and separated fields against tables of texts. ParseNumber accepts
 * a number followed by other characters, while ParseInt16 refuses any such rest; refusals are
 * checked by their Hungarian message. The last test compares ParseNumber with std::from_chars on
 * generated decimals.
 */
#include "base/parse.h"

#include <gtest/gtest.h>
#include <charconv>

#include "base/error.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

TEST(ParseNumber, ReadsLeadingNumberWithEitherSeparator) {
  // Reading stops at the first character that cannot continue the number: "1e" gives 1 and "0x10"
  // gives 0. An empty text or a lone sign counts as 0.
  const struct {
    const char* Text;
    float Expected;
  } cases[] = {
      {"12,5", 12.5f}, {"3.7abc", 3.7f}, {"", 0.0f},     {"-2.5", -2.5f}, {"+4", 4.0f},
      {".5", 0.5f},    {"1e3", 1000.0f}, {"1e", 1.0f},   {"-", 0.0f},     {"+x", 0.0f},
      {"7.", 7.0f},    {"1E-2x", 0.01f}, {"-inf", 0.0f}, {"0x10", 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ParseNumber(c.Text), c.Expected) << c.Text;
}

TEST(ParseNumber, RoundsToFloat32) {
  // EXPECT_EQ demands the exact float, where EXPECT_FLOAT_EQ would allow a few units in the last
  // place.
  EXPECT_EQ(ParseNumber("19.183332"), 19.183332f);
  EXPECT_EQ(ParseNumber("0.1"), 0.1f);
}

TEST(ParseNumber, RefusesTextsThatCannotStartANumber) {
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"abc", "Hibás érték abc"},
      {"x,5", "Hibás érték x.5"},  // the comma is already replaced in the message
      {" 5", "Hibás érték  5"},    // a leading blank is not skipped
      {"1e999", "Hibás érték 1e999"},
      {"\xFF\x01ő", "Hibás érték ??ő"},  // broken bytes never reach a message raw
  };
  for (const auto& c : cases) EXPECT_THROW_MSG(ParseNumber(c.Text), TOrvexError, c.Message);
}

TEST(ParseInt16, ReadsWholeNumbersAndRefusesTheRest) {
  EXPECT_EQ(ParseInt16("47"), 47);
  EXPECT_EQ(ParseInt16("-32768"), -32768);
  EXPECT_EQ(ParseInt16("  +12"), 12);
  for (const std::string bad : {"", "12a", "1.5", "-", "abc", "12 "})
    EXPECT_THROW_MSG(ParseInt16(bad), TOrvexError, "„" + bad + "” nem érvényes egész szám.");
  // A whole number outside 16 bits gets its own message, which names the range.
  EXPECT_THROW_MSG(ParseInt16("70000"), TOrvexError,
                   "A(z) „70000” érték kívül esik a megengedett tartományon (-32768 … 32767).");
}

TEST(CutField, CutsAtTheFirstSeparator) {
  const struct {
    const char* Text;
    const char* Separator;
    bool Trim;
    const char* Field;
    const char* Rest;
  } cases[] = {
      {"a; b; c", ";", true, "a", "b; c"},
      {" a b ", ";", true, " a b ", ""},  // no separator: whole text, untrimmed
      {"a;;b", ";", false, "a", ";b"},
      {"x\t\ty\t\tz", "\t\t", true, "x", "y\t\tz"},
      {" 1 , 2 ", ",", false, " 1 ", " 2 "},
      {";", ";", true, "", ""},
  };
  for (const auto& c : cases) {
    // CutField removes the field and its separator from the string it is given, so each case works
    // on its own copy.
    std::string text = c.Text;
    EXPECT_EQ(CutField(text, c.Separator, c.Trim), c.Field) << c.Text;
    EXPECT_EQ(text, c.Rest) << c.Text;
  }
}

}  // namespace
}  // namespace orvex

namespace orvex {
namespace {

// Plain decimals take a short way through the reader; it must agree with the general one.
TEST(ParseNumber, ShortWayAgreesWithTheGeneralReader) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  uint64_t state = 12345;
  const auto next = [&state] {
    return state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  };
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(next() % 8);
    const uint64_t digits = next() % 1000000000000ULL;
    std::string text = std::to_string(digits);
    // The point goes in only where a digit stays before it: 12345 with 2 decimals becomes
    // "123.45", but 12 with 2 stays whole.
    if (decimals > 0 && static_cast<int>(text.size()) > decimals) {
      const size_t point = text.size() - static_cast<size_t>(decimals);
      text = text.substr(0, point) + "." + text.substr(point);
    }
    if (next() % 2) text = "-" + text;
    double expected = 0;
    // Reads the digits after the minus sign; the sign is put back below.
    std::from_chars(text.data() + (text[0] == '-' ? 1 : 0), text.data() + text.size(), expected);
    if (text[0] == '-') expected = -expected;
    ASSERT_EQ(ParseNumber(text), static_cast<float>(expected)) << text;
    // A trailing letter must not change the value.
    ASSERT_EQ(ParseNumber(text + "x"), static_cast<float>(expected)) << text;
  }
  EXPECT_FLOAT_EQ(ParseNumber("12,25"), 12.25f);  // a comma always takes the general way
  EXPECT_FLOAT_EQ(ParseNumber("1.5e2"), 150);
  EXPECT_FLOAT_EQ(ParseNumber("1234567890123456789"), 1234567890123456789.0f);
}

}  // namespace
}  // namespace orvex
