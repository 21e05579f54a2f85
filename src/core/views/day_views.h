#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/metdata.h"
#include "data/metday.h"
#include "views/chart_point.h"

namespace orvex {

// The month chart: one bar (kWh/m2) and one temperature point per stored day of the month,
// X the day number, with the two monthly averages as label texts (empty when no day matched).
struct TMonthChart {
  std::vector<TChartPoint> Radiation;
  std::vector<TChartPoint> Temperature;
  std::string RadiationText;
  std::string TemperatureText;
};

// A day chart: direct and diffuse horizontal radiation and air temperature per hour.
struct TDayChart {
  std::vector<TChartPoint> Direct;
  std::vector<TChartPoint> Diffuse;
  std::vector<TChartPoint> Temperature;
  std::string RadiationText;
  std::string TemperatureText;
};

TMonthChart FillMonthChart(const TPVGISMetData& data, int year, int month, char separator);
TDayChart FillDayChart(const TPVGISMetDay& day, char separator);

inline constexpr std::array<const char*, 11> DayDataHeader{
    "idő", "h", "Azimut", "t", "DIR", "DIFF_f", "DIFF_i", "DIFF_v", "DIFF_f2", "h(DIR)", "h(DIFF)"};

// One row of the approximation table: time, sun height, azimuth, temperature, the five model
// values and the two error cells ("max (rms)", empty when both are below 0.05).
std::array<std::string, 11> DayDataRow(const TMetHour& hour, char separator);

using TDayTableRow = std::array<std::string, DayDataHeader.size()>;
// The whole approximation table: the header row, then one row per hour.
std::vector<TDayTableRow> DayTableRows(const TMetDay& day, char separator);

// The columns the table's copy takes: time to DIFF_f2, without the error cells.
inline constexpr size_t DayTableCopyColumns = 9;
// Those columns of the rows as clipboard text, every row kept.
std::string DayTableText(const std::vector<TDayTableRow>& rows);

// The day's downloaded values for a spreadsheet: 27 lines, tab-separated, 4 significant digits.
std::string DaySourceText(const TPVGISMetDay& day, char separator);

}  // namespace orvex
