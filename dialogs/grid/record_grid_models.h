#pragma once
// The two tables of the record grid window over the engine's RecordGrid: the
// edit area (field name, editable value) and the record list (mark, sequence
// number, one column per cell). Models only: a list of 100,000 rows costs no
// widget per cell.

#include <QAbstractTableModel>

#include "i18n/string_table.h"
#include "records/record_grid.h"

namespace lbl {

class EditAreaModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  EditAreaModel(RecordGrid& grid, const StringTable& strings, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The edit area changed in the grid (a row was selected, a job ran).
  void refresh();
  QString field_name(int row) const;

 private:
  RecordGrid& grid_;
  StringTable strings_;  // a copy: the views ask for headers while the window goes
};

class RecordListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kMark = 0, kSequence = 1, kFirstCell = 2 };

  RecordListModel(RecordGrid& grid, const StringTable& strings, QObject* parent = nullptr);
  // An empty list shows one row whose sequence cell is empty.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Column widths in pixels: the mark 14, the sequence 30, an input 12 per
  // character of its fixed length (or of its current value), the quantities 46.
  int column_width(int column) const;
  // The rows changed as a whole (load, sort, delete, marked view).
  void reset();
  void row_changed(int row);

 private:
  RecordGrid& grid_;
  StringTable strings_;  // a copy: the views ask for headers while the window goes
};

}  // namespace lbl
