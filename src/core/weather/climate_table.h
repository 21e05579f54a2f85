#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/metdata.h"
#include "weather/degree_hours.h"

namespace orvex {

// One row of the monthly climate table: what a monthly energy calculation needs of a month.
struct TClimateRow {
  double MeanTemp = 0;     // degrees Celsius, the mean of the hourly values
  double DegreeHours = 0;  // hK, heating
  // kWh/m2, direct + diffuse + reflected, indexed as the planes of a data set (0..11 vertical,
  // HorizontalPlane last).
  std::array<double, PlaneCount> Irradiation{};
};

// The twelve months (nullopt: the set has no day of that month) and the year. Every month is
// the mean over the years of the set that have it; the year is the sum of the months, its
// temperature the mean of all its hours, and it has no value while a month is missing: an annual
// sum without that month would read as a whole year.
struct TClimateTable {
  std::array<std::optional<TClimateRow>, 12> Months;
  std::optional<TClimateRow> Year;
};

// The table of a daily- or monthly-type set. Of `options` only the room and limit temperatures
// and the limit type count: the table is about heating, and every month is counted on its own,
// whatever the season. A monthly-type set's day stands for every day of its month (February 28).
// Sums and means in double precision.
TClimateTable CalcClimateTable(const TPVGISMetData& data, const TDegreeHourOptions& options);

// The labels of the table's text form: orvex-cli prints the fixed Hungarian ones (its output is
// read by scripts), the window those of its language.
struct TClimateLabels {
  std::string Month = "hónap";
  std::string Horizontal = "vízszintes";
  std::string Year = "év";
  std::string NoData = "nincs adat";
};
// The window's labels in the language of the messages.
TClimateLabels LocalClimateLabels();

// The header (month, T, hK, horizontal, 0, 30 ... 330), the months 1..12 and the year: the
// temperature with 1 decimal, the degree-hours whole, the irradiation with 1 decimal. A month
// without data has the no-data label in each of its cells.
std::vector<std::vector<std::string>> ClimateTableRows(const TClimateTable& table, char separator,
                                                       const TClimateLabels& labels = {});

// The same rows as CSV for other tools: a comma between fields, a point in numbers, the fixed
// labels, whatever the language.
std::string ClimateCsvText(const TClimateTable& table);

}  // namespace orvex
