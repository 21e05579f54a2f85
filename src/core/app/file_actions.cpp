#include "app/databases.h"
#include "app/main_form.h"
#include "data/project_file.h"
#include "data/termoplan_files.h"
#include "solar/approximation.h"

namespace orvex {

void TMainForm::SaveProjectClick() {
  const std::optional<std::string> path = View_.AskSaveFileName();
  if (!path) return;
  SaveProjectFile(*path, MetData);
}

void TMainForm::LoadProjectClick() {
  const std::optional<std::string> path = View_.AskOpenFileName();
  if (!path) return;
  // All or nothing: only a complete read replaces the data set held now.
  std::optional<TPVGISMetData> loaded = LoadProjectFile(*path);
  if (!loaded) return;
  MetData = std::move(*loaded);
  ShowLoadedDataSet();
}

void TMainForm::ShowLoadedDataSet() {
  RefreshDataSetControls();
  Position.Latitude().FromDecimal(MetData.Latitude);
  Position.Longitude().FromDecimal(MetData.Longitude);
  ShowPosition();
  View_.SetItemIndex(TControl::DatabaseName, FindDatabase(MetData.DatabaseName));
  if (View_.ItemIndex(TControl::DatabaseName) >= 0)
    FillDatabaseYears(MetData.FromYear, MetData.ToYear);
  const bool monthly = MetData.DataType != DataTypeDaily;
  View_.SetChecked(monthly ? TControl::MonthAverage : TControl::DailyData, true);
}

void TMainForm::ExportForTermoplanClick() {
  TPVGISMetDay* day = SelectedMetDay();
  if (!day) return;
  const std::optional<std::string> path = View_.AskSaveFileName();
  if (!path) return;
  FitSunPath(*day);
  WriteApproximatedDataFile(*path, MetData, ApproximateDay(*day), Locale_.DecimalSeparator);
}

}  // namespace orvex
