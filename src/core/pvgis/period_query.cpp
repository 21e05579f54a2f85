#include "pvgis/period_query.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text_forms.h"
#include "pvgis/query.h"
#include "pvgis/readers.h"

namespace orvex {

TTypicalYearQuery TypicalYearQueryFor(float latitude, float longitude, int firstYear, int lastYear,
                                      std::string baseAddress) {
  TTypicalYearQuery query{latitude, longitude, std::nullopt, std::nullopt, std::move(baseAddress)};
  if (lastYear - firstYear + 1 >= MinTypicalYearSpan) {
    query.FirstYear = firstYear;
    query.LastYear = lastYear;
  }
  return query;
}

bool SendsPeriod(const TTypicalYearQuery& query) {
  return query.FirstYear.has_value() && query.LastYear.has_value();
}

std::string TypicalYearUrl(const TTypicalYearQuery& query, std::string_view outputFormat) {
  const std::string period = SendsPeriod(query) ? fmt::format("&startyear={}&endyear={}",
                                                              *query.FirstYear, *query.LastYear)
                                                : "";
  return fmt::format("{}/tmy?lat={}&lon={}&usehorizon=1{}&outputformat={}", query.BaseAddress,
                     FormatPointF(query.Latitude), FormatPointF(query.Longitude), period,
                     outputFormat);
}

std::optional<std::string> QueryTypicalYearText(const TTypicalYearQuery& query,
                                                std::string_view outputFormat,
                                                const TTransferAll& transfer) {
  std::vector<THttpResult> results = transfer({TypicalYearUrl(query, outputFormat)});
  results.resize(1);
  return TransferText(std::move(results.front()));
}

std::optional<TTypicalYear> QueryTypicalYear(const TTypicalYearQuery& query,
                                             const TTransferAll& transfer) {
  const std::optional<std::string> text = QueryTypicalYearText(query, "csv", transfer);
  if (!text) return std::nullopt;
  return ReadTypicalYear(*text);
}

std::string TypicalYearName(const TTypicalYearQuery& query, const TTypicalYear& year) {
  if (SendsPeriod(query)) return TypicalYearName(*query.FirstYear, *query.LastYear);
  if (year.Months.empty()) return "TMY";
  const auto [first, last] = std::minmax_element(
      year.Months.begin(), year.Months.end(),
      [](const TTypicalMonth& a, const TTypicalMonth& b) { return a.Year < b.Year; });
  return TypicalYearName(first->Year, last->Year);
}

std::optional<std::vector<TPVGISPlaneDay>> QueryHorizontalYears(const TPlaneQuery& query,
                                                                const std::string& toYear,
                                                                const TTransferAll& transfer) {
  TPVGISMetData identity;
  SetQueryIdentity(identity, query);
  identity.ToYear = toYear;
  std::vector<THttpResult> results = transfer({PVGISRequestUrl(query.BaseAddress, identity, 0, 0)});
  results.resize(1);
  const std::optional<std::string> text = TransferText(std::move(results.front()));
  if (!text) return std::nullopt;
  std::vector<TPVGISPlaneDay> days;
  ReadPlaneDays(identity, *text, 0, days);
  return days;
}

}  // namespace orvex
