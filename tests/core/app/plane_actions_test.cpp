/*
 * Runs the hourly downloads of the plane page and the weather page against generated data and
 * checks the lists, grids, totals and file made from them. The fake client builds its reply from
 * the year in the request address, so the year chosen in the view decides the length of the
 * series. Both pages write into the form's one shared data set, and a weather query empties the
 * plane page's day list. The failure test makes a good query first, so that there is something to
 * lose.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/error.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

// The year starts 10 characters after the beginning of "startyear=". Dividing by 4 is enough as a
// leap year test for 2010, 2012 and 2013. Hours 8 to 16 carry 300 in the first column, hours 7 to
// 17 carry 20 in the fourth, and the first 31 days are at -2 degrees, the rest at 15.
THttpResult Series(const std::string& url) {
  const int year = std::stoi(url.substr(url.find("startyear=") + 10));
  const int days = year % 4 == 0 ? 366 : 365;
  return OkBody(SeriesResponse(year, days, [](int day, int hour) {
    return fmt::format("{},20,1,{},{}", hour >= 8 && hour <= 16 ? 300 : 0,
                       hour >= 7 && hour <= 17 ? 20 : 0, day < 31 ? -2 : 15);
  }));
}

class PlaneActionsTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};
  void SetUp() override { Client.Answer = Series; }
};

TEST_F(PlaneActionsTest, PlanePageQueriesListsAndCopies) {
  View.Choose(TControl::FromYear, "2012");
  // Empty fields count as 0. The request carries the compass value minus 180, so 0 gives -180, and
  // 180 further down gives 0.
  View.SetText(TControl::Compass, "");
  View.SetText(TControl::Gradient, "");
  Form.Plane().GetPlaneDataButtonClick();
  ASSERT_EQ(Client.Requests.size(), 1u);
  EXPECT_NE(
      Client.Requests[0].find("angle=0.000000&aspect=-180.000000&startyear=2012&endyear=2012"),
      std::string::npos);
  EXPECT_EQ(View.ItemCount(TControl::DateList), 366);
  // January's 31 days and 28 of February come before it, so zero-based index 59 is 29 February.
  EXPECT_EQ(View.ItemText(TControl::DateList, 59), "2.29.");
  EXPECT_EQ(View.ItemIndex(TControl::DateList), 0);
  // Row 0 is the header, so row 11 is hour 10; 10 + 10/60 gives 10,17. The sum in column 6 is 300
  // + 20 + 1 = 321.
  EXPECT_EQ(View.Cell(TControl::PlaneData, 0, 11), "10,17");
  EXPECT_EQ(View.Cell(TControl::PlaneData, 6, 11), "321");
  EXPECT_EQ(Form.Data().MetData.FromYear, "2012");
  // The view still has 2010 as its last year; the plane query covers FromYear alone.
  EXPECT_EQ(Form.Data().MetData.ToYear, "2012");

  // The chosen day is kept over a new query where it exists, else the first day.
  View.SetItemIndex(TControl::DateList, 59);
  View.SetText(TControl::Compass, "180");
  View.SetText(TControl::Gradient, "90");
  Form.Plane().GetPlaneDataButtonClick();
  EXPECT_NE(Client.Requests[1].find("angle=90.000000&aspect=0.000000"), std::string::npos);
  EXPECT_EQ(View.Text(TControl::DateList), "2.29.");
  View.Choose(TControl::FromYear, "2013");
  Form.Plane().GetPlaneDataButtonClick();
  EXPECT_EQ(View.ItemIndex(TControl::DateList), 0);

  Form.Plane().PlaneDateCopyButtonClick();
  EXPECT_EQ(View.Clipboard.substr(0, 9), "20130101\n");
}

// A failed query, whatever failed, says why and leaves the list, the grid and the data as they
// were.
TEST_F(PlaneActionsTest, FailuresSayWhyAndLoseNothing) {
  Form.Run([&] { Form.Plane().GetPlaneDataButtonClick(); });  // a first list to keep
  const std::string cell = View.Cell(TControl::PlaneData, 1, 13);
  const TPVGISMetData before = Form.Data().MetData;
  // Refused while the fields are read, so the request count stays at 1.
  View.SetText(TControl::Gradient, "abc");
  Form.Run([&] { Form.Plane().GetPlaneDataButtonClick(); });
  EXPECT_EQ(View.FocusHistory.back(), TControl::Gradient);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "Hibás érték a Dőlésszög mezőben: abc");
  EXPECT_EQ(View.ItemCount(TControl::DateList), 365);
  EXPECT_EQ(Form.Data().PlaneDays.size(), 365u);
  EXPECT_EQ(Client.Requests.size(), 1u);

  View.SetText(TControl::Gradient, "0");
  Client.Answer = [](const std::string&) { return Failure("HTTP 500"); };
  View.SetChecked(TControl::MonthAverage, true);  // the failed request's own data type
  Form.Run([&] { Form.Plane().GetPlaneDataButtonClick(); });
  Form.Run([&] { Form.Weather().GetHorisontalDataButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 3u);  // then the transfers' own messages, as failures
  EXPECT_EQ(View.Messages[1].Caption, "Hiba");
  EXPECT_EQ(View.Messages[2].Caption, "Hiba");
  EXPECT_EQ(View.ItemCount(TControl::DateList), 365);
  EXPECT_EQ(View.Cell(TControl::PlaneData, 1, 13), cell);
  EXPECT_EQ(Form.Data().PlaneDays.size(), 365u);
  EXPECT_EQ(Form.Data().MetData.DataType, before.DataType);
  EXPECT_EQ(Form.Data().MetData.FromYear, before.FromYear);

  // A bad position is the standard error, before anything else.
  View.SetText(TControl::LatitudeSecond, "y");
  EXPECT_THROW_MSG(Form.Weather().GetHorisontalDataButtonClick(), TOrvexError,
                   "Hibás érték a Szélesség másodperc mezőben: y");
}

TEST_F(PlaneActionsTest, WeatherPageDegreeHoursAndFile) {
  Form.Run([&] { Form.Plane().GetPlaneDataButtonClick(); });
  EXPECT_EQ(View.ItemCount(TControl::DateList), 365);
  Form.Run([&] { Form.Weather().GetHorisontalDataButtonClick(); });
  EXPECT_NE(Client.Requests.back().find("angle=0.000000&aspect=0.000000"), std::string::npos);
  EXPECT_EQ(View.ItemCount(TControl::DateList2), 365);
  EXPECT_EQ(View.ItemCount(TControl::DateList), 0);  // the other page's list is emptied
  EXPECT_EQ(Form.Data().MetData.DataType, DataTypeDaily);
  EXPECT_EQ(View.Cell(TControl::DayData2, 1, 13), "20,0");

  // winter, daily mean, whole year, 20 / 12

  Form.Run([&] { Form.Weather().CalcTempGradButtonClick(); });
  // The first 31 days give 31 × 24 = 744 hours, each 20 - (-2) = 22 degrees short: 744 × 22 =
  // 16368. The days at 15 are above the limit of 12 and add nothing.
  EXPECT_EQ(View.Text(TControl::TempGrad), "16368 hK");  // 31 days at -2 degrees
  EXPECT_EQ(View.Text(TControl::Hours), "744 h");

  View.SetText(TControl::RoomTemp, "x");
  Form.Run([&] { Form.Weather().CalcTempGradButtonClick(); });
  // A failed calculation clears the earlier result instead of leaving it beside the new input.
  EXPECT_EQ(View.Text(TControl::TempGrad), "");
  EXPECT_EQ(View.FocusHistory.back(), TControl::RoomTemp);

  TTempDir dir;
  View.SetText(TControl::DataName, "Budapest");
  View.NextSaveFileName = dir.File("met.xml");
  Form.Run([&] { Form.Weather().MetXMLSaveButtonClick(); });
  const std::string text = ReadWholeFile(dir.File("met.xml"));
  // The name gets the year of the data, and the latitude is written with the locale's comma.
  EXPECT_NE(text.find("Name=\"Budapest 2010\" Latitude=\"47,43\""), std::string::npos);
  EXPECT_NE(text.find("<Radiation Time=\"8:30\""), std::string::npos);  // 7:10 plus one hour
}

}  // namespace
}  // namespace orvex
