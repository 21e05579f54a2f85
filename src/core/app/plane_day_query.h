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

  // Empties PlaneDays and both date lists; returns the item that was chosen in `list`.
  std::string ResetPlaneDays(TControl list, TControl otherList);
  // Queries the plane and lists its days, the remembered one chosen again. A failed transfer
  // shows its message and ends here.
  void QueryPlaneDays(TControl list, TControl grid, const std::string& remembered, float tilt,
                      float aspect, int16_t dataType);
  void ShowPlaneDay(TControl list, TControl grid);

private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
};

}  // namespace orvex
