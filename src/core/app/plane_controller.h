#pragma once
#include "app/data_set_state.h"
#include "app/page_context.h"
#include "app/plane_day_query.h"
#include "app/source_controller.h"

namespace orvex {

// The plane page: the hourly series of one plane of any tilt and bearing, day by day.
class TPlaneController {
 public:
  TPlaneController(TPageContext& context, TDataSetState& data, TSourceController& source,
                   TPlaneDayQuery& query);

  void GetPlaneDataButtonClick();
  void DateListClick();
  void PlaneDateCopyButtonClick();

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
  TPlaneDayQuery& Query_;
};

}  // namespace orvex
