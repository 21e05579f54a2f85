/*
 * Checks the message texts and the choice of their language. Each id must have a Hungarian and an
 * English text that take the same arguments, the argument count worked out for a text must agree
 * with what fmt accepts, and a language is chosen from a setting and three locale variables. The
 * current language is state that outlives a test, so the test that changes it does so through a
 * guard.
 */
#include "base/messages.h"

#include <fmt/args.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orvex {
namespace {

// The replacement fields of a text as (argument index, format), in argument order: `{}`
// takes the next index, `{1}` names one; `{{` and `}}` are literal braces.
std::vector<std::pair<int, std::string>> Placeholders(std::string_view text) {
  std::vector<std::pair<int, std::string>> fields;
  int next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}' && i + 1 < text.size() && text[i + 1] == '}') {
      ++i;
    } else if (text[i] == '{') {
      if (i + 1 < text.size() && text[i + 1] == '{') {
        ++i;
        continue;
      }
      const size_t end = text.find('}', i);
      if (end == std::string_view::npos) {
        // Index -1 belongs to no real field, so a text with an unclosed brace never equals one
        // whose fields all close.
        fields.emplace_back(-1, "unclosed");
        break;
      }
      const std::string_view field = text.substr(i + 1, end - i - 1);
      const size_t colon = field.find(':');
      const std::string_view id = field.substr(0, colon);
      // The format keeps its colon: `{:>5}` gives (0, ":>5") and differs from a plain `{}`, which
      // gives (0, "").
      const std::string format(colon == std::string_view::npos ? "" : field.substr(colon));
      fields.emplace_back(id.empty() ? next++ : std::stoi(std::string(id)), format);
      i = end;
    }
  }
  // Sorting lets a translation change the word order: `{1} {0}` and `{} {}` both end as (0, ""),
  // (1, "").
  std::sort(fields.begin(), fields.end());
  return fields;
}

// Sets a language for one scope. The old one is read in the initializer list, before the body
// replaces it, and the destructor restores it even when a failed assertion leaves the scope early.
class TLanguageGuard {
 public:
  explicit TLanguageGuard(TLanguage language) : Saved_(CurrentLanguage()) { SetLanguage(language); }
  ~TLanguageGuard() { SetLanguage(Saved_); }

 private:
  TLanguage Saved_;
};

TEST(Messages, EveryIdHasBothLanguagesWithTheSameFields) {
  // Relies on the ids being numbered from 0 with Count last; an id added before Count is then
  // checked with no change here.
  for (int i = 0; i < static_cast<int>(TMsg::Count); ++i) {
    const TMsg id = static_cast<TMsg>(i);
    const std::string_view hungarian = Text(id, TLanguage::Hungarian);
    const std::string_view english = Text(id, TLanguage::English);
    EXPECT_FALSE(hungarian.empty()) << "id " << i;
    EXPECT_FALSE(english.empty()) << "id " << i << ": " << hungarian;
    // Units alone read the same in both languages.
    const bool unit = id == TMsg::ChartRadiationUnitAxis || id == TMsg::ChartTemperatureUnitAxis;
    if (!unit) {
      EXPECT_NE(english, hungarian) << "id " << i << " is not translated";
    }
    EXPECT_EQ(Placeholders(english), Placeholders(hungarian))
        << "id " << i << ":\n  " << hungarian << "\n  " << english;
  }
}

// The count a call of Msg is held to while compiling. Every valid case is cross-checked with fmt
// itself: that many arguments format, one fewer is refused.
TEST(Messages, ArgumentCountIsWhatFmtNeeds) {
  // Expected is the highest argument index used plus one, so `{1} only` needs 2 and `{10}` needs
  // 11. A nested width counts too: `{:>{}}` takes the value and the width. -1 marks a malformed
  // text, a named field, or automatic and numbered fields mixed.
  const struct {
    std::string_view Text;
    int Expected;
  } cases[] = {
      {"", 0},
      {"no field", 0},
      {"„{}” nem érvényes", 1},
      {"{} and {}", 2},
      {"{{}} literal braces", 0},
      {"{{{}}}", 1},
      {"{0}", 1},
      {"{1} before {0}", 2},
      {"{1} only", 2},
      {"{0} {0}", 1},
      {"{:>5}", 1},
      {"{:>{}}", 2},
      {"{0:>{1}}", 2},
      {"{:x} {:08}", 2},
      {"{10}", 11},
      {"{} {0}", -1},
      {"{0} {}", -1},
      {"{", -1},
      {"}", -1},
      {"a } b", -1},
      {"{0", -1},
      {"{:>{}", -1},
      {"{name}", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(message_detail::ArgumentCount(c.Text), c.Expected) << c.Text;
    if (c.Expected < 0) continue;
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    // Integers suit every valid row, including `{:x}` and the nested widths, which must be
    // integers.
    for (int i = 0; i < c.Expected; ++i) args.push_back(i + 1);
    EXPECT_NO_THROW(static_cast<void>(fmt::vformat(c.Text, args))) << c.Text;
    if (c.Expected == 0) continue;
    fmt::dynamic_format_arg_store<fmt::format_context> fewer;
    for (int i = 0; i + 1 < c.Expected; ++i) fewer.push_back(i + 1);
    EXPECT_THROW(static_cast<void>(fmt::vformat(c.Text, fewer)), fmt::format_error) << c.Text;
  }
}

TEST(Messages, FollowTheLanguageSet) {
  // Holds only while nothing run earlier in the process has left another language set.
  EXPECT_EQ(CurrentLanguage(), TLanguage::Hungarian);  // until a front end says otherwise
  EXPECT_EQ(Msg(TMsg::ServerErrorStatus, 503), "A szerver hibát jelzett: HTTP 503");
  {
    // The inner block ends the guard's life, so the checks after it see Hungarian again.
    const TLanguageGuard english(TLanguage::English);
    EXPECT_EQ(Text(TMsg::ErrorCaption), Text(TMsg::ErrorCaption, TLanguage::English));
    EXPECT_EQ(Msg(TMsg::ServerErrorStatus, 503), "The server reported an error: HTTP 503");
    EXPECT_EQ(MsgIn(TLanguage::Hungarian, TMsg::ServerErrorStatus, 503),
              "A szerver hibát jelzett: HTTP 503");
  }
  EXPECT_EQ(Text(TMsg::ErrorCaption), "Hiba");
  EXPECT_EQ(MsgIn(TLanguage::English, TMsg::ServerErrorStatus, 503),
            "The server reported an error: HTTP 503");
}

// The first non-empty variable decides, in the order LC_ALL, LC_MESSAGES, LANG, even if it names
// neither language: "C.UTF-8" gives Hungarian. A setting other than the exact "en" or "hu" is
// passed over, so "de" with an English LANG gives English.
TEST(ChooseLanguage, TheSettingFirstThenTheFirstLocaleVariableSet) {
  constexpr TLanguage hu = TLanguage::Hungarian, en = TLanguage::English;
  const struct {
    const char *Setting, *LcAll, *LcMessages, *Lang;
    TLanguage Expected;
  } cases[] = {
      {"en", "", "", "hu_HU.UTF-8", en},
      {"hu", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", hu},
      {"", "", "", "", hu},
      {"", "", "", "en_GB.UTF-8", en},
      {"", "", "", "hu_HU.UTF-8", hu},
      {"", "", "", "C.UTF-8", hu},
      {"", "", "en_US", "hu_HU.UTF-8", en},
      {"", "hu_HU.UTF-8", "en_US", "en_US", hu},
      {"", "en_IE.UTF-8", "", "de_DE", en},
      {"de", "", "", "en_US.UTF-8", en},
      {"English", "", "", "hu_HU", hu},
      {"EN", "", "", "", hu},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseLanguage(c.Setting, c.LcAll, c.LcMessages, c.Lang), c.Expected)
        << "setting \"" << c.Setting << "\", LC_ALL \"" << c.LcAll << "\", LC_MESSAGES \""
        << c.LcMessages << "\", LANG \"" << c.Lang << "\"";
}

}  // namespace
}  // namespace orvex
