#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/metdata.h"
#include "pvgis/fetch.h"
#include "pvgis/period_query.h"

namespace orvex {

// Where a typical year's 13 planes come from: the typical year of `Query`, and the hourly series
// of `DatabaseName` (which offers FirstYear..LastYear) for the years its month table names.
struct TTypicalYearSetRequest {
  TTypicalYearQuery Query;
  std::string DatabaseName;
  int DatabaseFirstYear = 0;
  int DatabaseLastYear = 0;
};

// A month whose horizontal irradiation in the assembled set and in the typical year's own G(h)
// differ by more than TypicalYearTolerance: the service answered from another database.
struct TTypicalMonthDisagreement {
  int Month = 0;
  int Year = 0;
  double TypicalKWh = 0;  // per m2, the typical year's G(h) over the month
  double SetKWh = 0;      // the assembled horizontal plane
};
inline constexpr double TypicalYearTolerance = 0.01;

struct TTypicalYearSet {
  // 365 days, each with its real date, every month that month of the year the table names;
  // the database and, as years, the typical year's period.
  TPVGISMetData Data;
  std::string Name;  // "TMY 2005–2023"
  std::vector<TTypicalMonthDisagreement> Disagreements;
};

// The typical year, then 13 planes for each year its month table names (13 requests a year, one
// year at a time), assembled. A table that is missing or incomplete, or that names a year the
// database does not offer, is refused naming it; a failed transfer (TransferError) or a reply
// that is no data (TOrvexError) throws. nullopt when the user cancelled. The replies are kept in
// the disk cache only once the whole set is assembled.
std::optional<TTypicalYearSet> QueryTypicalYearSet(const TTypicalYearSetRequest& request,
                                                   const TTransferAll& transfer);

// The months whose horizontal plane in `data` and G(h) in `year` differ by more than the
// tolerance (a month missing from either is not compared).
std::vector<TTypicalMonthDisagreement> CompareWithTypicalYear(const TPVGISMetData& data,
                                                              const TTypicalYear& year);

}  // namespace orvex
