#pragma once
#include <QString>

class QTableWidget;

namespace orvex {

// String grids: row 0 is the header row and, where the grid's "fixedColumns" property is 1,
// column 0 is fixed as well. Fixed cells are grey and cannot be edited or selected.
void PrepareGrid(QTableWidget& grid);
bool IsFixedCell(const QTableWidget& grid, int column, int row);
void SetGridCell(QTableWidget& grid, int column, int row, const QString& text);
QString GridCell(const QTableWidget& grid, int column, int row);
void SetGridRowCount(QTableWidget& grid, int rows);

}  // namespace orvex
