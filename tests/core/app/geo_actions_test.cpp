/*
 * Checks address search and map opening by pressing the form's buttons over a fake view and a fake
 * HTTP client. A test sets the client's canned answer and the input fields, calls the handler,
 * then compares the recorded requests, dialogs, messages and opened links. View, client and form
 * live for one test, so a second click sees what the first one left. Handlers called directly let
 * their exceptions reach the test.
 */
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/error.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

constexpr const char* Key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

std::string Reply(const std::string& locations) {
  return "<response><results><result><locations>" + locations +
         "</locations></result></results></response>";
}

// Joining several of these gives one result with several locations. The first search test relies
// on the default quality: its entry without a city and with quality COUNTRY is not counted as a
// hit, so only Szeged remains.
std::string Location(const char* city, const char* lat, const char* lng,
                     const char* quality = "CITY") {
  return std::string("<location><adminArea5>") + city + "</adminArea5><geocodeQuality>" + quality +
         "</geocodeQuality><displayLatLng><latLng><lat>" + lat + "</lat><lng>" + lng +
         "</lng></latLng></displayLatLng></location>";
}

class GeoActionsTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TSettings Settings = [] {
    TSettings s;
    s.GeocodingBaseAddress = "https://geo.example";
    s.GeocodingAccessKey = Key;
    s.MapBaseAddress = "https://maps.example";
    s.SettingsFilePath = "/home/user/.config/orvex/orvex.ini";
    return s;
  }();
  // Declared last because members are constructed in order of declaration, and the form takes the
  // view, the settings and the client at construction.
  TMainForm Form{View, HungarianLocale(), Settings, &Client};
};

TEST_F(GeoActionsTest, OneHitIsAppliedInBothNotations) {
  Client.Answer = [](const std::string&) {
    return OkBody(
        Reply(Location("", "1", "1", "COUNTRY") + Location("Szeged", "46.253", "20.1414")));
  };
  View.SetText(TControl::Address, "Szeged, Fő tér 1");
  Form.Source().SearchByAddressButtonClick();
  ASSERT_EQ(Client.Requests.size(), 1u);
  // The address is percent-encoded byte by byte in UTF-8: ő becomes %C5%91, é becomes %C3%A9, the
  // comma %2C and the space %20.
  EXPECT_EQ(Client.Requests[0], std::string("https://geo.example/geocoding/v1/address?key=") + Key +
                                    "&inFormat=kpv&outFormat=xml&location=Szeged%2C%20F%C5%91%20t%"
                                    "C3%A9r%201&thumbMaps=false");
  EXPECT_TRUE(View.HitDialogs.empty());
  EXPECT_EQ(View.Text(TControl::Latitude), "46,252998");  // 8 significant digits, locale comma
  EXPECT_EQ(View.Text(TControl::Longitude), "20,141399");
  EXPECT_EQ(View.Text(TControl::LatitudeDegree), "46");
  EXPECT_EQ(View.Text(TControl::Address), "Szeged, Fő tér 1");
  Form.Source().ReadPosition();  // the degree notation rewrites it with six decimals and a point
  EXPECT_EQ(View.Text(TControl::Latitude), "46.252998");
}

TEST_F(GeoActionsTest, SeveralHitsOfferTheDialog) {
  Client.Answer = [](const std::string&) {
    return OkBody(Reply(Location("A", "10", "20") + Location("B", "-33.8568", "151.2153")));
  };
  // The choice is a zero-based index, so 1 takes hit B. Its latitude -33.8568 is 33° and 0.8568 ×
  // 60 = 51.4 minutes, which gives 33°51' in the link and index 1, the negative side, in the type
  // list.
  View.NextHitChoice = 1;
  Form.Source().SearchByAddressButtonClick();
  ASSERT_EQ(View.HitDialogs.size(), 1u);
  ASSERT_EQ(View.HitDialogs[0].size(), 2u);
  EXPECT_EQ(View.HitDialogs[0][1].Latitude, "-33.856800");
  EXPECT_NE(View.HitDialogs[0][1].MapLink.find("https://maps.example/maps/place/33°51'"),
            std::string::npos);
  EXPECT_EQ(View.ItemIndex(TControl::LatitudeType), 1);
  EXPECT_EQ(Form.Data().GeocodeHits.size(), 2u);

  View.NextHitChoice = -1;  // cancelled: nothing changes
  View.SetText(TControl::Latitude, "unchanged");
  Form.Source().SearchByAddressButtonClick();
  EXPECT_EQ(View.Text(TControl::Latitude), "unchanged");
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(GeoActionsTest, FailuresNeverShowTheKey) {
  Client.Answer = [](const std::string& url) { return Failure("HTTP 403 " + url, url); };
  // The key is starred out wherever the failure repeats the request.
  EXPECT_THROW_MSG(Form.Source().SearchByAddressButtonClick(), TOrvexError,
                   "A cím alapján keresés nem sikerült: HTTP 403 https://geo.example/geocoding/v1/"
                   "address?key=***&inFormat=kpv&outFormat=xml&location=&thumbMaps=false");
  // A reply that arrives but holds no result ends in a message, not in an exception as the failed
  // transfer does.
  Client.Answer = [](const std::string&) { return OkBody("<html>no</html>"); };
  Form.Source().SearchByAddressButtonClick();
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "A pozíció lekérés a cím alapján nem sikerült.");
}

TEST(GeoActionsNoKey, SendsNothingAndSaysWhere) {
  TFakeView view;
  TFakeHttpClient client;
  TSettings settings;
  settings.SettingsFilePath = "/home/user/.config/orvex/orvex.ini";
  TMainForm form(view, HungarianLocale(), settings, &client);
  form.Run([&] { form.Source().SearchByAddressButtonClick(); });
  EXPECT_TRUE(client.Requests.empty());
  ASSERT_EQ(view.Messages.size(), 1u);
  EXPECT_NE(view.Messages[0].Text.find("/home/user/.config/orvex/orvex.ini"), std::string::npos);
  EXPECT_NE(view.Messages[0].Text.find("GeocodingAccessKey"), std::string::npos);
}

TEST_F(GeoActionsTest, ShowOnMapReadsThePositionFirst) {
  // The starting position is 47° 26', so this makes it 47 + 30/60 = 47.5 degrees.
  View.SetText(TControl::LatitudeMinute, "30");
  Form.Source().ShowOnMapButtonClick();
  EXPECT_EQ(View.Text(TControl::Latitude), "47.500000");
  ASSERT_EQ(View.OpenedUrls.size(), 1u);
  // 41 counts bytes: 32 up to the last slash and 9 for the position, where the degree sign takes
  // two. The cut comes right after the seconds' decimal point.
  EXPECT_EQ(View.OpenedUrls[0].substr(0, 41), "https://maps.example/maps/place/47°30'0.");
  View.SetText(TControl::LatitudeSecond, "q");
  EXPECT_THROW_MSG(Form.Source().ShowOnMapButtonClick(), TOrvexError,
                   "Hibás érték a Szélesség másodperc mezőben: q");
  // The failed read ends the action before a second link is opened.
  EXPECT_EQ(View.OpenedUrls.size(), 1u);
}

}  // namespace
}  // namespace orvex
