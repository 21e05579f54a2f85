/*
 * Fills the approximation page for the day chosen in the time strip, then offers the same hours to
 * the clipboard and to a Termoplan file. The show button and the export both fit the sun path
 * before they call ApproximateDay, and show the warnings as their last step. The copy calculates
 * nothing: it reads the cells back from the grid, so it gives what was last shown.
 */
#include "app/approximation_controller.h"

#include "app/file_names.h"

#include "app/day_selection.h"
#include "data/termoplan_files.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex {

TApproximationController::TApproximationController(TPageContext& context, TDataSetState& data,
                                                   TMonthController& month, TDayController& day)
    : Context_(context), View_(context.View), Data_(data), Month_(month), Day_(day) {
  // The header is written once, here; ShowDayData starts at row 1 and leaves row 0 alone.
  for (size_t column = 0; column < DayDataHeader.size(); ++column)
    View_.SetCell(TControl::DayData, static_cast<int>(column), 0, DayDataHeader[column]);
}

void TApproximationController::ShowDayData(const TPVGISMetDay& day) {
  const std::vector<TDayTableRow> rows = DayTableRows(ApproximateDay(day), Context_.Separator());
  for (size_t row = 1; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column)
      View_.SetCell(TControl::DayData, static_cast<int>(column), static_cast<int>(row),
                    rows[row][column]);
}

void TApproximationController::ShowDataButtonClick() {
  // A day is not required yet: with only year and month chosen, the month page is still redrawn.
  if (View_.ItemIndex(TControl::Year) < 0 || View_.ItemIndex(TControl::Month) < 0) return;
  Month_.ShowMonth();
  TPVGISMetDay* day = SelectedMetDay(View_, Data_.MetData);
  if (!day) return;
  // Must run before ShowDay and ShowDayData, which both take the day as it stands after the fit.
  FitSunPath(Context_, Data_.MetData, *day);
  Day_.ShowDay(*day);
  ShowDayData(*day);
  Context_.ShowWarnings();
}

void TApproximationController::CopyTableButtonClick() {
  // The header row and 24 hours.
  std::vector<TDayTableRow> rows(25);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < DayTableCopyColumns; ++column)
      rows[row][column] =
          View_.Cell(TControl::DayData, static_cast<int>(column), static_cast<int>(row));
  PutTableOnClipboard(View_, DayTableText(rows));
}

void TApproximationController::ExportForTermoplanClick() {
  TPVGISMetDay* day = SelectedMetDay(View_, Data_.MetData);
  if (!day) return;
  const std::optional<std::string> path = View_.AskSaveFileName(
      TFileKind::Xml,
      SuggestedFileName("", Data_.MetData.Latitude, Data_.MetData.Longitude, day->Date, "xml"));
  // A cancelled dialog or a refused target returns before the fit, so nothing is written.
  if (!path || !ExportTargetAllowed(Context_, Data_, *path)) return;
  FitSunPath(Context_, Data_.MetData, *day);
  WriteApproximatedDataFile(*path, Data_.MetData, ApproximateDay(*day), Context_.Separator());
  Context_.ShowWarnings();
}

}  // namespace orvex
