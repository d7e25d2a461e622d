#pragma once
// The record window: the records of the bound table beside the print grid.
// Records are moved into the print grid (one or all), quantities set,
// rows marked, sorted and deleted, and printing hands the chosen rows to
// jobprint.

#include <QDialog>
#include <functional>

#include "apps/database/front_end.h"
#include "apps/database/rows_model.h"
#include "database/record_search.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace lbl::database {

class TExecForm : public QDialog {
  Q_OBJECT
 public:
  TExecForm(const FrontEnd& front_end, const FrontEndLabel& label, QWidget* parent = nullptr);

  // Opens the job's table; errors leave the window without records and are
  // returned (an empty failure when the table was read).
  Failure open_data();
  // Appends a record (data row) to the print grid and selects it.
  void transfer(int record);
  void transfer_all();
  // Reads the table again; an error is reported as the program's error.
  void refresh();
  // Writes the rows of the print mode to "aa.rec" and starts jobprint.
  // False when nothing was handed off.
  bool print();
  void mark_selected();
  void clear_marks();
  void delete_selected();
  void clear_grid();
  // Sorts the print rows by field column (from 0) and order.
  void sort_by(std::size_t column, bool descending);
  // The database search: "開始查找" (with a row in use) shows only the
  // records that satisfy every row in use, and with "直接轉入" moves them
  // all into the print grid; the window stays open until cancelled.
  // "資料刷新" shows every record again.
  void open_data_search();
  void filter_records(const std::vector<SearchRow>& rows, std::size_t length);
  // The print-grid search; "開始查找" marks every print row that satisfies all
  // rows in use (all rows when none is in use), other marks stay.
  void open_search();
  void mark_found(const std::vector<SearchRow>& rows, std::size_t length);
  // The sort window, then the sort it asks for.
  void open_sort();
  void set_print_mode(PrintMode mode);
  void set_current_row(int row);

  RowsModel* records() const { return records_; }
  RowsModel* print_rows() const { return print_; }
  QTableView* record_view() const { return record_view_; }
  QTableView* print_view() const { return print_view_; }
  QPushButton* print_button() const { return print_button_; }
  QSpinBox* quantity_box() const { return quantity_; }
  QWidget* quantity_group() const { return quantity_group_; }

  // How the search and sort windows are shown; tests replace it.
  std::function<int(QDialog& window)> show_modal = [](QDialog& window) { return window.exec(); };

 private:
  void update_state();
  void fit_print_columns();
  QStringList field_headers() const;
  std::vector<std::size_t> selected_rows() const;
  void write_quantity(std::size_t column, int value);
  const FrontEnd& front_end_;
  const FrontEndLabel& label_;
  std::vector<std::string> fields_;    // the bound database fields
  std::vector<PrintRow> all_records_;  // the table as read, before a search
  RowsModel* records_;
  RowsModel* print_;
  QTableView* record_view_;
  QTableView* print_view_;
  QLabel* total_data_;
  QLabel* total_rows_;
  QLabel* current_row_;
  QPushButton* print_button_;
  QButtonGroup* modes_;
  QWidget* quantity_group_;
  QSpinBox* quantity_;
  QSpinBox* same_number_ = nullptr;
  QList<QWidget*> row_controls_;
  QPushButton* clear_button_;
};

}  // namespace lbl::database
