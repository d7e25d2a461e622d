/*
 * Keeps the rows with a parallel vector of marks, one bool per row, which every change below keeps
 * at the same length as the rows. With marks, shown column 0 is the mark and shown column n is
 * cell n−1 of the row; cells are converted from Big5 only in data. Vertical headers number the
 * rows from 1.
 */
#include "apps/database/rows_model.h"

#include <algorithm>

#include "text/big5.h"

namespace lbl::database {

RowsModel::RowsModel(QStringList headers, bool with_marks, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), with_marks_(with_marks) {}

int RowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const {
  // Columns follow the headers, not the rows: a row with fewer cells shows empty ones, and cells
  // beyond the headers are not shown.
  return parent.isValid() ? 0 : static_cast<int>(headers_.size()) + (with_marks_ ? 1 : 0);
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  int column = index.column();
  if (with_marks_) {
    // A marked row shows "*" in the mark column.
    if (column == 0) return marks_[row] ? QStringLiteral("*") : QString();
    --column;
  }
  const PrintRow& cells = rows_[row];
  return static_cast<std::size_t>(column) < cells.size() ? big5_to_qstring(cells[static_cast<std::size_t>(column)])
                                                         : QString();
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (with_marks_) {
    if (section == 0) return QString();
    --section;
  }
  return section < headers_.size() ? headers_[section] : QString();
}

void RowsModel::set_rows(std::vector<PrintRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // New rows clear every mark.
  marks_.assign(rows_.size(), false);
  endResetModel();
}

void RowsModel::append(std::vector<PrintRow> rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  // Appending 3 rows to 5 announces rows 5 to 7.
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  marks_.resize(rows_.size(), false);
  endInsertRows();
}

void RowsModel::remove(std::vector<std::size_t> rows) {
  // Sorted and without duplicates, the indices are erased from the highest down, so no erasure
  // shifts an index still to come; indices past the end are skipped.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  beginResetModel();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (*it < rows_.size()) {
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*it));
      marks_.erase(marks_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
  endResetModel();
}

void RowsModel::toggle_mark(std::size_t row) {
  if (row < marks_.size()) set_mark(row, !marks_[row]);
}

void RowsModel::set_mark(std::size_t row, bool mark) {
  if (row >= marks_.size()) return;
  marks_[row] = mark;
  // Only the mark cell changes, so only shown column 0 is announced.
  emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), 0));
}

void RowsModel::clear_marks() {
  beginResetModel();
  marks_.assign(rows_.size(), false);
  endResetModel();
}

void RowsModel::set_cell(std::size_t row, std::size_t column, std::string text) {
  if (row >= rows_.size() || column >= rows_[row].size()) return;
  rows_[row][column] = std::move(text);
  // With marks the shown column is one more than the cell's place in the row: cell 2 is shown
  // column 3.
  const int shown = static_cast<int>(column) + (with_marks_ ? 1 : 0);
  emit dataChanged(index(static_cast<int>(row), shown), index(static_cast<int>(row), shown));
}

void RowsModel::reorder(std::vector<PrintRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // Marks stay by position, not with the rows that moved; if the count changes, resizing pads with
  // false or drops the trailing marks.
  marks_.resize(rows_.size(), false);
  endResetModel();
}

}  // namespace lbl::database
