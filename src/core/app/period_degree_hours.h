#pragma once
// The degree-hours of one place: one year, every year of a period with their mean, and the
// typical year. The window's weather page, orvex-cli degree-hours and the batch run all call
// PeriodDegreeHours and only turn its figures into cells or lines.
#include <optional>
#include <string>
#include <vector>

#include "data/horizon.h"
#include "pvgis/fetch.h"
#include "weather/degree_hour_table.h"
#include "weather/degree_hours.h"

namespace orvex {

struct TDegreeHourRun {
  float Latitude = 0;
  float Longitude = 0;
  std::string Database = "PVGIS-SARAH3";
  std::string Year = "2010";    // the one year, when neither a period nor the typical year alone
  std::optional<int> From, To;  // a period: each year and their mean (both or neither)
  bool Typical = false;         // the typical year: of the period, else of the database's years
  TDegreeHourOptions Options;
  std::string ServiceRoot;  // PVGISServiceRoot
  THorizonProfile Horizon;  // the user's horizon every request carries; empty: the terrain's
  // The labels of the mean and of a year without data: orvex-cli's fixed ones by default, the
  // window those of its language.
  TDegreeHourLabels Labels;
  // The typical year's row under its name ("TMY 2005-2023") rather than "TMY".
  bool TypicalByName = false;
  // A failed download of the period leaves its years "nincs adat" and the typical year is
  // still asked (the window's table), rather than failing the place whole (orvex-cli, batch).
  bool PeriodFailureInTable = false;
};

struct TDegreeHourFigures {
  // The user stopped a download. What was computed before stays; a front end that prints
  // whole answers only treats the run as not done.
  bool Cancelled = false;
  // label, hK, h: each year of the period and the mean, then the typical year; or one row.
  std::vector<std::vector<std::string>> Rows;
  // The period's years and their mean, for a chart; empty without a period or when cancelled
  // before its years were in.
  std::optional<TPeriodDegreeHours> Period;
  // Years without data and a failed part: the rows are there, the result is not whole.
  std::vector<std::string> Failures;
  // Worth telling, not wrong: a period too short to be sent with the typical year's request.
  std::vector<std::string> Notices;
};

// The labels of the rows PeriodDegreeHours gives for `run`, whatever the replies.
std::vector<std::string> DegreeHourRowLabels(const TDegreeHourRun& run);

// A bad request throws TOrvexError, and so does a failed transfer or unreadable reply of the
// one year, of the typical year alone, or of the period (unless PeriodFailureInTable). Beside a
// period, a failed typical year leaves its row "nincs adat" with a Failure, so the years
// computed still count.
TDegreeHourFigures PeriodDegreeHours(const TDegreeHourRun& run, const TTransferAll& transfer,
                                     char separator);

}  // namespace orvex
