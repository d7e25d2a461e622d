/*
 * Table models that read the record grid on every call instead of copying it. Big5 text is
 * converted to QString for display, and edits are written back as Big5. The edit area has one row
 * per cell, holding the field's name and its value; the quantity and same-number cells are named
 * from the string table. The record list has a mark column and a sequence column before the cells.
 * Views learn of grid changes only through refresh, reset and row_changed.
 */
#include "dialogs/grid/record_grid_models.h"

#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

EditAreaModel::EditAreaModel(RecordGrid& grid, const StringTable& strings, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), strings_(strings) {}

int EditAreaModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.cell_count(); }

int EditAreaModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QString EditAreaModel::field_name(int row) const {
  if (row == grid_.quantity_cell()) return strings_.text(kTextPrintQuantity);
  if (row == grid_.same_number_cell()) return strings_.text(kTextSameNumberQuantity);
  return big5_to_qstring(grid_.edit_field_name(row));
}

QVariant EditAreaModel::data(const QModelIndex& index, int role) const {
  // Display and edit roles give the same text, so an editor opens holding the current value.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  if (index.column() == 0) return field_name(index.row());
  return big5_to_qstring(grid_.edit_value(index.row()));
}

bool EditAreaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only the value column accepts edits, and the text is stored in the grid as Big5.
  if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) return false;
  grid_.set_edit_value(index.row(), qstring_to_big5(value.toString()));
  emit dataChanged(index, index);
  return true;
}

QVariant EditAreaModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return strings_.text(section == 0 ? kTextFieldNameColumn : kTextFieldValueColumn);
}

Qt::ItemFlags EditAreaModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.column() == 1) f |= Qt::ItemIsEditable;
  return f;
}

void EditAreaModel::refresh() {
  // One signal covers every row of both columns. With no cells there is no valid range, so nothing
  // is sent.
  if (grid_.cell_count() > 0) emit dataChanged(index(0, 0), index(grid_.cell_count() - 1, 1));
}

RecordListModel::RecordListModel(RecordGrid& grid, const StringTable& strings, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), strings_(strings) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
  // An empty grid still gives one row, which data() leaves without text.
  return parent.isValid() ? 0 : std::max(grid_.row_count(), 1);
}

int RecordListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kFirstCell + grid_.cell_count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole && index.column() <= kSequence) return int(Qt::AlignCenter);
  // Rows past the grid's end, such as the placeholder of an empty list, have no display text.
  if (role != Qt::DisplayRole || index.row() >= grid_.row_count()) return {};
  const GridRow& row = grid_.row(index.row());
  switch (index.column()) {
    case kMark: return row.marked ? QStringLiteral("*") : QString();
    case kSequence: return index.row() + 1;
    default: {
      const std::size_t cell = static_cast<std::size_t>(index.column() - kFirstCell);
      // A row with fewer cells than there are columns shows empty text in the rest.
      return cell < row.cells.size() ? big5_to_qstring(row.cells[cell]) : QString();
    }
  }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section == kMark) return strings_.text(kTextMarkColumn);
  if (section == kSequence) return strings_.text(kTextSequenceColumn);
  const int cell = section - kFirstCell;
  if (cell == grid_.quantity_cell()) return strings_.text(kTextPrintQuantity);
  if (cell == grid_.same_number_cell()) return strings_.text(kTextSameNumberQuantity);
  return big5_to_qstring(grid_.edit_field_name(cell));
}

int RecordListModel::column_width(int column) const {
  if (column == kMark) return 14;
  if (column == kSequence) return 30;
  const int cell = column - kFirstCell;
  // Cells past the input objects get a fixed 46 pixels.
  if (cell >= static_cast<int>(grid_.inputs().size())) return 46;
  const LabelObject& o = grid_.label().objects[grid_.inputs()[static_cast<std::size_t>(cell)]];
  // Length rule 1 with a positive length uses that length, so a length of 8 gives 96 pixels.
  // Otherwise the current value's text length counts, so a value 5 long gives 60.
  const int characters = o.length_rule == 1 && o.length > 0 ? o.length : static_cast<int>(field_text(o.value).size());
  return 12 * characters;
}

void RecordListModel::reset() {
  // An empty begin/end pair makes the views drop their cached rows and columns and ask again.
  beginResetModel();
  endResetModel();
}

void RecordListModel::row_changed(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

}  // namespace lbl
