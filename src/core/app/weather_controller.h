#pragma once
#include "app/data_set_state.h"
#include "app/page_context.h"
#include "app/plane_day_query.h"
#include "app/source_controller.h"

namespace orvex {

// The weather page: the horizontal series of one year, its degree-hours over a season, and the
// meteorology file for Termoplan.
class TWeatherController {
public:
  TWeatherController(TPageContext& context, TDataSetState& data, TSourceController& source,
                     TPlaneDayQuery& query);

  void GetHorisontalDataButtonClick();
  void DateList2Click();
  void FromMonthChange();
  void ToMonthChange();
  void CalcTempGradButtonClick();
  void MetXMLSaveButtonClick();

private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TSourceController& Source_;
  TPlaneDayQuery& Query_;

  void FillSeasonDays(TControl month, TControl day);
};

}  // namespace orvex
