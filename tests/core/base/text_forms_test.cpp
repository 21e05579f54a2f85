#include "base/text_forms.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(FormatGeneral, FiveSignificantDigits) {
  const struct {
    double Value;
    const char* Expected;
  } cases[] = {
      {47.49789, "47.498"},
      {19.04, "19.04"},
      {6543.21, "6543.2"},
      {-2.5, "-2.5"},
      {1, "1"},
      {0, "0"},
      {0.000001, "1E-6"},
      {123456, "1.2346E5"},
      {0.00001, "0.00001"},
      {99999.7, "1E5"},
      {12345, "12345"},
      {-0.00012345, "-0.00012345"},
      {1e-20, "1E-20"},
      {-123456, "-1.2346E5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.Value, 5, '.'), c.Expected) << c.Value;
}

TEST(FormatGeneral, UsesTheGivenSeparator) {
  EXPECT_EQ(FormatGeneral(47.49789, 5, ','), "47,498");
  EXPECT_EQ(FormatGeneral(1.5e-7, 5, ','), "1,5E-7");
  EXPECT_EQ(FormatGeneral(47.433334f, 8, ','), "47,433334");
}

TEST(FormatGeneral, RoundsTheExactBinaryValue) {
  EXPECT_EQ(FormatGeneral(1.45, 2, '.'), "1.4");
  EXPECT_EQ(FormatGeneral(0.125, 2, '.'), "0.13");
}

TEST(FormatFixed, RoundsToPrecisionThenFixesDecimals) {
  const struct {
    double Value;
    int Decimals;
    int Precision;
    char Separator;
    const char* Expected;
  } cases[] = {
      {59.9968f, 2, 6, ',', "60,00"},  // the default longitude's seconds
      {59.9968f, 2, 6, '.', "60.00"},
      {0.0037f, 2, 6, ',', "0,00"},
      {12.34, 1, 15, ',', "12,3"},
      {512.26, 1, 15, '.', "512.3"},
      {-0.001, 2, 15, '.', "0.00"},
      {-2.25, 1, 15, '.', "-2.3"},          // an exact tie rounds away from zero
      {1234567.0, 2, 6, '.', "1.23457E6"},  // more integer digits than the precision
      {12345.678, 2, 6, '.', "12345.70"},   // six significant digits, then zeros
      {123.45f, 1, 6, '.', "123.4"},        // 123.4499969...: rounded once, not twice
      {9.96, 1, 15, '.', "10.0"},
      // Rounding looks at the exact binary value, not at its 17-digit image.
      {1.45, 1, 15, '.', "1.4"},  // 1.4499999999999999556
      {-1.45, 1, 15, '.', "-1.4"},
      {2.675, 2, 15, '.', "2.67"},  // 2.67499999999999982236
      {1.15, 1, 15, '.', "1.1"},    // 1.14999999999999991118
      {4.25, 1, 15, '.', "4.3"},    // an exact binary tie still rounds away from zero
      {0.125, 2, 15, '.', "0.13"},
      {0.5, 0, 15, '.', "1"},
      {1.45, 1, 2, '.', "1.4"},  // the same at the significant digits
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Separator, c.Precision), c.Expected) << c.Value;
}

TEST(FormatPointF, SixDecimalsWithPoint) {
  EXPECT_EQ(FormatPointF(47.433334f), "47.433334");
  EXPECT_EQ(FormatPointF(19.04f), "19.040001");
  EXPECT_EQ(FormatPointF(-180.0f), "-180.000000");
}

}  // namespace
}  // namespace orvex
