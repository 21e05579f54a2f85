/*
 * Reads a stored typical year reply and checks the place, the month table, the hours and the
 * values derived from them, then spoils the same text in several ways to see it refused. The
 * derived values are the beam on the horizontal plane, the sun's height and the shifted time. A
 * refusal must name its reason, while one unusable row of the month table is merely left out.
 */
#include "pvgis/tmy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/error.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

const std::string TmyPath = ORVEX_FIXTURES_DIR "/pvgis/tmy/tmy_45.000_8.000_2005_2023.csv";

// The result refers into `year`, which must outlive it. A missing day throws, as there is no
// record to refer to; the hour, 0 to 23, is not checked here.
const TPVGISPlaneHour& HourOf(const TTypicalYear& year, const std::string& date, int hour) {
  for (const TPVGISPlaneDay& day : year.Days)
    if (day.Date == date) return day.HourRecords[static_cast<size_t>(hour)];
  throw std::runtime_error("no day " + date);
}

TEST(ReadTypicalYear, TheRealReplyOfTodaysService) {
  const std::string text = ReadWholeFile(TmyPath);
  for (const bool crlf : {false, true}) {
    std::string reply = text;
    // After a replacement the line feed sits at `at + 1`, so the search goes on from `at + 2`;
    // from any earlier it would find the same one again and never end.
    if (crlf)
      for (size_t at = reply.find('\n'); at != std::string::npos; at = reply.find('\n', at + 2))
        reply.replace(at, 1, "\r\n");
    const TTypicalYear year = ReadTypicalYear(reply);
    EXPECT_FLOAT_EQ(year.Latitude, 45);
    EXPECT_FLOAT_EQ(year.Longitude, 8);
    EXPECT_FLOAT_EQ(year.Elevation, 250);
    ASSERT_TRUE(year.TimeOffsetHours);
    EXPECT_FLOAT_EQ(*year.TimeOffsetHours, 0.1761f);
    ASSERT_EQ(year.Months.size(), 12u);
    EXPECT_EQ(year.Months[0].Year, 2018);
    EXPECT_EQ(year.Months[11].Month, 12);
    EXPECT_EQ(year.Months[11].Year, 2016);
    ASSERT_EQ(year.Days.size(), 365u);
    EXPECT_EQ(year.Days.front().Date, "20180101");
    // The days follow the calendar's months, each with the year it was taken from, so the last
    // date can be earlier than the first.
    EXPECT_EQ(year.Days.back().Date, "20161231");

    // 20070201:1200 — T2m 10.88, G(h) 454, Gb(n) 735.37, Gd(h) 114.
    const TPVGISPlaneHour& sunny = HourOf(year, "20070201", 12);
    EXPECT_FLOAT_EQ(sunny.AirTemp, 10.88f);
    EXPECT_FLOAT_EQ(sunny.IDIFF, 114);
    // The beam on the horizontal plane is G(h) - Gd(h) = 454 - 114 = 340. Divided by Gb(n) it is
    // the sine of the sun's height: 340 / 735.37 gives about 27.5 degrees.
    EXPECT_FLOAT_EQ(sunny.IDIR, 340);
    EXPECT_NEAR(sunny.SunHeight, std::asin(340 / 735.37) * 180 / 3.14159265, 1e-3);
    EXPECT_FLOAT_EQ(sunny.Time, 12.1761f);
    // 20180101:1300 has no beam: the height comes from the sun's position (about 18 degrees).
    const TPVGISPlaneHour& overcast = HourOf(year, "20180101", 13);
    EXPECT_FLOAT_EQ(overcast.IDIR, 0);
    EXPECT_GT(overcast.SunHeight, 14);
    EXPECT_LT(overcast.SunHeight, 22);
    EXPECT_EQ(HourOf(year, "20180101", 0).SunHeight, 0);  // night
  }
}

TEST(ReadTypicalYear, RefusesWhatIsNoTypicalYear) {
  const std::string text = ReadWholeFile(TmyPath);
  const std::string series =
      ReadWholeFile(ORVEX_FIXTURES_DIR "/pvgis/seriescalc_abridged_2016.csv");
  std::string renamed = text;
  renamed.replace(renamed.find("Gd(h)"), 5, "Gx(h)");
  // Cutting here drops the last hour and all that follows it, which leaves 8759 of the 365 * 24 =
  // 8760 hours.
  const size_t cut = text.find("\n20161231:2300");
  const struct {
    const char* Name;
    std::string Reply;
    const char* Says;
  } cases[] = {
      {"empty", "", "nincs benne a time(UTC)"},
      {"an HTML page", "<html><body>Service unavailable</body></html>", "nincs benne a time(UTC)"},
      {"a JSON error", "{\"message\": \"lat: Incorrect value\", \"status\": 400}", "nincs benne"},
      {"an hourly series", series, "nincs benne a time(UTC)"},
      {"a renamed column", renamed, "hiányzik a T2m, G(h), Gb(n) vagy Gd(h) oszlop"},
      {"an hour short", text.substr(0, cut + 1), "8759 óra van benne a 8760 helyett"},
  };
  for (const auto& c : cases) {
    try {
      ReadTypicalYear(c.Reply);
      ADD_FAILURE() << c.Name << " was read";
    } catch (const TOrvexError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos)
          << c.Name << ": " << e.what();
    }
  }
  EXPECT_EQ(TypicalYearName(2005, 2023), "TMY 2005–2023");

  // A month row whose year fits no calendar is not a row of the table (found by fuzzing: the
  // year was once converted to int whatever its size).
  std::string hugeYear = text;
  hugeYear.replace(hugeYear.find("1,2018"), 6, "1,2e24");
  const TTypicalYear read = ReadTypicalYear(hugeYear);
  // Only January's row is lost: the reply is still read, and the table now starts with February.
  EXPECT_EQ(read.Months.size(), 11u);
  EXPECT_EQ(read.Months.front().Month, 2);
}

}  // namespace
}  // namespace orvex
