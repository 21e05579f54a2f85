/*
 * Sends a single-plane request and shows its days in whichever list and grid the caller names.
 * QueryPlaneDays builds the request from the stored position, the window's database and year and
 * the user's horizon, and on success replaces Data_.PlaneDays and calls ListPlaneDays. That fills
 * the list and ends in ShowPlaneDay, which can also be called alone when another day is chosen.
 * List items and PlaneDays share one order, so a list index serves as the index of the day.
 */
#include "app/plane_day_query.h"

#include "app/databases.h"

#include "base/messages.h"
#include "pvgis/query.h"
#include "views/plane_views.h"

namespace orvex {

TPlaneDayQuery::TPlaneDayQuery(TPageContext& context, TDataSetState& data,
                               TSourceController& source)
    : Context_(context), View_(context.View), Data_(data), Source_(source) {}

bool TPlaneDayQuery::QueryPlaneDays(TControl list, TControl otherList, TControl grid, float tilt,
                                    float aspect, TDataType dataType) {
  // Uses the position as last stored; a caller that wants the current text of the fields runs
  // ReadPosition first.
  const TPlaneQuery query{Source_.Position().Latitude().ToDecimal(),
                          Source_.Position().Longitude().ToDecimal(),
                          View_.Text(TControl::DatabaseName),
                          View_.Text(TControl::FromYear),
                          dataType,
                          tilt,
                          aspect,
                          Context_.PVGISServiceRoot(),
                          Data_.UserHorizon};
  CheckDownloadRequest(query.Identity());
  std::optional<std::vector<TPVGISPlaneDay>> days =
      QueryPlane(query, Context_.ProgressTransfer(std::string(Text(TMsg::DownloadingFromPvgis))));
  if (!days) return false;
  // The window's data set takes the identity of the last request, as it always has.
  Data_.MetData.Identity() = query.Identity();
  // Replaced before ListPlaneDays, which builds its items from these days. A cancel has already
  // returned above, so the old days and the old lists still belong together.
  Data_.PlaneDays = std::move(*days);
  ListPlaneDays(list, otherList, grid);
  return true;
}

void TPlaneDayQuery::ListPlaneDays(TControl list, TControl otherList, TControl grid) {
  // Read before SetItems replaces the items. The day is found again by its text, not its index,
  // because new data may hold other days at the same place.
  const std::string remembered =
      View_.ItemIndex(list) >= 0 ? View_.ItemText(list, View_.ItemIndex(list)) : "";
  // Both pages list the same days: the other page's list would point into data it never saw.
  View_.SetItems(otherList, {});
  std::vector<std::string> items;
  for (const TPVGISPlaneDay& day : Data_.PlaneDays) items.push_back(DateListItem(day.Date));
  // The first day, unless the remembered text is found below.
  int chosen = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == remembered) {
      chosen = static_cast<int>(i);
      break;
    }
  View_.SetItems(list, std::move(items));
  View_.SetItemIndex(list, chosen);
  ShowPlaneDay(list, grid);
}

void TPlaneDayQuery::SetDayHeader(TControl grid) {
  // Row 0 is the header; the hours start at row 1.
  for (size_t column = 0; column < PlaneDayColumns.size(); ++column)
    View_.SetCell(grid, static_cast<int>(column), 0, PlaneDayColumns[column]);
}

void TPlaneDayQuery::ShowPlaneDay(TControl list, TControl grid) {
  const int index = View_.ItemIndex(list);
  // Refuses -1 for no selection and index 0 of an empty PlaneDays; the grid then keeps its cells.
  if (index < 0 || index >= static_cast<int>(Data_.PlaneDays.size())) return;
  const TPVGISPlaneDay& day = Data_.PlaneDays[static_cast<size_t>(index)];
  for (int row = 1; row <= 24; ++row) {
    const auto cells =
        PlaneDayRow(day.HourRecords[static_cast<size_t>(row - 1)], Context_.Separator());
    for (size_t column = 0; column < cells.size(); ++column)
      View_.SetCell(grid, static_cast<int>(column), row, cells[column]);
  }
}

}  // namespace orvex
