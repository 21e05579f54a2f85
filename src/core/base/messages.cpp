/*
 * Keeps one process-wide language and looks message texts up by it. SetLanguage stores the choice;
 * Text without a language reads it on each call and passes it to the two-argument Text, which
 * indexes the compile-time table. ChooseLanguage leaves the stored value alone, so its result
 * counts only once given to SetLanguage.
 */
#include "base/messages.h"

#include <atomic>
#include <cstddef>

namespace orvex {
namespace {

// Each row once more, checked on its own so that a failure names its id.
#define ORVEX_MESSAGE(id, hungarian, english)                                             \
  static_assert(message_detail::ArgumentCount(hungarian) >= 0,                            \
                "TMsg::" #id ": the Hungarian text is not a valid fmt format");           \
  static_assert(message_detail::ArgumentCount(english) >= 0,                              \
                "TMsg::" #id ": the English text is not a valid fmt format");             \
  static_assert(                                                                          \
      message_detail::ArgumentCount(hungarian) == message_detail::ArgumentCount(english), \
      "TMsg::" #id ": the two languages take different numbers of arguments");
#include "base/message_list.h"
#undef ORVEX_MESSAGE

// Atomic, so threads may read it during a store; relaxed order is enough because no other data is
// published through it.
std::atomic<TLanguage> Language{TLanguage::Hungarian};

}  // namespace

void SetLanguage(TLanguage language) { Language.store(language, std::memory_order_relaxed); }

TLanguage CurrentLanguage() { return Language.load(std::memory_order_relaxed); }

std::string_view Text(TMsg id, TLanguage language) {
  // No bounds check: TMsg::Count would index one past the last row.
  const message_detail::TTexts& texts = message_detail::Texts[static_cast<std::size_t>(id)];
  return language == TLanguage::English ? texts.English : texts.Hungarian;
}

std::string_view Text(TMsg id) { return Text(id, CurrentLanguage()); }

TLanguage ChooseLanguage(std::string_view setting, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang) {
  if (setting == "en") return TLanguage::English;
  if (setting == "hu") return TLanguage::Hungarian;
  // The first non-empty value decides alone: lcAll "C" with lang "en_US" gives Hungarian.
  for (const std::string_view locale : {lcAll, lcMessages, lang})
    if (!locale.empty())
      return locale.starts_with("en") ? TLanguage::English : TLanguage::Hungarian;
  return TLanguage::Hungarian;
}

}  // namespace orvex
