#pragma once
#include <array>

#include "app/main_view.h"

class QChartView;
class QMainWindow;
class QObject;

namespace orvex {

// The main window's view over real Qt widgets. Every control of TControl is the object with
// the same objectName in the window (or a series of one of its charts); the mapping is made
// once, and a control that the form lacks stops the start-up. Writes block the widgets'
// signals, so they never run the window's handlers.
class TQtMainView final : public TMainView {
 public:
  explicit TQtMainView(QMainWindow& window);

  // The object behind a control, for wiring the handlers.
  QObject& Control(TControl control) const;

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
  // A chart's series is found on first use (see the constructor); until then its view.
  mutable std::array<QObject*, ControlCount> Controls_{};
  std::array<QChartView*, ControlCount> SeriesCharts_{};

  std::optional<std::string> AskFileName(bool save, TFileKind kind = TFileKind::Xml,
                                         std::string_view suggestedName = {});
};

}  // namespace orvex
