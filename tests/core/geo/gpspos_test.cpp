/*
 * Checks how one coordinate is split into sign, degrees, minutes and seconds, joined back into a
 * decimal and written as text. Type holds the sign, 1 for negative, while the other fields hold
 * the magnitude. The component does not know its axis, so DmsText is told: 0 gives N or S, 1 gives
 * E or W.
 */
#include "geo/gpspos.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

TEST(TGPSPosComponent, FromDecimalSplitsWithoutCarry) {
  // For -33.8568 the magnitude gives 33 degrees, .8568 * 60 = 51.408 gives 51 minutes, and .408 *
  // 60 gives 24.48 seconds.
  const struct {
    float Value;
    int16_t Type, Degree, Minute;
    float Second;
  } cases[] =
      {
          {47.433334f, 0, 47, 26, 0.0037f},
          {19.183332f, 0, 19, 10, 59.9968f},  // just below 60 seconds, no carry into the minutes
          {-47.5f, 1, 47, 30, 0.0f},
          {-33.8568f, 1, 33, 51, 24.48f},
          {0.0f, 0, 0, 0, 0.0f},
      };
  for (const auto& c : cases) {
    TGPSPosComponent component;
    component.FromDecimal(c.Value);
    EXPECT_EQ(component.Type, c.Type) << c.Value;
    EXPECT_EQ(component.Degree, c.Degree) << c.Value;
    EXPECT_EQ(component.Minute, c.Minute) << c.Value;
    EXPECT_NEAR(component.Second, c.Second, 0.0005f) << c.Value;
  }
}

TEST(TGPSPosComponent, RoundTripKeepsDefaultValues) {
  for (float value : {47.433334f, 19.183332f, -33.8568f, 151.2153f}) {
    TGPSPosComponent component;
    component.FromDecimal(value);
    // Exact equality on purpose: splitting and joining must give back the same float for these
    // values.
    EXPECT_EQ(component.ToDecimal(), value);
  }
}

TEST(TGPSPosComponent, TextForms) {
  TGPSPosComponent latitude, longitude;
  latitude.FromDecimal(47.433334f);
  longitude.FromDecimal(19.183332f);
  EXPECT_EQ(latitude.DecimalText(), "47.433334");
  EXPECT_EQ(longitude.DecimalText(), "19.183332");
  EXPECT_EQ(latitude.DmsText(0), "47°26'0.0\"N");
  EXPECT_EQ(longitude.DmsText(1), "19°10'60.0\"E");

  TGPSPosComponent south;
  south.FromDecimal(-47.5f);
  EXPECT_EQ(south.DecimalText(), "-47.500000");
  EXPECT_EQ(south.DmsText(0), "47°30'0.0\"S");
  TGPSPosComponent west;
  west.FromDecimal(-8.25f);
  EXPECT_EQ(west.DmsText(1), "8°15'0.0\"W");
}

TEST(TGPSPosComponent, MinutesBeyondSixtyEnterTheValueUnchanged) {
  TGPSPosComponent component;
  component.Degree = 10;
  component.Minute = 75;
  // 10 + 75 / 60 = 11.25; the minutes are not limited to 59.
  EXPECT_FLOAT_EQ(component.ToDecimal(), 11.25f);
  component.Type = 1;
  EXPECT_FLOAT_EQ(component.ToDecimal(), -11.25f);
}

TEST(TGPSPosComponent, FromTextKeepsComponentOnError) {
  TGPSPosComponent component;
  component.FromText("12,5");
  EXPECT_EQ(component.Degree, 12);
  EXPECT_EQ(component.Minute, 30);
  // The text is refused before any field changes, so 12 and 30 survive.
  EXPECT_THROW_MSG(component.FromText("abc"), TOrvexError, "Hibás érték abc");
  EXPECT_EQ(component.Degree, 12);
  EXPECT_EQ(component.Minute, 30);
}

}  // namespace
}  // namespace orvex
