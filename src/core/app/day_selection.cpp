/*
 * Turns the Year, Month and Day lists into a day of the data set and back. StripChoice remembers
 * what is chosen, StripYears supplies the Year entries, and ChooseStripDay selects a day among
 * them, so the list has to be filled before it runs. SelectedMetDay goes the other way and finds
 * the year through StripYear. Typical years take a path of their own throughout, since their
 * single Year entry is a name and each month carries its own calendar year.
 */
#include "app/day_selection.h"

#include <optional>

#include "base/messages.h"
#include "base/parse.h"
#include "pvgis/tmy.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex {

TStripChoice StripChoice(const TMainView& view) {
  TStripChoice choice;
  // An index of -1 means nothing is selected: Year then stays empty, and the + 1 below turns a
  // missing month or day into 0.
  if (view.ItemIndex(TControl::Year) >= 0) choice.Year = view.Text(TControl::Year);
  choice.Month = view.ItemIndex(TControl::Month) + 1;
  choice.Day = view.ItemIndex(TControl::Day) + 1;
  return choice;
}

namespace {

// The year a typical year took `month` from; 0 when it has no such month.
int TypicalMonthYear(const TPVGISMetData& data, int month) {
  // The first day found in the month answers for the whole month.
  for (const TPVGISMetDay& day : data.Days)
    if (DateMonth(day.Date) == month) return DateYear(day.Date);
  return 0;
}

}  // namespace

int StripYear(const TMainView& view, const TPVGISMetData& data, int month) {
  if (view.ItemIndex(TControl::Year) < 0) return 0;
  if (IsTypicalYear(data)) return TypicalMonthYear(data, month);
  const std::optional<long long> year = TryParseInteger(view.Text(TControl::Year));
  // Text that is no number gives 0, which SelectedMetDay takes as no day.
  return year ? static_cast<int>(*year) : 0;
}

std::vector<std::string> StripYears(const TPVGISMetData& data) {
  const int days = data.DayCount();
  if (days <= 0) return {};
  if (data.DataType != DataTypeDaily) return {std::to_string(DateYear(data.DayAt(0).Date))};
  if (IsTypicalYear(data)) {
    const std::optional<long long> first = TryParseInteger(data.FromYear);
    const std::optional<long long> last = TryParseInteger(data.ToYear);
    // Without two readable period limits the plain name stands in for the one with years.
    if (!first || !last) return {"TMY"};
    return {TypicalYearName(static_cast<int>(*first), static_cast<int>(*last))};
  }
  std::vector<std::string> years;
  // Relies on the days running from earliest to latest. First and last days in 2005 and 2007 give
  // 2005, 2006 and 2007, whether or not 2006 has days.
  const int first = DateYear(data.DayAt(0).Date), last = DateYear(data.DayAt(days - 1).Date);
  for (int year = first; year <= last; ++year) years.push_back(std::to_string(year));
  return years;
}

void ChooseStripDay(TMainView& view, const TPVGISMetData& data, const TStripChoice& earlier) {
  if (data.DayCount() <= 0) return;
  const bool typical = IsTypicalYear(data);
  int year = DateYear(data.DayAt(0).Date);
  int month = DateMonth(data.DayAt(0).Date);
  int day = DateDay(data.DayAt(0).Date);
  if (!earlier.Year.empty() && earlier.Month > 0 && earlier.Day > 0) {
    // A typical year keeps the day of the year: its months come from years of their own.
    int earlierYear = 0;
    if (typical) {
      earlierYear = TypicalMonthYear(data, earlier.Month);
    } else if (const std::optional<long long> parsed = TryParseInteger(earlier.Year)) {
      earlierYear = static_cast<int>(*parsed);
    }
    // The whole date has to exist: 29 February chosen in 2008 is not found in 2009, so the first
    // day set above stands.
    if (earlierYear != 0 && data.FindDay(earlierYear, earlier.Month, earlier.Day)) {
      year = earlierYear;
      month = earlier.Month;
      day = earlier.Day;
    }
  }
  // A typical year has one entry, index 0, whose text need not match a number; otherwise the entry
  // is searched by text, and -1 leaves the list unselected.
  int yearIndex = typical && view.ItemCount(TControl::Year) > 0 ? 0 : -1;
  for (int i = 0; !typical && i < view.ItemCount(TControl::Year); ++i)
    if (view.ItemText(TControl::Year, i) == std::to_string(year)) yearIndex = i;
  view.SetItemIndex(TControl::Year, yearIndex);
  view.SetItemIndex(TControl::Month, month - 1);
  view.SetItemIndex(TControl::Day, day - 1);
}

void ClearDayPages(TMainView& view) {
  view.ShowChart(TControl::Chart1, TMonthChart{});
  view.ShowChart(TControl::Chart2, TDayChart{});
  view.ShowChart(TControl::Chart3, TDayChart{});
  for (TControl label :
       {TControl::MonthAverageRadiation, TControl::MonthAverageTemperature, TControl::SelectedDay,
        TControl::DailyRadiation, TControl::DailyAverageTemperature, TControl::DailyRadiation2,
        TControl::DailyAverageTemperature2})
    view.SetText(label, "");
  // The approximation grid keeps its header row.
  for (int row = 1; row <= 24; ++row)
    for (int column = 0; column < static_cast<int>(DayDataHeader.size()); ++column)
      view.SetCell(TControl::DayData, column, row, "");
}

void PutTableOnClipboard(TMainView& view, const std::string& text) {
  view.ClipboardPutText(text);
  int rows = 0;
  // Counts lines whether or not the last one ends in a newline: "a\nb" and "a\nb\n" both give 2,
  // and empty text gives 0. The break is needed because npos + 1 wraps to 0, which would start the
  // count over endlessly.
  for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    ++rows;
    if (text.find('\n', at) == std::string::npos) break;
  }
  view.ShowStatus(Msg(TMsg::CopiedRows, rows));
}

TPVGISMetDay* SelectedMetDay(const TMainView& view, TPVGISMetData& data) {
  if (view.ItemIndex(TControl::Month) < 0 || view.ItemIndex(TControl::Day) < 0) return nullptr;
  const int month = view.ItemIndex(TControl::Month) + 1;
  const int year = StripYear(view, data, month);
  // Year 0 is the "nothing fits" mark and must not reach the search as a real year.
  return year == 0 ? nullptr : data.FindDay(year, month, view.ItemIndex(TControl::Day) + 1);
}

void FitSunPath(TPageContext& context, const TPVGISMetData& data, TPVGISMetDay& day) {
  CalcSunPath(day, data.Latitude, data.DataType, context.Separator(), context.MessageBox());
}

void ShowDayChart(TPageContext& context, const TPVGISMetDay& day, TControl chartView,
                  TControl radiationLabel, TControl temperatureLabel) {
  const TDayChart chart = FillDayChart(day, context.Separator());
  TMainView& view = context.View;
  view.ShowChart(chartView, chart);
  view.SetText(radiationLabel, chart.RadiationText);
  view.SetText(temperatureLabel, chart.TemperatureText);
}

}  // namespace orvex
