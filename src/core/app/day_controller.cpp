/*
 * Draws a given day's chart with its two labels, and copies the source values of the day chosen in
 * the time strip.
 */
#include "app/day_controller.h"

#include "app/day_selection.h"
#include "views/day_views.h"

namespace orvex {

TDayController::TDayController(TPageContext& context, TDataSetState& data)
    : Context_(context), Data_(data) {}

void TDayController::ShowDay(const TPVGISMetDay& day) {
  ShowDayChart(Context_, day, TControl::Chart2, TControl::DailyRadiation2,
               TControl::DailyAverageTemperature2);
}

void TDayController::CopySrcDataButtonClick() {
  TPVGISMetDay* day = SelectedMetDay(Context_.View, Data_.MetData);
  if (!day) return;
  // The fit comes first because the copied text is built from the day as it leaves.
  FitSunPath(Context_, Data_.MetData, *day);
  PutTableOnClipboard(Context_.View, DaySourceText(*day, Context_.Separator()));
  Context_.ShowWarnings();
}

}  // namespace orvex
