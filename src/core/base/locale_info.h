#pragma once
#include <array>
#include <string>

namespace orvex {

// The few things of the user's locale that Orvex shows: the decimal separator and the long
// month names. The front end fills it; core never asks the C library.
struct TLocaleInfo {
  char DecimalSeparator = '.';
  std::array<std::string, 12> LongMonthNames{};
};

TLocaleInfo HungarianLocale();
TLocaleInfo EnglishLocale();

}  // namespace orvex
