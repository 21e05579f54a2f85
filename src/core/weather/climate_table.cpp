/*
 * Condenses hourly weather days into a monthly climate table and renders it as text cells or CSV.
 * The calculation first gathers weighted sums per month and year, then averages the years of each
 * month and builds the annual row from the months. ClimateTableRows fixes the column order and
 * number formats, and ClimateCsvText joins its rows, so a change of layout there reaches both
 * forms.
 */
#include "weather/climate_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// What one (year, month) of the set adds up to; a monthly-type day counts `Scale` times.
struct TMonthSums {
  int Year = 0;
  // Like the other sums here, already multiplied by the day's scale, so TempSum / Hours is a mean
  // temperature.
  double TempSum = 0;  // of the hourly values
  double Hours = 0;
  double DegreeHours = 0;
  std::array<double, PlaneCount> Irradiation{};  // Wh/m2
};

// Heating degree-hours of one day, unscaled. With an hourly limit each hour is judged alone;
// otherwise the day's mean decides for all 24 hours. With room 20 and limit 12, a mean of 5 gives
// (20 - 5) * 24 = 360 hK and a mean of 13 gives 0.
double HeatingDegreeHours(const TPVGISMetDay& day, const TDegreeHourOptions& o) {
  double sum = 0, temperatureSum = 0;
  for (const TPVGISMetHour& hour : day.HourRecords) {
    temperatureSum += hour.AirTemp;
    if (o.HourlyLimit && hour.AirTemp <= o.LimitTemp) sum += double{o.RoomTemp} - hour.AirTemp;
  }
  if (o.HourlyLimit) return sum;
  // The divisor is fixed, so the mean is right only for a day of 24 hour records.
  const double mean = temperatureSum / 24;
  return mean <= o.LimitTemp ? (o.RoomTemp - mean) * 24 : 0;
}

}  // namespace

TClimateTable CalcClimateTable(const TPVGISMetData& data, const TDegreeHourOptions& options) {
  // Per month, the sums of every year of the set, in the order the years come.
  std::array<std::vector<TMonthSums>, 12> months;
  const bool monthly = data.DataType == DataTypeMonthly;
  for (const TPVGISMetDay& day : data.Days) {
    const int year = DateYear(day.Date), month = DateMonth(day.Date);
    // A month outside 1..12 would index past the arrays below, so such a day is left out.
    if (month < 1 || month > 12) continue;
    std::vector<TMonthSums>& years = months[static_cast<size_t>(month - 1)];
    // Years are looked up by number, so the days of one year need not stand together.
    auto found = std::find_if(years.begin(), years.end(),
                              [&](const TMonthSums& sums) { return sums.Year == year; });
    // Inserting may move the elements, so the iterator is taken anew from insert.
    if (found == years.end()) found = years.insert(years.end(), TMonthSums{year});
    // The representative day of a monthly-type set stands for each day of its month.
    const double scale = monthly ? MonthDays[static_cast<size_t>(month - 1)] : 1;
    for (const TPVGISMetHour& hour : day.HourRecords) {
      found->TempSum += scale * hour.AirTemp;
      for (size_t p = 0; p < PlaneCount; ++p)
        found->Irradiation[p] +=
            scale * (double{hour.IDIR[p]} + double{hour.IDIFF[p]} + double{hour.IReflected[p]});
    }
    // A January day of a monthly-type set adds 31 * 24 = 744 hours, a day of a daily-type set 24.
    found->Hours += scale * 24;
    found->DegreeHours += scale * HeatingDegreeHours(day, options);
  }

  TClimateTable table;
  TClimateRow year;
  double yearTempSum = 0, yearHours = 0;
  bool complete = true;
  for (size_t m = 0; m < 12; ++m) {
    const std::vector<TMonthSums>& years = months[m];
    if (years.empty()) {
      // The month stays without a value, and so does the year at the end.
      complete = false;
      continue;
    }
    TClimateRow row;
    for (const TMonthSums& sums : years) {
      // Each year's mean weighs the same, however many days it has: means of 2 and 4 give 3.
      // Dividing by Hours relies on every entry having had at least one day added.
      row.MeanTemp += sums.TempSum / sums.Hours;
      row.DegreeHours += sums.DegreeHours;
      // From Wh to kWh.
      for (size_t p = 0; p < PlaneCount; ++p) row.Irradiation[p] += sums.Irradiation[p] / 1000;
      // The undivided sums are kept as well, because the annual temperature is weighted by hours
      // and is not the mean of the twelve monthly means.
      yearTempSum += sums.TempSum;
      yearHours += sums.Hours;
    }
    const auto count = static_cast<double>(years.size());
    row.MeanTemp /= count;
    row.DegreeHours /= count;
    for (double& sum : row.Irradiation) sum /= count;
    // The year adds up monthly means over the years, so a set of several years still gives the
    // total of one year.
    year.DegreeHours += row.DegreeHours;
    for (size_t p = 0; p < PlaneCount; ++p) year.Irradiation[p] += row.Irradiation[p];
    table.Months[m] = row;
  }
  if (complete) {
    year.MeanTemp = yearTempSum / yearHours;
    table.Year = year;
  }
  return table;
}

TClimateLabels LocalClimateLabels() {
  return {Msg(TMsg::ClimateMonthHeader), Msg(TMsg::ClimateHorizontalHeader),
          Msg(TMsg::ClimateYearRow), Msg(TMsg::StatusNoData)};
}

std::vector<std::vector<std::string>> ClimateTableRows(const TClimateTable& table, char separator,
                                                       const TClimateLabels& labels) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header{labels.Month, "T", "hK", labels.Horizontal};
  // Vertical plane p is headed by its angle, p * 30 degrees: 0 to 330.
  for (int p = 0; p < VerticalPlaneCount; ++p) header.push_back(std::to_string(p * 30));
  rows.push_back(std::move(header));
  const auto add = [&](std::string label, const std::optional<TClimateRow>& row) {
    std::vector<std::string> cells{std::move(label)};
    if (!row) {
      // The label, T and hK plus one cell per plane, as wide as a filled row; the cells after the
      // label get the no-data text.
      cells.resize(3 + PlaneCount, labels.NoData);
    } else {
      cells.push_back(FormatFixed(row->MeanTemp, 1, separator));
      cells.push_back(FormatFixed(row->DegreeHours, 0, separator));
      // The horizontal plane is last in the array but comes first in the table, as in the header.
      cells.push_back(FormatFixed(row->Irradiation[HorizontalPlane], 1, separator));
      for (size_t p = 0; p < VerticalPlaneCount; ++p)
        cells.push_back(FormatFixed(row->Irradiation[p], 1, separator));
    }
    rows.push_back(std::move(cells));
  };
  for (size_t m = 0; m < 12; ++m) add(std::to_string(m + 1), table.Months[m]);
  add(labels.Year, table.Year);
  return rows;
}

std::string ClimateCsvText(const TClimateTable& table) {
  std::string text;
  // Fields are joined without quoting, so neither the fixed labels nor the numbers may contain a
  // comma.
  for (const std::vector<std::string>& row : ClimateTableRows(table, '.')) {
    for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
    text += '\n';
  }
  return text;
}

}  // namespace orvex
