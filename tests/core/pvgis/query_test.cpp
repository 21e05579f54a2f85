/*
 * Pins the URLs sent to the PVGIS service byte for byte, and how its replies and failures turn
 * into results, messages or exceptions. Identity supplies the fields that name a data set, and the
 * URL tests vary them. QueryPVGIS runs over a fake client whose Answer function is replaced from
 * stage to stage, so the order of the steps in that test matters.
 */
#include "pvgis/query.h"

#include <gtest/gtest.h>

#include "pvgis/fetch.h"
#include "pvgis/period_query.h"
#include "support/fake_http_client.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

// Serves both URL forms: the monthly one leaves the years out, the daily one sends them as
// startyear and endyear.
TPVGISMetData Identity(TDataType dataType) {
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
  // Numbers carry six decimals of the stored float, which is why 19.04f appears as 19.040001.
  const struct {
    TDataType DataType;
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
    EXPECT_EQ(PVGISRequestUrl("https://pv.example/api", Identity(c.DataType), c.Tilt, c.Aspect),
              c.Expected);
}

TEST(PVGISRequestUrl, AUserHorizonEndsEveryQueryAndChangesNothingElse) {
  // Heights keep one decimal at most: 20.04 becomes 20. 10.25 is an exact tie that must go up to
  // 10.3, where rounding half to even would give 10.2.
  const THorizonProfile profile{{0, 10.25f, 20.04f, 30, 40, 15, 25, 5}};
  const std::string suffix = "&userhorizon=0,10.3,20,30,40,15,25,5";
  TTypicalYearQuery typical = TypicalYearQueryFor(47.5f, 19.04f, 2005, 2020, "https://pv.example");
  for (const TDataType dataType : {DataTypeMonthly, DataTypeDaily}) {
    TPVGISMetData data = Identity(dataType);
    // Built before the profile is set, so the comparison below shows that the suffix is the sole
    // difference.
    const std::string plain = PVGISRequestUrl("https://pv.example", data, 90, -90);
    data.Horizon = profile;
    EXPECT_EQ(PVGISRequestUrl("https://pv.example", data, 90, -90), plain + suffix);
    const std::vector<std::string> planes = DataSetRequestUrls("https://pv.example", data);
    ASSERT_EQ(planes.size(), 13u);
    for (const std::string& url : planes) EXPECT_TRUE(url.ends_with(suffix)) << url;
  }
  const std::string plainTmy = TypicalYearUrl(typical, "csv");
  EXPECT_EQ(plainTmy.find("userhorizon"), std::string::npos);
  typical.Horizon = profile;
  EXPECT_EQ(TypicalYearUrl(typical, "csv"), plainTmy + suffix);
}

TEST(PVGISRequestUrl, TextsCannotAddQueryKeys) {
  TPVGISMetData data = Identity(DataTypeDaily);
  // Unescaped, the & would start a second startyear key and the # would cut off the rest of the
  // query as a fragment.
  data.DatabaseName = "X&startyear=1#";
  const std::string url = PVGISRequestUrl("https://pv.example", data, 0, 0);
  EXPECT_NE(url.find("raddatabase=X%26startyear%3D1%23&"), std::string::npos) << url;
}

TEST(PVGISServiceRoot, OneSlashBetweenAddressAndPath) {
  // Slashes at the join and at the end of the path are evened out, and an empty path adds none.
  const struct {
    const char* Base;
    const char* Path;
    const char* Root;
  } cases[] = {
      {"https://re.jrc.ec.europa.eu", "/api/v5_3", "https://re.jrc.ec.europa.eu/api/v5_3"},
      {"https://re.jrc.ec.europa.eu/", "api/v5_2/", "https://re.jrc.ec.europa.eu/api/v5_2"},
      {"http://127.0.0.1:8080", "/api", "http://127.0.0.1:8080/api"},
      {"http://h", "", "http://h"},
  };
  for (const auto& c : cases) EXPECT_EQ(PVGISServiceRoot(c.Base, c.Path), c.Root) << c.Path;
}

TEST(ServiceMessage, TheMessageOfAJsonErrorReply) {
  EXPECT_EQ(ServiceMessage(R"({"message": "lat: Incorrect value", "status": 400})"),
            "lat: Incorrect value");
  // Escapes are decoded, but the newline comes out as a blank so that the message stays on one
  // line.
  EXPECT_EQ(ServiceMessage(R"({"status":400,"message":"say \"x\"\nnow \u00e9"})"),
            "say \"x\" now é");
  EXPECT_FALSE(ServiceMessage("<html>message</html>"));
  // An unterminated string and a number are both no message, rather than a partial or converted
  // one.
  EXPECT_FALSE(ServiceMessage(R"({"message": "cut)"));
  EXPECT_FALSE(ServiceMessage(R"({"message": 42})"));
}

TEST(VerticalPlanes, AspectsAndOrder) {
  // The aspect is -180 + 30 * i, so the last one is 150; 180 would repeat the direction of -180.
  const float expected[] = {-180, -150, -120, -90, -60, -30, 0, 30, 60, 90, 120, 150};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(VerticalPlaneAspect(i), expected[i]);
  const auto urls = DataSetRequestUrls("h", Identity(DataTypeMonthly));
  ASSERT_EQ(urls.size(), 13u);
  // The horizontal plane comes first, so vertical plane i sits at index i + 1. Code that pairs
  // replies with planes depends on this order.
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
  EXPECT_THROW_MSG(QueryPVGIS(client, "h", data, 0, 0), TOrvexError,
                   "Hiba az adatlekéréskor! HTTP 500.");
  // Called again with try, because the caption and the severity can only be read from the caught
  // object.
  try {
    QueryPVGIS(client, "h", data, 0, 0);
    ADD_FAILURE() << "a failed transfer returned";
  } catch (const TOrvexError& failed) {
    // Shown as the network's failure, not the user's mistake, and not a refused reply.
    EXPECT_EQ(failed.Caption, TCaption::Failure);
    EXPECT_EQ(failed.Severity, TSeverity::Warning);
  }
  // A body is quoted short and cleaned: no control character reaches a terminal or a box.
  client.Answer = [](const std::string&) {
    // The line break must shrink to one blank, the escape and bell characters must vanish, and the
    // 1000 letters exceed the length allowed below.
    return Failure("HTTP 500", "bad\r\nrequest\x1b]0;title\x07" + std::string(1000, 'x'));
  };
  try {
    QueryPVGIS(client, "h", data, 0, 0);
    ADD_FAILURE() << "no failure";
  } catch (const TOrvexError& e) {
    const std::string message = e.what();
    EXPECT_TRUE(
        message.starts_with("Hiba az adatlekéréskor! HTTP 500. A válasz eleje: bad request"))
        << message;
    // The size is in bytes, and each accented letter of the message takes two.
    EXPECT_LT(message.size(), 320u);
    EXPECT_EQ(message.find_first_of("\r\n\x1b\x07"), std::string::npos);
  }
  client.Answer = [](const std::string&) { return THttpResult{false, true, 0, "", "Megszakítva"}; };
  // An empty optional means cancelled, whereas the empty string at the top is a reply without a
  // body. Callers must tell the two apart.
  EXPECT_FALSE(QueryPVGIS(client, "h", data, 0, 0).has_value());
}

}  // namespace
}  // namespace orvex
