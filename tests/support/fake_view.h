#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/main_view.h"

namespace orvex {

// A window in plain containers: tests drive the model through it and read back what the
// model wrote. Unknown grid cells read as empty text, lists start empty, nothing is chosen.
class TFakeView : public TMainView {
 public:
  struct TControlState {
    std::string Text;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    bool Invalid = false;
    std::map<std::pair<int, int>, std::string> Cells;      // (column, row)
    std::map<std::pair<int, int>, std::string> CellNotes;  // (column, row)
    int RowCount = 0;
  };
  struct TMessage {
    std::string Text;
    std::string Caption;
  };

  TFakeView();

  std::string Text(TControl control) const override;
  void SetText(TControl control, std::string_view text) override;
  int ItemIndex(TControl control) const override;
  void SetItemIndex(TControl control, int index) override;
  void SetItems(TControl control, std::vector<std::string> items) override;
  int ItemCount(TControl control) const override;
  std::string ItemText(TControl control, int index) const override;
  bool Checked(TControl control) const override;
  void SetChecked(TControl control, bool checked) override;
  void SetEnabled(TControl control, bool enabled) override;
  void SetVisible(TControl control, bool visible) override;
  void Focus(TControl control) override;
  void SetInvalid(TControl control, bool invalid) override;
  std::string Cell(TControl grid, int column, int row) const override;
  void SetCell(TControl grid, int column, int row, std::string_view text) override;
  void SetCellNote(TControl grid, int column, int row, std::string_view note) override;
  int RowCount(TControl grid) const override;
  void SetRowCount(TControl grid, int rows) override;
  void ShowChart(TControl chart, const TMonthChart& content) override;
  void ShowChart(TControl chart, const TDayChart& content) override;
  void ShowChart(TControl chart, const TPlaneChart& content) override;
  void ShowChart(TControl chart, const TYearChart& content) override;
  void ShowChart(TControl chart, const TClimateChart& content) override;
  void ShowMessage(std::string_view text, std::string_view caption) override;
  std::optional<std::string> AskSaveFileName(TFileKind kind,
                                             std::string_view suggestedName) override;
  std::optional<std::string> AskOpenFileName() override;
  void ClipboardPutText(std::string_view text) override;
  std::string ClipboardGetText() override;
  void OpenUrl(std::string_view url) override;
  void ShowAboutBox() override;
  void ShowSunPath(TControl chart, const TSunPathChart& diagram) override;
  int SelectGeocodeHit(const std::vector<TGeocodeHitRow>& rows) override;
  void RunWithProgress(std::string_view text, int total,
                       const std::function<void(TProgress&)>& work) override;
  void ShowStatus(std::string_view text) override;

  // Direct access for tests.
  TControlState& State(TControl control) { return Controls[control]; }
  const TControlState& State(TControl control) const;
  // Chooses the item with that text, as a user would; fails the test when there is none.
  void Choose(TControl control, std::string_view itemText);

  std::map<TControl, TControlState> Controls;
  std::vector<TMessage> Messages;
  std::vector<TControl> FocusHistory;
  std::optional<std::string> NextSaveFileName;
  // What the last save dialog was asked for.
  TFileKind LastSaveKind = TFileKind::Xml;
  std::string LastSuggestedName;
  std::optional<std::string> NextOpenFileName;
  std::string Clipboard;
  std::vector<std::string> OpenedUrls;
  int AboutBoxShown = 0;
  std::vector<std::string> StatusTexts;  // every status bar text, oldest first
  int ProgressRuns = 0;
  // The last content of each chart.
  std::map<TControl, TMonthChart> MonthCharts;
  std::map<TControl, TDayChart> DayCharts;
  std::map<TControl, TPlaneChart> PlaneCharts;
  std::map<TControl, TYearChart> YearCharts;
  std::map<TControl, TClimateChart> ClimateCharts;
  std::map<TControl, TSunPathChart> SunPaths;           // the last diagram of each chart
  std::vector<std::vector<TGeocodeHitRow>> HitDialogs;  // the rows of every dialog shown
  int NextHitChoice = -1;                               // the row the user double-clicks
  int CancelAfterReports = -1;  // >= 0: the user presses "Mégse" after that many reports
};

}  // namespace orvex
