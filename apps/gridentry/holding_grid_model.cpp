/*
 * Shows the holding grid to a view without copying it. data and setData read and write the grid's
 * rows directly, converting Big5 only for the cell asked for. The window calls reset after changes
 * to the whole grid and rows_changed after marks or moves, so that the view redraws.
 */
#include "apps/gridentry/holding_grid_model.h"

#include "text/big5.h"

namespace lbl::entry {

HoldingGridModel::HoldingGridModel(HoldingGrid& grid, QStringList column_titles, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), titles_(std::move(column_titles)) {}

void HoldingGridModel::reset() {
  beginResetModel();
  endResetModel();
}

void HoldingGridModel::rows_changed(int first, int last) {
  emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

int HoldingGridModel::rowCount(const QModelIndex& parent) const {
  // There is at least one row, so an empty grid still shows a blank row: 0 records give 1 row and
  // 5 give 5.
  return parent.isValid() ? 0 : std::max(grid_.record_count(), 1);
}

int HoldingGridModel::columnCount(const QModelIndex& parent) const {
  // There is one column more than the data columns, for the mark.
  return parent.isValid() ? 0 : grid_.data_columns() + 1;
}

QVariant HoldingGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  // The blank row of an empty grid reads as empty text.
  if (!index.isValid() || index.row() >= grid_.record_count()) return QString();
  const HoldingRow& row = grid_.row(index.row());
  if (index.column() == 0) return row.marked ? QStringLiteral("v") : QString();
  // View column c shows data cell c-1, because column 0 holds the mark.
  return big5_to_qstring(row.cells[static_cast<std::size_t>(index.column() - 1)]);
}

bool HoldingGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // The mark column and the blank row cannot be written, so marks change only through the grid's
  // own methods.
  if (role != Qt::EditRole || !index.isValid() || index.column() == 0 || index.row() >= grid_.record_count())
    return false;
  grid_.set_cell(index.row(), index.column() - 1, qstring_to_big5(value.toString()));
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags HoldingGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() > 0 && index.row() < grid_.record_count()) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant HoldingGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  return section < titles_.size() ? titles_[section] : QVariant();
}

}  // namespace lbl::entry
