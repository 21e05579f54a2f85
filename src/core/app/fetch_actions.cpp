/*
 * Downloads a data set for the entered position and puts it on screen. The click handler wraps
 * FetchCurrentDataSet, which either fetches daily or monthly data through the cache or hands over
 * to FetchTypicalYearSet. Both paths check the request, time the download, replace Data_.MetData,
 * and then call RefreshDataSetControls before writing the status. Cancelling ends a path early
 * with its own status text and leaves the controls as they were.
 */
#include <chrono>
#include <string>

#include "app/databases.h"
#include "app/day_selection.h"
#include "app/source_controller.h"
#include "app/typical_year.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "pvgis/query.h"
#include "pvgis/typical_year_set.h"

namespace orvex {

void TSourceController::GetMetDataButtonClick() {
  // The status bar never goes on showing an earlier success after this click failed.
  try {
    FetchCurrentDataSet();
  } catch (const TOrvexError&) {
    // Only the status is handled here; the rethrow lets the caller still report the error itself.
    View_.ShowStatus(Text(TMsg::FetchFailedStatus));
    throw;
  }
}

void TSourceController::FetchCurrentDataSet() {
  // Has to come before both branches, as each builds its request from Position_.
  ReadPosition();
  if (View_.Checked(TControl::TypicalYearData)) {
    FetchTypicalYearSet();
    return;
  }
  const TFetchRequest request{
      {Position_.Latitude().ToDecimal(), Position_.Longitude().ToDecimal(),
       View_.Text(TControl::DatabaseName), View_.Text(TControl::FromYear),
       View_.Text(TControl::ToYear),
       View_.Checked(TControl::DailyData) ? DataTypeDaily : DataTypeMonthly, Data_.UserHorizon},
      Context_.PVGISServiceRoot()};
  CheckDownloadRequest(request);
  // Only a complete download adds a set to the cache: an unchanged size means a cache hit.
  const size_t cachedSets = Data_.DataSetCache.Size();
  const auto started = std::chrono::steady_clock::now();
  const TTransferAll transfer =
      Context_.ProgressTransfer(std::string(Text(TMsg::DownloadingFromPvgis)));
  // Any outcome but Complete is told as a cancellation; real failures arrive as exceptions and
  // pass through to the click handler.
  if (FetchDataSet(request, Data_.DataSetCache, transfer, Data_.MetData) !=
      TTransferOutcome::Complete) {
    View_.ShowStatus(Text(TMsg::FetchCancelledStatus));
    return;
  }
  // The time of the download alone: drawing the set, and a warning the user reads, come after.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  RefreshDataSetControls();
  // An unchanged cache size makes the first argument true, and the status then leaves out the
  // seconds.
  ShowFetchStatus(Data_.DataSetCache.Size() == cachedSets, took.count());
}

void TSourceController::FetchTypicalYearSet() {
  const std::string databaseName = View_.Text(TControl::DatabaseName);
  const std::string from = View_.Text(TControl::FromYear), to = View_.Text(TControl::ToYear);
  // The check takes the year texts as typed, before ParseInteger converts them. Its horizon is
  // left empty; the user's horizon travels in the request built below.
  CheckDownloadRequest({Position_.Latitude().ToDecimal(),
                        Position_.Longitude().ToDecimal(),
                        databaseName,
                        from,
                        to,
                        DataTypeDaily,
                        {}});
  const TTypicalYearRequest request{Position_.Latitude().ToDecimal(),
                                    Position_.Longitude().ToDecimal(),
                                    databaseName,
                                    static_cast<int>(ParseInteger(from)),
                                    static_cast<int>(ParseInteger(to)),
                                    Context_.PVGISServiceRoot(),
                                    Data_.UserHorizon};
  // A period too short for a typical year: the service's whole period is meant, and said.
  if (const std::optional<std::string> notice = PlanTypicalYear(request).Notice)
    Context_.MessageBox()(*notice, View_.Text(TControl::MainForm));
  // Started after the notice, so the time the user spends reading it does not count as download
  // time.
  const auto started = std::chrono::steady_clock::now();
  std::optional<TTypicalYearSet> set = TypicalYearSet(
      request, Context_.ProgressTransfer(std::string(Text(TMsg::DownloadingFromPvgis))));
  if (!set) {
    View_.ShowStatus(Text(TMsg::FetchCancelledStatus));
    return;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  // The held set is replaced only here, after the cancel check. Just Data is moved out, so Name
  // and Disagreements can still be read below.
  Data_.MetData = std::move(set->Data);
  RefreshDataSetControls();
  std::string status = std::string(Text(TMsg::Fetched)) +
                       Msg(TMsg::StatusTypicalYear, set->Name, Data_.MetData.DayCount()) + ", " +
                       FormatFixed(took.count(), 1, Context_.Separator()) + " s";
  if (!set->Disagreements.empty()) {
    // The status bar gets only the month numbers, such as "3, 7"; the figures go into the message
    // box.
    std::string months;
    for (const TTypicalMonthDisagreement& month : set->Disagreements)
      months += (months.empty() ? "" : ", ") + std::to_string(month.Month);
    status += Msg(TMsg::TypicalYearDisagreesStatus, months);
    // The figures of each month come after the pages are drawn, as any other warning.
    std::string figures(Text(TMsg::TypicalYearDisagreementsIntro));
    // The last figure is the set's difference relative to the typical value: 110 kWh against 100
    // gives 100 * (110 - 100) / 100 = 10.0 percent.
    for (const TTypicalMonthDisagreement& month : set->Disagreements)
      figures += "\n" + Msg(TMsg::TypicalYearDisagreementLine, month.Month, month.Year,
                            FormatFixed(month.TypicalKWh, 1, Context_.Separator()),
                            FormatFixed(month.SetKWh, 1, Context_.Separator()),
                            FormatFixed(100 * (month.SetKWh - month.TypicalKWh) / month.TypicalKWh,
                                        1, Context_.Separator()));
    Context_.MessageBox()(figures, View_.Text(TControl::MainForm));
  }
  View_.ShowStatus(status);
  Context_.ShowWarnings();
}

// Reads the set just stored, so it has to run after the download has replaced it. For monthly
// means DayCount is the number of entries, one for each mean, and no year range is shown.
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
  // The list may be emptied only now: the choice read above includes the Year text, which would be
  // lost.
  View_.SetItems(TControl::Year, {});
  const int days = Data_.MetData.DayCount();
  // Saving is tied to having days, the same condition SaveProjectClick tests again.
  View_.SetEnabled(TControl::SaveProject, days > 0);
  const bool daily = Data_.MetData.DataType == DataTypeDaily;
  // Monthly means have neither a year nor a day to choose, so those lists and the first tab are
  // hidden; Month stays.
  View_.SetVisible(TControl::Year, daily);
  View_.SetVisible(TControl::Day, daily);
  View_.SetVisible(TControl::TabSheet1, daily);
  if (days <= 0) {
    // Nothing of the set before stays on a page.
    ClearDayPages(View_);
    // The callback is optional, and it is told about an empty set too, so a listener must cope
    // with zero days.
    if (DataSetShown) DataSetShown();
    return;
  }
  // The years go in first because ChooseStripDay looks for its year among the listed entries.
  View_.SetItems(TControl::Year, StripYears(Data_.MetData));
  ChooseStripDay(View_, Data_.MetData, earlier);
  if (DataSetShown) DataSetShown();
}

}  // namespace orvex
