/*
 * Checks how a printhorizon reply becomes a profile of heights by bearing, first by parsing the
 * text directly, then through the query functions, whose transfer is a callable, so canned results
 * stand in for the network. One generator makes the good replies and, with a count or a point
 * spoiled, most of the bad ones. Refusals are recognised by part of the exception's message, so
 * the message language, which the tests share, matters.
 */
#include "pvgis/terrain_horizon.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "base/messages.h"
#include "pvgis/query.h"

namespace orvex {
namespace {

// The documented printhorizon reply: 49 points every 7.5 degrees, A from -180 (north) to 180,
// 0 south and west positive, the last repeating the first. Heights: the point's index / 10,
// so that every point can be told from every other.
std::string DocumentedReply(int points = 49) {
  std::string profile;
  // The remainder gives point 48 (A = 180) the height 0.0 of point 0, so the default reply closes
  // the circle.
  for (int i = 0; i < points; ++i)
    profile += fmt::format("{}{{\"A\": {:.1f}, \"H_hor\": {:.1f}}}", i ? ", " : "", -180 + 7.5 * i,
                           (i % 48) / 10.0);
  return fmt::format(
      "{{\"inputs\": {{\"location\": {{\"latitude\": 47.5, \"longitude\": 19.04, "
      "\"elevation\": 110.0}}, \"horizon_db\": \"DEM-calculated\"}}, "
      "\"outputs\": {{\"horizon_profile\": [{}]}}, \"meta\": {{}}}}",
      profile);
}

TEST(TerrainHorizon, TheDocumentedReplyAsBearingsFromNorth) {
  const THorizonProfile profile = ReadTerrainHorizon(DocumentedReply());
  // A + 180 is the bearing and bearing / 7.5 the index: A = -90 is bearing 90, index 12, height
  // 1.2.
  ASSERT_EQ(profile.Heights.size(), 48u);      // the repeated last point left out
  EXPECT_FLOAT_EQ(profile.Heights[0], 0.0f);   // A = -180: north
  EXPECT_FLOAT_EQ(profile.Heights[12], 1.2f);  // A = -90: east (east is negative)
  EXPECT_FLOAT_EQ(profile.Heights[24], 2.4f);  // A = 0: south
  EXPECT_FLOAT_EQ(profile.Heights[36], 3.6f);  // A = 90: west
  EXPECT_FLOAT_EQ(profile.Heights[47], 4.7f);  // A = 172.5
  EXPECT_FLOAT_EQ(HorizonHeightAt(profile, 180), 2.4f);
}

TEST(TerrainHorizon, RepliesThatAreNoProfileAreRefused) {
  SetLanguage(TLanguage::English);
  std::string swapped = DocumentedReply();
  // Point 2, counted from 1, takes the A of point 3. The count stays 49, so the refusal has to
  // come from the point's direction.
  swapped.replace(swapped.find("\"A\": -172.5"), 11, "\"A\": -165.0");
  // An array is valid JSON, yet it is refused with the same words as the HTML page. The last case
  // expects the faulty point quoted back without spaces.
  const struct {
    std::string Reply;
    const char* Message;
  } cases[] = {
      {"{\"outputs\": {\"totals\": []}}", "has no horizon_profile"},
      {"{\"inputs\": {}}", "has no horizon_profile"},
      {"{\"outputs\": {\"horizon_profile\": {}}}", "has no horizon_profile"},
      {DocumentedReply(48), "has 48 points instead of 49"},
      {DocumentedReply(50), "has 50 points instead of 49"},
      {"<html>Service unavailable</html>", "is not JSON: <html>Service unavailable</html>"},
      {"[1, 2]", "is not JSON"},
      {swapped, "Point 2 of the terrain horizon is wrong"},
      {std::string(DocumentedReply())
           .replace(DocumentedReply().find("\"H_hor\": 0.1"), 12, "\"H_hor\": \"x\""),
       "Point 2 of the terrain horizon is wrong: {\"A\":-172.5,\"H_hor\":\"x\"}"},
  };
  for (const auto& c : cases) {
    try {
      ReadTerrainHorizon(c.Reply);
      ADD_FAILURE() << "taken: " << c.Reply.substr(0, 60);
    } catch (const TOrvexError& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.Message), std::string::npos) << refused.what();
    }
  }
  // The test of another place's reply looks for Hungarian text, so the language must not stay
  // English.
  SetLanguage(TLanguage::Hungarian);
}

TEST(TerrainHorizon, AskedOnlyWhenObstructionsNeedIt) {
  std::vector<std::string> asked;
  const TTransferAll transfer = [&](const std::vector<std::string>& urls) {
    asked.insert(asked.end(), urls.begin(), urls.end());
    return std::vector<THttpResult>{{true, false, 200, DocumentedReply(), ""}};
  };
  const std::string root = "https://pv.example/api/v5_3";
  THorizonInput heights;
  // Given heights come back unchanged. An input with neither heights nor obstructions gives an
  // empty profile, not an empty optional.
  heights.Heights = THorizonProfile{{5, 5, 5, 5}};
  EXPECT_EQ(ResolveUserHorizon(heights, root, 47.5f, 19.04f, transfer), heights.Heights);
  EXPECT_EQ(ResolveUserHorizon(THorizonInput{}, root, 47.5f, 19.04f, transfer), THorizonProfile{});
  EXPECT_TRUE(asked.empty());

  THorizonInput obstructions;
  obstructions.Obstructions = {{150, 210, 25}};
  const std::optional<THorizonProfile> combined =
      ResolveUserHorizon(obstructions, root, 47.5f, 19.04f, transfer);
  // Comparing the whole list also proves that just one request was made. 19.04f is not exact in
  // binary, so six decimals show 19.040001.
  ASSERT_EQ(asked, std::vector<std::string>{"https://pv.example/api/v5_3/printhorizon"
                                            "?lat=47.500000&lon=19.040001&outputformat=json"});
  ASSERT_TRUE(combined);
  // The obstruction's 25 rises above the terrain's 2.4 here; bearing 90 lies outside 150 to 210.
  EXPECT_FLOAT_EQ(HorizonHeightAt(*combined, 180), 25);
  EXPECT_FLOAT_EQ(HorizonHeightAt(*combined, 90), 1.2f);  // the terrain where nothing stands
}

TEST(TerrainHorizon, AReplyForAnotherPlaceIsRefused) {
  const TTransferAll transfer = [](const std::vector<std::string>&) {
    return std::vector<THttpResult>{{true, false, 200, DocumentedReply(), ""}};
  };
  // The reply names 47.5, 19.04 whatever is asked; 0.0004 degrees of difference still counts as
  // the same place.
  EXPECT_TRUE(QueryTerrainHorizon("https://pv.example", 47.5004f, 19.04f, transfer));
  try {
    QueryTerrainHorizon("https://pv.example", 46.25f, 20.14f, transfer);
    ADD_FAILURE() << "another place's horizon taken";
  } catch (const TOrvexError& refused) {
    EXPECT_NE(std::string(refused.what()).find("46.250, 20.140; érkezett: 47.500, 19.040"),
              std::string::npos)
        << refused.what();
  }
}

TEST(TerrainHorizon, ServiceErrorsAndCancelsAsAnyRequest) {
  const TTransferAll failing = [](const std::vector<std::string>&) {
    return std::vector<THttpResult>{
        {false, false, 400, "{\"message\": \"lat: Incorrect value\", \"status\": 400}", "400"}};
  };
  EXPECT_THROW(QueryTerrainHorizon("https://pv.example", 95, 0, failing), TOrvexError);
  const TTransferAll cancelled = [](const std::vector<std::string>&) {
    return std::vector<THttpResult>{{false, true, 0, "", ""}};
  };
  // A cancel is no error: it gives an empty optional instead of an exception.
  EXPECT_FALSE(QueryTerrainHorizon("https://pv.example", 47, 19, cancelled));
}

}  // namespace
}  // namespace orvex
