/*
 * Turns stored days into what the screens show and copy: chart points with their label texts,
 * table rows and tab-separated text. The month chart goes through all days and picks the matching
 * ones, while the day functions walk the hour records of a single day. The approximation table is
 * built as cells first, and its copy is made from those cells, so both show the same digits.
 * Numbers become text with the separator the caller passes.
 */
#include "views/day_views.h"

#include "base/text_forms.h"

namespace orvex {

namespace {

// A chart value mark with up to `decimals` decimals, trailing zeros dropped ("#,##0.##").
std::string MarkText(double value, int decimals, char separator) {
  std::string text = FormatFixed(value, decimals, separator);
  // Zeros may go only after a separator, or 10 would turn into 1. With two decimals 2.50 becomes
  // 2.5, and 3.00 loses its separator as well and becomes 3.
  if (text.find(separator) != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == separator) text.pop_back();
  }
  return text;
}

std::string KiloWattHours(double value, char separator) {
  return FormatFixed(value, 2, separator, 6) + " kWh/m2";
}

std::string Celsius(double value, char separator) {
  return FormatFixed(value, 1, separator, 6) + " °C";
}

std::string ErrorCell(float maxError, float rmsError, char separator) {
  // Errors below 0.05 would both read 0.0 at one decimal, so the cell stays empty; if either is
  // larger, both are shown.
  if (maxError < 0.05f && rmsError < 0.05f) return "";
  return FormatFixed(maxError, 1, separator, 6) + " (" + FormatFixed(rmsError, 1, separator, 6) +
         ")";
}

}  // namespace

TMonthChart FillMonthChart(const TPVGISMetData& data, int year, int month, char separator) {
  TMonthChart chart;
  float radiationSum = 0, temperatureSum = 0;
  int count = 0;
  for (const TPVGISMetDay& day : data.Days) {
    // The days need not be sorted or complete: the points keep the order of the data, and missing
    // days leave gaps in X.
    if (DateYear(day.Date) != year || DateMonth(day.Date) != month) continue;
    const double d = DateDay(day.Date);
    const float kwh = day.IrradiationProDay / 1000;
    chart.Radiation.push_back({d, kwh, MarkText(kwh, 2, separator)});
    chart.Temperature.push_back(
        {d, day.AverageAirTemp, FormatFixed(day.AverageAirTemp, 1, separator)});
    radiationSum += kwh;
    temperatureSum += day.AverageAirTemp;
    ++count;
  }
  // Leaves before the averages, which would divide by zero.
  if (count == 0) return chart;
  chart.RadiationText = KiloWattHours(radiationSum / count, separator);
  chart.TemperatureText = Celsius(temperatureSum / count, separator);
  return chart;
}

TDayChart FillDayChart(const TPVGISMetDay& day, char separator) {
  TDayChart chart;
  for (const TPVGISMetHour& hour : day.HourRecords) {
    // The arrays hold one value per plane; the chart takes the horizontal one only.
    chart.Direct.push_back({hour.Time, hour.IDIR[HorizontalPlane], ""});
    chart.Diffuse.push_back({hour.Time, hour.IDIFF[HorizontalPlane], ""});
    chart.Temperature.push_back({hour.Time, hour.AirTemp, ""});
  }
  chart.RadiationText = KiloWattHours(day.IrradiationProDay / 1000, separator);
  chart.TemperatureText = Celsius(day.AverageAirTemp, separator);
  return chart;
}

std::vector<TDayTableRow> DayTableRows(const TMetDay& day, char separator) {
  // Starts with one row, which the header texts fill; the hours are appended after it.
  std::vector<TDayTableRow> rows(1);
  for (size_t c = 0; c < DayDataHeader.size(); ++c) rows[0][c] = DayDataHeader[c];
  for (const TMetHour& hour : day.HourRecords) rows.push_back(DayDataRow(hour, separator));
  return rows;
}

std::string DayTableText(const std::vector<TDayTableRow>& rows) {
  std::string text;
  for (const TDayTableRow& row : rows) {
    for (size_t c = 0; c < DayTableCopyColumns; ++c) {
      if (c > 0) text += '\t';
      text += row[c];
    }
    text += '\n';
  }
  return text;
}

// The order of the cells must match DayDataHeader, and the two error cells must stay last, because
// DayTableText copies just the first DayTableCopyColumns cells.
std::array<std::string, 11> DayDataRow(const TMetHour& hour, char separator) {
  const auto one = [separator](float v) { return FormatFixed(v, 1, separator, 6); };
  return {FormatFixed(hour.Time, 2, separator, 6),
          one(hour.SunHeight),
          one(hour.Azimut),
          one(hour.AirTemp),
          one(hour.DIR),
          one(hour.DIFF_f),
          one(hour.DIFF_i),
          one(hour.DIFF_v),
          one(hour.DIFF_f2),
          ErrorCell(hour.ErrMaxDIR, hour.ErrRmsDIR, separator),
          ErrorCell(hour.ErrMaxDIFF, hour.ErrRmsDIFF, separator)};
}

std::string DaySourceText(const TPVGISMetDay& day, char separator) {
  const auto number = [separator](float v) { return FormatGeneral(v, 4, separator); };
  std::string text = day.Date + "\n";
  // The 13 tabs after a block title put the next title 13 columns further on, which fits the
  // columns only while PlaneCount is 13.
  text +=
      "idő\th\tAzimut\tIDIR" + std::string(13, '\t') + "IDIFF" + std::string(13, '\t') + "IRefl\n";
  // Three empty cells stand under time, height and azimuth, so that the plane names start above
  // the first block.
  text += "\t\t\t";
  // The same plane names are repeated for each of the three blocks; plane 3, for example, is
  // headed 90.
  for (int block = 0; block < 3; ++block)
    for (int plane = 0; plane < PlaneCount; ++plane)
      text += (plane == HorizontalPlane ? std::string("Vízszintes") : std::to_string(plane * 30)) +
              "\t";
  text += "\n";
  for (const TPVGISMetHour& hour : day.HourRecords) {
    text += number(hour.Time) + "\t" + number(hour.SunHeight) + "\t" + number(hour.Azimut) + "\t";
    // The blocks must come in the order of the titles in the second line.
    for (const auto* values : {&hour.IDIR, &hour.IDIFF, &hour.IReflected})
      for (float v : *values) text += number(v) + "\t";
    text += "\n";
  }
  return text;
}

}  // namespace orvex
