#include "app/main_form.h"

namespace orvex {

// Handlers wired in the window whose features are not built yet; they do nothing on purpose.
void TMainForm::ShowOnMapButtonClick() {}
void TMainForm::SearchByAddressButtonClick() {}
void TMainForm::ImportSrcDataClick() {}
void TMainForm::ExportSrcDataClick() {}
void TMainForm::GenerateData2ButtonClick() {}
void TMainForm::ErrorCalculationButtonClick() {}
void TMainForm::MinimalCorrectionButtonClick() {}
void TMainForm::ChartTypesChange() {}
void TMainForm::ChartValueChange() {}
void TMainForm::ExportGeneratedDataClick() {}

}  // namespace orvex
