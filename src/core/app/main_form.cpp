#include "app/main_form.h"

#include <string>

#include "app/databases.h"
#include "app/version.h"
#include "base/parse.h"
#include "views/day_views.h"

namespace orvex {

namespace {

std::vector<std::string> NumberItems(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

TMainForm::TMainForm(TMainView& view, TLocaleInfo locale, TSettings settings,
                     THttpClient* client)
    : View_(view), Locale_(std::move(locale)), Settings_(std::move(settings)), Client_(client) {
  View_.SetText(TControl::MainForm, View_.Text(TControl::MainForm) + " " + VersionText());

  Position.Latitude().FromDecimal(DefaultLatitude);
  Position.Longitude().FromDecimal(DefaultLongitude);
  ShowPosition();
  GPSModeChange();

  std::vector<std::string> names;
  for (const TDatabaseInfo& entry : Databases) names.emplace_back(entry.Name);
  View_.SetItems(TControl::DatabaseName, std::move(names));
  View_.SetItemIndex(TControl::DatabaseName, 0);
  DatabaseNameChange();

  View_.SetItems(TControl::Month, NumberItems(1, 12));
  View_.SetItems(TControl::Month2, NumberItems(1, 12));
  View_.SetItems(TControl::Day, NumberItems(1, 31));
  View_.SetItems(TControl::Day2, NumberItems(1, 31));
  View_.SetItemIndex(TControl::Day2, 14);

  SetDayDataHeader();
  const std::pair<TControl, std::vector<std::string>> headers[] = {
      {TControl::SrcData, {"tájolás", "dőlésszög", "érték", "számított", "hiba"}},
      {TControl::GeneratedData, {"azimut", "napmagasság", "napirányú", "diffúz"}},
      {TControl::PlaneData, {"T", "h", "t", "IDir", "IDiff", "IRefl", "ISum"}},
      {TControl::DayData2, {"T", "h", "t", "IDir", "IDiff", "IRefl", "ISum"}},
  };
  for (const auto& [grid, texts] : headers)
    for (size_t column = 0; column < texts.size(); ++column)
      View_.SetCell(grid, static_cast<int>(column), 0, texts[column]);

  const std::vector<std::string> months(Locale_.LongMonthNames.begin(),
                                        Locale_.LongMonthNames.end());
  View_.SetItems(TControl::FromMonth, months);
  View_.SetItems(TControl::ToMonth, months);
  View_.SetItemIndex(TControl::FromMonth, 0);
  View_.SetItemIndex(TControl::ToMonth, 11);
  FromMonthChange();
  ToMonthChange();
  View_.SetItemIndex(TControl::FromDay, 0);
  View_.SetItemIndex(TControl::ToDay, View_.ItemCount(TControl::ToDay) - 1);

  View_.SetEnabled(TControl::SaveProject, false);
}

TMainForm::~TMainForm() = default;

THttpClient& TMainForm::Client() {
  if (!Client_) {
    OwnClient_ = MakeCurlHttpClient(HttpOptionsFrom(Settings_, UserAgentText()));
    Client_ = OwnClient_.get();
  }
  return *Client_;
}

TMessageFn TMainForm::MessageBox() {
  return [this](std::string_view text, std::string_view caption) {
    View_.ShowMessage(text, caption);
  };
}

TTransferAll TMainForm::ProgressTransfer(std::string text) {
  return [this, text = std::move(text)](const std::vector<std::string>& urls) {
    std::vector<THttpResult> results;
    THttpClient& client = Client();
    View_.RunWithProgress(text, static_cast<int>(urls.size()), [&](TProgress& progress) {
      results = client.GetAll(urls, Settings_.ParallelTransfers, [&progress](int finished) {
        progress.Report(finished);
        return !progress.Cancelled();
      });
    });
    return results;
  };
}

void TMainForm::SetDayDataHeader() {
  for (int column = 0; column < 11; ++column)
    View_.SetCell(TControl::DayData, column, 0, DayDataHeader[static_cast<size_t>(column)]);
}

void TMainForm::FillSeasonDays(TControl month, TControl day) {
  const int monthIndex = View_.ItemIndex(month);
  if (monthIndex < 0 || monthIndex >= 12) return;
  const int dayIndex = View_.ItemIndex(day);
  View_.SetItems(day, NumberItems(1, MonthDays[static_cast<size_t>(monthIndex)]));
  View_.SetItemIndex(day, dayIndex < View_.ItemCount(day) ? dayIndex : -1);
}

void TMainForm::FromMonthChange() { FillSeasonDays(TControl::FromMonth, TControl::FromDay); }
void TMainForm::ToMonthChange() { FillSeasonDays(TControl::ToMonth, TControl::ToDay); }

void TMainForm::AboutMenuItemClick() { View_.ShowAboutBox(); }

}  // namespace orvex
