/*
 * Saves the held data set as a project file, loads one back, and keeps exports from overwriting
 * either. Each path saved or loaded is remembered in ProjectFiles, and ExportTargetAllowed
 * compares an export's target with that list. A loaded set replaces the data and the user's
 * horizon first; then ShowLoadedDataSet brings the controls into line with it.
 */
#include <fmt/format.h>
#include "app/databases.h"
#include "app/file_names.h"
#include "app/source_controller.h"
#include "base/messages.h"
#include "data/project_file.h"
#include "data/same_file.h"

namespace orvex {

// False means the user has already been told why, so the caller only has to stop.
bool ExportTargetAllowed(TPageContext& context, const TDataSetState& data,
                         const std::string& path) {
  for (const std::string& project : data.ProjectFiles)
    if (SameFile(path, project)) {
      context.ShowMessage(Msg(TMsg::ExportOverProject, path));
      return false;
    }
  return true;
}

namespace {

// A file already listed, even under another spelling that SameFile recognises, is not added twice.
void RememberProjectFile(TDataSetState& data, const std::string& path) {
  for (const std::string& project : data.ProjectFiles)
    if (SameFile(path, project)) return;
  data.ProjectFiles.push_back(path);
}

}  // namespace

void TSourceController::SaveProjectClick() {
  // A project without days would only replace a good file with an empty one.
  if (Data_.MetData.DayCount() <= 0) {
    Context_.ShowMessage(Text(TMsg::NothingToSave));
    return;
  }
  const TPVGISMetData& data = Data_.MetData;
  const std::string what = data.DataType == DataTypeDaily
                               ? fmt::format("{}-{}", data.FromYear, data.ToYear)
                               : std::string(Text(TMsg::MonthlyFileNamePart));
  // With no place name the suggestion starts with the position, for example
  // "47.43N_19.18E_2005-2023.xml".
  const std::optional<std::string> path = View_.AskSaveFileName(
      TFileKind::Xml, SuggestedFileName("", data.Latitude, data.Longitude, what, "xml"));
  if (!path) return;
  SaveProjectFile(*path, Data_.MetData);
  // Remembered only after the save returned; if it throws, the path does not become a protected
  // project.
  RememberProjectFile(Data_, *path);
  View_.ShowStatus(Msg(TMsg::Saved, *path));
}

void TSourceController::LoadProjectClick() {
  const std::optional<std::string> path = View_.AskOpenFileName();
  if (!path) return;
  // All or nothing: only a complete read replaces the data set held now.
  std::string horizonNote;
  std::optional<TPVGISMetData> loaded = LoadProjectFile(*path, &horizonNote);
  // An empty result leaves the set, the horizon and the screen untouched.
  if (!loaded) return;
  Data_.MetData = std::move(*loaded);
  // Downloads from here on ask with the horizon the loaded set was computed for.
  Data_.UserHorizon = Data_.MetData.Horizon;
  if (!horizonNote.empty()) Context_.ShowMessage(horizonNote);
  RememberProjectFile(Data_, *path);
  ShowLoadedDataSet();
  const bool daily = Data_.MetData.DataType == DataTypeDaily;
  View_.ShowStatus(daily ? Msg(TMsg::LoadedDays, *path, Data_.MetData.DayCount())
                         : Msg(TMsg::LoadedMonths, *path, Data_.MetData.DayCount()));
}

void TSourceController::ShowLoadedDataSet() {
  RefreshDataSetControls();
  Position_.Latitude().FromDecimal(Data_.MetData.Latitude);
  Position_.Longitude().FromDecimal(Data_.MetData.Longitude);
  ShowPosition();
  // A database name that is not in the table gives a negative index; the list then shows no choice
  // and the year lists are not filled.
  View_.SetItemIndex(TControl::DatabaseName, FindDatabase(Data_.MetData.DatabaseName));
  if (View_.ItemIndex(TControl::DatabaseName) >= 0)
    FillDatabaseYears(Data_.MetData.FromYear, Data_.MetData.ToYear);
  const bool monthly = Data_.MetData.DataType != DataTypeDaily;
  // Monthly is tested first, so the typical-year test decides only between daily sets.
  View_.SetChecked(monthly                        ? TControl::MonthAverage
                   : IsTypicalYear(Data_.MetData) ? TControl::TypicalYearData
                                                  : TControl::DailyData,
                   true);
}

}  // namespace orvex
