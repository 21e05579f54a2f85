/*
 * Runs the plane page: the query button reads the position and the two angles and hands them to
 * the shared TPlaneDayQuery, which fills Data_.PlaneDays, the list and the grid. Choosing or
 * copying a day works from PlaneDays without a new request.
 */
#include "app/plane_controller.h"

#include "views/plane_views.h"

namespace orvex {

TPlaneController::TPlaneController(TPageContext& context, TDataSetState& data,
                                   TSourceController& source, TPlaneDayQuery& query)
    : Context_(context), View_(context.View), Data_(data), Source_(source), Query_(query) {
  // Set once here, because ShowPlaneDay writes only rows 1 to 24.
  Query_.SetDayHeader(TControl::PlaneData);
}

void TPlaneController::GetPlaneDataButtonClick() {
  // Must come before the query, which takes the stored position from Source_ and not the text of
  // the fields.
  Source_.ReadPosition();
  const TDataType dataType =
      View_.Checked(TControl::MonthAverage) ? DataTypeMonthly : DataTypeDaily;
  // A bad angle gets the focus and its message.
  const float tilt = ParseEditNumber(View_, TControl::Gradient);
  const float bearing = ParseEditNumber(View_, TControl::Compass);
  // Turns a bearing from north into an aspect from south: 180 gives 0, 90 gives -90 and 270 gives
  // 90.
  Query_.QueryPlaneDays(TControl::DateList, TControl::DateList2, TControl::PlaneData, tilt,
                        static_cast<float>(static_cast<double>(bearing) - 180.0), dataType);
}

void TPlaneController::DateListClick() {
  Query_.ShowPlaneDay(TControl::DateList, TControl::PlaneData);
}

void TPlaneController::PlaneDateCopyButtonClick() {
  const int index = View_.ItemIndex(TControl::DateList);
  if (index < 0 || index >= static_cast<int>(Data_.PlaneDays.size())) return;
  View_.ClipboardPutText(
      PlaneDayText(Data_.PlaneDays[static_cast<size_t>(index)], Context_.Separator()));
}

}  // namespace orvex
