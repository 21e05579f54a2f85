#pragma once
#include <array>
#include <functional>
#include <vector>

#include "app/main_view.h"

class QChartView;
class QMainWindow;
class QObject;
class QWidget;

namespace orvex {

// The main window's view over real Qt widgets. Every control of TControl is the object with
// the same objectName in the window (or a series of one of its charts). Writes block the
// widgets' signals, so they never run the window's handlers.
//
// The window's pages may be made after the view (see TMainWindow): what is written to a control
// of a page not made yet waits and is applied, in its order, when the page is made; anything
// else asked of such a control first has all pages made.
class TQtMainView final : public TMainView {
 public:
  // `makeAllPages` makes every page not made yet and reports each to PageMade.
  TQtMainView(QMainWindow& window, std::function<void()> makeAllPages);

  // The object behind a control, for wiring the handlers.
  QObject& Control(TControl control) const;
  // Whether the control's page has been made (all others are).
  bool Made(TControl control) const;
  // Takes in the controls of a page just made, then what was written to them meanwhile.
  void PageMade(QWidget& page);
  // With all pages made: a control that the form lacks is a fault of the build, reported so.
  void CheckAllControlsFound() const;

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
  void ShowSunPath(TControl chart, const TSunPathChart& diagram) override;
  void ShowMessage(std::string_view text, std::string_view caption) override;
  void ShowInformation(std::string_view text, std::string_view caption) override;
  std::optional<std::string> AskSaveFileName(TFileKind kind,
                                             std::string_view suggestedName) override;
  std::optional<std::string> AskOpenFileName() override;
  void ClipboardPutText(std::string_view text) override;
  std::string ClipboardGetText() override;
  void OpenUrl(std::string_view url) override;
  void RunWithProgress(std::string_view text, int total,
                       const std::function<void(TProgress&)>& work) override;
  int SelectGeocodeHit(const std::vector<TGeocodeHitRow>& rows) override;
  void ShowAboutBox() override;
  void ShowStatus(std::string_view text) override;

 private:
  QMainWindow& Window_;
  std::function<void()> MakeAllPages_;
  // A chart's series is found on first use (see the constructor); until then its view.
  mutable std::array<QObject*, ControlCount> Controls_{};
  std::array<QChartView*, ControlCount> SeriesCharts_{};
  // Writes to controls of pages not made yet, in the order they came.
  struct TPendingWrite {
    TControl Control;
    std::function<void()> Write;
  };
  std::vector<TPendingWrite> Pending_;

  void Take(size_t index, QObject* object);
  // True when `control` waits for its page; `write` is then kept for it.
  bool Later(TControl control, std::function<void()> write);

  std::optional<std::string> AskFileName(bool save, TFileKind kind = TFileKind::Xml,
                                         std::string_view suggestedName = {});
};

}  // namespace orvex
