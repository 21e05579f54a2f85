/*
 * Checks that PercentEncode keeps letters, digits and `-._~` and writes other bytes as % and two
 * uppercase hex digits.
 */
#include "base/percent_encode.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(PercentEncode, KeepsOnlyUnreservedCharacters) {
  const struct {
    // A std::string, since one row holds a zero byte that would end a C string.
    std::string Bytes;
    const char* Expected;
  } cases[] = {
      {"PVGIS-SARAH", "PVGIS-SARAH"},
      {"a-b._~Z9", "a-b._~Z9"},
      {"X&startyear=1#", "X%26startyear%3D1%23"},  // no text can add a query key
      {"Szeged, F\xC5\x91 t\xC3\xA9r 1", "Szeged%2C%20F%C5%91%20t%C3%A9r%201"},
      {"+/?%", "%2B%2F%3F%25"},
      {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.Bytes), c.Expected) << c.Bytes;
}

}  // namespace
}  // namespace orvex
