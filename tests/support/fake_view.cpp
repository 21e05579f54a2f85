/*
 * Keeps each control's state in one map entry and turns the view's calls into reads and writes of
 * it, so a model can run without a window. Setters go through the non-const State, which creates a
 * missing entry, while getters go through the const one, which does not. Dialogs return at once
 * with the answer a test has put in the matching Next field; messages, charts, links and status
 * texts are recorded to be read afterwards. Radio groups and index limits are enforced in the
 * setters, so writing to State directly bypasses them.
 */
#include "support/fake_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex {

// Writes State directly, so neither the index check nor the radio group rule runs and the values
// must agree by themselves. LatitudeType and LongitudeType get items but keep index -1, so their
// Text is empty until one is chosen.
TFakeView::TFakeView() {
  // The designed state of the window before the model's constructor runs.
  State(TControl::MainForm).Text = "Orvex";
  State(TControl::GPSByDegree).Checked = true;
  State(TControl::DailyData).Checked = true;
  State(TControl::LatitudeType).Items = {"Északi", "Déli"};
  State(TControl::LongitudeType).Items = {"Keleti", "Nyugati"};
  State(TControl::TimeCorrection).Items = {"-2", "-1", "0", "1", "2"};
  // Index 3 selects the item "1".
  State(TControl::TimeCorrection).ItemIndex = 3;
  State(TControl::TempGradType).Items = {"Téli", "Nyári"};
  State(TControl::TempGradType).ItemIndex = 0;
  State(TControl::LimitType).Items = {"Órai értékkel", "Napi átlagértékkel"};
  State(TControl::LimitType).ItemIndex = 1;
  State(TControl::SrcDataType).Items = {"átlagos intenzitás [W/m2]", "havi energiahozam [kwh/m2]"};
  State(TControl::SrcDataType).ItemIndex = 0;
  State(TControl::ChartTypes).Items = {"Dőlésszög", "Tájolás"};
  State(TControl::ChartTypes).ItemIndex = 0;
  State(TControl::RoomTemp).Text = "20";
  State(TControl::LimitTemp).Text = "12";
  const std::pair<TControl, int> rows[] = {{TControl::DayData, 25},
                                           {TControl::PlaneData, 25},
                                           {TControl::DayData2, 25},
                                           {TControl::SrcData, 50},
                                           {TControl::GeneratedData, 5}};
  for (const auto& [grid, count] : rows) State(grid).RowCount = count;
}

// A const lookup can't insert, so an untouched control reads as one shared default state: empty
// text, index -1, enabled and visible.
const TFakeView::TControlState& TFakeView::State(TControl control) const {
  static const TControlState Empty;
  const auto it = Controls.find(control);
  return it == Controls.end() ? Empty : it->second;
}

std::string TFakeView::Text(TControl control) const {
  // Once a control has items its stored Text is ignored, so a SetText on it is kept but not seen
  // here.
  const TControlState& s = State(control);
  // A drop-down shows its chosen item.
  if (!s.Items.empty()) return s.ItemIndex >= 0 ? s.Items[static_cast<size_t>(s.ItemIndex)] : "";
  return s.Text;
}
void TFakeView::SetText(TControl control, std::string_view text) { State(control).Text = text; }
int TFakeView::ItemIndex(TControl control) const { return State(control).ItemIndex; }
void TFakeView::SetItemIndex(TControl control, int index) {
  TControlState& s = State(control);
  // An index outside the list clears the choice: with 5 items, 4 is kept while 5 and -3 both
  // become -1. Text relies on this, as it only checks for negatives before indexing.
  s.ItemIndex = (index >= 0 && index < static_cast<int>(s.Items.size())) ? index : -1;
}
void TFakeView::SetItems(TControl control, std::vector<std::string> items) {
  TControlState& s = State(control);
  s.Items = std::move(items);
  // The old index could point past the new list, so the choice is dropped and callers must select
  // again after filling it.
  s.ItemIndex = -1;
}
int TFakeView::ItemCount(TControl control) const {
  return static_cast<int>(State(control).Items.size());
}
std::string TFakeView::ItemText(TControl control, int index) const {
  // A bad index throws std::out_of_range, and so does -1, which becomes a huge size_t.
  return State(control).Items.at(static_cast<size_t>(index));
}
bool TFakeView::Checked(TControl control) const { return State(control).Checked; }
void TFakeView::SetChecked(TControl control, bool checked) {
  State(control).Checked = checked;
  // Radio buttons of one group exclude each other.
  static const std::vector<std::vector<TControl>> groups = {
      {TControl::GPSByDegree, TControl::GPSByNumber},
      {TControl::DailyData, TControl::MonthAverage, TControl::TypicalYearData}};
  // Unchecking leaves the rest of the group alone, so a group can end up with nothing checked.
  if (!checked) return;
  for (const std::vector<TControl>& group : groups)
    if (std::find(group.begin(), group.end(), control) != group.end())
      for (TControl other : group)
        if (other != control) State(other).Checked = false;
}
void TFakeView::SetEnabled(TControl control, bool enabled) { State(control).Enabled = enabled; }
void TFakeView::SetVisible(TControl control, bool visible) { State(control).Visible = visible; }
void TFakeView::Focus(TControl control) { FocusHistory.push_back(control); }
std::string TFakeView::Cell(TControl grid, int column, int row) const {
  const auto& cells = State(grid).Cells;
  const auto it = cells.find({column, row});
  return it == cells.end() ? "" : it->second;
}
void TFakeView::SetCell(TControl grid, int column, int row, std::string_view text) {
  // RowCount is neither checked nor raised, and SetRowCount drops no cells, so text beyond the
  // count stays readable.
  State(grid).Cells[{column, row}] = text;
}
void TFakeView::SetCellNote(TControl grid, int column, int row, std::string_view note) {
  State(grid).CellNotes[{column, row}] = note;
}
int TFakeView::RowCount(TControl grid) const { return State(grid).RowCount; }
void TFakeView::SetRowCount(TControl grid, int rows) { State(grid).RowCount = rows; }
void TFakeView::ShowChart(TControl chart, const TMonthChart& content) {
  MonthCharts[chart] = content;
}
void TFakeView::ShowChart(TControl chart, const TDayChart& content) { DayCharts[chart] = content; }
void TFakeView::ShowChart(TControl chart, const TPlaneChart& content) {
  PlaneCharts[chart] = content;
}
void TFakeView::ShowChart(TControl chart, const TYearChart& content) {
  YearCharts[chart] = content;
}
void TFakeView::ShowChart(TControl chart, const TClimateChart& content) {
  ClimateCharts[chart] = content;
}
void TFakeView::ShowMessage(std::string_view text, std::string_view caption) {
  Messages.push_back({std::string(text), std::string(caption)});
}
std::optional<std::string> TFakeView::AskSaveFileName(TFileKind kind,
                                                      std::string_view suggestedName) {
  // The request is recorded before answering. NextSaveFileName is not used up, so repeated calls
  // get the same answer.
  LastSaveKind = kind;
  LastSuggestedName = suggestedName;
  return NextSaveFileName;
}
std::optional<std::string> TFakeView::AskOpenFileName() { return NextOpenFileName; }
void TFakeView::ClipboardPutText(std::string_view text) { Clipboard = text; }
std::string TFakeView::ClipboardGetText() { return Clipboard; }
void TFakeView::OpenUrl(std::string_view url) { OpenedUrls.emplace_back(url); }
void TFakeView::ShowAboutBox() { ++AboutBoxShown; }

void TFakeView::RunWithProgress(std::string_view, int,
                                const std::function<void(TProgress&)>& work) {
  struct TFakeProgress : TProgress {
    int Reports = 0;
    int CancelAfter;
    explicit TFakeProgress(int cancelAfter) : CancelAfter(cancelAfter) {}
    void Report(int) override { ++Reports; }
    // With CancelAfter 2 this is false after one report and true from the second on; 0 cancels
    // before the first report and a negative value never does. The work has to poll it, since
    // nothing interrupts it.
    bool Cancelled() const override { return CancelAfter >= 0 && Reports >= CancelAfter; }
  } progress(CancelAfterReports);
  // Counted before the work starts, so a run that throws is counted too.
  ++ProgressRuns;
  work(progress);
}

void TFakeView::ShowSunPath(TControl chart, const TSunPathChart& diagram) {
  SunPaths[chart] = diagram;
}

int TFakeView::SelectGeocodeHit(const std::vector<TGeocodeHitRow>& rows) {
  HitDialogs.push_back(rows);
  return NextHitChoice;
}

void TFakeView::Choose(TControl control, std::string_view itemText) {
  TControlState& s = State(control);
  for (size_t i = 0; i < s.Items.size(); ++i)
    if (s.Items[i] == itemText) {
      s.ItemIndex = static_cast<int>(i);
      return;
    }
  // The old choice stays in place, and the test is marked failed but goes on running.
  ADD_FAILURE() << "no item " << itemText << " in " << ControlName(control);
}

void TFakeView::ShowStatus(std::string_view text) { StatusTexts.emplace_back(text); }

void TFakeView::SetInvalid(TControl control, bool invalid) { State(control).Invalid = invalid; }

}  // namespace orvex
