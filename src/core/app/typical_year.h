#pragma once
// The typical year (TMY) of a place: which request it sends, and the year as it came. The
// window's weather page and orvex-cli's weather and degree-hours commands all ask it here.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/horizon.h"
#include "pvgis/fetch.h"
#include "pvgis/period_query.h"
#include "pvgis/tmy.h"
#include "pvgis/typical_year_set.h"

namespace orvex {

struct TTypicalYearRequest {
  float Latitude = 0;
  float Longitude = 0;
  std::string Database = "PVGIS-SARAH3";  // its whole period, when no period is given
  std::optional<int> From, To;            // the period the year is made of (both or neither)
  std::string ServiceRoot;                // PVGISServiceRoot
  THorizonProfile Horizon;                // the user's horizon; empty: the terrain's
};

// The query the request sends, and a notice when its period is too short to be sent (the
// service then takes its whole period). An unknown database without a period throws.
struct TTypicalYearPlan {
  TTypicalYearQuery Query;
  std::optional<std::string> Notice;
  // The period the year is chosen from: the one sent, else the database's whole period (what
  // the service then takes); nullopt for a database this program does not know.
  std::optional<std::pair<int, int>> Period;
};
TTypicalYearPlan PlanTypicalYear(const TTypicalYearRequest& request);

struct TTypicalYearResult {
  bool Cancelled = false;
  TTypicalYear Year;
  std::string Name;  // what it was made of: "TMY 2005-2023", or "TMY" for the service's own
  std::optional<std::string> Notice;
};
// The year, read and checked; a failed transfer or a reply that is no typical year throws.
TTypicalYearResult TypicalYear(const TTypicalYearRequest& request, const TTransferAll& transfer);

// The typical year on all 13 planes: the planes of the years its month table names, assembled
// (pvgis/typical_year_set.h); nullopt when the user cancelled. The window's data source "Típusév
// (TMY), minden sík", orvex-cli's --tmy set and the climate table of many places all ask here.
std::optional<TTypicalYearSet> TypicalYearSet(const TTypicalYearRequest& request,
                                              const TTransferAll& transfer);

// The service's EPW as it came (other programs read it, Orvex does not); nullopt when the user
// cancelled. A reply that is no EPW throws.
std::optional<std::string> TypicalYearEpw(const TTypicalYearRequest& request,
                                          const TTransferAll& transfer);

}  // namespace orvex
