/*
 * Builds a full data set for a typical year by taking each calendar month from the real year it
 * was chosen from. QueryTypicalYearSet reads the typical year, turns its month table into twelve
 * checked years, and fetches the hourly planes of each distinct year. It keeps the wanted months
 * of each and joins them from January to December. The cache verdicts of the fetched years are
 * collected on the way and accepted once the set is complete. CompareWithTypicalYear then sets the
 * horizontal sums of the result against those of the typical year.
 */
#include "pvgis/typical_year_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "pvgis/readers.h"
#include "pvgis/reply_check.h"

namespace orvex {

namespace {

// The year of every month 1..12; refused when the table is missing, lacks a month, or names a
// year the database (or the period asked for) does not have.
std::array<int, 12> MonthYears(const TTypicalYearSetRequest& request, const TTypicalYear& year) {
  // Zero stands for "no row seen", so a row whose year is 0 counts as missing too. Rows with a
  // month outside 1..12 are passed over, and of two rows for one month the later wins.
  std::array<int, 12> years{};
  for (const TTypicalMonth& month : year.Months)
    if (month.Month >= 1 && month.Month <= 12)
      years[static_cast<size_t>(month.Month - 1)] = month.Year;
  for (size_t m = 0; m < 12; ++m)
    if (years[m] == 0) throw TOrvexError(Msg(TMsg::TypicalYearNoMonthTable, m + 1));
  const TTypicalYearQuery& query = request.Query;
  for (size_t m = 0; m < 12; ++m) {
    if (years[m] < request.DatabaseFirstYear || years[m] > request.DatabaseLastYear)
      throw TOrvexError(Msg(TMsg::TypicalYearOutsideDatabase, m + 1, years[m], request.DatabaseName,
                            request.DatabaseFirstYear, request.DatabaseLastYear));
    // SendsPeriod has to be tested first: FirstYear and LastYear are dereferenced on the strength
    // of it.
    if (SendsPeriod(query) && (years[m] < *query.FirstYear || years[m] > *query.LastYear))
      throw TOrvexError(Msg(TMsg::ReplyYearMismatch, *query.FirstYear, *query.LastYear, years[m]));
  }
  return years;
}

// Sums the three parts of one hour and scales them by 1/1000: 300 direct, 140 diffuse and 10
// reflected give 0.45.
double HorizontalKWh(const TPVGISMetHour& hour) {
  return (double{hour.IDIR[HorizontalPlane]} + hour.IDIFF[HorizontalPlane] +
          hour.IReflected[HorizontalPlane]) /
         1000;
}

}  // namespace

std::vector<TTypicalMonthDisagreement> CompareWithTypicalYear(const TPVGISMetData& data,
                                                              const TTypicalYear& year) {
  std::array<double, 12> typical{}, assembled{};
  std::array<int, 12> years{};
  std::array<bool, 12> inTypical{}, inSet{};
  for (const TPVGISPlaneDay& day : year.Days) {
    // A month of 0 becomes -1 and wraps to a huge size_t, so the single test m >= 12 catches both
    // ends.
    const auto m = static_cast<size_t>(DateMonth(day.Date) - 1);
    if (m >= 12) continue;
    inTypical[m] = true;
    years[m] = DateYear(day.Date);
    // The typical year keeps G(h) as its beam and diffuse parts.
    for (const TPVGISPlaneHour& hour : day.HourRecords)
      typical[m] += (double{hour.IDIR} + hour.IDIFF) / 1000;
  }
  for (const TPVGISMetDay& day : data.Days) {
    const auto m = static_cast<size_t>(DateMonth(day.Date) - 1);
    if (m >= 12) continue;
    inSet[m] = true;
    for (const TPVGISMetHour& hour : day.HourRecords) assembled[m] += HorizontalKWh(hour);
  }
  std::vector<TTypicalMonthDisagreement> disagreements;
  for (size_t m = 0; m < 12; ++m) {
    if (!inTypical[m] || !inSet[m]) continue;
    // A dark month (polar night) has nothing to compare a ratio with: any light there disagrees.
    const double difference = std::abs(assembled[m] - typical[m]);
    // With 100 kWh typical, a difference of 1.5 is reported (limit 1.0) and one of 0.8 is not.
    if (typical[m] > 0 ? difference > TypicalYearTolerance * typical[m] : difference > 0.001)
      disagreements.push_back({static_cast<int>(m + 1), years[m], typical[m], assembled[m]});
  }
  return disagreements;
}

std::optional<TTypicalYearSet> QueryTypicalYearSet(const TTypicalYearSetRequest& request,
                                                   const TTransferAll& transfer) {
  const TTypicalYearQuery& query = request.Query;
  // The typical year and its month table first: a table that cannot be used costs no plane.
  std::vector<THttpResult> typicalResults = transfer({TypicalYearUrl(query, "csv")});
  typicalResults.resize(1);
  std::array<int, 12> monthYears{};
  // The lambda also fills monthYears, which may be read only once `typical` is known to hold a
  // value.
  const std::optional<TTypicalYear> typical =
      ReadSettled(typicalResults, [&]() -> std::optional<TTypicalYear> {
        const std::optional<std::string> text = TransferText(std::move(typicalResults.front()));
        if (!text) return std::nullopt;
        CheckReplyPlace(*text, query.Latitude, query.Longitude);
        TTypicalYear year = ReadTypicalYear(*text);
        monthYears = MonthYears(request, year);
        return year;
      });
  if (!typical) return std::nullopt;

  TTypicalYearSet set;
  TPVGISMetData& data = set.Data;
  data.Latitude = query.Latitude;
  data.Longitude = query.Longitude;
  data.DatabaseName = request.DatabaseName;
  data.DataType = DataTypeDaily;
  data.Horizon = query.Horizon;
  set.Name = TypicalYearName(query, *typical);
  const auto [first, last] = std::minmax_element(monthYears.begin(), monthYears.end());
  // Without a period in the query, the label runs from the earliest to the latest year in the
  // month table.
  data.FromYear = std::to_string(SendsPeriod(query) ? *query.FirstYear : *first);
  data.ToYear = std::to_string(SendsPeriod(query) ? *query.LastYear : *last);

  // One year at a time, so that only one year's replies are held; the verdicts wait until every
  // month is in place.
  std::array<std::vector<TPVGISMetDay>, 12> months;
  std::vector<TReplyVerdicts> verdicts;
  // The set drops repeats, so a year that supplies five months is fetched once.
  for (const int year : std::set<int>(monthYears.begin(), monthYears.end())) {
    TPVGISMetData fresh;
    fresh.Latitude = data.Latitude;
    fresh.Longitude = data.Longitude;
    fresh.DatabaseName = data.DatabaseName;
    fresh.FromYear = fresh.ToYear = std::to_string(year);
    fresh.DataType = DataTypeDaily;
    fresh.Horizon = data.Horizon;
    std::optional<TReplyVerdicts> read = TransferDataSet(fresh, query.BaseAddress, transfer);
    if (!read) return std::nullopt;
    // Stored before the checks so that the handler below can refuse it. The reference is good
    // until the next emplace_back, which comes in the next round.
    TReplyVerdicts& yearVerdicts = verdicts.emplace_back(std::move(*read));
    try {
      CheckReplyYears(fresh.Days, year, year);
      for (TPVGISMetDay& day : fresh.Days) {
        const auto m = static_cast<size_t>(DateMonth(day.Date) - 1);
        // The typical year has 365 days: a leap year's 29 February stays out.
        if (m < 12 && monthYears[m] == year && !(m == 1 && DateDay(day.Date) == 29))
          months[m].push_back(std::move(day));
      }
      // Each month belongs to exactly one year, so its count is final here. Both a gap and a
      // doubled day make it differ.
      for (size_t m = 0; m < 12; ++m)
        if (monthYears[m] == year && months[m].size() != static_cast<size_t>(MonthDays[m]))
          throw TOrvexError(
              Msg(TMsg::TypicalYearMonthIncomplete, year, m + 1, months[m].size(), MonthDays[m]));
    } catch (const TOrvexError&) {
      yearVerdicts.Refuse();
      throw;
    }
  }
  // The order is by month, not by time: January 2012 may be followed by February 2007.
  for (std::vector<TPVGISMetDay>& month : months)
    std::move(month.begin(), month.end(), std::back_inserter(data.Days));
  // A cancelled or failed year leaves the function before this point, so no year is accepted from
  // a partial set.
  for (TReplyVerdicts& yearVerdicts : verdicts) yearVerdicts.Accept();
  set.Disagreements = CompareWithTypicalYear(data, *typical);
  return set;
}

}  // namespace orvex
