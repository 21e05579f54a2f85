#pragma once
#include <functional>
#include <vector>

#include "app/data_set_state.h"
#include "app/page_context.h"

namespace orvex {

// The month page: the month's daily sums as bars and temperatures as a line, and the side
// chart of the day under the pointer.
class TMonthController {
 public:
  TMonthController(TPageContext& context, TDataSetState& data);

  // pointIndex: the bar or line point of Chart1 under the pointer, -1 for none.
  void Chart1ClickSeries(int pointIndex);
  void Chart1MouseMove(int pointIndex);

  // Draws the month chosen in the time strip.
  void ShowMonth();

  // Runs when a click on the chart chose another day, so every page shows that day.
  std::function<void()> DayChosen;

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  std::vector<double> MonthChartDays_;  // X values last put into Series1
};

}  // namespace orvex
