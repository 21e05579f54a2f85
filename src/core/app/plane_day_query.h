#pragma once
#include <string>

#include "app/data_set_state.h"
#include "app/page_context.h"
#include "app/source_controller.h"

namespace orvex {

// The single-plane query shared by the plane page and the weather page: both list the days of
// the one PlaneDays list, each in its own list and grid.
class TPlaneDayQuery {
 public:
  TPlaneDayQuery(TPageContext& context, TDataSetState& data, TSourceController& source);

  // Queries the plane; only when its days arrived do they replace PlaneDays, fill `list` (the
  // day chosen before chosen again) and empty `otherList`, and the request becomes the data
  // set's identity. A refused request or a failed transfer throws and a cancel ends quietly,
  // each leaving the data, both lists and the grids as they were. True when the days arrived.
  bool QueryPlaneDays(TControl list, TControl otherList, TControl grid, float tilt, float aspect,
                      TDataType dataType);
  void ShowPlaneDay(TControl list, TControl grid);
  // The header row of a day grid.
  void SetDayHeader(TControl grid);
  // PlaneDays into `list` (the day chosen before chosen again) and its day into `grid`; the
  // other page's list is emptied, as it would point into days it never saw.
  void ListPlaneDays(TControl list, TControl otherList, TControl grid);

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
};

}  // namespace orvex
