/*
 * Supplies two ready-made locales; the values follow the member order of TLocaleInfo, with January
 * at index 0 of the month names.
 */
#include "base/locale_info.h"

namespace orvex {

TLocaleInfo HungarianLocale() {
  return {',',
          {"január", "február", "március", "április", "május", "június", "július", "augusztus",
           "szeptember", "október", "november", "december"}};
}

TLocaleInfo EnglishLocale() {
  return {'.',
          {"January", "February", "March", "April", "May", "June", "July", "August", "September",
           "October", "November", "December"}};
}

}  // namespace orvex
