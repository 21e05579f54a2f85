#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "app/main_form.h"
#include "base/error.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "views/clipboard_text.h"

namespace orvex {

namespace {

constexpr const char* NoDate = "Nincs az időpont megadva.";
constexpr const char* GenerationUndetermined =
    "A megadott síkok nem határozzák meg egyértelműen az órás értékeket. Adjon meg több, "
    "vagy egymástól jobban eltérő tájolású és dőlésszögű síkot.";

}  // namespace

TPlaneModel TMainForm::CurrentModel() const { return {DirectValues, DiffuseSky, DiffuseTilt}; }

void TMainForm::SetCurrentModel(const TPlaneModel& model) {
  DirectValues = model.DirectValues;
  DiffuseSky = model.DiffuseSky;
  DiffuseTilt = model.DiffuseTilt;
}

void TMainForm::GenerateData2ButtonClick() {
  if (View_.ItemIndex(TControl::Month2) < 0) {
    View_.ShowMessage(NoDate, View_.Text(TControl::MainForm));
    return;
  }
  if (!PrepareGenerationDay() || !ReadSourcePlanes()) return;
  if (!SolvePlaneModel()) return;
  ShowPlaneErrors();
  DrawPlaneChart();
}

bool TMainForm::PrepareGenerationDay() {
  const int month = View_.ItemIndex(TControl::Month2) + 1, day = View_.ItemIndex(TControl::Day2) + 1;
  ReadPosition();
  // A date that 2021 does not have stops here, before any grid changes.
  const TSunPositions sun = GenerationSunPositions(month, day, Position.Latitude().ToDecimal());
  const char sep = Locale_.DecimalSeparator;
  View_.SetRowCount(TControl::GeneratedData, 25);
  SunAzimuths = sun.Azimuths;
  SunHeights = sun.Heights;
  for (size_t k = 0; k < SunAzimuths.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    View_.SetCell(TControl::GeneratedData, 0, row, FormatFixed(SunAzimuths[k], 1, sep));
    View_.SetCell(TControl::GeneratedData, 1, row, FormatFixed(SunHeights[k], 1, sep));
  }
  View_.SetRowCount(TControl::GeneratedData, static_cast<int>(SunAzimuths.size()) + 1);
  if (SunAzimuths.empty()) {
    View_.ShowMessage("Nincsenek a nap helyzetére vonatkozó adatok.",
                      View_.Text(TControl::MainForm));
    return false;
  }
  return true;
}

bool TMainForm::ReadSourcePlanes() {
  Planes.clear();
  const bool monthlyEnergy = View_.ItemIndex(TControl::SrcDataType) == 1;
  const int month = View_.ItemIndex(TControl::Month2);
  if (monthlyEnergy && (month < 0 || month >= 12)) {
    ValueFactor = 24;
    View_.ShowMessage(NoDate, View_.Text(TControl::MainForm));
    return false;
  }
  ValueFactor = GenerationValueFactor(monthlyEnergy, month + 1);
  const TSunPositions sun{SunAzimuths, SunHeights};
  const char sep = Locale_.DecimalSeparator;
  const int rows = View_.RowCount(TControl::SrcData);
  for (int r = 1; r < rows; ++r) {
    const std::string orientation = View_.Cell(TControl::SrcData, 0, r);
    if (orientation.empty()) continue;
    const std::optional<TPlane> plane =
        ReadPlaneRow(orientation, View_.Cell(TControl::SrcData, 1, r),
                     View_.Cell(TControl::SrcData, 2, r), ValueFactor, r, sun);
    if (!plane) continue;  // an unreadable row is dropped silently
    bool duplicate = false;
    for (const TPlane& other : Planes) duplicate = duplicate || SamePlane(other, *plane);
    if (duplicate) {
      View_.ShowMessage("Ez a sík már megadva! " + FormatFixed(plane->Orientation, 1, sep) +
                            FormatFixed(plane->Tilt, 1, sep),
                        View_.Text(TControl::MainForm));
      continue;
    }
    Planes.push_back(*plane);
  }
  if (Planes.size() < 9) {
    View_.ShowMessage("Kevés a megadott síkok száma!", View_.Text(TControl::MainForm));
    return false;
  }
  FillChartValues();
  return true;
}

bool TMainForm::SolvePlaneModel() {
  const std::optional<TPlaneModel> model =
      orvex::SolvePlaneModel(Planes, static_cast<int>(SunAzimuths.size()));
  if (!model) {
    // Too few or too similar planes: keep what the table and the model held before.
    View_.ShowMessage(GenerationUndetermined, View_.Text(TControl::MainForm));
    return false;
  }
  SetCurrentModel(*model);
  WriteGeneratedValues();
  return true;
}

void TMainForm::WriteGeneratedValues() {
  const char sep = Locale_.DecimalSeparator;
  for (size_t k = 0; k < DirectValues.size(); ++k)
    View_.SetCell(TControl::GeneratedData, 2, static_cast<int>(k) + 1,
                  FormatFixed(DirectValues[k], 1, sep));
  View_.SetCell(TControl::GeneratedData, 3, 1, FormatFixed(DiffuseSky, 2, sep));
  View_.SetCell(TControl::GeneratedData, 3, 2, FormatFixed(DiffuseTilt, 2, sep));
}

void TMainForm::ReadGeneratedData() {
  DirectValues.clear();
  const int rows = View_.RowCount(TControl::GeneratedData);
  for (int r = 1; r < rows; ++r)
    DirectValues.push_back(ParseNumber(View_.Cell(TControl::GeneratedData, 2, r)));
  DiffuseSky = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 1));
  DiffuseTilt = ParseNumber(View_.Cell(TControl::GeneratedData, 3, 2));
}

float TMainForm::ShowPlaneErrors() {
  std::vector<TPlaneError> errors;
  const TErrorSummary summary = EvaluatePlanes(Planes, CurrentModel(), ValueFactor, &errors);
  const char sep = Locale_.DecimalSeparator;
  const auto one = [sep](float v) { return FormatFixed(v, 1, sep); };
  for (size_t i = 0; i < Planes.size(); ++i) {
    View_.SetCell(TControl::SrcData, 3, Planes[i].Row, one(errors[i].Computed));
    View_.SetCell(TControl::SrcData, 4, Planes[i].Row,
                  one(errors[i].Deviation) + " (" + one(errors[i].Percent) + "%)");
  }
  View_.SetText(TControl::CalcErrorResult, one(summary.Min) + " ; " + one(summary.Max) + " ; " +
                                               one(summary.Mean) + " ; " + one(summary.Sum));
  return summary.Sum;
}

void TMainForm::ErrorCalculationButtonClick() {
  if (!ReadSourcePlanes()) return;
  ReadGeneratedData();
  ShowPlaneErrors();
  DrawPlaneChart();
}

void TMainForm::MinimalCorrectionButtonClick() {
  if (!ReadSourcePlanes()) return;
  ReadGeneratedData();
  // The search itself paints nothing; the table and label show its final state.
  TPlaneModel model = CurrentModel();
  MinimalCorrection(Planes, model, ValueFactor);
  SetCurrentModel(model);
  ShowPlaneErrors();
  WriteGeneratedValues();
  DrawPlaneChart();
}

void TMainForm::FillChartValues() {
  const std::string remembered = View_.Text(TControl::ChartValue);
  const bool byTilt = View_.ItemIndex(TControl::ChartTypes) != 1;
  std::vector<float> taken;
  std::vector<std::string> items;
  for (const TPlane& plane : Planes) {
    const float v = byTilt ? plane.Tilt : plane.Orientation;
    if (std::find(taken.begin(), taken.end(), v) != taken.end()) continue;
    taken.push_back(v);
    items.push_back(FormatFixed(v, 0, Locale_.DecimalSeparator));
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

void TMainForm::DrawPlaneChart() {
  View_.SetSeriesPoints(TControl::Series9, {});
  View_.SetSeriesPoints(TControl::Series10, {});
  const std::string valueText = View_.Text(TControl::ChartValue);
  if (valueText.empty() || Planes.empty()) return;
  const bool byTilt = View_.ItemIndex(TControl::ChartTypes) != 1;
  float largest = Planes.front().Value;
  for (const TPlane& plane : Planes) largest = std::max(largest, plane.Value);
  View_.SetAxisRange(TControl::Chart4, TAxis::Left, 0,
                     std::ceil(static_cast<double>(largest) / ValueFactor / 10 + 2) * 10);
  const double bottomMax = byTilt ? 360 : 90;
  View_.SetAxisRange(TControl::Chart4, TAxis::Bottom, 0, bottomMax);
  const float v = ParseNumber(valueText);

  std::vector<TChartPoint> points;
  for (const TPlane& plane : Planes) {
    const float given = plane.Value / ValueFactor;
    if (byTilt && plane.Tilt == v) points.push_back({plane.Orientation, given, ""});
    if (!byTilt && (plane.Orientation == v || plane.Tilt == 0)) points.push_back({plane.Tilt, given, ""});
  }
  std::vector<TChartPoint> curve;
  TPlane work;
  (byTilt ? work.Tilt : work.Orientation) = v;
  for (int x = 0; x <= static_cast<int>(bottomMax); x += 5) {
    (byTilt ? work.Orientation : work.Tilt) = static_cast<float>(x);
    CalcPlaneFactors(work, SunAzimuths, SunHeights);
    CalcPlaneValue(work, DirectValues, DiffuseSky, DiffuseTilt);
    curve.push_back({static_cast<double>(x), work.Computed / ValueFactor, ""});
  }
  View_.SetSeriesPoints(TControl::Series10, std::move(points));
  View_.SetSeriesPoints(TControl::Series9, std::move(curve));
}

void TMainForm::ChartTypesChange() {
  FillChartValues();
  DrawPlaneChart();
}

void TMainForm::ChartValueChange() { DrawPlaneChart(); }

std::vector<std::vector<std::string>> TMainForm::GridRows(TControl grid, int columns) const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < View_.RowCount(grid); ++r) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(View_.Cell(grid, c, r));
  }
  return rows;
}

void TMainForm::ExportSrcDataClick() { View_.ClipboardPutText(GridText(GridRows(TControl::SrcData, 5))); }

void TMainForm::ExportGeneratedDataClick() {
  View_.ClipboardPutText(GridText(GridRows(TControl::GeneratedData, 4)));
}

void TMainForm::ImportSrcDataClick() {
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
