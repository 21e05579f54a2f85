#include <string>

#include "app/main_form.h"

namespace orvex {

void TMainForm::GetMetDataButtonClick() {
  ReadPosition();
  MetData.DataType = View_.Checked(TControl::DailyData) ? DataTypeDaily : DataTypeMonthly;
  const std::string toYear = View_.Text(TControl::ToYear);
  const std::string fromYear = View_.Text(TControl::FromYear);
  const std::string database = View_.Text(TControl::DatabaseName);
  const float latitude = Position.Latitude().ToDecimal();
  const float longitude = Position.Longitude().ToDecimal();
  if (FetchDataSet(MetData, latitude, longitude, database, fromYear, toYear, DataSetCache,
                   Settings_.PVGISBaseAddress,
                   ProgressTransfer("Adatok letöltése a PVGIS szolgáltatásból..."), MessageBox()))
    RefreshDataSetControls();
}

void TMainForm::RefreshDataSetControls() {
  View_.SetItems(TControl::Year, {});
  const int days = MetData.DayCount();
  View_.SetEnabled(TControl::SaveProject, days > 0);
  if (MetData.DataType != DataTypeDaily) {
    if (days <= 0) return;
    View_.SetItems(TControl::Year, {std::to_string(DateYear(MetData.DayAt(0).Date))});
    View_.SetItemIndex(TControl::Year, 0);
    int fifteenth = -1;
    for (int i = 0; i < View_.ItemCount(TControl::Day); ++i)
      if (View_.ItemText(TControl::Day, i) == "15") fifteenth = i;
    View_.SetItemIndex(TControl::Day, fifteenth);
    View_.SetVisible(TControl::Year, false);
    View_.SetVisible(TControl::Day, false);
    View_.SetVisible(TControl::TabSheet1, false);
    return;
  }
  View_.SetVisible(TControl::Year, true);
  View_.SetVisible(TControl::Day, true);
  View_.SetVisible(TControl::TabSheet1, true);
  if (days <= 0) return;
  const auto first = static_cast<int16_t>(DateYear(MetData.DayAt(0).Date));
  const auto last = static_cast<int16_t>(DateYear(MetData.DayAt(days - 1).Date));
  std::vector<std::string> years;
  for (int year = first; year <= last; ++year) years.push_back(std::to_string(year));
  View_.SetItems(TControl::Year, std::move(years));
}

}  // namespace orvex
