/*
 * Turns a request for a place and a period into a typical-year query and fetches the answer as a
 * parsed year, as a set on all 13 planes or as EPW text. Each of the three paths starts from
 * PlanTypicalYear, which settles the period and the notice. The given transfer does the download,
 * and a cancel comes back as a result rather than as an exception.
 */
#include "app/typical_year.h"

#include "app/databases.h"
#include "base/error.h"
#include "base/messages.h"

namespace orvex {

namespace {

// The whole period of a database this program knows.
std::optional<std::pair<int, int>> DatabasePeriod(const std::string& name) {
  const int index = FindDatabase(name);
  if (index < 0) return std::nullopt;
  const TDatabaseInfo& database = Databases[static_cast<size_t>(index)];
  return std::pair(database.FromYear, database.ToYear);
}

}  // namespace

TTypicalYearPlan PlanTypicalYear(const TTypicalYearRequest& request) {
  const std::optional<std::pair<int, int>> whole = DatabasePeriod(request.Database);
  std::pair<int, int> asked;
  // A lone From or To is no period: the database's whole period is used then. With both given, the
  // database may be unknown here.
  if (request.From && request.To)
    asked = {*request.From, *request.To};
  else if (whole)
    asked = *whole;
  else
    throw TOrvexError(Msg(TMsg::CliUnknownDatabase, request.Database));
  const auto [first, last] = asked;
  TTypicalYearPlan plan{
      TypicalYearQueryFor(request.Latitude, request.Longitude, first, last, request.ServiceRoot),
      std::nullopt, asked};
  plan.Query.Horizon = request.Horizon;
  // Period starts as the asked years and changes only when the query leaves them out; for an
  // unknown database it then becomes nullopt.
  if (!SendsPeriod(plan.Query)) {
    plan.Notice = Msg(TMsg::PeriodTooShortForTmy, first, last, MinTypicalYearSpan);
    plan.Period = whole;  // what the service then takes
  }
  return plan;
}

TTypicalYearResult TypicalYear(const TTypicalYearRequest& request, const TTransferAll& transfer) {
  const TTypicalYearPlan plan = PlanTypicalYear(request);
  TTypicalYearResult result;
  // Set before the transfer, so a cancelled result carries the notice too.
  result.Notice = plan.Notice;
  std::optional<TTypicalYear> year = QueryTypicalYear(plan.Query, transfer);
  if (!year) {
    result.Cancelled = true;
    return result;
  }
  // Named while year still holds its data; the next line moves it out.
  result.Name = TypicalYearName(plan.Query, *year);
  result.Year = std::move(*year);
  return result;
}

std::optional<TTypicalYearSet> TypicalYearSet(const TTypicalYearRequest& request,
                                              const TTransferAll& transfer) {
  const int index = FindDatabase(request.Database);
  // Checked even when a period is given, unlike in PlanTypicalYear, because the set request also
  // needs the database's own name and years.
  if (index < 0) throw TOrvexError(Msg(TMsg::CliUnknownDatabase, request.Database));
  const TDatabaseInfo& database = Databases[static_cast<size_t>(index)];
  const TTypicalYearSetRequest set{PlanTypicalYear(request).Query, std::string(database.Name),
                                   database.FromYear, database.ToYear};
  return QueryTypicalYearSet(set, transfer);
}

std::optional<std::string> TypicalYearEpw(const TTypicalYearRequest& request,
                                          const TTransferAll& transfer) {
  std::optional<std::string> epw =
      QueryTypicalYearText(PlanTypicalYear(request).Query, "epw", transfer);
  // An EPW file opens with its LOCATION record, so a reply of another kind is caught here. A
  // cancel has no text to test and is returned as nullopt.
  if (epw && !epw->starts_with("LOCATION,")) throw TOrvexError(Msg(TMsg::NotAnEpwFile));
  return epw;
}

}  // namespace orvex
