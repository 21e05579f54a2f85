#pragma once
#include "app/page_context.h"
#include "data/metdata.h"

namespace orvex {

// The time strip (Year, Month, Day) is shared by the month, day and approximation pages.

// The day chosen in Year, Month and Day; nullptr when a selection is missing or no day matches.
TPVGISMetDay* SelectedMetDay(const TMainView& view, TPVGISMetData& data);
// The day's sun path fitted to its hours; the fit's warning goes to the message box.
void FitSunPath(TPageContext& context, const TPVGISMetData& data, TPVGISMetDay& day);
// The three series and two labels of a day chart.
void ShowDayChart(TPageContext& context, const TPVGISMetDay& day, TControl direct,
                  TControl diffuse, TControl temperature, TControl radiationLabel,
                  TControl temperatureLabel);

}  // namespace orvex
