#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls.h"
#include "views/chart_point.h"
#include "views/day_views.h"
#include "views/generation_views.h"
#include "views/sun_path_views.h"

namespace orvex {

// One row of the hit selection dialog.
struct TGeocodeHitRow {
  std::string Description;
  std::string Latitude;  // decimal texts
  std::string Longitude;
  std::string MapLink;  // opened by the dialog's "Térképen mutat"
};

// Progress of a long operation as the model reports it; the operation polls Cancelled().
class TProgress {
 public:
  virtual ~TProgress() = default;
  virtual void Report(int done) = 0;   // thread-safe
  virtual bool Cancelled() const = 0;  // thread-safe
};

// What the main-window model needs of a window. The Qt front end implements it over real
// widgets; tests use TFakeView. Writes made through it never fire the window's own events.
// What a save dialog saves.
enum class TFileKind { Xml, Epw, Csv };

class TMainView {
 public:
  virtual ~TMainView() = default;

  // Edits, drop-downs, labels, buttons, menu items; MainForm's text is the window caption.
  virtual std::string Text(TControl control) const = 0;
  virtual void SetText(TControl control, std::string_view text) = 0;

  // Drop-downs, list boxes and radio groups. -1: nothing chosen.
  virtual int ItemIndex(TControl control) const = 0;
  virtual void SetItemIndex(TControl control, int index) = 0;
  virtual void SetItems(TControl control, std::vector<std::string> items) = 0;
  virtual int ItemCount(TControl control) const = 0;
  virtual std::string ItemText(TControl control, int index) const = 0;

  // Radio buttons and check boxes.
  virtual bool Checked(TControl control) const = 0;
  virtual void SetChecked(TControl control, bool checked) = 0;

  // Any control; a tab sheet's visibility is its tab's.
  virtual void SetEnabled(TControl control, bool enabled) = 0;
  virtual void SetVisible(TControl control, bool visible) = 0;
  virtual void Focus(TControl control) = 0;
  // Marks an edit whose text does not read (a red frame), or clears the mark.
  virtual void SetInvalid(TControl control, bool invalid) = 0;

  // String grids, row 0 being the header row.
  virtual std::string Cell(TControl grid, int column, int row) const = 0;
  virtual void SetCell(TControl grid, int column, int row, std::string_view text) = 0;
  // What a cell holds when its column's header does not say it (a tooltip on the cell).
  virtual void SetCellNote(TControl grid, int column, int row, std::string_view note) = 0;
  virtual int RowCount(TControl grid) const = 0;
  virtual void SetRowCount(TControl grid, int rows) = 0;

  // A chart's whole content, replacing what it showed. Which series of the chart shows which
  // part is the chart library's business (src/charts), for the window and orvex-cli alike.
  virtual void ShowChart(TControl chart, const TMonthChart& content) = 0;
  virtual void ShowChart(TControl chart, const TDayChart& content) = 0;
  virtual void ShowChart(TControl chart, const TPlaneChart& content) = 0;
  virtual void ShowChart(TControl chart, const TYearChart& content) = 0;
  virtual void ShowChart(TControl chart, const TClimateChart& content) = 0;

  // The sun-path diagram in a chart view, replacing what it showed.
  virtual void ShowSunPath(TControl chart, const TSunPathChart& diagram) = 0;

  // The program's own messages: a modal warning box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
  // The same for news that is no warning (the information icon).
  virtual void ShowInformation(std::string_view text, std::string_view caption) {
    ShowMessage(text, caption);
  }

  // File dialogs. The save dialog shows the files of its kind ("XML fájlok (*.xml)", "EPW
  // fájlok (*.epw)", "CSV fájlok (*.csv)", and "Minden fájl (*)"), adds the kind's extension
  // when the user typed none, offers `suggestedName` and asks before overwriting; the open
  // dialog (XML) wants an existing file.
  virtual std::optional<std::string> AskSaveFileName(TFileKind kind,
                                                     std::string_view suggestedName) = 0;
  virtual std::optional<std::string> AskOpenFileName() = 0;

  // Plain-text clipboard and the desktop's handler for web and mail addresses.
  virtual void ClipboardPutText(std::string_view text) = 0;
  virtual std::string ClipboardGetText() = 0;
  virtual void OpenUrl(std::string_view url) = 0;

  // Runs `work` while a modal progress dialog ("done of total" and a "Mégse" button) keeps the
  // window painted; `work` may run on another thread and must not touch the view. Returns
  // when `work` has returned.
  virtual void RunWithProgress(std::string_view text, int total,
                               const std::function<void(TProgress&)>& work) = 0;

  // The modal hit selection dialog "GPS meghatározás eredményei": the index of the row the
  // user accepted with a double click, or -1 when cancelled or nothing was selected.
  virtual int SelectGeocodeHit(const std::vector<TGeocodeHitRow>& rows) = 0;

  // The About box, modal.
  virtual void ShowAboutBox() = 0;

  // A one-line note in the status bar of what the last action did; it needs no answer.
  virtual void ShowStatus(std::string_view text) = 0;
};

}  // namespace orvex
