/*
 * Sums how far, and for how many hours, the outdoor temperature calls for heating or cooling
 * within a season. CalcDegreeHours does the summing for any list of days. CalcDegreeHoursPerYear
 * cuts a series into calendar years and calls it for each, and MeanDegreeHours averages those
 * results.
 */
#include "weather/degree_hours.h"

#include <cmath>

namespace orvex {

TDegreeHours CalcDegreeHours(const std::vector<TPVGISPlaneDay>& days, const TDegreeHourOptions& o) {
  TDegreeHours result;
  // A season whose first day comes after its last runs over the year end (15 October to
  // 15 April is the heating season): it counts the start and the end of the calendar year.
  const bool overYearEnd = o.StartKey > o.EndKey;
  // Keys order dates within a year. For 1015 to 415, 20 January (120) and 1 November (1101) are in
  // season, 1 July (701) is not.
  const auto inSeason = [&](int key) {
    return overYearEnd ? key >= o.StartKey || key <= o.EndKey
                       : key >= o.StartKey && key <= o.EndKey;
  };
  // Heating counts what the room lacks, cooling what it has too much of.
  const auto excess = [&](double temperature) {
    return o.Summer ? temperature - o.RoomTemp : o.RoomTemp - temperature;
  };
  // The limit decides whether a value counts, while the room temperature decides how much it adds.
  const auto counts = [&](float temperature) {
    return o.Summer ? temperature >= o.LimitTemp : temperature <= o.LimitTemp;
  };
  for (const TPVGISPlaneDay& day : days) {
    const int key = DateMonth(day.Date) * 100 + DateDay(day.Date);
    if (!inSeason(key)) continue;
    if (o.HourlyLimit) {
      for (const TPVGISPlaneHour& hour : day.HourRecords)
        if (counts(hour.AirTemp)) {
          // The sum is rounded to float after each addition, so the last digits depend on the
          // order of the days; a double accumulator would change results.
          result.DegreeHours = static_cast<float>(result.DegreeHours + excess(hour.AirTemp));
          ++result.Hours;
        }
    } else if (counts(day.AverageAirTemp)) {
      // The whole day counts or none of it: heating to 20 with a mean of 5 adds 15 * 24 = 360 hK
      // and 24 hours.
      result.DegreeHours = static_cast<float>(result.DegreeHours + excess(day.AverageAirTemp) * 24);
      result.Hours += 24;
    }
  }
  return result;
}

std::vector<TYearDegreeHours> CalcDegreeHoursPerYear(const std::vector<TPVGISPlaneDay>& days,
                                                     const TDegreeHourOptions& options) {
  std::vector<TYearDegreeHours> years;
  std::vector<TPVGISPlaneDay> yearDays;
  // Closes the year gathered so far; does nothing when no day is waiting.
  const auto flush = [&] {
    if (yearDays.empty()) return;
    years.push_back({DateYear(yearDays.front().Date), CalcDegreeHours(yearDays, options)});
    yearDays.clear();
  };
  for (const TPVGISPlaneDay& day : days) {
    // A change of year closes the group, so the days must come grouped by year: a year that
    // returned later would get a second entry.
    if (!yearDays.empty() && DateYear(day.Date) != DateYear(yearDays.front().Date)) flush();
    yearDays.push_back(day);
  }
  // No later day follows to close the last year.
  flush();
  return years;
}

TDegreeHours MeanDegreeHours(const std::vector<TYearDegreeHours>& years) {
  TDegreeHours mean;
  // Avoids dividing by zero; the result stays zero.
  if (years.empty()) return mean;
  double degreeHours = 0, hours = 0;
  for (const TYearDegreeHours& year : years) {
    degreeHours += year.Result.DegreeHours;
    hours += year.Result.Hours;
  }
  const auto count = static_cast<double>(years.size());
  mean.DegreeHours = static_cast<float>(degreeHours / count);
  // Halves round away from zero: 2100 and 2101 hours give 2101.
  mean.Hours = static_cast<int>(std::lround(hours / count));
  return mean;
}

}  // namespace orvex
