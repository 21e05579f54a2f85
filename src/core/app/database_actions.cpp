/*
 * Keeps the description and the two year lists in step with the chosen database. A change of
 * database reads the selected years, refills both lists from the catalogue, reselects those years
 * where they exist, and then calls QuestionChanged if it is set.
 */
#include <string>

#include "app/databases.h"
#include "app/source_controller.h"

namespace orvex {

void TSourceController::DatabaseNameChange() {
  if (View_.ItemIndex(TControl::DatabaseName) < 0) return;
  // Both years must be read before FillDatabaseYears replaces the lists they are selected in.
  const std::string first = View_.ItemIndex(TControl::FromYear) >= 0
                                ? View_.Text(TControl::FromYear)
                                : std::string(DefaultYear);
  const std::string last = View_.ItemIndex(TControl::ToYear) >= 0 ? View_.Text(TControl::ToYear)
                                                                  : std::string(DefaultYear);
  FillDatabaseYears(first, last);
  if (QuestionChanged) QuestionChanged();
}

void TSourceController::FillDatabaseYears(std::string_view firstYear, std::string_view lastYear) {
  const int index = View_.ItemIndex(TControl::DatabaseName);
  // The list index is used directly on Databases, so the list must be in catalogue order.
  if (index < 0 || index >= static_cast<int>(Databases.size())) return;
  const TDatabaseInfo& entry = Databases[static_cast<size_t>(index)];
  View_.SetText(TControl::DatabaseDescription, Text(entry.DescriptionMsg));

  std::vector<std::string> years;
  for (int year = entry.FromYear; year <= entry.ToYear; ++year)
    years.push_back(std::to_string(year));
  const auto chooseYear = [&](TControl list, std::string_view wanted) {
    View_.SetItems(list, years);
    // The wanted year is tried first, then the default: 2022 is not in PVGIS-SARAH2 (2005 to
    // 2020), so 2010 is selected.
    for (std::string_view text : {wanted, DefaultYear})
      for (size_t i = 0; i < years.size(); ++i)
        if (years[i] == text) return View_.SetItemIndex(list, static_cast<int>(i));
    View_.SetItemIndex(list, -1);
  };
  chooseYear(TControl::FromYear, firstYear);
  chooseYear(TControl::ToYear, lastYear);
}

}  // namespace orvex
