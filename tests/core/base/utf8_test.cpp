#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex {
namespace {

TEST(Utf8Test, DecodesEachLengthAndRefusesWhatIsNoCharacter) {
  struct TCase {
    std::string Bytes;
    char32_t CodePoint;
    std::size_t Length;  // 0: refused
  };
  const TCase cases[] = {
      {"A", U'A', 1},
      {"\xC5\x91", U'ő', 2},
      {"\xE2\x82\xAC", U'€', 3},
      {"\xF0\x9F\x8C\x9E", U'\U0001F31E', 4},
      {"\x80", 0, 0},              // a continuation byte alone
      {"\xC5", 0, 0},              // cut short
      {"\xC5\x41", 0, 0},          // not followed by a continuation byte
      {"\xC0\xAF", 0, 0},          // overlong "/"
      {"\xE0\x80\xAF", 0, 0},      // overlong "/" in three bytes
      {"\xED\xA0\x80", 0, 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
      {"\xFF", 0, 0},
  };
  for (const TCase& c : cases) {
    const TUtf8Char got = DecodeUtf8(c.Bytes, 0);
    EXPECT_EQ(got.Length, c.Length) << c.Bytes;
    if (c.Length) {
      EXPECT_EQ(got.CodePoint, c.CodePoint) << c.Bytes;
    }
  }
  EXPECT_TRUE(IsValidUtf8("Győr, Ötvöskónyi"));
  EXPECT_FALSE(IsValidUtf8("Gy\xF5r"));  // Latin-2 ő
  EXPECT_TRUE(IsValidUtf8(""));
}

}  // namespace
}  // namespace orvex
