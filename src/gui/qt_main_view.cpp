/*
 * Lets the model read and change the window's controls through TControl ids, without knowing any
 * Qt type. PageMade finds the objects by name as pages come into being, and each getter or setter
 * then acts by the kind of object it meets. A write to a control that does not exist yet is queued
 * and replayed once its page is made, while a read makes the missing pages first. Value setters
 * block the signals of the object they change, so the model's own writes do not come back as user
 * events. The rest shows modal dialogs and reaches the clipboard, the browser and the status bar.
 */
#include "qt_main_view.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QXYSeries>
#include <cmath>

#include "about_form.h"
#include "base/error.h"
#include "chart_views.h"
#include "charts.h"
#include "gps_list_select.h"
#include "grids.h"
#include "progress_runner.h"
#include "sun_path_chart.h"

namespace orvex {

namespace {

QString ToQt(std::string_view text) {
  // The length is passed because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToCore(const QString& text) { return text.toStdString(); }

// A tab sheet is a page of a QTabWidget; its visibility and enabled state are its tab's.
struct TTab {
  QTabWidget* Tabs = nullptr;
  int Index = -1;
};

// Gives the tab widget and the index of a page, or a null Tabs for an object that is no page.
// Callers test Tabs before they use Index. The index is looked up on every call, so it stays right
// when tabs are moved or inserted.
TTab TabOf(QObject* object) {
  auto* page = qobject_cast<QWidget*>(object);
  if (!page || !page->parentWidget()) return {};
  // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
  // grandparent. The indexOf test below rules out other grandchildren.
  auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
  if (!tabs || tabs->indexOf(page) < 0) return {};
  return {tabs, tabs->indexOf(page)};
}

// A radio group is a group box whose radio buttons are its items, in the form's order.
QList<QRadioButton*> RadioItems(const QGroupBox& group) {
  return group.findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// An exclusive radio button refuses to be unchecked by itself.
void SetButtonChecked(QAbstractButton& button, bool checked) {
  // The old setting is put back afterwards, so a radio button is exclusive again for the user's
  // next click and a plain check box is not made exclusive.
  const bool exclusive = button.autoExclusive();
  if (!checked) button.setAutoExclusive(false);
  button.setChecked(checked);
  button.setAutoExclusive(exclusive);
}

QStringList ToQtList(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.append(ToQt(item));
  return list;
}

}  // namespace

TQtMainView::TQtMainView(QMainWindow& window, std::function<void()> makeAllPages)
    : Window_(window), MakeAllPages_(std::move(makeAllPages)) {
  // The window is entered by hand because findChild searches only descendants. PageMade then looks
  // up whatever already exists inside it.
  Controls_[static_cast<size_t>(TControl::MainForm)] = &window;
  PageMade(window);
}

void TQtMainView::Take(size_t index, QObject* object) {
  // The model writes plain text; a "<" in a value must not turn a label into rich text.
  if (auto* label = qobject_cast<QLabel*>(object)) label->setTextFormat(Qt::PlainText);
  Controls_[index] = object;
}

// Must be called for each page once its widgets exist. It fills the slots still empty, then
// replays the writes that were waiting for them. Slots already filled are skipped, so calling it
// again for the whole window does no harm to earlier finds.
void TQtMainView::PageMade(QWidget& page) {
  for (int i = 0; i < ControlCount; ++i) {
    const auto index = static_cast<size_t>(i);
    if (Controls_[index] || SeriesCharts_[index]) continue;
    const QString name = ToQt(ControlNames[i]);
    if (auto* object = page.findChild<QObject*>(name)) {
      Take(index, object);
    } else if (const char* chart = ChartOfSeries(ControlNames[i])) {
      // A series is looked up when first used: finding it builds its chart, which waits for
      // its page to be shown.
      SeriesCharts_[index] = page.findChild<QChartView*>(QString::fromLatin1(chart));
    }
  }
  // The queue is split and put back before any write runs, because a replayed write may itself
  // queue another one. Order is kept and matters: a queued SetItems followed by SetItemIndex 2
  // ends on item 2, while the reverse would end with no choice.
  std::vector<TPendingWrite> waiting;
  std::vector<TPendingWrite> due;
  for (TPendingWrite& write : Pending_)
    (Made(write.Control) ? due : waiting).push_back(std::move(write));
  Pending_ = std::move(waiting);
  for (const TPendingWrite& write : due) write.Write();
}

// Also true for a series whose chart view is known but which has not been looked up itself;
// Control does that on first use.
bool TQtMainView::Made(TControl control) const {
  const auto i = static_cast<size_t>(control);
  return Controls_[i] || SeriesCharts_[i];
}

void TQtMainView::CheckAllControlsFound() const {
  for (int i = 0; i < ControlCount; ++i)
    if (!Made(static_cast<TControl>(i)))
      // A fault of the build, not of the user: the .ui files and controls.h disagree.
      throw std::logic_error(
          std::string("the main window has no control named ").append(ControlNames[i]));
}

// Returns true when the write was queued, and the caller must then return at once. The replay
// calls the same setter again, which now finds the control made and goes on. A queued write must
// own its data, hence the std::string copies of string_view arguments in the setters.
bool TQtMainView::Later(TControl control, std::function<void()> write) {
  if (Made(control)) return false;
  Pending_.push_back({control, std::move(write)});
  return true;
}

// Gives the object behind an id, making pages or looking up a series if it must. Setters ask Later
// first, so they do not force pages into being; getters and Focus come straight here and can.
QObject& TQtMainView::Control(TControl control) const {
  const auto i = static_cast<size_t>(control);
  if (!Made(control)) {
    // This has to lead to PageMade, which alone enters the new controls. PageMade also replays the
    // queued writes, so the read that brought us here sees the values written earlier.
    MakeAllPages_();
    CheckAllControlsFound();
  }
  if (!Controls_[i]) {
    // The result is kept, so the chart is searched once per series.
    Controls_[i] = FindChartSeries(*SeriesCharts_[i], ToQt(ControlNames[i]));
    if (!Controls_[i])
      throw std::logic_error(std::string("the chart has no series named ").append(ControlNames[i]));
  }
  return *Controls_[i];
}

// Tries the kinds in turn and gives an empty string for an object without text. The window is
// recognised by its address, and the tab test comes last because it goes by the object's place
// among its parents, not by its type.
std::string TQtMainView::Text(TControl control) const {
  QObject* object = &Control(control);
  if (object == &Window_) return ToCore(Window_.windowTitle());
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return ToCore(edit->text());
  if (auto* label = qobject_cast<QLabel*>(object)) return ToCore(label->text());
  if (auto* combo = qobject_cast<QComboBox*>(object)) return ToCore(combo->currentText());
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return ToCore(button->text());
  if (auto* action = qobject_cast<QAction*>(object)) return ToCore(action->text());
  if (auto* group = qobject_cast<QGroupBox*>(object)) return ToCore(group->title());
  if (auto* series = qobject_cast<QAbstractSeries*>(object)) return ToCore(series->name());
  if (auto* set = qobject_cast<QBarSet*>(object)) return ToCore(set->label());
  if (const TTab tab = TabOf(object); tab.Tabs) return ToCore(tab.Tabs->tabText(tab.Index));
  return {};
}

// Mirrors the order of tests in Text, so what is written to a control is read back from the same
// property. An object of another kind is left unchanged.
void TQtMainView::SetText(TControl control, std::string_view text) {
  if (Later(control, [this, control, value = std::string(text)] { SetText(control, value); }))
    return;
  QObject* object = &Control(control);
  const QString value = ToQt(text);
  // Holds for the rest of the method: an edit or a combo box changed here does not report the
  // change to the handlers.
  const QSignalBlocker blocker(object);
  if (object == &Window_) {
    Window_.setWindowTitle(value);
  } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
    // A pick-only list shows only its items: the text chooses the item that carries it.
    combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(value);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(value);
  } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
    group->setTitle(value);
  } else if (auto* series = qobject_cast<QAbstractSeries*>(object)) {
    series->setName(value);
  } else if (auto* set = qobject_cast<QBarSet*>(object)) {
    set->setLabel(value);
  } else if (const TTab tab = TabOf(object); tab.Tabs) {
    tab.Tabs->setTabText(tab.Index, value);
  }
}

int TQtMainView::ItemIndex(TControl control) const {
  QObject* object = &Control(control);
  if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(object)) {
    // A list can have a current row that is not selected, which counts as no choice here.
    const QListWidgetItem* current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
  }
  if (auto* group = qobject_cast<QGroupBox*>(object)) {
    const QList<QRadioButton*> items = RadioItems(*group);
    for (int i = 0; i < items.size(); ++i)
      if (items[i]->isChecked()) return i;
  }
  return -1;
}

// An index out of range, such as -1, means no choice for each of the three kinds.
void TQtMainView::SetItemIndex(TControl control, int index) {
  if (Later(control, [this, control, index] { SetItemIndex(control, index); })) return;
  QObject* object = &Control(control);
  const QSignalBlocker blocker(object);
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    if (index >= 0 && index < list->count()) {
      // Makes the row both current and selected, since ItemIndex asks for both.
      list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
      list->clearSelection();
      list->setCurrentRow(-1);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
    const QList<QRadioButton*> items = RadioItems(*group);
    // Every button is set, not just the chosen one: index 1 of three gives off, on, off, and -1
    // turns them all off. Turning one off works only through SetButtonChecked.
    for (int i = 0; i < items.size(); ++i) SetButtonChecked(*items[i], i == index);
  }
}

// Replaces the whole list. A combo box is left without a choice, so a choice has to be set after
// the items.
void TQtMainView::SetItems(TControl control, std::vector<std::string> items) {
  if (Later(control, [this, control, items] { SetItems(control, items); })) return;
  QObject* object = &Control(control);
  const QSignalBlocker blocker(object);
  const QStringList texts = ToQtList(items);
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    combo->clear();
    combo->addItems(texts);
    // Qt chooses the first item of a filled list; a new list has no choice yet.
    combo->setCurrentIndex(-1);
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    list->clear();
    list->addItems(texts);
  } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
    QList<QRadioButton*> buttons = RadioItems(*group);
    // Existing buttons are reused and only the difference is deleted or added: 3 texts on 5
    // buttons delete the last two, 4 texts on 2 buttons add two. The deleted ones lie beyond the
    // last text, so the next loop does not touch them.
    for (qsizetype i = texts.size(); i < buttons.size(); ++i) delete buttons[i];
    for (qsizetype i = 0; i < texts.size(); ++i) {
      if (i < buttons.size()) {
        buttons[i]->setText(texts[i]);
      } else {
        auto* button = new QRadioButton(texts[i], group);
        if (group->layout()) group->layout()->addWidget(button);
      }
    }
  }
}

int TQtMainView::ItemCount(TControl control) const {
  QObject* object = &Control(control);
  if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->count();
  if (auto* list = qobject_cast<QListWidget*>(object)) return list->count();
  if (auto* group = qobject_cast<QGroupBox*>(object))
    return static_cast<int>(RadioItems(*group).size());
  return 0;
}

// An index out of range gives an empty string: Qt does this for the combo box, the null test for
// the list and the range test for the radio group.
std::string TQtMainView::ItemText(TControl control, int index) const {
  QObject* object = &Control(control);
  if (auto* combo = qobject_cast<QComboBox*>(object)) return ToCore(combo->itemText(index));
  if (auto* list = qobject_cast<QListWidget*>(object)) {
    const QListWidgetItem* item = list->item(index);
    return item ? ToCore(item->text()) : std::string();
  }
  if (auto* group = qobject_cast<QGroupBox*>(object)) {
    const QList<QRadioButton*> items = RadioItems(*group);
    return index >= 0 && index < items.size() ? ToCore(items[index]->text()) : std::string();
  }
  return {};
}

// Anything that is neither a button nor an action counts as not checked.
bool TQtMainView::Checked(TControl control) const {
  QObject* object = &Control(control);
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->isChecked();
  if (auto* action = qobject_cast<QAction*>(object)) return action->isChecked();
  return false;
}

void TQtMainView::SetChecked(TControl control, bool checked) {
  if (Later(control, [this, control, checked] { SetChecked(control, checked); })) return;
  QObject* object = &Control(control);
  const QSignalBlocker blocker(object);
  if (auto* button = qobject_cast<QAbstractButton*>(object)) SetButtonChecked(*button, checked);
  if (auto* action = qobject_cast<QAction*>(object)) action->setChecked(checked);
}

void TQtMainView::SetEnabled(TControl control, bool enabled) {
  if (Later(control, [this, control, enabled] { SetEnabled(control, enabled); })) return;
  QObject* object = &Control(control);
  // The tab test must come before the widget test, because a page is a widget too: disabling only
  // the page would leave its tab open to clicks.
  if (const TTab tab = TabOf(object); tab.Tabs) {
    tab.Tabs->setTabEnabled(tab.Index, enabled);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setEnabled(enabled);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setEnabled(enabled);
  }
}

void TQtMainView::SetVisible(TControl control, bool visible) {
  if (Later(control, [this, control, visible] { SetVisible(control, visible); })) return;
  QObject* object = &Control(control);
  // Tab first here as well: the tab widget itself shows and hides its pages, so a page is hidden
  // through its tab.
  if (const TTab tab = TabOf(object); tab.Tabs) {
    tab.Tabs->setTabVisible(tab.Index, visible);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setVisible(visible);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setVisible(visible);
  } else if (auto* series = qobject_cast<QAbstractSeries*>(object)) {
    series->setVisible(visible);
  }
}

void TQtMainView::Focus(TControl control) {
  auto* widget = qobject_cast<QWidget*>(&Control(control));
  if (!widget) return;
  // A control on a page behind another one is brought forward, so the user sees where to type.
  for (QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget())
    if (const TTab tab = TabOf(ancestor); tab.Tabs && tab.Tabs->isTabVisible(tab.Index))
      tab.Tabs->setCurrentIndex(tab.Index);
  // Comes after the tabs are switched, because a widget on a page that is still hidden cannot take
  // the focus.
  widget->setFocus(Qt::OtherFocusReason);
}

// Column comes before row throughout this interface, while QTableWidget's own calls take the row
// first.
std::string TQtMainView::Cell(TControl grid, int column, int row) const {
  auto* table = qobject_cast<QTableWidget*>(&Control(grid));
  return table ? ToCore(GridCell(*table, column, row)) : std::string();
}

void TQtMainView::SetCell(TControl grid, int column, int row, std::string_view text) {
  if (Later(grid, [this, grid, column, row, value = std::string(text)] {
        SetCell(grid, column, row, value);
      }))
    return;
  if (auto* table = qobject_cast<QTableWidget*>(&Control(grid))) {
    const QSignalBlocker blocker(table);
    SetGridCell(*table, column, row, ToQt(text));
    // A short table of results ("TMY 2005–2023", "75 246 hK") is read whole, never cut.
    if (table->property("fitColumns").toBool()) {
      // The designed width is the lower limit: with a default of 80, content needing 60 leaves the
      // column at 80 and content needing 120 widens it to 120.
      const int designWidth = table->horizontalHeader()->defaultSectionSize();
      table->resizeColumnToContents(column);
      if (table->columnWidth(column) < designWidth) table->setColumnWidth(column, designWidth);
    }
  }
}

void TQtMainView::SetCellNote(TControl grid, int column, int row, std::string_view note) {
  if (Later(grid, [this, grid, column, row, value = std::string(note)] {
        SetCellNote(grid, column, row, value);
      }))
    return;
  auto* table = qobject_cast<QTableWidget*>(&Control(grid));
  // Cells outside the grid are ignored; without this test the item used below would be null.
  if (!table || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
    return;
  const QSignalBlocker blocker(table);
  // A tooltip belongs to a cell's item, and a cell never written has none, so an empty text is set
  // first to create it.
  if (!table->item(row, column)) SetGridCell(*table, column, row, QString());
  table->item(row, column)->setToolTip(ToQt(note));
}

int TQtMainView::RowCount(TControl grid) const {
  auto* table = qobject_cast<QTableWidget*>(&Control(grid));
  return table ? table->rowCount() : 0;
}

void TQtMainView::SetRowCount(TControl grid, int rows) {
  if (Later(grid, [this, grid, rows] { SetRowCount(grid, rows); })) return;
  if (auto* table = qobject_cast<QTableWidget*>(&Control(grid))) {
    const QSignalBlocker blocker(table);
    SetGridRowCount(*table, rows);
  }
}

namespace {

// A chart whose page was never shown is drawn when it is: until then only the content is kept.
template <class TContent>
void FillChart(QObject& control, const TContent& content) {
  // The content is captured by value because the drawing may happen long after the caller's chart
  // data is gone. A control that is no chart view is ignored.
  if (auto* view = qobject_cast<QChartView*>(&control))
    FillWhenBuilt(*view, [content](QChartView& built) { FillChartView(built, content); });
}

}  // namespace

// Two delays can follow each other here, and in the overloads below: Later waits until the page is
// made, then FillChart until the chart is built.
void TQtMainView::ShowChart(TControl chart, const TMonthChart& content) {
  if (Later(chart, [this, chart, content] { ShowChart(chart, content); })) return;
  FillChart(Control(chart), content);
}

void TQtMainView::ShowChart(TControl chart, const TDayChart& content) {
  if (Later(chart, [this, chart, content] { ShowChart(chart, content); })) return;
  FillChart(Control(chart), content);
}

void TQtMainView::ShowChart(TControl chart, const TPlaneChart& content) {
  if (Later(chart, [this, chart, content] { ShowChart(chart, content); })) return;
  FillChart(Control(chart), content);
}

void TQtMainView::ShowChart(TControl chart, const TYearChart& content) {
  if (Later(chart, [this, chart, content] { ShowChart(chart, content); })) return;
  FillChart(Control(chart), content);
}

void TQtMainView::ShowChart(TControl chart, const TClimateChart& content) {
  if (Later(chart, [this, chart, content] { ShowChart(chart, content); })) return;
  FillChart(Control(chart), content);
}

// Follows the same two steps as ShowChart, but spelled out, because the diagram has a fill
// function of its own.
void TQtMainView::ShowSunPath(TControl chart, const TSunPathChart& diagram) {
  if (Later(chart, [this, chart, diagram] { ShowSunPath(chart, diagram); })) return;
  if (auto* view = qobject_cast<QChartView*>(&Control(chart)))
    FillWhenBuilt(*view, [diagram](QChartView& built) { FillSunPathView(built, diagram); });
}

void TQtMainView::ShowMessage(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Warning, ToQt(caption), ToQt(text), QMessageBox::Ok, &Window_);
  box.exec();
}

void TQtMainView::ShowInformation(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Information, ToQt(caption), ToQt(text), QMessageBox::Ok, &Window_);
  box.exec();
}

std::optional<std::string> TQtMainView::AskFileName(bool save, TFileKind kind,
                                                    std::string_view suggestedName) {
  QFileDialog dialog(&Window_);
  const QString all = QCoreApplication::translate("Orvex", "Minden fájl (*)");
  switch (kind) {
    case TFileKind::Epw:
      // The first filter is the one preset. The default suffix completes a name typed without one,
      // so "year" becomes "year.epw".
      dialog.setNameFilters({QCoreApplication::translate("Orvex", "EPW fájlok (*.epw)"), all});
      dialog.setDefaultSuffix(QStringLiteral("epw"));
      break;
    case TFileKind::Csv:
      dialog.setNameFilters({QCoreApplication::translate("Orvex", "CSV fájlok (*.csv)"), all});
      dialog.setDefaultSuffix(QStringLiteral("csv"));
      break;
    case TFileKind::Xml:
      dialog.setNameFilters({QCoreApplication::translate("Orvex", "XML fájlok (*.xml)"), all});
      dialog.setDefaultSuffix(QStringLiteral("xml"));
      break;
  }
  if (!suggestedName.empty()) dialog.selectFile(ToQt(suggestedName));
  // The save dialog asks before overwriting by default; the open one wants an existing file.
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // No value means that the user dismissed the dialog, so callers need not treat an empty name as
  // a sign.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToCore(dialog.selectedFiles().constFirst());
}

std::optional<std::string> TQtMainView::AskSaveFileName(TFileKind kind,
                                                        std::string_view suggestedName) {
  return AskFileName(true, kind, suggestedName);
}

std::optional<std::string> TQtMainView::AskOpenFileName() { return AskFileName(false); }

void TQtMainView::ClipboardPutText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string TQtMainView::ClipboardGetText() { return ToCore(QGuiApplication::clipboard()->text()); }

void TQtMainView::OpenUrl(std::string_view url) {
  // The desktop's own handler opens it; nothing here goes through a shell.
  const QString address = ToQt(url);
  if (QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode))) return;
  // No browser (or none that answers): the user can still copy the address by hand.
  QWidget* modal = QApplication::activeModalWidget();
  // The box belongs to the modal dialog in front, if there is one, because links are also opened
  // from the hit list and the about box. Owned by the main window it could end up behind that
  // dialog.
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Orvex"),
      QCoreApplication::translate("Orvex", "A térkép nem nyitható meg böngészőben. A címe: ") +
          address,
      QMessageBox::Ok, modal ? modal : &Window_);
  box.setObjectName(QStringLiteral("MapLinkFailedBox"));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

void TQtMainView::RunWithProgress(std::string_view text, int total,
                                  const std::function<void(TProgress&)>& work) {
  // Blocks until the work has ended. The work runs on another thread, so it must not call this
  // view's methods; it reports through the TProgress it is given.
  RunWithProgressDialog(&Window_, ToQt(text), total, work);
}

// Gives the chosen row, or -1 when the dialog is dismissed.
int TQtMainView::SelectGeocodeHit(const std::vector<TGeocodeHitRow>& rows) {
  TGPSListSelectForm dialog(&Window_, rows, [this](const std::string& url) { OpenUrl(url); });
  return dialog.exec() == QDialog::Accepted ? dialog.SelectedRow() : -1;
}

void TQtMainView::ShowAboutBox() {
  TAboutForm box(&Window_, [this](const QString& url) { OpenUrl(ToCore(url)); });
  box.exec();
}

void TQtMainView::ShowStatus(std::string_view text) {
  // Stays until the next note: a user who looked away still reads what happened.
  Window_.statusBar()->showMessage(ToQt(text));
}

void TQtMainView::SetInvalid(TControl control, bool invalid) {
  if (Later(control, [this, control, invalid] { SetInvalid(control, invalid); })) return;
  auto* widget = qobject_cast<QWidget*>(&Control(control));
  if (!widget) return;
  // The property lets a style sheet (and a test) see the mark; the frame is what the user sees.
  widget->setProperty("invalid", invalid);
  // An empty sheet takes the mark off again. Either call replaces the widget's whole own style
  // sheet, so a control marked this way must not carry another one.
  widget->setStyleSheet(invalid ? QStringLiteral("border: 2px solid #D55E00;") : QString());
}

}  // namespace orvex
