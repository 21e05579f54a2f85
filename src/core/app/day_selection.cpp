#include "app/day_selection.h"

#include <optional>

#include "base/messages.h"
#include "base/parse.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex {

TStripChoice StripChoice(const TMainView& view) {
  TStripChoice choice;
  if (view.ItemIndex(TControl::Year) >= 0) choice.Year = view.Text(TControl::Year);
  choice.Month = view.ItemIndex(TControl::Month) + 1;
  choice.Day = view.ItemIndex(TControl::Day) + 1;
  return choice;
}

void ChooseStripDay(TMainView& view, const TPVGISMetData& data, const TStripChoice& earlier) {
  if (data.DayCount() <= 0) return;
  int year = DateYear(data.DayAt(0).Date);
  int month = DateMonth(data.DayAt(0).Date);
  int day = DateDay(data.DayAt(0).Date);
  if (!earlier.Year.empty() && earlier.Month > 0 && earlier.Day > 0) {
    const std::optional<long long> earlierYear = TryParseInteger(earlier.Year);
    if (earlierYear && data.FindDay(static_cast<int>(*earlierYear), earlier.Month, earlier.Day)) {
      year = static_cast<int>(*earlierYear);
      month = earlier.Month;
      day = earlier.Day;
    }
  }
  int yearIndex = -1;
  for (int i = 0; i < view.ItemCount(TControl::Year); ++i)
    if (view.ItemText(TControl::Year, i) == std::to_string(year)) yearIndex = i;
  view.SetItemIndex(TControl::Year, yearIndex);
  view.SetItemIndex(TControl::Month, month - 1);
  view.SetItemIndex(TControl::Day, day - 1);
}

void PutTableOnClipboard(TMainView& view, const std::string& text) {
  view.ClipboardPutText(text);
  int rows = 0;
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    ++rows;
    if (text.find('\n', at) == std::string::npos) break;
  }
  view.ShowStatus(Msg(TMsg::CopiedRows, rows));
}

TPVGISMetDay* SelectedMetDay(const TMainView& view, TPVGISMetData& data) {
  if (view.ItemIndex(TControl::Year) < 0 || view.ItemIndex(TControl::Month) < 0 ||
      view.ItemIndex(TControl::Day) < 0)
    return nullptr;
  return data.FindDay(static_cast<int>(ParseInteger(view.Text(TControl::Year))),
                      view.ItemIndex(TControl::Month) + 1, view.ItemIndex(TControl::Day) + 1);
}

void FitSunPath(TPageContext& context, const TPVGISMetData& data, TPVGISMetDay& day) {
  CalcSunPath(day, data.Latitude, data.DataType, context.Separator(), context.MessageBox());
}

void ShowDayChart(TPageContext& context, const TPVGISMetDay& day, TControl direct, TControl diffuse,
                  TControl temperature, TControl radiationLabel, TControl temperatureLabel) {
  TDayChart chart = FillDayChart(day, context.Separator());
  TMainView& view = context.View;
  view.SetSeriesPoints(direct, std::move(chart.Direct));
  view.SetSeriesPoints(diffuse, std::move(chart.Diffuse));
  view.SetSeriesPoints(temperature, std::move(chart.Temperature));
  view.SetText(radiationLabel, chart.RadiationText);
  view.SetText(temperatureLabel, chart.TemperatureText);
}

}  // namespace orvex
