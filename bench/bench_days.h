#pragma once
#include <fmt/format.h>
#include <string>

namespace orvex::bench {

// Calls fn(year, month, day, "YYYYMMDD") for every calendar day of the years, in order.
template <typename TFn>
void ForEachDay(int firstYear, int lastYear, TFn&& fn) {
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = firstYear; year <= lastYear; ++year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= Lengths[m - 1] + (m == 2 && leap ? 1 : 0); ++d)
        fn(year, m, d, fmt::format("{}{:02}{:02}", year, m, d));
  }
}

}  // namespace orvex::bench
