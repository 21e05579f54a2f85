#pragma once
// Every text the core, orvex-cli and the charts show the user, in Hungarian (the source and the
// default) and in English: the rows of base/message_list.h, and how a text is chosen and filled.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace orvex {

enum class TMsg {
#define ORVEX_MESSAGE(id, hungarian, english) id,
#include "base/message_list.h"
#undef ORVEX_MESSAGE
  Count  // not a message: the number of ids
};

enum class TLanguage { Hungarian, English };

// Process-wide; a front end sets it once at start, before it builds any text. Hungarian until
// then.
void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();

// The text of `id` in the current language, or in the one given, placeholders and all.
std::string_view Text(TMsg id);
std::string_view Text(TMsg id, TLanguage language);

namespace message_detail {

struct TTexts {
  std::string_view Hungarian, English;
};

// Indexed by TMsg; in the header so that a call of Msg can be checked while it is compiled.
inline constexpr TTexts Texts[] = {
#define ORVEX_MESSAGE(id, hungarian, english) {hungarian, english},
#include "base/message_list.h"
#undef ORVEX_MESSAGE
};

// The number of arguments `text` takes as an fmt format: how many `{}` fields it has (a width or
// precision `{}` inside a field's format counts too), or one more than the highest `{N}`. `{{`
// and `}}` are literal braces. -1 when fmt would refuse the text: a lone brace, a named field, or
// `{}` and `{N}` mixed.
constexpr int ArgumentCount(std::string_view text) {
  const std::size_t n = text.size();
  int automatic = 0, highest = -1;
  // Counts the argument of a field whose index, if it has one, begins at `i`; returns the
  // position after the index.
  const auto argument = [&](std::size_t i) {
    if (i < n && text[i] >= '0' && text[i] <= '9') {
      int index = 0;
      for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) index = index * 10 + (text[i] - '0');
      if (index > highest) highest = index;
    } else {
      ++automatic;
    }
    return i;
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] != '{' && text[i] != '}') continue;
    if (i + 1 < n && text[i + 1] == text[i]) {  // `{{` or `}}`: a literal brace
      ++i;
      continue;
    }
    if (text[i] == '}') return -1;
    i = argument(i + 1);
    if (i < n && text[i] == ':') {
      for (++i; i < n && text[i] != '}'; ++i) {
        if (text[i] != '{') continue;
        i = argument(i + 1);  // a width or a precision taken from an argument
        if (i >= n || text[i] != '}') return -1;
      }
    }
    if (i >= n || text[i] != '}') return -1;
  }
  if (automatic > 0 && highest >= 0) return -1;
  return automatic > 0 ? automatic : highest + 1;
}

// Not constexpr on purpose: reached while a call of Msg is compiled, it stops the compile, and
// the compiler names it as the reason.
inline void TheTextTakesAnotherNumberOfArguments() {}

}  // namespace message_detail

// A message id as a call of Msg names it, checked against that call's arguments while the call
// is compiled: their number must be the text's (in both languages), and fmt checks each field's
// format against its argument's type. Built implicitly from a TMsg, so a call reads
// `Msg(TMsg::X, a, b)`; the id must be a constant there, so `Msg(c ? TMsg::A : TMsg::B, …)` is
// written `c ? Msg(TMsg::A, …) : Msg(TMsg::B, …)`.
template <typename... TArgs>
class TMsgId {
 public:
  // Implicit on purpose: callers write a TMsg. consteval: the id must be known while compiling.
  consteval TMsgId(TMsg id) : Id_(id) {
    const message_detail::TTexts& texts = message_detail::Texts[static_cast<std::size_t>(id)];
    constexpr int given = static_cast<int>(sizeof...(TArgs));
    if (message_detail::ArgumentCount(texts.Hungarian) != given ||
        message_detail::ArgumentCount(texts.English) != given)
      message_detail::TheTextTakesAnotherNumberOfArguments();
    static_cast<void>(fmt::format_string<TArgs...>(texts.Hungarian));
    static_cast<void>(fmt::format_string<TArgs...>(texts.English));
  }

  constexpr TMsg Id() const { return Id_; }

 private:
  TMsg Id_;
};

// The text of `id` in the current language with the arguments put in.
template <typename... TArgs>
std::string Msg(TMsgId<std::type_identity_t<TArgs>...> id, TArgs&&... args) {
  return fmt::format(fmt::runtime(Text(id.Id())), std::forward<TArgs>(args)...);
}

// The same in the language given, for texts built before a front end sets its language.
template <typename... TArgs>
std::string MsgIn(TLanguage language, TMsgId<std::type_identity_t<TArgs>...> id, TArgs&&... args) {
  return fmt::format(fmt::runtime(Text(id.Id(), language)), std::forward<TArgs>(args)...);
}

// The language a front end starts in: the setting "en" or "hu" when given; otherwise (empty or
// any other value) the first non-empty of LC_ALL, LC_MESSAGES and LANG, English when it begins
// with "en", Hungarian for anything else and when all three are empty.
TLanguage ChooseLanguage(std::string_view setting, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang);

}  // namespace orvex
