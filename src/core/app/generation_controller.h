#pragma once
#include <string>
#include <vector>

#include "app/data_set_state.h"
#include "app/generate_from_planes.h"
#include "app/page_context.h"
#include "app/source_controller.h"
#include "data/plane.h"
#include "solar/generation.h"

namespace orvex {

// What the generation page computed last: the sun positions of the day, the planes of the
// source table and the model fitted to them.
struct TGenerationState {
  std::vector<float> SunAzimuths;
  std::vector<float> SunHeights;
  std::vector<TPlane> Planes;
  float ValueFactor = 0;
  std::vector<double> DirectValues;
  double DiffuseSky = 0;
  double DiffuseTilt = 0;
  // The values came from the smoothest fit, whose bounds the correction keeps.
  bool Smoothest = false;
};

// The generation page: hourly direct and diffuse values from the daily values of arbitrary
// planes, their errors, a small correction and the plane chart.
class TGenerationController {
 public:
  TGenerationController(TPageContext& context, TSourceController& source);

  void GenerateData2ButtonClick();
  void ErrorCalculationButtonClick();
  void MinimalCorrectionButtonClick();
  void ChartTypesChange();
  void ChartValueChange();
  void ImportSrcDataClick();
  void ExportSrcDataClick();
  void ExportGeneratedDataClick();

  const TGenerationState& State() const { return State_; }

 private:
  TPageContext& Context_;
  TMainView& View_;
  TSourceController& Source_;
  TGenerationState State_;

  // The value factor the source table's type and month ask for now.
  float ValueFactor() const;
  std::vector<TPlaneRowText> SourceRows() const;
  // Tells a plane dropped from the table, as soon as it is read.
  std::function<void(const std::string&)> Warn();
  // A result into the state, the error cells, the note and the chart; with `writeModel` the
  // generated grid too.
  void Show(const TGenerationDay& day, const TPlaneGenerationResult& result, bool writeModel);
  // The model as the generated grid shows it, measured and, when asked, corrected.
  void MeasureShownModel(bool correct);
  TPlaneModel ShownModel() const;
  void FillChartValues();
  void DrawPlaneChart();
  TPlaneModel CurrentModel() const;
  void SetCurrentModel(const TPlaneModel& model);
  void WriteGeneratedValues();
  std::vector<std::vector<std::string>> GridRows(TControl grid, int columns) const;
};

}  // namespace orvex
