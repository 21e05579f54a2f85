/*
 * Checks the file names suggested for a place, a position, a description and an extension,
 * including how awkward characters are replaced.
 */
#include "app/file_names.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(SuggestedFileName, SaysWhatAndWhere) {
  // Without a place the position stands in: -33.9 and -70.66 give "33.90S_70.66W". An empty
  // description leaves no trailing underscore.
  const struct {
    const char* Place;
    float Latitude, Longitude;
    const char* What;
    const char* Extension;
    const char* Name;
  } cases[] = {
      {"Budapest", 47.5f, 19.04f, "TMY 2005\u20132023", "epw", "Budapest_TMY_2005-2023.epw"},
      {"", 47.4333f, 19.1833f, "2010-2012", "xml", "47.43N_19.18E_2010-2012.xml"},
      {"", -33.9f, -70.66f, "20100105", "xml", "33.90S_70.66W_20100105.xml"},
      {" Győr / Szabadhegy ", 47.7f, 17.6f, "2015", "csv", "Győr_Szabadhegy_2015.csv"},
      {"a:b", 0, 0, "", "csv", "a_b.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuggestedFileName(c.Place, c.Latitude, c.Longitude, c.What, c.Extension), c.Name)
        << c.Place;
}

}  // namespace
}  // namespace orvex
