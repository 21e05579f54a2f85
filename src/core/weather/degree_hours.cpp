#include "weather/degree_hours.h"

namespace orvex {

TDegreeHours CalcDegreeHours(const std::vector<TPVGISPlaneDay>& days,
                             const TDegreeHourOptions& o) {
  TDegreeHours result;
  // A season whose first day comes after its last runs over the year end (15 October to
  // 15 April is the heating season): it counts the start and the end of the calendar year.
  const bool overYearEnd = o.StartKey > o.EndKey;
  const auto inSeason = [&](int key) {
    return overYearEnd ? key >= o.StartKey || key <= o.EndKey
                       : key >= o.StartKey && key <= o.EndKey;
  };
  // Heating counts what the room lacks, cooling what it has too much of.
  const auto excess = [&](double temperature) {
    return o.Summer ? temperature - o.RoomTemp : o.RoomTemp - temperature;
  };
  const auto counts = [&](float temperature) {
    return o.Summer ? temperature >= o.LimitTemp : temperature <= o.LimitTemp;
  };
  for (const TPVGISPlaneDay& day : days) {
    const int key = DateMonth(day.Date) * 100 + DateDay(day.Date);
    if (!inSeason(key)) continue;
    if (o.HourlyLimit) {
      for (const TPVGISPlaneHour& hour : day.HourRecords)
        if (counts(hour.AirTemp)) {
          result.DegreeHours = static_cast<float>(result.DegreeHours + excess(hour.AirTemp));
          ++result.Hours;
        }
    } else if (counts(day.AverageAirTemp)) {
      result.DegreeHours =
          static_cast<float>(result.DegreeHours + excess(day.AverageAirTemp) * 24);
      result.Hours += 24;
    }
  }
  return result;
}

}  // namespace orvex
