#include "grids.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "first_paint.h"

namespace orvex {

namespace {

void StyleCell(QTableWidget& grid, QTableWidgetItem& item, bool fixed) {
  if (fixed) {
    item.setFlags(Qt::ItemIsEnabled);
    item.setBackground(grid.palette().color(QPalette::Button));
    item.setForeground(grid.palette().color(QPalette::ButtonText));
  } else {
    item.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  }
}

QTableWidgetItem& CellItem(QTableWidget& grid, int column, int row) {
  QTableWidgetItem* item = grid.item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    StyleCell(grid, *item, IsFixedCell(grid, column, row));
    grid.setItem(row, column, item);
  }
  return *item;
}

// Fixed cells must look fixed even before the model writes them, and again after rows are
// added, so they are created eagerly.
void CreateFixedCells(QTableWidget& grid) {
  for (int row = 0; row < grid.rowCount(); ++row)
    for (int column = 0; column < grid.columnCount(); ++column)
      if (IsFixedCell(grid, column, row)) CellItem(grid, column, row);
}

// Row 0 stays in sight while the rows under it scroll: a second view of the same cells, one
// row high, lies over the top of the grid's viewport and follows its columns.
class TFrozenHeaderRow : public QTableView {
 public:
  explicit TFrozenHeaderRow(QTableWidget& grid)
      : QTableView(&grid), Grid_(grid), Viewport_(grid.viewport()) {
    setObjectName(QStringLiteral("FrozenHeaderRow"));
    setModel(grid.model());
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(grid.horizontalScrollMode());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(grid.showGrid());
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(grid.verticalHeader()->minimumSectionSize());
    verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    for (int column = 0; column < grid.columnCount(); ++column)
      setColumnWidth(column, grid.columnWidth(column));

    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { setColumnWidth(column, width); });
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(grid.verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int) {
      if (row == 0) Place();
    });
    connect(grid.model(), &QAbstractItemModel::rowsInserted, this, [this] { Place(); });
    connect(grid.model(), &QAbstractItemModel::rowsRemoved, this, [this] { Place(); });
    Viewport_->installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Compared with the pointer kept at the start: while the grid is being destroyed its
    // viewport still sends events, and the grid must not be asked for anything then.
    if (watched == Viewport_ && event->type() == QEvent::Resize) Place();
    return QTableView::eventFilter(watched, event);
  }
  // The header cells take no clicks; the wheel scrolls the grid beneath.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(Viewport_, event); }

 private:
  QTableWidget& Grid_;
  QWidget* Viewport_;

  void Place() {
    const QRect viewport = Grid_.viewport()->geometry();
    const int height = Grid_.rowCount() > 0 ? Grid_.rowHeight(0) : 0;
    setGeometry(viewport.x(), viewport.y(), viewport.width(), height);
    setVisible(height > 0);
    horizontalScrollBar()->setValue(Grid_.horizontalScrollBar()->value());
  }
};

}  // namespace

bool IsFixedCell(const QTableWidget& grid, int column, int row) {
  return row == 0 || (column == 0 && grid.property("fixedColumns").toInt() > 0);
}

void PrepareGrid(QTableWidget& grid) {
  grid.setWordWrap(false);
  CreateFixedCells(grid);
  // Never narrower than its columns: a grid that scrolls sideways hides its own header.
  const auto fitWidth = [&grid] {
    int width = 2 * grid.frameWidth() +
                grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    for (int column = 0; column < grid.columnCount(); ++column) width += grid.columnWidth(column);
    grid.setMinimumWidth(width);
  };
  fitWidth();
  // A grid whose columns widen to their results ("TMY 2005–2023") widens with them.
  if (grid.property("fitColumns").toBool())
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, fitWidth);
  // Made on the grid's first show: most grids sit on pages not in sight at start, and a second
  // table view for each took a tenth of the time the window took to make.
  RunOnFirstShow(grid, [&grid] { new TFrozenHeaderRow(grid); });
}

void SetGridCell(QTableWidget& grid, int column, int row, const QString& text) {
  if (row < 0 || row >= grid.rowCount() || column < 0 || column >= grid.columnCount()) return;
  CellItem(grid, column, row).setText(text);
}

QString GridCell(const QTableWidget& grid, int column, int row) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

void SetGridRowCount(QTableWidget& grid, int rows) {
  grid.setRowCount(rows < 0 ? 0 : rows);
  CreateFixedCells(grid);
}

}  // namespace orvex
