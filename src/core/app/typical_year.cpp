#include "app/typical_year.h"

#include "app/databases.h"
#include "base/error.h"
#include "base/messages.h"

namespace orvex {

TTypicalYearPlan PlanTypicalYear(const TTypicalYearRequest& request) {
  int first = 0, last = 0;
  if (request.From && request.To) {
    first = *request.From;
    last = *request.To;
  } else {
    const int index = FindDatabase(request.Database);
    if (index < 0) throw TOrvexError(Msg(TMsg::CliUnknownDatabase, request.Database));
    first = Databases[static_cast<size_t>(index)].FromYear;
    last = Databases[static_cast<size_t>(index)].ToYear;
  }
  TTypicalYearPlan plan{
      TypicalYearQueryFor(request.Latitude, request.Longitude, first, last, request.ServiceRoot),
      std::nullopt, std::pair(first, last)};
  plan.Query.Horizon = request.Horizon;
  if (!SendsPeriod(plan.Query)) {
    plan.Notice = Msg(TMsg::PeriodTooShortForTmy, first, last, MinTypicalYearSpan);
    const int index = FindDatabase(request.Database);
    plan.Period = index < 0
                      ? std::nullopt
                      : std::optional(std::pair(Databases[static_cast<size_t>(index)].FromYear,
                                                Databases[static_cast<size_t>(index)].ToYear));
  }
  return plan;
}

TTypicalYearResult TypicalYear(const TTypicalYearRequest& request, const TTransferAll& transfer) {
  const TTypicalYearPlan plan = PlanTypicalYear(request);
  TTypicalYearResult result;
  result.Notice = plan.Notice;
  std::optional<TTypicalYear> year = QueryTypicalYear(plan.Query, transfer);
  if (!year) {
    result.Cancelled = true;
    return result;
  }
  result.Name = TypicalYearName(plan.Query, *year);
  result.Year = std::move(*year);
  return result;
}

std::optional<TTypicalYearSet> TypicalYearSet(const TTypicalYearRequest& request,
                                              const TTransferAll& transfer) {
  const int index = FindDatabase(request.Database);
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
  if (epw && !epw->starts_with("LOCATION,")) throw TOrvexError(Msg(TMsg::NotAnEpwFile));
  return epw;
}

}  // namespace orvex
