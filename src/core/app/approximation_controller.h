#pragma once
#include "app/data_set_state.h"
#include "app/day_controller.h"
#include "app/month_controller.h"
#include "app/page_context.h"

namespace orvex {

// The approximation page: the hourly model of the chosen day as a table, its copy and its
// export for Termoplan. Its button also redraws the month and day pages for the time strip.
class TApproximationController {
 public:
  TApproximationController(TPageContext& context, TDataSetState& data, TMonthController& month,
                           TDayController& day);

  void ShowDataButtonClick();
  void CopyTableButtonClick();
  void ExportForTermoplanClick();

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TMonthController& Month_;
  TDayController& Day_;

  void ShowDayData(const TPVGISMetDay& day);
};

}  // namespace orvex
