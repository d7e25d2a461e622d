#pragma once
// A table of text rows for the record window's two grids: the database
// records (bound fields) and the print grid, whose first column holds the
// marks. Rows are Big5 bytes; they become Unicode only when shown.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "database/print_rows.h"

namespace lbl::database {

class RowsModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  RowsModel(QStringList headers, bool with_marks, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const std::vector<PrintRow>& rows() const { return rows_; }
  const std::vector<bool>& marks() const { return marks_; }
  void set_rows(std::vector<PrintRow> rows);
  void append(std::vector<PrintRow> rows);
  void remove(std::vector<std::size_t> rows);
  void toggle_mark(std::size_t row);
  void set_mark(std::size_t row, bool mark);
  void clear_marks();
  // Sets one cell of a row (a quantity).
  void set_cell(std::size_t row, std::size_t column, std::string text);
  // The rows in a new order; marks keep their places.
  void reorder(std::vector<PrintRow> rows);

 private:
  QStringList headers_;
  bool with_marks_;
  std::vector<PrintRow> rows_;
  std::vector<bool> marks_;
};

}  // namespace lbl::database
