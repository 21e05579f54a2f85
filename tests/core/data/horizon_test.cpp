/*
 * Checks how horizon heights and obstructions are read from text, merged into one profile, looked
 * up at a bearing and turned into a request parameter. Heights are spread evenly round the compass
 * from north, so an entry's index times the step is its bearing. Refusals are judged by their
 * message, and the message language is state shared between tests, so a test that needs English
 * sets it first and puts Hungarian back at its end.
 */
#include "data/horizon.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {
namespace {

// The message of the refusal, or "" when the text was taken.
template <typename TParse>
std::string Refusal(TParse&& parse) {
  // Another type of exception is not caught here and fails the test, so it cannot pass for a
  // refusal.
  try {
    parse();
  } catch (const TOrvexError& refused) {
    return refused.what();
  }
  return "";
}

TEST(HorizonHeights, TheWholeHorizonAsGiven) {
  EXPECT_EQ(ParseHorizonHeights("0,10,20,30,40,15,25,5").Heights,
            (std::vector<float>{0, 10, 20, 30, 40, 15, 25, 5}));
  // Spaces round an entry are dropped, and the limits 0 and 90 are themselves accepted. The
  // fractions are exact in binary, so comparing with == is sound.
  EXPECT_EQ(ParseHorizonHeights(" 0 , 12.5,90,0.25 ").Heights,
            (std::vector<float>{0, 12.5f, 90, 0.25f}));
}

TEST(HorizonHeights, BadInputIsRefusedNamingTheEntry) {
  SetLanguage(TLanguage::English);
  // Entries count from 1. A blank between two commas still counts as an entry, while an empty text
  // has 0 entries. "nan" is refused as no number, before the range is considered.
  const struct {
    const char* Text;
    const char* Named;  // what the message must show
  } cases[] = {
      {"0,10,x,30", "Entry 3 of the horizon profile is not a number: “x”"},
      {"0,10,1.5.2,30", "Entry 3 of the horizon profile is not a number: “1.5.2”"},
      {"0,10,,30", "Entry 3 of the horizon profile is not a number: “”"},
      {"0,10,12abc,30", "“12abc”"},
      {"0,10,20,90.5", "Entry 4 of the horizon profile is not between 0 and 90 degrees: 90.5"},
      {"-1,10,20,30", "Entry 1 of the horizon profile is not between 0 and 90 degrees: -1"},
      {"0,10,nan,30", "Entry 3 of the horizon profile is not a number: “nan”"},
      {"0,10,20", "at least 4 heights; 3 given"},
      {"", "at least 4 heights; 0 given"},
  };
  // An accepted text gives an empty message, in which no Named part can be found, so a missing
  // refusal fails here too. The second parse runs only to print a failure.
  for (const auto& c : cases)
    EXPECT_NE(Refusal([&] { ParseHorizonHeights(c.Text); }).find(c.Named), std::string::npos)
        << c.Text << " -> " << Refusal([&] { ParseHorizonHeights(c.Text); });
  // Hungarian is what tests that set no language expect, so it must be back before this test ends.
  // The check below also shows that the quotation marks follow the language.
  SetLanguage(TLanguage::Hungarian);
  EXPECT_EQ(Refusal([&] { ParseHorizonHeights("0,10,x,30"); }),
            "A horizontprofil 3. értéke nem szám: „x”");
}

TEST(Obstructions, ReadFromLinesOrSemicolons) {
  // Commas, spaces and tabs all separate numbers, and a line end or a semicolon ends an
  // obstruction. The comment and the blank line yield nothing, so three remain: 150 to 210, 300 to
  // 30 and 0 to 360.
  const std::vector<TObstruction> read =
      ParseObstructions("# the house opposite\n150, 210, 25\r\n\n300 30\t10 ; 0,360,0.5\n");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].From, 150);
  EXPECT_EQ(read[0].To, 210);
  EXPECT_EQ(read[0].Height, 25);
  // From may be greater than To: the pair is kept as given and means a range across north.
  EXPECT_EQ(read[1].From, 300);
  EXPECT_EQ(read[1].To, 30);
  EXPECT_EQ(read[2].Height, 0.5f);
  EXPECT_TRUE(ParseObstructions("  \n# nothing\n").empty());
}

TEST(Obstructions, BadEntriesAreRefusedByNumber) {
  SetLanguage(TLanguage::English);
  const struct {
    const char* Text;
    const char* Named;
  } cases[] = {
      {"150,210,25\n150,210", "Obstruction 2 is not three numbers"},
      {"150,210,25,3", "Obstruction 1 is not three numbers"},
      {"# comment\n150,south,25",
       "Obstruction 1 is not three numbers (from bearing, to bearing, "
       "height): “150,south,25”"},
      {"150,361,25", "A bearing of obstruction 1 is not between 0 and 360 degrees: “150,361,25”"},
      {"-10,20,25", "A bearing of obstruction 1"},
      {"1,2,3;150,210,91", "The height of obstruction 2 is not between 0 and 90 degrees"},
  };
  for (const auto& c : cases)
    EXPECT_NE(Refusal([&] { ParseObstructions(c.Text); }).find(c.Named), std::string::npos)
        << c.Text << " -> " << Refusal([&] { ParseObstructions(c.Text); });
  SetLanguage(TLanguage::Hungarian);
}

// A terrain of 48 points: 2 degrees everywhere but a hill of 12 to the east (bearing 90).
THorizonProfile Terrain() {
  THorizonProfile terrain;
  // 48 points lie 360 / 48 = 7.5 degrees apart, so index 12 is bearing 12 * 7.5 = 90.
  terrain.Heights.assign(48, 2.0f);
  terrain.Heights[12] = 12;
  return terrain;
}

TEST(CombineHorizon, TheHigherOfTerrainAndObstructionAtEveryDirection) {
  // Bearing 85 lies between the terrain points 82.5 (height 2) and 90 (height 12), which gives 2 +
  // 10 * 2.5 / 7.5 = 2 + 10 / 3. The narrow obstruction from 95 to 96 falls between the terrain
  // points 90 and 97.5, so it shows only because the combined profile is finer.
  const struct {
    const char* Case;
    std::vector<TObstruction> Obstructions;
    double Bearing;
    float Expected;
  } cases[] = {
      {"terrain only, between its points", {}, 85, 2 + 10.0f / 3},
      {"terrain only, its own point", {}, 90, 12},
      {"inside the obstruction", {{150, 210, 25}}, 180, 25},
      {"its first bearing is included", {{150, 210, 25}}, 150, 25},
      {"its last bearing is included", {{150, 210, 25}}, 210, 25},
      {"just outside it, the terrain", {{150, 210, 25}}, 212.5, 2},
      {"a low obstruction does not cut the hill", {{80, 100, 5}}, 90, 12},
      {"a low obstruction beside the hill", {{80, 100, 5}}, 80, 5},
      {"across north, west side", {{330, 30, 15}}, 340, 15},
      {"across north, at north", {{330, 30, 15}}, 0, 15},
      {"across north, east side", {{330, 30, 15}}, 27.5, 15},
      {"across north, not the south", {{330, 30, 15}}, 180, 2},
      {"ending at 360 reaches north", {{300, 360, 8}}, 0, 8},
      {"overlapping: the higher", {{100, 200, 10}, {150, 160, 30}}, 155, 30},
      {"a narrow one between the terrain's points", {{95, 96, 20}}, 95, 20},
  };
  for (const auto& c : cases) {
    const THorizonProfile combined = CombineHorizon(Terrain(), c.Obstructions);
    // 144 points are 2.5 degrees apart. The size is asserted first because the index below relies
    // on it.
    ASSERT_EQ(combined.Heights.size(), 144u) << c.Case;
    // The cast cuts off any fraction, so a Bearing in the table must be a multiple of the step, as
    // 212.5 / 2.5 = 85 is; another value would check the point before it.
    const auto index = static_cast<size_t>(c.Bearing / CombinedHorizonStep);
    EXPECT_FLOAT_EQ(combined.Heights[index], c.Expected) << c.Case;
  }
}

TEST(CombineHorizon, TerrainBelowTheLevelIsSentAsLevel) {
  THorizonProfile summit;
  summit.Heights.assign(48, -1.5f);
  // Index 100 is bearing 250, outside the obstruction, where the terrain's -1.5 is raised to 0.
  const THorizonProfile combined = CombineHorizon(summit, {{0, 90, 10}});
  EXPECT_EQ(combined.Heights[0], 10);
  EXPECT_EQ(combined.Heights[100], 0);
}

TEST(HorizonHeightAt, LinearAndRoundTheCompass) {
  // Four heights are 90 degrees apart. Bearing 315 is halfway from west (30) back to north (0),
  // which gives 15; -45 is the same direction, and 360 reads as north.
  const THorizonProfile profile{{0, 10, 20, 30}};  // north, east, south, west
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 45), 5);
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 180), 20);
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 315), 15);  // between west and north
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, -45), 15);
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 360), 0);
  // A profile without heights reads as level ground.
  EXPECT_FLOAT_EQ(HorizonHeightAt(THorizonProfile{}, 90), 0);
}

TEST(UserHorizonParameter, AtMostOneDecimalWithAPoint) {
  EXPECT_EQ(UserHorizonParameter(THorizonProfile{}), "");
  // 7.25 is exact in binary and still becomes 7.3, so a half is rounded up here. A zero decimal is
  // dropped: 0.04 becomes 0 and 89.96 becomes 90.
  EXPECT_EQ(UserHorizonParameter(THorizonProfile{{0, 10, 12.34f, 7.25f, 0.04f, 89.96f}}),
            "&userhorizon=0,10,12.3,7.3,0,90");
}

}  // namespace
}  // namespace orvex
