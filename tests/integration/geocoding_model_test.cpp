// "Cím alapján keres" end to end: the window model with its own libcurl client against the
// stand-in's geocoding service, read back through the fake view.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "base/error.h"
#include "base/locale_info.h"
#include "standin_process.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "text_helpers.h"

namespace orvex {
namespace {

using test::Contains;
using test::StandinKey;

using test::TStandin;

class GeocodingModel : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TStandin Standin;
  TFakeView View;
  TMainForm Form{View, HungarianLocale(), SettingsWithKey(StandinKey)};

  TSettings SettingsWithKey(const std::string& key) const {
    TSettings settings;
    settings.GeocodingBaseAddress = Standin.Url("");
    settings.GeocodingAccessKey = key;
    return settings;
  }
  void Search(const std::string& address) {
    View.SetText(TControl::Address, address);
    Form.Source().SearchByAddressButtonClick();
  }
  std::string Latitude() const { return View.State(TControl::Latitude).Text; }
  std::string Longitude() const { return View.State(TControl::Longitude).Text; }
};

TEST_F(GeocodingModel, OneHitBecomesThePositionInBothNotations) {
  Search("Szeged, Fő tér 1");
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(View.HitDialogs.empty());
  // Eight significant digits of the float32 position, with the Hungarian decimal comma.
  EXPECT_EQ(Latitude(), "46,252998");
  EXPECT_EQ(Longitude(), "20,141399");
  EXPECT_EQ(View.State(TControl::LatitudeDegree).Text, "46");
  EXPECT_EQ(View.State(TControl::LatitudeMinute).Text, "15");
  EXPECT_EQ(View.State(TControl::LongitudeDegree).Text, "20");
  EXPECT_EQ(View.State(TControl::LongitudeMinute).Text, "8");
  EXPECT_EQ(View.State(TControl::Address).Text, "Szeged, Fő tér 1");

  const std::vector<std::string> log = Standin.RequestLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], std::string("POST /geocoding/v1/address?key=") + StandinKey +
                        "&inFormat=kpv&outFormat=xml&location=Szeged%2C%20F%C5%91%20t%C3%A9r%201"
                        "&thumbMaps=false");
}

TEST_F(GeocodingModel, SeveralHitsAreOfferedAndTheChosenOneApplied) {
  View.NextHitChoice = 1;
  Search("Fő utca");
  ASSERT_EQ(View.HitDialogs.size(), 1u);
  const auto& rows = View.HitDialogs[0];
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Description, "HU 1011 Budapest Víziváros Fő utca");
  EXPECT_EQ(rows[1].Description, "HU 8237 Tihany  Fő utca");  // no neighbourhood: two blanks
  EXPECT_EQ(rows[2].Description, "HU 8294 Kapolcs  Fő utca");
  EXPECT_EQ(rows[1].Latitude, "46.913101");
  EXPECT_EQ(rows[1].Longitude, "17.889299");
  EXPECT_EQ(Latitude(), "46,913101");
  EXPECT_EQ(Longitude(), "17,889299");
  EXPECT_EQ(Form.Data().GeocodeHits.size(), 3u);
  EXPECT_TRUE(View.Messages.empty());
}

TEST_F(GeocodingModel, RepliesWithoutAUsablePlaceSayNothingWasFound) {
  const std::string latitude = Latitude(), longitude = Longitude();
  for (const char* address : {"Hungary", "Nowhere", "Broken"}) {
    SCOPED_TRACE(address);
    View.Messages.clear();
    Search(address);
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, "A pozíció lekérés a cím alapján nem sikerült.");
    EXPECT_EQ(View.Messages[0].Caption, View.State(TControl::MainForm).Text);
    EXPECT_TRUE(View.HitDialogs.empty());
    EXPECT_TRUE(Form.Data().GeocodeHits.empty());
    EXPECT_EQ(Latitude(), latitude);
    EXPECT_EQ(Longitude(), longitude);
  }
  EXPECT_EQ(Standin.RequestLog().size(), 3u);
}

TEST_F(GeocodingModel, ARefusedKeyIsReportedWithoutTheKeyOrTheRequest) {
  const std::string wrongKey = "WRONGKEY0123456789WRONGKEY012345";
  TFakeView view;
  TMainForm form(view, HungarianLocale(), SettingsWithKey(wrongKey));
  view.SetText(TControl::Address, "Szeged, Fő tér 1");
  const std::string latitude = view.State(TControl::Latitude).Text;
  std::string message;
  try {
    form.Source().SearchByAddressButtonClick();
  } catch (const TOrvexError& e) {
    message = e.what();
  }
  EXPECT_TRUE(Contains(message, "403")) << message;
  for (const std::string& secret :
       {wrongKey, std::string("key="), std::string("/geocoding/v1/address"), Standin.Url(""),
        std::string("AppKey")})
    EXPECT_FALSE(Contains(message, secret)) << secret << " in: " << message;
  EXPECT_EQ(view.State(TControl::Latitude).Text, latitude);
  EXPECT_TRUE(view.Messages.empty());
  // It did reach the service and was refused there.
  ASSERT_EQ(Standin.RequestLog().size(), 1u);
  EXPECT_TRUE(Contains(Standin.RequestLog()[0], "key=" + wrongKey));
}

// A reply far beyond what the service sends is cut off while it arrives, and a reply with more
// hits than anyone picks from is refused: either way one message, no hit list, no new position.
TEST(GeocodingLimits, AnOversizedReplyOrTooManyHitsIsRefused) {
  test::KeepLocalRequestsOffProxies();
  TTempDir replies;
  std::string many = "<response><results><result><locations>";
  for (int i = 0; i < 150; ++i)
    many +=
        "<location><adminArea5>Szeged</adminArea5><displayLatLng><latLng><lat>46.25</lat>"
        "<lng>20.15</lng></latLng></displayLatLng></location>";
  many += "</locations></result></results></response>";
  // The stand-in's name for the recording of a request: its target, "/" dropped and every
  // character but letters, digits, "." and "-" turned into "_".
  std::string name = std::string("geocoding/v1/address?key=") + StandinKey +
                     "&inFormat=kpv&outFormat=xml&location=Sok&thumbMaps=false";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  std::ofstream(replies.Path() / (name + ".txt")) << many;

  const struct {
    const char* Case;
    std::vector<std::string> StandinArguments;
    const char* Message;
  } cases[] = {
      // 400 MiB, chunked: no length warns the client.
      {"oversized",
       {"--fail-nth", "1", "--fail-mode", "bigchunked"},
       "A cím alapján keresés nem sikerült: A válasz túl nagy (több mint 4 MiB)."},
      {"too many hits",
       {"--replay", replies.Path().string()},
       "A címkeresés több mint 100 találatot adott; adja meg pontosabban a címet."},
  };
  for (const auto& c : cases) {
    TStandin standin(c.StandinArguments);
    TFakeView view;
    TSettings settings;
    settings.GeocodingBaseAddress = standin.Url("");
    settings.GeocodingAccessKey = StandinKey;
    TMainForm form{view, HungarianLocale(), settings};
    const std::string latitude = view.State(TControl::Latitude).Text;
    view.SetText(TControl::Address, "Sok");
    std::string message;
    try {
      form.Source().SearchByAddressButtonClick();
    } catch (const TOrvexError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.Message) << c.Case;
    EXPECT_TRUE(view.HitDialogs.empty()) << c.Case;
    EXPECT_TRUE(form.Data().GeocodeHits.empty()) << c.Case;
    EXPECT_EQ(view.State(TControl::Latitude).Text, latitude) << c.Case;
    EXPECT_EQ(standin.RequestLog().size(), 1u) << c.Case;
  }
}

// A geocoding service that never answers: "Mégse" ends the search at once, with no message
// and the position untouched (it used to hold the window for the whole transfer time-out).
TEST(GeocodingCancel, TheProgressDialogsCancelEndsASilentSearch) {
  test::KeepLocalRequestsOffProxies();
  TStandin silent({"--never-answer"});
  TFakeView view;
  view.CancelAfterReports = 2;  // the user presses "Mégse" after a moment
  TSettings settings;
  settings.GeocodingBaseAddress = silent.Url("");
  settings.GeocodingAccessKey = StandinKey;
  TMainForm form{view, HungarianLocale(), settings};
  const std::string latitude = view.State(TControl::Latitude).Text;
  view.SetText(TControl::Address, "Szeged, Fő tér 1");
  form.Source().SearchByAddressButtonClick();
  EXPECT_EQ(view.ProgressRuns, 1);
  EXPECT_TRUE(view.Messages.empty());
  EXPECT_TRUE(view.HitDialogs.empty());
  EXPECT_EQ(view.State(TControl::Latitude).Text, latitude);
  EXPECT_TRUE(form.Data().GeocodeHits.empty());
}

}  // namespace
}  // namespace orvex
