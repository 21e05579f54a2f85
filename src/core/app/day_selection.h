#pragma once
#include <string>
#include <vector>

#include "app/page_context.h"
#include "data/metdata.h"

namespace orvex {

// The time strip (Year, Month, Day) is shared by the month, day and approximation pages.

// What the time strip shows: the year's text, month and day numbers (0: nothing chosen).
struct TStripChoice {
  std::string Year;
  int Month = 0;
  int Day = 0;
};
TStripChoice StripChoice(const TMainView& view);
// Chooses `earlier` again when the data set holds that day, otherwise the set's first day, so a
// new set is on screen at once; with no days nothing is chosen. Year must already list the
// set's years.
void ChooseStripDay(TMainView& view, const TPVGISMetData& data, const TStripChoice& earlier);

// Empties the month, day and approximation pages: a data set without days shows nothing of the
// set before it.
void ClearDayPages(TMainView& view);

// Puts a table text on the clipboard and says in the status bar how many rows went.
void PutTableOnClipboard(TMainView& view, const std::string& text);

// The year the strip means for `month` (1-12): the Year list's number; in a typical year, whose
// one entry names its period, the year that month came from. 0 when nothing fits.
int StripYear(const TMainView& view, const TPVGISMetData& data, int month);
// The Year list of a data set: its calendar years, one nominal year for monthly means, or the
// typical year's name.
std::vector<std::string> StripYears(const TPVGISMetData& data);

// The day chosen in Year, Month and Day; nullptr when a selection is missing or no day matches.
TPVGISMetDay* SelectedMetDay(const TMainView& view, TPVGISMetData& data);
// The day's sun path fitted to its hours; the fit's warning goes to the message box.
void FitSunPath(TPageContext& context, const TPVGISMetData& data, TPVGISMetDay& day);
// A day chart (the day page's or the one beside the month chart) and its two labels.
void ShowDayChart(TPageContext& context, const TPVGISMetDay& day, TControl chart,
                  TControl radiationLabel, TControl temperatureLabel);

}  // namespace orvex
