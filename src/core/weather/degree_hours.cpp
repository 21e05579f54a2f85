#include "weather/degree_hours.h"

#include <algorithm>

namespace orvex {

TDegreeHours CalcDegreeHours(const std::vector<TPVGISPlaneDay>& days,
                             const TDegreeHourOptions& o) {
  TDegreeHours result;
  const int first = std::min(o.StartKey, o.EndKey), last = std::max(o.StartKey, o.EndKey);
  // Heating counts what the room lacks, cooling what it has too much of.
  const auto excess = [&](double temperature) {
    return o.Summer ? temperature - o.RoomTemp : o.RoomTemp - temperature;
  };
  const auto counts = [&](float temperature) {
    return o.Summer ? temperature >= o.LimitTemp : temperature <= o.LimitTemp;
  };
  for (const TPVGISPlaneDay& day : days) {
    const int key = DateMonth(day.Date) * 100 + DateDay(day.Date);
    if (key < first || key > last) continue;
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
