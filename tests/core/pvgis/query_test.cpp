#include "pvgis/query.h"

#include <gtest/gtest.h>

#include "pvgis/fetch.h"
#include "support/fake_http_client.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

TPVGISMetData Identity(int16_t dataType) {
  TPVGISMetData data;
  data.Latitude = 47.5f;
  data.Longitude = 19.04f;
  data.DatabaseName = "PVGIS-SARAH";
  data.FromYear = "2010";
  data.ToYear = "2012";
  data.DataType = dataType;
  return data;
}

TEST(PVGISRequestUrl, BothFormsByteExact) {
  const struct {
    int16_t DataType;
    float Tilt, Aspect;
    const char* Expected;
  } cases[] = {
      {DataTypeMonthly, 0, 0,
       "https://pv.example/api/DRcalc?lat=47.500000&lon=19.040001&raddatabase=PVGIS-SARAH"
       "&usehorizon=1&global=1&showtemperatures=1&glob_2axis=1&angle=0.000000&aspect=0.000000"
       "&month=0&localtime=1"},
      {DataTypeDaily, 90, -90,
       "https://pv.example/api/seriescalc?lat=47.500000&lon=19.040001&raddatabase=PVGIS-SARAH"
       "&usehorizon=1&components=1&angle=90.000000&aspect=-90.000000&startyear=2010"
       "&endyear=2012"},
      {DataTypeDaily, 90, -180,
       "https://pv.example/api/seriescalc?lat=47.500000&lon=19.040001&raddatabase=PVGIS-SARAH"
       "&usehorizon=1&components=1&angle=90.000000&aspect=-180.000000&startyear=2010"
       "&endyear=2012"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PVGISRequestUrl("https://pv.example", Identity(c.DataType), c.Tilt, c.Aspect),
              c.Expected);
}

TEST(PVGISRequestUrl, TextsCannotAddQueryKeys) {
  TPVGISMetData data = Identity(DataTypeDaily);
  data.DatabaseName = "X&startyear=1#";
  const std::string url = PVGISRequestUrl("https://pv.example", data, 0, 0);
  EXPECT_NE(url.find("raddatabase=X%26startyear%3D1%23&"), std::string::npos) << url;
}

TEST(VerticalPlanes, AspectsAndOrder) {
  const float expected[] = {-180, -150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(VerticalPlaneAspect(i), expected[i]);
  const auto urls = DataSetRequestUrls("h", Identity(DataTypeMonthly));
  ASSERT_EQ(urls.size(), 13u);
  EXPECT_NE(urls[0].find("angle=0.000000&aspect=0.000000"), std::string::npos);
  EXPECT_NE(urls[1].find("angle=90.000000&aspect=-180.000000"), std::string::npos);
  EXPECT_NE(urls[12].find("angle=90.000000&aspect=150.000000"), std::string::npos);
}

TEST(QueryPVGIS, FailuresThrowTheServiceReasonAndCancelIsQuiet) {
  TFakeHttpClient client;
  const TPVGISMetData data = Identity(DataTypeDaily);

  client.Answer = [](const std::string&) { return OkBody(""); };
  const auto empty = QueryPVGIS(client, "h", data, 0, 0);
  ASSERT_TRUE(empty.has_value());  // an empty body is a result, not a failure
  EXPECT_TRUE(empty->empty());

  client.Answer = [](const std::string&) { return Failure("HTTP 500"); };
  EXPECT_THROW_MSG(QueryPVGIS(client, "h", data, 0, 0), TTransferError,
                   "Hiba az adatlekéréskor!HTTP 500 ");
  client.Answer = [](const std::string&) { return Failure("HTTP 400", "bad\r\nrequest"); };
  EXPECT_THROW_MSG(QueryPVGIS(client, "h", data, 0, 0), TTransferError,
                   "Hiba az adatlekéréskor!HTTP 400 bad\nrequest\n");
  client.Answer = [](const std::string&) { return THttpResult{false, true, 0, "", "Megszakítva"}; };
  EXPECT_FALSE(QueryPVGIS(client, "h", data, 0, 0).has_value());
}

}  // namespace
}  // namespace orvex
