/*
 * Checks ReadPlaces, which turns CSV text into places with a name and coordinates. The header
 * decides which column is which, and a place keeps the line it came from so that later messages
 * can point to it. One table holds texts that are taken, another holds texts that are refused
 * together with a part of the Hungarian message.
 */
#include "data/places_file.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace orvex {
namespace {

TEST(ReadPlaces, ReadsTheThreeColumnsInEitherFormAndIgnoresTheRest) {
  const struct {
    const char* Text;
    const char* Name;
    float Latitude, Longitude;
    int Line;
  } cases[] = {
      {"name,lat,lon\nSzeged,46.253,20.1414\n", "Szeged", 46.253f, 20.1414f, 2},
      // Byte-order mark, CR LF, other columns, another order and case, a quoted name.
      {"\xEF\xBB\xBFid,LON,Name,lat,note\r\n7,20.1414,\"Szeged, Fő tér\",46.253,x\r\n",
       "Szeged, Fő tér", 46.253f, 20.1414f, 2},
      // A spreadsheet of a decimal-comma locale: semicolons and decimal commas.
      {"name;lat;lon\n\n\"Győr \"\"belváros\"\"\";47,687;17,635\n", "Győr \"belváros\"", 47.687f,
       17.635f, 3},
      {"\n name , lat , lon \n Pécs , -46.07 , 180\n", "Pécs", -46.07f, 180.0f, 3},
  };
  for (const auto& c : cases) {
    const std::vector<TPlace> places = ReadPlaces(c.Text);
    // Asserted because the checks below index the first place.
    ASSERT_EQ(places.size(), 1u) << c.Text;
    EXPECT_EQ(places[0].Name, c.Name);
    EXPECT_FLOAT_EQ(places[0].Latitude, c.Latitude) << c.Text;
    EXPECT_FLOAT_EQ(places[0].Longitude, c.Longitude) << c.Text;
    EXPECT_EQ(places[0].Line, c.Line) << c.Text;
  }
}

TEST(ReadPlaces, KeepsTheFilesOrder) {
  const std::vector<TPlace> places = ReadPlaces("name,lat,lon\nB,1,2\nA,3,4\nC,5,6\n");
  ASSERT_EQ(places.size(), 3u);
  // The joined names show the order at once: sorted places would give "ABC".
  EXPECT_EQ(places[0].Name + places[1].Name + places[2].Name, "BAC");
}

TEST(ReadPlaces, RefusesABadFileNamingTheLine) {
  const struct {
    const char* Text;
    const char* Expected;  // a part of the message
  } cases[] = {
      {"name,lat\nA,1\n", "fejlécéből (1. sor) hiányzik a(z) lon oszlop"},
      {"\n\nnév,lat,lon\nA,1,2\n", "(3. sor) hiányzik a(z) name oszlop"},
      {"name,lat,lon\nA,1,2\nB,3,4\nA,5,6\n", "4. sorában a(z) „A” név már szerepelt (a(z) 2."},
      {"name,lat,lon\nA,91,2\n", "2. sorában a(z) lat értéke 91; -90 és 90"},
      {"name,lat,lon\nA,1,-180.5\n", "2. sorában a(z) lon értéke -180.5; -180 és 180"},
      {"name,lat,lon\nA,1,2\nB,1.2.3,4\n", "3. sorában a(z) lat értéke nem szám"},
      {"name;lat;lon\nA;1.5;2e\n", "2. sorában a(z) lon értéke nem szám"},
      {"name,lat,lon\nA,1,2\n\"B,1,2\n", "3. sora nem CSV"},
      {"name,lat,lon\nA\"x,1,2\n", "2. sora nem CSV"},
      {"name,lat,lon\n\"A\"x,1,2\n", "2. sora nem CSV"},
      {"name,lat,lon\nA,1\n", "2. sorában 2 mező van; a name, lat, lon oszlopokhoz 3 kell"},
      {"name,lat,lon\n ,1,2\n", "2. sorában üres a név"},
      {"name,lat,lon\nA,1,2\nB\xFF,1,2\n", "3. sora nem UTF-8"},
      {"name,lat,lon\n\n", "nincs egyetlen hely"},
      {"", "üres"},
  };
  for (const auto& c : cases) {
    try {
      ReadPlaces(c.Text);
      // Reached when nothing was thrown. It records the failure without leaving the loop, so the
      // remaining texts are still tried.
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const TOrvexError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Expected), std::string::npos) << c.Text << "\n"
                                                                           << e.what();
    }
  }
}

}  // namespace
}  // namespace orvex
