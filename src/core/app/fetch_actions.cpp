#include <chrono>
#include <string>

#include "app/databases.h"
#include "app/day_selection.h"
#include "app/source_controller.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "pvgis/query.h"

namespace orvex {

void TSourceController::GetMetDataButtonClick() {
  // The status bar never goes on showing an earlier success after this click failed.
  try {
    FetchCurrentDataSet();
  } catch (const TOrvexError&) {
    View_.ShowStatus(Text(TMsg::FetchFailedStatus));
    throw;
  }
}

void TSourceController::FetchCurrentDataSet() {
  ReadPosition();
  const TFetchRequest request{Position_.Latitude().ToDecimal(),
                              Position_.Longitude().ToDecimal(),
                              View_.Text(TControl::DatabaseName),
                              View_.Text(TControl::FromYear),
                              View_.Text(TControl::ToYear),
                              View_.Checked(TControl::DailyData) ? DataTypeDaily : DataTypeMonthly,
                              Context_.PVGISServiceRoot(),
                              Data_.UserHorizon};
  CheckDownloadRequest(request.Latitude, request.Longitude, request.DatabaseName, request.FromYear,
                       request.ToYear, request.DataType == DataTypeDaily);
  // Only a complete download adds a set to the cache: an unchanged size means a cache hit.
  const size_t cachedSets = Data_.DataSetCache.Size();
  const auto started = std::chrono::steady_clock::now();
  try {
    const TTransferAll transfer =
        Context_.ProgressTransfer(std::string(Text(TMsg::DownloadingFromPvgis)));
    if (FetchDataSet(request, Data_.DataSetCache, transfer, Data_.MetData) !=
        TTransferOutcome::Complete) {
      View_.ShowStatus(Text(TMsg::FetchCancelledStatus));
      return;
    }
  } catch (const TTransferError& failed) {
    View_.ShowStatus(Text(TMsg::FetchFailedStatus));
    View_.ShowMessage(failed.what(), Text(TMsg::ErrorCaption));
    return;
  }
  // The time of the download alone: drawing the set, and a warning the user reads, come after.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  RefreshDataSetControls();
  ShowFetchStatus(Data_.DataSetCache.Size() == cachedSets, took.count());
}

void TSourceController::ShowFetchStatus(bool fromCache, double seconds) {
  const TPVGISMetData& data = Data_.MetData;
  const int days = data.DayCount();
  std::string text(Text(fromCache ? TMsg::FetchedFromCache : TMsg::Fetched));
  if (days <= 0) {
    text += Text(TMsg::StatusNoData);
  } else if (data.DataType != DataTypeDaily) {
    text += Msg(TMsg::StatusMonthlyMeans, days);
  } else {
    text += Msg(TMsg::StatusDays, DateYear(data.DayAt(0).Date), DateYear(data.DayAt(days - 1).Date),
                days);
  }
  if (!fromCache) text += ", " + FormatFixed(seconds, 1, Context_.Separator()) + " s";
  View_.ShowStatus(text);
}

void TSourceController::RefreshDataSetControls() {
  // The user's day stays chosen when the new set has it; otherwise its first day is shown.
  const TStripChoice earlier = StripChoice(View_);
  View_.SetItems(TControl::Year, {});
  const int days = Data_.MetData.DayCount();
  View_.SetEnabled(TControl::SaveProject, days > 0);
  const bool daily = Data_.MetData.DataType == DataTypeDaily;
  View_.SetVisible(TControl::Year, daily);
  View_.SetVisible(TControl::Day, daily);
  View_.SetVisible(TControl::TabSheet1, daily);
  if (days <= 0) return;
  std::vector<std::string> years;
  if (daily) {
    const auto first = static_cast<int16_t>(DateYear(Data_.MetData.DayAt(0).Date));
    const auto last = static_cast<int16_t>(DateYear(Data_.MetData.DayAt(days - 1).Date));
    for (int year = first; year <= last; ++year) years.push_back(std::to_string(year));
  } else {
    // Monthly averages stand for one nominal year, each on the 15th of its month.
    years.push_back(std::to_string(DateYear(Data_.MetData.DayAt(0).Date)));
  }
  View_.SetItems(TControl::Year, std::move(years));
  ChooseStripDay(View_, Data_.MetData, earlier);
  if (DataSetShown) DataSetShown();
}

}  // namespace orvex
