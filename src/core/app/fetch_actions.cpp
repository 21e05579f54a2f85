#include <string>

#include "app/databases.h"
#include "app/source_controller.h"
#include "pvgis/query.h"

namespace orvex {

void TSourceController::GetMetDataButtonClick() {
  ReadPosition();
  const TFetchRequest request{Position_.Latitude().ToDecimal(),
                              Position_.Longitude().ToDecimal(),
                              View_.Text(TControl::DatabaseName),
                              View_.Text(TControl::FromYear),
                              View_.Text(TControl::ToYear),
                              View_.Checked(TControl::DailyData) ? DataTypeDaily
                                                                 : DataTypeMonthly,
                              Context_.PVGISServiceRoot()};
  CheckDownloadRequest(request.Latitude, request.Longitude, request.DatabaseName,
                       request.FromYear, request.ToYear, request.DataType == DataTypeDaily);
  try {
    const TTransferAll transfer =
        Context_.ProgressTransfer("Adatok letöltése a PVGIS szolgáltatásból...");
    if (FetchDataSet(request, Data_.DataSetCache, transfer, Data_.MetData) !=
        TTransferOutcome::Complete)
      return;
  } catch (const TTransferError& failed) {
    View_.ShowMessage(failed.what(), TransferErrorCaption);
    return;
  }
  RefreshDataSetControls();
}

void TSourceController::RefreshDataSetControls() {
  View_.SetItems(TControl::Year, {});
  const int days = Data_.MetData.DayCount();
  View_.SetEnabled(TControl::SaveProject, days > 0);
  if (Data_.MetData.DataType != DataTypeDaily) {
    if (days <= 0) return;
    View_.SetItems(TControl::Year, {std::to_string(DateYear(Data_.MetData.DayAt(0).Date))});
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
  const auto first = static_cast<int16_t>(DateYear(Data_.MetData.DayAt(0).Date));
  const auto last = static_cast<int16_t>(DateYear(Data_.MetData.DayAt(days - 1).Date));
  std::vector<std::string> years;
  for (int year = first; year <= last; ++year) years.push_back(std::to_string(year));
  View_.SetItems(TControl::Year, std::move(years));
}

}  // namespace orvex
