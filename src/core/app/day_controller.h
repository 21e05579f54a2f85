#pragma once
#include "app/data_set_state.h"
#include "app/page_context.h"

namespace orvex {

// The day page: the chosen day's hourly radiation and temperature, and its source values for
// a spreadsheet.
class TDayController {
 public:
  TDayController(TPageContext& context, TDataSetState& data);

  void CopySrcDataButtonClick();

  // Draws the day chart of a day whose sun path is fitted.
  void ShowDay(const TPVGISMetDay& day);

 private:
  TPageContext& Context_;
  TDataSetState& Data_;
};

}  // namespace orvex
