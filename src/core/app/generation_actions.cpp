#include <fmt/format.h>
#include <algorithm>
#include <cmath>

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
  View_.SetItemIndex(TControl::Day2, 14);
  const TMsg sourceHeader[] = {TMsg::HeaderOrientation, TMsg::HeaderTilt, TMsg::HeaderValue,
                               TMsg::HeaderComputed, TMsg::HeaderError};
  for (int column = 0; column < 5; ++column)
    View_.SetCell(TControl::SrcData, column, 0, Text(sourceHeader[column]));
  const TMsg generatedHeader[] = {TMsg::HeaderAzimuth, TMsg::HeaderSunHeight, TMsg::HeaderDirect,
                                  TMsg::HeaderDiffuse};
  for (int column = 0; column < 4; ++column)
    View_.SetCell(TControl::GeneratedData, column, 0, Text(generatedHeader[column]));
}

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

void TGenerationController::GenerateData2ButtonClick() {
  if (View_.ItemIndex(TControl::Month2) < 0) {
    Context_.ShowMessage(Text(TMsg::NoDateGiven));
    return;
  }
  if (!PrepareGenerationDay() || !ReadPlaneTable()) return;
  if (!SolveModel()) return;
  ShowPlaneErrors();
  DrawPlaneChart();
}

bool TGenerationController::PrepareGenerationDay() {
  const int month = View_.ItemIndex(TControl::Month2) + 1,
            day = View_.ItemIndex(TControl::Day2) + 1;
  Source_.ReadPosition();
  // A date that 2021 does not have stops here, before any grid changes.
  const TSunPositions sun =
      GenerationSunPositions(month, day, Source_.Position().Latitude().ToDecimal());
  const char sep = Context_.Separator();
  View_.SetRowCount(TControl::GeneratedData, 25);
  State_.SunAzimuths = sun.Azimuths;
  State_.SunHeights = sun.Heights;
  for (size_t k = 0; k < State_.SunAzimuths.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    View_.SetCell(TControl::GeneratedData, 0, row, FormatFixed(State_.SunAzimuths[k], 1, sep));
    View_.SetCell(TControl::GeneratedData, 1, row, FormatFixed(State_.SunHeights[k], 1, sep));
  }
  View_.SetRowCount(TControl::GeneratedData, static_cast<int>(State_.SunAzimuths.size()) + 1);
  if (State_.SunAzimuths.empty()) {
    Context_.ShowMessage(Text(TMsg::NoSunPositions));
    return false;
  }
  return true;
}

bool TGenerationController::ReadPlaneTable() {
  State_.Planes.clear();
  const bool monthlyEnergy = View_.ItemIndex(TControl::SrcDataType) == 1;
  const int month = View_.ItemIndex(TControl::Month2);
  if (monthlyEnergy && (month < 0 || month >= 12)) {
    State_.ValueFactor = 24;
    Context_.ShowMessage(Text(TMsg::NoDateGiven));
    return false;
  }
  State_.ValueFactor = GenerationValueFactor(monthlyEnergy, month + 1);
  std::vector<TPlaneRowText> rows;
  for (int r = 1; r < View_.RowCount(TControl::SrcData); ++r)
    rows.push_back({View_.Cell(TControl::SrcData, 0, r), View_.Cell(TControl::SrcData, 1, r),
                    View_.Cell(TControl::SrcData, 2, r), r});
  TSourcePlanes source = ReadSourcePlanes(
      rows, State_.ValueFactor, {State_.SunAzimuths, State_.SunHeights}, Context_.Separator());
  for (const std::string& duplicate : source.Duplicates) Context_.ShowMessage(duplicate);
  State_.Planes = std::move(source.Planes);
  try {
    RequirePlaneCount(State_.Planes, static_cast<int>(State_.SunAzimuths.size()));
  } catch (const TOrvexError& tooFew) {
    Context_.ShowMessage(tooFew.what());
    return false;
  }
  FillChartValues();
  return true;
}

bool TGenerationController::SolveModel() {
  TPlaneModel model;
  try {
    model = SolveSourcePlanes(State_.Planes, static_cast<int>(State_.SunAzimuths.size()));
  } catch (const TOrvexError& undetermined) {
    // Too few or too similar planes: keep what the table and the model held before.
    Context_.ShowMessage(undetermined.what());
    return false;
  }
  SetCurrentModel(model);
  View_.SetText(TControl::GenerationNote, UnderDeterminedText(model, State_.Planes.size()));
  WriteGeneratedValues();
  return true;
}

void TGenerationController::WriteGeneratedValues() {
  const char sep = Context_.Separator();
  for (size_t k = 0; k < State_.DirectValues.size(); ++k)
    View_.SetCell(TControl::GeneratedData, 2, static_cast<int>(k) + 1,
                  FormatFixed(State_.DirectValues[k], 1, sep));
  View_.SetCell(TControl::GeneratedData, 3, 1, FormatFixed(State_.DiffuseSky, 2, sep));
  View_.SetCell(TControl::GeneratedData, 3, 2, FormatFixed(State_.DiffuseTilt, 2, sep));
  // These two cells are the model's diffuse factors, not radiation like the rest of the grid.
  View_.SetCellNote(TControl::GeneratedData, 3, 1, Text(TMsg::DiffuseSkyCellNote));
  View_.SetCellNote(TControl::GeneratedData, 3, 2, Text(TMsg::DiffuseTiltCellNote));
}

void TGenerationController::ReadGeneratedData() {
  State_.DirectValues.clear();
  const int rows = View_.RowCount(TControl::GeneratedData);
  for (int r = 1; r < rows; ++r)
    State_.DirectValues.push_back(ParseNumber(View_.Cell(TControl::GeneratedData, 2, r)));
  State_.DiffuseSky = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 1));
  State_.DiffuseTilt = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 2));
}

float TGenerationController::ShowPlaneErrors() {
  std::vector<TPlaneError> errors;
  const TErrorSummary summary =
      EvaluatePlanes(State_.Planes, CurrentModel(), State_.ValueFactor, &errors);
  for (size_t i = 0; i < State_.Planes.size(); ++i) {
    const TPlaneErrorCells cells = PlaneErrorCells(errors[i], Context_.Separator());
    View_.SetCell(TControl::SrcData, 3, State_.Planes[i].Row, cells.Computed);
    View_.SetCell(TControl::SrcData, 4, State_.Planes[i].Row, cells.Deviation);
  }
  View_.SetText(TControl::CalcErrorResult, ErrorSummaryText(summary, Context_.Separator()));
  return summary.Sum;
}

void TGenerationController::ErrorCalculationButtonClick() {
  if (!ReadPlaneTable()) return;
  ReadGeneratedData();
  ShowPlaneErrors();
  DrawPlaneChart();
}

void TGenerationController::MinimalCorrectionButtonClick() {
  if (!ReadPlaneTable()) return;
  ReadGeneratedData();
  // The search itself paints nothing; the table and label show its final state.
  TPlaneModel model = CurrentModel();
  MinimalCorrection(State_.Planes, model, State_.ValueFactor);
  SetCurrentModel(model);
  ShowPlaneErrors();
  WriteGeneratedValues();
  DrawPlaneChart();
}

void TGenerationController::FillChartValues() {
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
  View_.SetSeriesPoints(TControl::Series9, {});
  View_.SetSeriesPoints(TControl::Series10, {});
  const std::string valueText = View_.Text(TControl::ChartValue);
  if (valueText.empty() || State_.Planes.empty()) return;
  TPlaneChart chart = FillPlaneChart(
      State_.Planes, CurrentModel(), {State_.SunAzimuths, State_.SunHeights}, State_.ValueFactor,
      View_.ItemIndex(TControl::ChartTypes) != 1, ParseNumber(valueText));
  View_.SetAxisRange(TControl::Chart4, TAxis::Left, 0, chart.ValueMax);
  View_.SetAxisRange(TControl::Chart4, TAxis::Bottom, 0, chart.AngleMax);
  View_.SetSeriesPoints(TControl::Series10, std::move(chart.Given));
  View_.SetSeriesPoints(TControl::Series9, std::move(chart.Computed));
}

void TGenerationController::ChartTypesChange() {
  FillChartValues();
  DrawPlaneChart();
}

void TGenerationController::ChartValueChange() { DrawPlaneChart(); }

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
  if (text.empty()) return;
  const std::vector<std::string> lines = SplitClipboardLines(text);
  if (static_cast<int>(lines.size()) >= View_.RowCount(TControl::SrcData))
    View_.SetRowCount(TControl::SrcData, static_cast<int>(lines.size()) + 1);
  int row = 1;
  for (std::string line : lines) {
    if (line.empty()) continue;
    // The cut trims what follows a tab: two tabs act as one and an empty field closes up.
    for (int column = 0; column < 5; ++column)
      View_.SetCell(TControl::SrcData, column, row, CutField(line, "\t", true));
    ++row;
  }
  View_.SetRowCount(TControl::SrcData, row);
}

}  // namespace orvex
