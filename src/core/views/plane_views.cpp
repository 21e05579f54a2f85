/*
 * Turns a plane's days and hours into text: a short date for a list, a row of grid cells, and a
 * tab-separated block for pasting into a spreadsheet. The functions keep no state; the decimal
 * separator comes from the caller.
 */
#include "views/plane_views.h"

#include "base/text_forms.h"

namespace orvex {

std::string DateListItem(const std::string& date) {
  return std::to_string(DateMonth(date)) + "." + std::to_string(DateDay(date)) + ".";
}

// The cells follow PlaneDayColumns. Widening IDIR to double makes the whole sum run in double
// precision before it is rounded to a whole number.
std::array<std::string, 7> PlaneDayRow(const TPVGISPlaneHour& hour, char separator) {
  const auto one = [separator](double v) { return FormatFixed(v, 1, separator); };
  return {FormatFixed(hour.Time, 2, separator),
          one(hour.SunHeight),
          one(hour.AirTemp),
          one(hour.IDIR),
          one(hour.IDIFF),
          one(hour.IReflected),
          FormatFixed(static_cast<double>(hour.IDIR) + hour.IDIFF + hour.IReflected, 0, separator)};
}

std::string PlaneDayText(const TPVGISPlaneDay& day, char separator) {
  const auto number = [separator](float v) { return FormatGeneral(v, 4, separator); };
  std::string text = day.Date + "\n";
  // Pointers are compared here, not texts, so the last name must differ from the others: equal
  // literals may share one address and would end the line early.
  for (const char* column : PlaneDayColumns)
    text += std::string(column) + (column == PlaneDayColumns.back() ? "\n" : "\t");
  for (const TPVGISPlaneHour& hour : day.HourRecords) {
    for (float v :
         {hour.Time, hour.SunHeight, hour.AirTemp, hour.IDIR, hour.IDIFF, hour.IReflected})
      text += number(v) + "\t";
    // The sum in fixed notation with one decimal, however many digits it has: 1226.7 stays.
    text +=
        FormatFixed(static_cast<double>(hour.IDIR) + hour.IDIFF + hour.IReflected, 1, separator) +
        "\n";
  }
  return text;
}

}  // namespace orvex
