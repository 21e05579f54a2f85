// The horizon page over the fake view: the profile read from the editor, the terrain asked for,
// the diagram drawn, and every download after it carrying the profile.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_form.h"
#include "data/project_file.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

// A level terrain of 3 degrees.
std::string TerrainReply() {
  // The step of 7.5 from -180 reaches -180 + 7.5 × 48 = 180 at the last index, so there are 49
  // points and the closing one repeats the direction of the first.
  std::string points;
  for (int i = 0; i <= 48; ++i)
    points += fmt::format("{}{{\"A\": {:.1f}, \"H_hor\": 3.0}}", i ? "," : "", -180 + 7.5 * i);
  return "{\"outputs\": {\"horizon_profile\": [" + points + "]}}";
}

THttpResult Answer(const std::string& url) {
  if (url.find("/printhorizon?") != std::string::npos) return OkBody(TerrainReply());
  return OkBody(ProfileResponse(
      12, [](int, int) { return std::string("\t\t120\t\t100\t\t10\t\t0\t\t900\t\t0\t\t15"); }));
}

class HorizonActionsTest : public ::testing::Test {
 protected:
  TTempDir Dir;
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  // Monthly averages without daily data make one Download send 13 requests, which the counts below
  // rely on: 1 + 13 = 14, then 14 + 13 = 27.
  void SetUp() override {
    Client.Answer = Answer;
    View.SetChecked(TControl::MonthAverage, true);
    View.SetChecked(TControl::DailyData, false);
  }
  void Download() { Form.Source().GetMetDataButtonClick(); }
  // Messages captioned CalcSunPath are left out, so the tests count only the rest.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : View.Messages)
      if (m.Caption != "CalcSunPath") texts.push_back(m.Text);
    return texts;
  }
};

TEST_F(HorizonActionsTest, ObstructionsOverTheTerrainGoIntoEveryDownload) {
  // Each item is from, to and height in degrees. The second one runs through north, from 300 over
  // 0 to 30.
  View.SetText(TControl::Obstructions, "150,210,25; 300,30,10");
  Form.Horizon().ShowHorizonButtonClick();
  ASSERT_EQ(Client.Requests.size(), 1u);
  EXPECT_NE(Client.Requests[0].find("/printhorizon?lat="), std::string::npos);
  ASSERT_TRUE(View.SunPaths.count(TControl::Chart7));
  const TSunPathChart& diagram = View.SunPaths.at(TControl::Chart7);
  EXPECT_EQ(diagram.Days.size(), 12u);
  EXPECT_EQ(diagram.Terrain.size(), 49u);
  // One more than the 144 directions in the note, which are 2.5 degrees apart, just as the 49
  // terrain points are one more than 48 steps.
  EXPECT_EQ(diagram.User.size(), 145u);
  EXPECT_FALSE(diagram.HiddenHours.empty()) << "the winter noon is behind the house";
  EXPECT_EQ(View.Text(TControl::HorizonNote),
            "A letöltések a megadott horizonttal számolnak: 144 irány, legfeljebb 25,0°.");

  Download();
  ASSERT_EQ(Client.Requests.size(), 14u);
  const THorizonProfile& profile = Form.Data().UserHorizon;
  // Starts at 1 because request 0 asked for the terrain, before there was a profile to send.
  for (size_t i = 1; i < Client.Requests.size(); ++i)
    EXPECT_TRUE(Client.Requests[i].ends_with(UserHorizonParameter(profile))) << Client.Requests[i];
  // 180 lies within 150 to 210 and 0 within 300 to 30, so the obstructions decide; 90 is in
  // neither, so the terrain's 3 degrees remain.
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 180), 25);
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 0), 10);
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 90), 3);
  EXPECT_EQ(Form.Data().MetData.Horizon, profile);
  EXPECT_EQ(View.Text(TControl::Obstructions), "150,210,25; 300,30,10") << "the editor stays";
  EXPECT_TRUE(Messages().empty());

  // Back to the service's terrain: the next download is the plain one.
  Form.Horizon().ClearHorizonButtonClick();
  EXPECT_EQ(View.Text(TControl::Obstructions), "");
  EXPECT_TRUE(View.SunPaths.at(TControl::Chart7).User.empty());
  EXPECT_EQ(View.Text(TControl::HorizonNote),
            "A letöltések a PVGIS domborzati horizontjával számolnak.");
  Download();
  ASSERT_EQ(Client.Requests.size(), 27u);
  EXPECT_EQ(Client.Requests.back().find("userhorizon"), std::string::npos);
}

TEST_F(HorizonActionsTest, BadInputIsRefusedBeforeAnyRequest) {
  // Marked names the editor that must turn invalid. MainForm stands for no single editor: there
  // each input is good alone and the fault is giving both. Message is only a part of the text
  // shown.
  const struct {
    const char* Heights;
    const char* Obstructions;
    TControl Marked;
    const char* Message;
  } cases[] = {
      {"0,10,x,5", "", TControl::HorizonHeights, "A horizontprofil 3. értéke nem szám: „x”"},
      {"0,10,20", "", TControl::HorizonHeights, "legalább 4 magasság kell, most 3 van megadva"},
      {"", "150,210,25; 100,370,5", TControl::Obstructions,
       "A(z) 2. takarás iránya nincs 0 és 360 fok között: „100,370,5”"},
      {"0,0,0,0", "150,210,25", TControl::MainForm, "a kettőt együtt nem"},
  };
  for (const auto& c : cases) {
    // The view is shared by the cases, and each must add exactly one message.
    View.Messages.clear();
    View.SetText(TControl::HorizonHeights, c.Heights);
    View.SetText(TControl::Obstructions, c.Obstructions);
    Form.Run([&] { Form.Horizon().ShowHorizonButtonClick(); });
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u) << c.Message;
    EXPECT_NE(messages[0].find(c.Message), std::string::npos) << messages[0];
    if (c.Marked != TControl::MainForm) {
      EXPECT_TRUE(View.State(c.Marked).Invalid) << c.Message;
    }
  }
  // Refused input leaves no trace: no request was sent, no profile kept and no diagram drawn.
  EXPECT_TRUE(Client.Requests.empty());
  EXPECT_FALSE(Form.Data().UserHorizon.IsSet());
  EXPECT_FALSE(View.SunPaths.count(TControl::Chart7));
}

TEST_F(HorizonActionsTest, AProjectBringsItsHorizonIntoTheEditorAndTheDownloads) {
  TPVGISMetData shaded;
  shaded.Latitude = 47.5f;
  shaded.Longitude = 19.04f;
  shaded.DatabaseName = "PVGIS-SARAH3";
  shaded.FromYear = shaded.ToYear = "2010";
  shaded.DataType = DataTypeMonthly;
  // Eight heights are 45 degrees apart. They must come back unchanged as editor text, as the
  // form's profile and as the end of the download address.
  shaded.Horizon = THorizonProfile{{0, 10, 20, 30, 40, 15, 25, 5}};
  TPVGISMetDay day;
  day.Date = "20000115";
  shaded.Days.push_back(day);
  const std::string path = (Dir.Path() / "shaded.xml").string();
  SaveProjectFile(path, shaded);
  // The fake view answers the open dialog with this path, so loading reads the file just saved.
  View.NextOpenFileName = path;
  Form.Source().LoadProjectClick();
  EXPECT_EQ(View.Text(TControl::HorizonHeights), "0,10,20,30,40,15,25,5");
  EXPECT_EQ(Form.Data().UserHorizon, shaded.Horizon);
  Download();
  ASSERT_FALSE(Client.Requests.empty());
  EXPECT_TRUE(Client.Requests.back().ends_with("&userhorizon=0,10,20,30,40,15,25,5"))
      << Client.Requests.back();
}

}  // namespace
}  // namespace orvex
