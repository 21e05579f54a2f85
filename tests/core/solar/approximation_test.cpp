#include "solar/approximation.h"

#include <gtest/gtest.h>
#include <cmath>

#include "solar/sun_position.h"
#include "views/day_views.h"

namespace orvex {
namespace {

// An hour at height 30, azimuth 0 (sun in the south) lit by a beam of 800 W/m2.
TPVGISMetHour BeamOf800() {
  TPVGISMetHour hour;
  hour.SunHeight = 30;
  hour.Azimut = 0;
  hour.IDIR[12] = 400;
  const float planes[] = {346.4f, 600, 692.8f, 600, 346.4f};  // bearings 120 to 240
  for (int i = 0; i < 5; ++i) hour.IDIR[static_cast<size_t>(4 + i)] = planes[i];
  return hour;
}

TEST(ApproximateHour, DirectBeamFit) {
  const TMetHour beam = ApproximateHour(BeamOf800());
  EXPECT_NEAR(beam.DIR, 800, 0.05);
  EXPECT_EQ(beam.ErrMaxDIR, 0);
  EXPECT_EQ(beam.ErrRmsDIR, 0);

  TPVGISMetHour off = BeamOf800();
  off.IDIR[6] = 650;  // one plane 42.8 low
  const TMetHour fitted = ApproximateHour(off);
  EXPECT_GT(fitted.ErrMaxDIR, 20);  // the fit spreads the 42.8 over all planes
  EXPECT_GT(fitted.ErrRmsDIR, 5);
  EXPECT_LT(fitted.ErrRmsDIR, fitted.ErrMaxDIR);

  TPVGISMetHour noHorizontal = BeamOf800();
  noHorizontal.IDIR[12] = 0;
  const TMetHour none = ApproximateHour(noHorizontal);
  EXPECT_EQ(none.DIR, 0);
  EXPECT_EQ(DayDataRow(none, ',')[9], "");

  TPVGISMetHour horizon;  // sun exactly on the horizon, nothing vertical lit
  horizon.IDIR[12] = 5;
  const TMetHour flat = ApproximateHour(horizon);
  EXPECT_EQ(flat.DIR, 0);
  EXPECT_EQ(flat.ErrMaxDIR, 0);
}

TEST(ApproximateHour, DiffuseModel) {
  // A night hour: no diffuse parameters at all.
  TPVGISMetHour night;
  night.IDIFF[3] = 50;
  night.IReflected[3] = 4;
  const TMetHour dark = ApproximateHour(night);
  EXPECT_EQ(dark.DIFF_f + dark.DIFF_i + dark.DIFF_v + dark.DIFF_f2, 0);

  // Reflected 5, 0, 7, then larger: the minimum is 7 (a minimum of 0 is "not yet set").
  TPVGISMetHour hour = BeamOf800();
  hour.IDIFF[12] = 100;
  const float reflected[] = {5, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (size_t i = 0; i < 12; ++i) {
    hour.IReflected[i] = reflected[i];
    hour.IDIFF[i] = 60;
  }
  const TMetHour model = ApproximateHour(hour);
  EXPECT_FLOAT_EQ(model.DIFF_f, 60 + 7);
  // Every plane has the same diffuse value: flat line, DIFF_f2 = Rmax - Rmin + mean of y.
  EXPECT_NEAR(model.DIFF_i, 0, 1e-3);
  EXPECT_NEAR(model.DIFF_f2, 16 - 7 + 0, 1e-3);
  // DIFF_v makes the horizontal error vanish; the errors count diffuse + reflected.
  EXPECT_NEAR(model.DIFF_i * std::sin(30 * DegToRad) + model.DIFF_v, 100, 1e-3);
  EXPECT_GT(model.ErrMaxDIFF, 0.5);
}

TEST(ApproximateHour, SmallErrorsAreShownAsNone) {
  TPVGISMetHour hour = BeamOf800();
  hour.IDIR[6] += 0.4f;  // the largest deviation stays below 0.5
  const TMetHour fitted = ApproximateHour(hour);
  EXPECT_EQ(fitted.ErrMaxDIR, 0);
  EXPECT_EQ(fitted.ErrRmsDIR, 0);
  EXPECT_EQ(DayDataRow(fitted, '.')[9], "");
}

TEST(ApproximateHour, OneSunlitPlaneGivesNoNaN) {
  TPVGISMetHour hour;
  hour.SunHeight = 2;
  hour.Azimut = -120;  // only the plane of bearing 60 faces the low sun, plus 30 and 90
  hour.IDIR[12] = 10;
  hour.IDIFF[12] = 20;
  for (size_t i = 0; i < 12; ++i) hour.IDIFF[i] = 10;
  const TMetHour out = ApproximateHour(hour);
  for (float v :
       {out.DIR, out.DIFF_f, out.DIFF_i, out.DIFF_v, out.DIFF_f2, out.ErrMaxDIFF, out.ErrRmsDIFF})
    EXPECT_TRUE(std::isfinite(v));
}

TPVGISMetDay FormulaDay(const char* date, double latitude, float offset) {
  TPVGISMetDay day;
  day.Date = date;
  CalcDeclination(day);
  day.TimeOffset = offset;
  for (int h = 0; h < 24; ++h) {
    TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
    hour.Time = h + 0.5f;
    hour.SunHeight = 1;
    CalcSunHeight(hour, latitude * DegToRad, day.Declination, offset, true);
    if (hour.SunHeight < 0) hour.SunHeight = 0;
  }
  return day;
}

TEST(CalcSunPath, MonthlyDayThatAlreadyFitsKeepsItsHeights) {
  TPVGISMetDay day = FormulaDay("20000615", 47.5, 3);
  const TPVGISMetDay before = day;
  int warnings = 0;
  CalcSunPath(day, 47.5, DataTypeMonthly, ',', [&](auto, auto) { ++warnings; });
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(day.TimeOffset, 3);
  EXPECT_EQ(day.Declination, before.Declination);
  for (size_t h = 0; h < 24; ++h) {
    EXPECT_NEAR(day.HourRecords[h].SunHeight, before.HourRecords[h].SunHeight, 1e-4);
    if (day.HourRecords[h].SunHeight > 0) {
      EXPECT_NE(day.HourRecords[h].Azimut, 0) << h;
    }
  }
}

TEST(CalcSunPath, FindsOffsetAndDeclination) {
  // Heights of the formula with another declination and an offset of -4 degrees.
  TPVGISMetDay day = FormulaDay("20100420", 47.5, -4);
  for (TPVGISMetHour& hour : day.HourRecords)
    if (hour.SunHeight > 0) {
      hour.SunHeight = 1;
      CalcSunHeight(hour, 47.5 * DegToRad, 0.2, -4, true);
    }
  int warnings = 0;
  CalcSunPath(day, 47.5, DataTypeDaily, '.', [&](auto, auto) { ++warnings; });
  EXPECT_EQ(warnings, 0);
  EXPECT_NEAR(day.TimeOffset, -4, 0.01);
  EXPECT_NEAR(day.Declination, 0.2, 1e-4);
}

TEST(CalcSunPath, WarnsForHeightsNoSunPathGives) {
  TPVGISMetDay day = FormulaDay("20100621", 47.5, 0);
  day.HourRecords[9].SunHeight += 5;  // one wild hour
  std::vector<std::pair<std::string, std::string>> shown;
  CalcSunPath(day, 47.5, DataTypeDaily, ',', [&](std::string_view text, std::string_view caption) {
    shown.emplace_back(text, caption);
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, "CalcSunPath");
  const std::string prefix = "Közelítés nem megfelelő 20100621 ";
  ASSERT_EQ(shown[0].first.substr(0, prefix.size()), prefix);
  const std::string rms = shown[0].first.substr(prefix.size(), 7);
  EXPECT_EQ(rms[6], ':') << rms;  // d,dddd and what it means
  EXPECT_EQ(rms[1], ',');
  EXPECT_NE(shown[0].first.find("kevésbé megbízhatók"), std::string::npos);
}

TEST(CalcSunPath, FlatCasesStayFinite) {
  // A single sunlit hour: both secant denominators vanish.
  TPVGISMetDay single;
  single.Date = "20100621";
  single.HourRecords[12].Time = 12;
  single.HourRecords[12].SunHeight = 40;
  CalcSunPath(single, 47.5, DataTypeDaily, '.', nullptr);
  EXPECT_TRUE(std::isfinite(single.Declination));
  EXPECT_TRUE(std::isfinite(single.TimeOffset));
  EXPECT_TRUE(std::isfinite(single.HourRecords[12].Azimut));

  // No sunlit hour: the formula declination, the offset kept, no azimuth written.
  TPVGISMetDay dark;
  dark.Date = "20101221";
  dark.TimeOffset = 2;
  dark.HourRecords[5].Azimut = 77;
  int warnings = 0;
  CalcSunPath(dark, 80, DataTypeDaily, '.', [&](auto, auto) { ++warnings; });
  TPVGISMetDay formula = dark;
  EXPECT_EQ(dark.Declination, CalcDeclination(formula));
  EXPECT_EQ(dark.TimeOffset, 2);
  EXPECT_EQ(dark.HourRecords[5].Azimut, 77);
  EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace orvex
