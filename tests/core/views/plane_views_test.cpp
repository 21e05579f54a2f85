/*
 * Checks the display forms of one plane's day: the short date in a list, a table row for an hour,
 * and the whole day as tab-separated text. The same hour goes through both row and text, which
 * round differently.
 */
#include "views/plane_views.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(PlaneViews, RowsTextAndListItems) {
  EXPECT_EQ(DateListItem("20160229"), "2.29.");
  EXPECT_EQ(DateListItem("20000315"), "3.15.");

  TPVGISPlaneDay day;
  day.Date = "20160315";
  day.HourRecords[10] = {10.5f, 33.33f, 100.4f, 50.3f, 2.2f, -1.25f};
  // The temperature is last in the record but third in the row. The sum 100.4 + 50.3 + 2.2 = 152.9
  // is shown as a whole number here and with one decimal in the text.
  const auto row = PlaneDayRow(day.HourRecords[10], ',');
  EXPECT_EQ(row,
            (std::array<std::string, 7>{"10,50", "33,3", "-1,3", "100,4", "50,3", "2,2", "153"}));

  const std::string text = PlaneDayText(day, ',');
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  // The date, the header and 24 hours.
  EXPECT_EQ(lines, 26u);
  EXPECT_EQ(text.substr(0, 9 + 28), "20160315\nT\th\tt\tIDir\tIDiff\tIRefl\tISum\n");
  EXPECT_NE(text.find("\n10,5\t33,33\t-1,25\t100,4\t50,3\t2,2\t152,9\n"), std::string::npos);
  EXPECT_NE(text.find("\n0\t0\t0\t0\t0\t0\t0,0\n"), std::string::npos);  // no tab ends a line

  // A sum of four integer digits keeps its decimal (once printed as "1227,0").
  day.HourRecords[11] = {11.5f, 40, 900.4f, 300.2f, 26.1f, 5};
  EXPECT_NE(PlaneDayText(day, ',').find("\t26,1\t1226,7\n"), std::string::npos);
}

}  // namespace
}  // namespace orvex
