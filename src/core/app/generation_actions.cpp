/*
 * Solves a day's hourly radiation model from the daily values in the source table, or measures and
 * corrects the model the generated grid shows. Both ways build a request for GenerateFromPlanes
 * and hand its result to Show, which fills State_ before it writes cells or draws the chart. The
 * grid writer and the chart work from State_, so switching the chart needs no new calculation. The
 * sun positions of the last generation stay in State_ and serve the later measurements. The
 * clipboard handlers move whole grids as tab-separated text.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/generate_from_planes.h"
#include "app/generation_controller.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "solar/plane_rows.h"
#include "views/clipboard_text.h"
#include "views/generation_views.h"

namespace orvex {

TGenerationController::TGenerationController(TPageContext& context, TSourceController& source)
    : Context_(context), View_(context.View), Source_(source) {
  View_.SetItems(TControl::Month2, NumberItems(1, 12));
  View_.SetItems(TControl::Day2, NumberItems(1, 31));
  // The handlers add 1 to the index, so index 14 stands for day 15.
  View_.SetItemIndex(TControl::Day2, 14);
  const std::vector<std::string> sourceHeader = SourceTableHeader(CurrentLanguage());
  for (size_t column = 0; column < sourceHeader.size(); ++column)
    View_.SetCell(TControl::SrcData, static_cast<int>(column), 0, sourceHeader[column]);
  const std::vector<std::string> generatedHeader = GeneratedTableHeader(CurrentLanguage());
  for (size_t column = 0; column < generatedHeader.size(); ++column)
    View_.SetCell(TControl::GeneratedData, static_cast<int>(column), 0, generatedHeader[column]);
}

// The model is kept as separate fields of State_. This method and SetCurrentModel must cover the
// same fields, or a value is lost between a solve and the next chart or correction.
TPlaneModel TGenerationController::CurrentModel() const {
  TPlaneModel model{State_.DirectValues, State_.DiffuseSky, State_.DiffuseTilt};
  model.Smoothest = State_.Smoothest;
  return model;
}

void TGenerationController::SetCurrentModel(const TPlaneModel& model) {
  State_.DirectValues = model.DirectValues;
  State_.DiffuseSky = model.DiffuseSky;
  State_.DiffuseTilt = model.DiffuseTilt;
  State_.Smoothest = model.Smoothest;
}

// Solves a new model. The date is checked and the sun columns are written first;
// GenerateFromPlanes finishes before Show is entered, so a table it refuses leaves the error
// cells, the note and the chart untouched.
void TGenerationController::GenerateData2ButtonClick() {
  if (View_.ItemIndex(TControl::Month2) < 0)
    throw TOrvexError(std::string(Text(TMsg::NoDateGiven)));
  const int month = View_.ItemIndex(TControl::Month2) + 1,
            day = View_.ItemIndex(TControl::Day2) + 1;
  // The position has to be read before GenerationDay, which takes its latitude from Source_.
  Source_.ReadPosition();
  // A date that 2021 does not have stops here, before any grid changes.
  const TGenerationDay generationDay =
      GenerationDay(month, day, Source_.Position().Latitude().ToDecimal(),
                    View_.ItemIndex(TControl::SrcDataType) == 1);
  // The day's sun positions are shown even when the planes then fall short.
  State_.SunAzimuths = generationDay.Sun.Azimuths;
  State_.SunHeights = generationDay.Sun.Heights;
  const char sep = Context_.Separator();
  // One row more than the sun positions, for the header in row 0; position k goes into row k + 1.
  View_.SetRowCount(TControl::GeneratedData, static_cast<int>(State_.SunAzimuths.size()) + 1);
  for (size_t k = 0; k < State_.SunAzimuths.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    View_.SetCell(TControl::GeneratedData, 0, row, FormatFixed(State_.SunAzimuths[k], 1, sep));
    View_.SetCell(TControl::GeneratedData, 1, row, FormatFixed(State_.SunHeights[k], 1, sep));
  }
  Show(generationDay,
       GenerateFromPlanes({generationDay, SourceRows(), std::nullopt, false, sep, Warn()}), true);
}

// The returned function holds `this`, so it must not outlive the controller. Here it travels in
// the request of a GenerateFromPlanes call.
std::function<void(const std::string&)> TGenerationController::Warn() {
  return [this](const std::string& text) { Context_.ShowMessage(text); };
}

// Only the monthly type (index 1) needs a month. With another type a missing month is not refused
// and goes on as 0, from index -1 plus 1.
float TGenerationController::ValueFactor() const {
  const bool monthlyEnergy = View_.ItemIndex(TControl::SrcDataType) == 1;
  const int month = View_.ItemIndex(TControl::Month2);
  if (monthlyEnergy && (month < 0 || month >= 12))
    throw TOrvexError(std::string(Text(TMsg::NoDateGiven)));
  return GenerationValueFactor(monthlyEnergy, month + 1);
}

// Takes the rows below the header, blank ones included, as raw text. Each carries its grid row
// number, by which Show later finds the row again.
std::vector<TPlaneRowText> TGenerationController::SourceRows() const {
  std::vector<TPlaneRowText> rows;
  for (int r = 1; r < View_.RowCount(TControl::SrcData); ++r)
    rows.push_back({View_.Cell(TControl::SrcData, 0, r), View_.Cell(TControl::SrcData, 1, r),
                    View_.Cell(TControl::SrcData, 2, r), r});
  return rows;
}

// State_ has to be filled first, because WriteGeneratedValues, FillChartValues and DrawPlaneChart
// read the state and not the arguments.
void TGenerationController::Show(const TGenerationDay& day, const TPlaneGenerationResult& result,
                                 bool writeModel) {
  State_.SunAzimuths = day.Sun.Azimuths;
  State_.SunHeights = day.Sun.Heights;
  State_.ValueFactor = day.ValueFactor;
  State_.Planes = result.Planes;
  SetCurrentModel(result.Model);
  // A result without a note leaves the text of the last solve standing.
  if (result.Note) View_.SetText(TControl::GenerationNote, *result.Note);
  // A plain error calculation passes false, so the numbers the user sees or typed in the grid are
  // not rewritten.
  if (writeModel) WriteGeneratedValues();
  // Planes and Cells run in parallel, but their index is not the grid row. If only rows 1 and 3
  // gave planes, i = 1 must write to row 3, which is why Row is used.
  for (size_t i = 0; i < result.Planes.size(); ++i) {
    View_.SetCell(TControl::SrcData, 3, result.Planes[i].Row, result.Cells[i].Computed);
    View_.SetCell(TControl::SrcData, 4, result.Planes[i].Row, result.Cells[i].Deviation);
  }
  View_.SetText(TControl::CalcErrorResult, ErrorSummaryText(result.Summary, Context_.Separator()));
  FillChartValues();
  DrawPlaneChart();
}

void TGenerationController::WriteGeneratedValues() {
  const std::vector<std::vector<std::string>> rows =
      GeneratedRows({State_.SunAzimuths, State_.SunHeights}, CurrentModel(), Context_.Separator());
  View_.SetRowCount(TControl::GeneratedData, static_cast<int>(rows.size()) + 1);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column)
      View_.SetCell(TControl::GeneratedData, static_cast<int>(column), static_cast<int>(row) + 1,
                    rows[row][column]);
  // These two cells are the model's diffuse factors, not radiation like the rest of the grid.
  View_.SetCellNote(TControl::GeneratedData, 3, 1, Text(TMsg::DiffuseSkyCellNote));
  View_.SetCellNote(TControl::GeneratedData, 3, 2, Text(TMsg::DiffuseTiltCellNote));
}

// Reads the numbers back from the grid's text, so edits by hand count and the model has the
// precision shown. It starts from CurrentModel because the grid has no cell for Smoothest, which
// the correction needs.
TPlaneModel TGenerationController::ShownModel() const {
  TPlaneModel model = CurrentModel();
  model.DirectValues.clear();
  const int rows = View_.RowCount(TControl::GeneratedData);
  for (int r = 1; r < rows; ++r)
    model.DirectValues.push_back(ParseNumber(View_.Cell(TControl::GeneratedData, 2, r)));
  model.DiffuseSky = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 1));
  model.DiffuseTilt = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 2));
  return model;
}

// The sun positions come from State_ and not from the date fields, so choosing another date does
// not move the sun until the next generation. `correct` also serves as Show's writeModel: the grid
// is rewritten only when the model was changed.
void TGenerationController::MeasureShownModel(bool correct) {
  // The day of the last generation, with the values as the table and its type say now.
  const TGenerationDay day{{State_.SunAzimuths, State_.SunHeights}, ValueFactor()};
  State_.ValueFactor = day.ValueFactor;
  Show(day,
       GenerateFromPlanes({day, SourceRows(), ShownModel(), correct, Context_.Separator(), Warn()}),
       correct);
}

void TGenerationController::ErrorCalculationButtonClick() { MeasureShownModel(false); }

void TGenerationController::MinimalCorrectionButtonClick() { MeasureShownModel(true); }

// Offers each tilt, or each orientation, of the planes once, in the order of the table. Planes
// tilted 30, 30 and 60 give the items 30 and 60; a remembered 60 picks index 1, while a remembered
// 45 is not found and index 0 is taken.
void TGenerationController::FillChartValues() {
  // Read before SetItems replaces the list, so that the user's choice can survive a new
  // calculation.
  const std::string remembered = View_.Text(TControl::ChartValue);
  const bool byTilt = View_.ItemIndex(TControl::ChartTypes) != 1;
  std::vector<float> taken;
  std::vector<std::string> items;
  for (const TPlane& plane : State_.Planes) {
    const float v = byTilt ? plane.Tilt : plane.Orientation;
    if (std::find(taken.begin(), taken.end(), v) != taken.end()) continue;
    taken.push_back(v);
    items.push_back(FormatFixed(v, 0, Context_.Separator()));
  }
  // Without planes the index is -1, which means nothing chosen.
  int chosen = items.empty() ? -1 : 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == remembered) {
      chosen = static_cast<int>(i);
      break;
    }
  View_.SetItems(TControl::ChartValue, std::move(items));
  View_.SetItemIndex(TControl::ChartValue, chosen);
}

void TGenerationController::DrawPlaneChart() {
  const std::string valueText = View_.Text(TControl::ChartValue);
  // An empty chart is shown instead of returning at once, so that no curve of an earlier result
  // stays on screen.
  if (valueText.empty() || State_.Planes.empty()) {
    View_.ShowChart(TControl::Chart4, TPlaneChart{});
    return;
  }
  const TPlaneChart chart = FillPlaneChart(
      State_.Planes, CurrentModel(), {State_.SunAzimuths, State_.SunHeights}, State_.ValueFactor,
      View_.ItemIndex(TControl::ChartTypes) != 1, ParseNumber(valueText));
  View_.ShowChart(TControl::Chart4, chart);
}

void TGenerationController::ChartTypesChange() {
  // The list has to be refilled before drawing, since its values belong to the other angle until
  // then.
  FillChartValues();
  DrawPlaneChart();
}

void TGenerationController::ChartValueChange() { DrawPlaneChart(); }

// Row 0 is included, so an exported text begins with the column headings.
std::vector<std::vector<std::string>> TGenerationController::GridRows(TControl grid,
                                                                      int columns) const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < View_.RowCount(grid); ++r) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(View_.Cell(grid, c, r));
  }
  return rows;
}

void TGenerationController::ExportSrcDataClick() {
  View_.ClipboardPutText(GridText(GridRows(TControl::SrcData, 5)));
}

void TGenerationController::ExportGeneratedDataClick() {
  View_.ClipboardPutText(GridText(GridRows(TControl::GeneratedData, 4)));
}

void TGenerationController::ImportSrcDataClick() {
  const std::string text = View_.ClipboardGetText();
  // An empty clipboard leaves the table as it is.
  if (text.empty()) return;
  const std::vector<std::string> lines = SplitClipboardLines(text);
  // The grid only grows here, so that each line has a row to go into; ten lines need eleven rows
  // with the header.
  if (static_cast<int>(lines.size()) >= View_.RowCount(TControl::SrcData))
    View_.SetRowCount(TControl::SrcData, static_cast<int>(lines.size()) + 1);
  int row = 1;
  // `line` is a copy on purpose, because each CutField call takes the next field off its front.
  for (std::string line : lines) {
    if (line.empty()) continue;
    // The cut trims what follows a tab: two tabs act as one and an empty field closes up.
    for (int column = 0; column < 5; ++column)
      View_.SetCell(TControl::SrcData, column, row, CutField(line, "\t", true));
    ++row;
  }
  // Skipped empty lines use no row, so the count is set at the end. Ten lines with two empty ones
  // leave `row` at 9: the header and eight rows. This also drops rows left from a longer table.
  View_.SetRowCount(TControl::SrcData, row);
}

}  // namespace orvex
