/*
 * Asks the service for a typical year, as raw text or read into a TTypicalYear, and for the
 * horizontal plane over several years. Both typical-year queries take their address from
 * TypicalYearUrl, pass it to the caller's transfer and put the single reply through TransferText,
 * so a cancel gives nullopt and a failure throws. The reply's position is checked before its
 * content is judged. SendsPeriod decides for the URL, the year check and the name alike whether a
 * period applies, so the three agree.
 */
#include "pvgis/period_query.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "pvgis/readers.h"
#include "pvgis/reply_check.h"

namespace orvex {

TTypicalYearQuery TypicalYearQueryFor(float latitude, float longitude, int firstYear, int lastYear,
                                      std::string baseAddress) {
  // Both years start out empty, and they are filled together or not at all.
  TTypicalYearQuery query{latitude, longitude, std::nullopt, std::nullopt, std::move(baseAddress),
                          {}};
  // Both ends count: 2005 to 2014 spans 10 years and is sent, 2006 to 2014 spans 9 and is left
  // out.
  if (lastYear - firstYear + 1 >= MinTypicalYearSpan) {
    query.FirstYear = firstYear;
    query.LastYear = lastYear;
  }
  return query;
}

// One year alone counts as no period. Callers rely on a true result before they dereference either
// year.
bool SendsPeriod(const TTypicalYearQuery& query) {
  return query.FirstYear.has_value() && query.LastYear.has_value();
}

std::string TypicalYearUrl(const TTypicalYearQuery& query, std::string_view outputFormat) {
  const std::string period = SendsPeriod(query) ? fmt::format("&startyear={}&endyear={}",
                                                              *query.FirstYear, *query.LastYear)
                                                : "";
  return fmt::format("{}/tmy?lat={}&lon={}&usehorizon=1{}&outputformat={}", query.BaseAddress,
                     FormatPointF(query.Latitude), FormatPointF(query.Longitude), period,
                     outputFormat) +
         UserHorizonParameter(query.Horizon);
}

namespace {

// An EPW file: its LOCATION line, the other seven header lines, then one line per hour.
bool EpwIsWhole(std::string_view body) {
  if (!body.starts_with("LOCATION,")) return false;
  size_t lines = 0;
  for (char c : body) lines += c == '\n';
  // A last line without its line feed still counts as a line.
  if (!body.empty() && body.back() != '\n') ++lines;
  return lines >= 8 + TypicalYearHours;
}

// The typical year's months and days lie in the period asked for, when one was sent.
void CheckTypicalYearPeriod(const TTypicalYearQuery& query, const TTypicalYear& year) {
  if (!SendsPeriod(query)) return;
  for (const TTypicalMonth& month : year.Months)
    if (month.Year < *query.FirstYear || month.Year > *query.LastYear)
      throw TOrvexError(
          Msg(TMsg::ReplyYearMismatch, *query.FirstYear, *query.LastYear, month.Year));
  CheckReplyYears(year.Days, *query.FirstYear, *query.LastYear);
}

}  // namespace

std::optional<std::string> QueryTypicalYearText(const TTypicalYearQuery& query,
                                                std::string_view outputFormat,
                                                const TTransferAll& transfer) {
  std::vector<THttpResult> results = transfer({TypicalYearUrl(query, outputFormat)});
  // Makes sure front() exists even if the transfer handed back an empty list.
  results.resize(1);
  TReplyVerdicts verdicts(results);
  std::optional<std::string> text = TransferText(std::move(results.front()));
  if (!text) return text;
  try {
    CheckReplyPlace(*text, query.Latitude, query.Longitude);
  } catch (const TOrvexError&) {
    verdicts.Refuse();
    throw;
  }
  // The text goes on as it came; only a whole EPW file is kept for the next time. (The CSV form
  // is judged by QueryTypicalYear, which reads it.)
  if (outputFormat == "epw") {
    // The verdict does not change what the caller gets: a short EPW text is refused here but still
    // returned below.
    if (EpwIsWhole(*text))
      verdicts.Accept();
    else
      verdicts.Refuse();
  }
  return text;
}

std::optional<TTypicalYear> QueryTypicalYear(const TTypicalYearQuery& query,
                                             const TTransferAll& transfer) {
  std::vector<THttpResult> results = transfer({TypicalYearUrl(query, "csv")});
  results.resize(1);
  return ReadSettled(results, [&]() -> std::optional<TTypicalYear> {
    const std::optional<std::string> text = TransferText(std::move(results.front()));
    if (!text) return std::nullopt;
    // A reply for another place throws before any of it is parsed.
    CheckReplyPlace(*text, query.Latitude, query.Longitude);
    TTypicalYear year = ReadTypicalYear(*text);
    CheckTypicalYearPeriod(query, year);
    return year;
  });
}

std::string TypicalYearName(const TTypicalYearQuery& query, const TTypicalYear& year) {
  if (SendsPeriod(query)) return TypicalYearName(*query.FirstYear, *query.LastYear);
  // minmax_element on an empty list gives end iterators, which must not be dereferenced below.
  if (year.Months.empty()) return "TMY";
  const auto [first, last] = std::minmax_element(
      year.Months.begin(), year.Months.end(),
      [](const TTypicalMonth& a, const TTypicalMonth& b) { return a.Year < b.Year; });
  // Months taken from 2012, 2007 and 2019 give the name for 2007 to 2019.
  return TypicalYearName(first->Year, last->Year);
}

std::optional<std::vector<TPVGISPlaneDay>> QueryHorizontalYears(const TPlaneQuery& query,
                                                                const std::string& toYear,
                                                                const TTransferAll& transfer) {
  TPVGISMetData identity;
  identity.Identity() = query.Identity();
  // Must follow the Identity() assignment, which sets both ends of the period to query.Year.
  identity.ToYear = toYear;
  // The plane is fixed at tilt 0 and aspect 0, whatever the query holds. The same identity goes to
  // ReadPlaneReply, so a daily reply is checked against the very years requested.
  std::vector<THttpResult> results = transfer({PVGISRequestUrl(query.BaseAddress, identity, 0, 0)});
  results.resize(1);
  return ReadPlaneReply(identity, 0, results);
}

}  // namespace orvex
