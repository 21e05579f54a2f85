#pragma once
#include <array>

#include "base/message.h"
#include "data/metdata.h"
#include "data/metday.h"

namespace orvex {

// How far the stored sun heights are from the formula's for the day's Declination and
// TimeOffset, over the hours with SunHeight > 0.
struct TSunHeightDeviation {
  double NegativeSum = 0;  // Sn
  double PositiveSum = 0;  // Sp
  float First = 0;         // F: deviation of the first sunlit hour
  float Last = 0;          // L: deviation of the last sunlit hour
  double Rms = 0;          // 0 when no hour is sunlit
};

TSunHeightDeviation SunHeightDeviation(const TPVGISMetDay& day,
                                       const std::array<float, 24>& computedHeights);

// Fits Declination and TimeOffset to the day's sun heights, then writes every sunlit hour's
// azimuth. Monthly averages take the fitted heights; a daily-data day that stays off by more
// than 0.01 degrees RMS is reported through `warning` (caption "CalcSunPath").
void CalcSunPath(TPVGISMetDay& day, double latitudeDegrees, TDataType dataType,
                 char decimalSeparator, const TMessageFn& warning);

TMetHour ApproximateHour(const TPVGISMetHour& hour);
TMetDay ApproximateDay(const TPVGISMetDay& day);

}  // namespace orvex
