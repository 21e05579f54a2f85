/*
 * Checks the chain from a date to the sun's place in the sky: date text to day number, day number
 * to declination, then declination, latitude and clock time to height and azimuth. Declinations
 * are in radians, stored heights and azimuths in degrees. Results are written into the day and
 * hour records, so the tests also look at what must stay unchanged there after bad dates or at
 * night.
 */
#include "solar/sun_position.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

TPVGISMetDay Day(const char* date) {
  TPVGISMetDay day;
  day.Date = date;
  return day;
}

TEST(CalcDeclination, ByDayOfYear) {
  const struct {
    const char* Date;
    double Degrees;
  } cases[] = {
      {"20000101", -23.09},
      {"20000321", 0.54},
      {"20000615", 23.36},
      {"20001215", -23.37},
  };
  for (const auto& c : cases) {
    TPVGISMetDay day = Day(c.Date);
    const float declination = CalcDeclination(day);
    // The angle is both returned and stored in the day, and the two must be identical.
    EXPECT_EQ(day.Declination, declination);
    EXPECT_NEAR(declination / DegToRad, c.Degrees, 0.01) << c.Date;
  }
  TPVGISMetDay first = Day("20000101");
  EXPECT_NEAR(CalcDeclination(first), -0.40297, 1e-5);
  TPVGISMetDay june = Day("20000615");
  EXPECT_NEAR(CalcDeclination(june), 0.40767, 1e-5);
}

TEST(DayOfYear, LeapYearsAndBadDates) {
  // 31 + 29 + 1 = 61 in a leap year, one less in a common year.
  EXPECT_EQ(DayOfYear("20000301"), 61);
  EXPECT_EQ(DayOfYear("20010301"), 60);
  EXPECT_EQ(DayOfYear("19000301"), 60);  // 1900 was no leap year
  const struct {
    const char* Date;
    const char* Message;
  } bad[] = {
      {"20210231", "Érvénytelen dátum: 20210231"}, {"20211301", "Érvénytelen dátum: 20211301"},
      {"20210100", "Érvénytelen dátum: 20210100"}, {"2021xx01", "„xx” nem érvényes egész szám."},
      {"2021", "„” nem érvényes egész szám."},     {"", "„” nem érvényes egész szám."},
  };
  for (const auto& c : bad) {
    TPVGISMetDay day = Day(c.Date);
    // A preset value shows that a rejected date throws before the stored declination is touched.
    day.Declination = 0.5f;
    EXPECT_THROW_MSG(CalcDeclination(day), TOrvexError, c.Message) << c.Date;
    EXPECT_EQ(day.Declination, 0.5f);
  }
  // The declination follows the day number: 1 March of a leap year is 29 February's neighbour.
  TPVGISMetDay leap = Day("20000301"), plain = Day("20010302");
  // Both are day 61: 31 + 29 + 1 and 31 + 28 + 2.
  EXPECT_EQ(CalcDeclination(leap), CalcDeclination(plain));
}

TEST(CalcSunPosition, HeightAndAzimuth) {
  const double latitude = 47.5 * DegToRad;
  const struct {
    float Time;
    double Offset;
    double Height, Azimuth;
  } cases[] = {
      {12, 0, 42.5, 0},
      {9, 0, 28.54, -53.60},
      {15, 0, 28.54, 53.60},
      {11, 15, 42.5, 0},
  };
  for (const auto& c : cases) {
    TPVGISMetHour hour;
    hour.Time = c.Time;
    // With declination 0 the noon height is 90 - 47.5 = 42.5. Morning azimuths are negative,
    // afternoon ones positive. The offset is an hour angle in degrees: 15 of them make one hour,
    // so 11:00 with offset 15 equals noon.
    CalcSunPosition(hour, latitude, 0, c.Offset);
    EXPECT_NEAR(hour.SunHeight, c.Height, 0.01) << c.Time;
    EXPECT_NEAR(hour.Azimut, c.Azimuth, 0.01) << c.Time;
  }
}

TEST(CalcSunPosition, SunDownHoursStayUntouched) {
  TPVGISMetHour hour;
  hour.Time = 12;
  hour.Azimut = 33;
  // The angles alone would put this noon sun at about 50 degrees, but with the flag set a stored
  // height of 0 marks the sun as down, and 0 comes back.
  EXPECT_EQ(CalcSunHeight(hour, 0.8, 0.1, 0, true), 0);
  CalcAzimut(hour, 0.8, 0.1, 0);
  EXPECT_EQ(hour.SunHeight, 0);
  EXPECT_EQ(hour.Azimut, 33);

  hour.SunHeight = 5;
  const float h = CalcSunHeight(hour, 0.8, 0.1, 0, false);
  EXPECT_GT(h, 40);
  EXPECT_EQ(hour.SunHeight, 5);  // not stored without the flag
}

TEST(CalcDaySunPath, FullHoursAndNightAzimuths) {
  TPVGISMetDay day = Day("20210615");
  // 999 lies outside the range of azimuths, so an hour that was skipped can be recognised
  // afterwards.
  for (TPVGISMetHour& hour : day.HourRecords) hour.Azimut = 999;
  // The latitude is given in degrees here, whereas CalcSunPosition takes radians.
  CalcDaySunPath(day, 47.5);
  for (int h = 0; h < 24; ++h) {
    const TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
    EXPECT_EQ(hour.Time, h);
    if (hour.SunHeight > 0)
      EXPECT_LE(std::abs(hour.Azimut), 180) << h;
    else
      EXPECT_EQ(hour.Azimut, 999) << h;  // night hours keep theirs
  }
  EXPECT_LT(day.HourRecords[0].SunHeight, 0);  // negative heights are stored too
  EXPECT_NEAR(day.HourRecords[12].SunHeight, 90 - 47.5 + 23.3, 0.2);
}

}  // namespace
}  // namespace orvex
