#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/metdata.h"
#include "pvgis/fetch.h"
#include "pvgis/tmy.h"

namespace orvex {

// The service builds a typical year only from a period of at least this many years and refuses
// a shorter one.
inline constexpr int MinTypicalYearSpan = 10;

// What a typical year is asked for. Without a period the service takes its whole one.
struct TTypicalYearQuery {
  float Latitude = 0;
  float Longitude = 0;
  std::optional<int> FirstYear, LastYear;
  std::string BaseAddress;  // the service root (PVGISServiceRoot)
  THorizonProfile Horizon;  // sent as userhorizon when set
};

// The query for a position and the period of the data source: the period goes with it only
// when it spans MinTypicalYearSpan years or more.
TTypicalYearQuery TypicalYearQueryFor(float latitude, float longitude, int firstYear, int lastYear,
                                      std::string baseAddress);
bool SendsPeriod(const TTypicalYearQuery& query);

// `<root>/tmy?lat=..&lon=..&usehorizon=1[&startyear=..&endyear=..]&outputformat=csv|epw`, then
// `&userhorizon=..` when a horizon is set.
std::string TypicalYearUrl(const TTypicalYearQuery& query, std::string_view outputFormat);

// The reply text in the given form; nullopt when the user cancelled. A failed transfer throws
// TransferError().
std::optional<std::string> QueryTypicalYearText(const TTypicalYearQuery& query,
                                                std::string_view outputFormat,
                                                const TTransferAll& transfer);
// The typical year read; a reply that is no typical year throws TOrvexError.
std::optional<TTypicalYear> QueryTypicalYear(const TTypicalYearQuery& query,
                                             const TTransferAll& transfer);

// The name of a typical year: its period when one was sent, else the years its months were
// taken from ("TMY 2006–2020").
std::string TypicalYearName(const TTypicalYearQuery& query, const TTypicalYear& year);

// The horizontal plane over the years `fromYear`..`toYear` in one seriescalc request, every day
// of every year; nullopt when cancelled.
std::optional<std::vector<TPVGISPlaneDay>> QueryHorizontalYears(const TPlaneQuery& query,
                                                                const std::string& toYear,
                                                                const TTransferAll& transfer);

}  // namespace orvex
