/*
 * Runs the record window, with the job table's records in one grid and the print grid beside it.
 * open_data reads the table once into all_records_ and into the records model. The data search
 * only filters that copy back into the grid. Records reach the print grid through make_print_row,
 * either one row or all shown rows. The quantity boxes write into cells n and n+1 of the selected
 * print rows, where n is the label's object count. set_current_row reads those same cells back.
 * Each change to the number of print rows ends in update_state, which enables the row controls and
 * refreshes the count.
 */
#include "apps/database/exec_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "apps/database/front_end_strings.h"
#include "apps/database/search_form.h"
#include "apps/database/sort_form.h"
#include "database/record_search.h"
#include "text/big5.h"

namespace lbl::database {

namespace {

// Gives one header per job column: the label field, then "<=" and the database field when the
// column is bound. For example, a bound column NAME fed by CUSTNAME gives "NAME<=CUSTNAME".
QStringList print_headers(const FrontEndLabel& label) {
  QStringList headers;
  for (const JobColumn& column : label.settings.columns) {
    QString header = big5_to_qstring(column.label_field);
    if (column.bound) header += QStringLiteral("<=") + big5_to_qstring(column.database_field);
    headers << header;
  }
  return headers;
}

// Both grids are read-only and select whole rows. The row height is the font height plus 6 pixels.
QTableView* make_view(QAbstractItemModel* model, const char* name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  // Column widths from the first rows only: a table may hold 100,000.
  view->horizontalHeader()->setResizeContentsPrecision(100);
  return view;
}

}  // namespace

// fields_ has to be set in the initializer list, because the body builds the record headers from
// it before anything else.
TExecForm::TExecForm(const FrontEnd& front_end, const FrontEndLabel& label, QWidget* parent)
    : QDialog(parent), front_end_(front_end), label_(label), fields_(bound_fields(label.settings)) {
  setObjectName("TExecForm");
  setWindowTitle(QStringLiteral("TABLE [") + front_end.source_name(label.settings) + u':' +
                 big5_to_qstring(label.settings.table) + front_end.text(113));
  QStringList field_headers;
  for (const std::string& field : fields_) field_headers << big5_to_qstring(field);
  records_ = new RowsModel(field_headers, false, this);
  // The print model gets its headers from the job columns and the records model gets its headers
  // from the bound fields, so the two grids need not have the same columns.
  print_ = new RowsModel(print_headers(label), true, this);

  // Data side.
  auto* data_box = new QGroupBox(front_end.text(143), this);
  record_view_ = make_view(records_, "DBGrid1", data_box);
  auto* search_data = new QPushButton(front_end.text(129), data_box);
  search_data->setObjectName("BitBtn3");
  auto* transfer_all_button = new QPushButton(front_end.text(130), data_box);
  transfer_all_button->setObjectName("BitBtn2");
  auto* refresh_button = new QPushButton(front_end.text(127), data_box);
  refresh_button->setObjectName("BitBtn4");
  auto* close_button = new QPushButton(front_end.text(128), data_box);
  close_button->setObjectName("BitBtn1");
  total_data_ = new QLabel(data_box);
  total_data_->setObjectName("TotalData");
  auto* data_buttons = new QHBoxLayout;
  for (QPushButton* button : {search_data, transfer_all_button, refresh_button, close_button})
    data_buttons->addWidget(button);
  auto* data_layout = new QVBoxLayout(data_box);
  data_layout->addWidget(record_view_, 1);
  data_layout->addWidget(total_data_);
  data_layout->addLayout(data_buttons);

  // Print side.
  auto* print_box = new QGroupBox(front_end.text(144), this);
  print_view_ = make_view(print_, "StrGd", print_box);
  // Column 0 is kept 16 pixels wide; fit_print_columns puts this width back after each resize to
  // contents.
  print_view_->setColumnWidth(0, 16);
  print_button_ = new QPushButton(front_end.text(121), print_box);
  print_button_->setObjectName("AreaPrn");
  // No default button: Enter in a grid must not send labels to the printer.
  auto* mode_box = new QGroupBox(front_end.text(133), print_box);
  mode_box->setObjectName("RadioGroup1");
  modes_ = new QButtonGroup(this);
  auto* mode_layout = new QHBoxLayout(mode_box);
  // The button ids 0 to 2 are cast straight to and from PrintMode in print and set_print_mode, so
  // their order must follow that enum.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(front_end.text(118 + i), mode_box);
    modes_->addButton(button, i);
    mode_layout->addWidget(button);
  }
  modes_->button(0)->setChecked(true);
  // The quantities, hidden while the print grid has no rows; their place
  // stays so that nothing moves when the first row comes.
  quantity_group_ = new QWidget(print_box);
  quantity_group_->setObjectName("QtyGroup");
  QSizePolicy keep_place = quantity_group_->sizePolicy();
  keep_place.setRetainSizeWhenHidden(true);
  quantity_group_->setSizePolicy(keep_place);
  quantity_ = new QSpinBox(quantity_group_);
  quantity_->setObjectName("QtyEdit");
  quantity_->setRange(0, 10000);
  quantity_->setValue(1);
  auto* quantity_layout = new QHBoxLayout(quantity_group_);
  quantity_layout->setContentsMargins(0, 0, 0, 0);
  auto* quantity_title = new QLabel(front_end.text(139), quantity_group_);
  quantity_title->setBuddy(quantity_);
  quantity_layout->addWidget(quantity_title);
  quantity_layout->addWidget(quantity_);
  // The same-number box exists only for labels whose summary asks for it. Otherwise same_number_
  // stays null, which is why every later use checks it.
  if (label.summary.same_number) {
    same_number_ = new QSpinBox(quantity_group_);
    same_number_->setObjectName("CopyEdit");
    same_number_->setRange(0, 10000);
    same_number_->setValue(1);
    auto* same_title = new QLabel(front_end.text(140), quantity_group_);
    same_title->setBuddy(same_number_);
    quantity_layout->addWidget(same_title);
    quantity_layout->addWidget(same_number_);
  }
  quantity_layout->addStretch();
  auto* mark = new QPushButton(front_end.text(122), print_box);
  mark->setObjectName("MarkNote");
  auto* unmark = new QPushButton(front_end.text(123), print_box);
  unmark->setObjectName("MarkDel");
  auto* search = new QPushButton(front_end.text(125), print_box);
  search->setObjectName("Search");
  auto* arrange = new QPushButton(front_end.text(126), print_box);
  arrange->setObjectName("Arrange");
  auto* delete_button = new QPushButton(front_end.text(141), print_box);
  delete_button->setObjectName("DelBtn");
  clear_button_ = new QPushButton(front_end.text(142), print_box);
  clear_button_->setObjectName("ClearBtn");
  total_rows_ = new QLabel(print_box);
  total_rows_->setObjectName("TotalRec");
  current_row_ = new QLabel(print_box);
  current_row_->setObjectName("NowRec");
  // Marks, search and sort above; delete, clear and print below, print
  // apart at the right.
  auto* row_buttons = new QGridLayout;
  row_buttons->addWidget(mark, 0, 0);
  row_buttons->addWidget(unmark, 0, 1);
  row_buttons->addWidget(search, 0, 2);
  row_buttons->addWidget(arrange, 0, 3);
  row_buttons->addWidget(delete_button, 1, 0);
  row_buttons->addWidget(clear_button_, 1, 1);
  row_buttons->addWidget(print_button_, 1, 3);
  auto* counts = new QHBoxLayout;
  counts->addWidget(total_rows_);
  counts->addWidget(current_row_);
  counts->addStretch();
  auto* print_layout = new QVBoxLayout(print_box);
  print_layout->addWidget(print_view_, 1);
  print_layout->addLayout(counts);
  print_layout->addWidget(mode_box);
  print_layout->addWidget(quantity_group_);
  print_layout->addLayout(row_buttons);
  // Tab order as the controls stand: the records and their buttons, then
  // the print grid, the print mode, the quantities and the print side's
  // buttons row by row.
  QList<QWidget*> order = {record_view_, search_data, transfer_all_button, refresh_button, close_button, print_view_};
  for (QAbstractButton* button : modes_->buttons()) order << button;
  order << quantity_;
  if (same_number_) order << same_number_;
  order << mark << unmark << search << arrange << delete_button << clear_button_ << print_button_;
  // Links each control to the next one, so Tab follows the list from start to end.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // update_state enables these only while the print grid has rows. The clear button is left out
  // because it needs at least two rows.
  row_controls_ = {print_view_, delete_button, print_button_, mark, unmark, search, arrange, mode_box, quantity_};
  if (same_number_) row_controls_ << same_number_;

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(data_box, 1);
  layout->addWidget(print_box, 1);
  resize(1100, 600);

  connect(record_view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { transfer(index.row()); });
  connect(transfer_all_button, &QPushButton::clicked, this, &TExecForm::transfer_all);
  connect(search_data, &QPushButton::clicked, this, &TExecForm::open_data_search);
  connect(refresh_button, &QPushButton::clicked, this, &TExecForm::refresh);
  connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
  connect(print_button_, &QPushButton::clicked, this, &TExecForm::print);
  connect(mark, &QPushButton::clicked, this, &TExecForm::mark_selected);
  connect(unmark, &QPushButton::clicked, this, &TExecForm::clear_marks);
  connect(delete_button, &QPushButton::clicked, this, &TExecForm::delete_selected);
  connect(arrange, &QPushButton::clicked, this, &TExecForm::open_sort);
  connect(search, &QPushButton::clicked, this, &TExecForm::open_search);
  connect(clear_button_, &QPushButton::clicked, this, &TExecForm::clear_grid);
  // A double-click on a print row flips its mark; a double-click on a record (above) transfers it.
  connect(print_view_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { print_->toggle_mark(static_cast<std::size_t>(index.row())); });
  // When the current row changes, the quantity boxes take that row's values.
  connect(print_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { set_current_row(current.row()); });
  // n is fixed here and captured by value. For example, a label with 3 objects keeps its quantity
  // in cell 3 and its same number in cell 4.
  const std::size_t n = label.summary.objects.size();
  connect(quantity_, &QSpinBox::valueChanged, this, [this, n](int value) { write_quantity(n, value); });
  if (same_number_)
    connect(same_number_, &QSpinBox::valueChanged, this, [this, n](int value) { write_quantity(n + 1, value); });
  // At the start the print grid is empty, so the row controls start disabled and the quantities
  // start hidden.
  update_state();
}

// A failed open still replaces the grid with an empty one, so old records never stay on show after
// an error.
Failure TExecForm::open_data() {
  std::vector<PrintRow> records;
  Failure failure;
  if (Result<Connection> connection = open_job_source(front_end_, label_.settings)) {
    auto read = read_rows(connection->database(), label_.settings.table, fields_);
    if (read)
      records = std::move(*read);
    else
      failure = read.failure();
  } else {
    failure = connection.failure();
  }
  // Copied before the move, so later data searches can filter the whole table and not the last
  // result.
  all_records_ = records;
  records_->set_rows(std::move(records));
  record_view_->resizeColumnsToContents();
  total_data_->setText(front_end_.text(131) + QString::number(records_->rowCount()));
  update_state();
  return failure;
}

void TExecForm::refresh() {
  // Unlike the first opening, a refresh that fails says why.
  const Failure failure = open_data();
  // A failure whose detail is empty counts as success, as open_data returns it.
  if (!failure.detail().empty()) front_end_.report_error(this, failure);
}

void TExecForm::transfer(int record) {
  // Ignores indexes outside the grid, for example -1 from an invalid model index.
  if (record < 0 || record >= records_->rowCount()) return;
  print_->append({make_print_row(label_.settings, label_.summary.objects.size(),
                                 records_->rows()[static_cast<std::size_t>(record)])});
  // Selecting the new last row moves the current row there, and so loads its quantities.
  print_view_->selectRow(print_->rowCount() - 1);
  // Columns are sized to contents only when the grid goes from empty to one row. Later transfers
  // keep the widths as they are.
  if (print_->rowCount() == 1) fit_print_columns();
  update_state();
}

void TExecForm::transfer_all() {
  // Both values are read before appending. For example, with 5 rows already there and 3 records
  // shown, rows 5 to 7 are added and row 5 is selected.
  const bool had_rows = print_->rowCount() > 0;
  const int first_new = print_->rowCount();
  std::vector<PrintRow> rows;
  rows.reserve(records_->rows().size());
  for (const PrintRow& record : records_->rows())
    rows.push_back(make_print_row(label_.settings, label_.summary.objects.size(), record));
  print_->append(std::move(rows));
  record_view_->selectRow(0);
  // When no records are shown, nothing is appended, first_new equals the row count, and the
  // selection stays where it was.
  if (had_rows && first_new < print_->rowCount()) print_view_->selectRow(first_new);
  if (!had_rows) fit_print_columns();
  update_state();
}

void TExecForm::fit_print_columns() {
  // Resizing to contents would also widen column 0, so its fixed width is set again.
  print_view_->resizeColumnsToContents();
  print_view_->setColumnWidth(0, 16);
}

std::vector<std::size_t> TExecForm::selected_rows() const {
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : print_view_->selectionModel()->selectedRows())
    rows.push_back(static_cast<std::size_t>(index.row()));
  // Sorted ascending, so the callers receive row numbers in grid order whatever order the
  // selection was made in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void TExecForm::set_print_mode(PrintMode mode) { modes_->button(static_cast<int>(mode))->setChecked(true); }

void TExecForm::set_current_row(int row) {
  if (row < 0 || row >= print_->rowCount()) return;
  // Moves the selection only when the row isn't current already, for example when this is called
  // directly and not from the selection signal.
  if (print_view_->currentIndex().row() != row) print_view_->selectRow(row);
  current_row_->setText(front_end_.text(132) + QString::number(row + 1));
  const PrintRow& cells = print_->rows()[static_cast<std::size_t>(row)];
  const std::size_t n = label_.summary.objects.size();
  // Signals are blocked while the boxes are loaded. Otherwise setValue would call write_quantity
  // and copy this row's value into every selected row. Text that isn't a number loads as 0.
  const QSignalBlocker block_quantity(quantity_);
  if (n < cells.size()) quantity_->setValue(QString::fromStdString(cells[n]).toInt());
  if (same_number_ && n + 1 < cells.size()) {
    const QSignalBlocker block_same(same_number_);
    same_number_->setValue(QString::fromStdString(cells[n + 1]).toInt());
  }
}

// Writes the value as decimal text into one column of every selected row. For example, with rows 1
// and 4 selected and the quantity set to 2, cell n of both rows becomes "2".
void TExecForm::write_quantity(std::size_t column, int value) {
  for (std::size_t row : selected_rows()) print_->set_cell(row, column, std::to_string(value));
}

bool TExecForm::print() {
  // With no mode checked the id is -1, and with no current row the row is -1; both are clamped to
  // 0.
  const auto mode = static_cast<PrintMode>(std::max(0, modes_->checkedId()));
  const int current = std::max(0, print_view_->currentIndex().row());
  const std::vector<std::size_t> taken =
      rows_to_print(mode, print_->rows().size(), static_cast<std::size_t>(current), print_->marks(), selected_rows());
  // rows_to_print chooses the row indexes from the mode, the current row, the marks and the
  // selection. hand_off returns false when that choice is empty.
  return hand_off(front_end_, label_, print_->rows(), taken, this);
}

void TExecForm::mark_selected() {
  for (std::size_t row : selected_rows()) print_->set_mark(row, true);
}

void TExecForm::clear_marks() { print_->clear_marks(); }

void TExecForm::delete_selected() {
  print_->remove(selected_rows());
  // Clears every mark, not only the marks of the deleted rows.
  print_->clear_marks();
  update_state();
}

void TExecForm::clear_grid() {
  print_->set_rows({});
  update_state();
}

void TExecForm::sort_by(std::size_t column, bool descending) {
  // Sorts a copy of the rows and gives it back to the model through reorder.
  std::vector<PrintRow> rows = print_->rows();
  sort_rows(rows, column, descending);
  print_->reorder(std::move(rows));
}

QStringList TExecForm::field_headers() const {
  QStringList headers;
  const std::size_t n = label_.summary.objects.size();
  // Takes the headers of print columns 1 to n, one per label object and skipping column 0. The
  // search and sort windows list fields from this.
  for (int column = 1; column <= static_cast<int>(n); ++column)
    headers << print_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  return headers;
}

void TExecForm::open_data_search() {
  QStringList headers;
  for (const std::string& field : fields_) headers << big5_to_qstring(field);
  TDataSeekForm form(front_end_, headers, this);
  // The callback holds a reference to the local form, so it can only run while show_modal keeps
  // the form open.
  form.on_start = [this, &form] {
    const std::vector<SearchRow> rows = form.rows();
    // If no search row is in use, the grid stays as it is and nothing is transferred.
    if (!any_in_use(rows)) return;
    filter_records(rows, form.compare_length());
    if (form.transfer_directly()) transfer_all();
  };
  show_modal(form);
}

void TExecForm::filter_records(const std::vector<SearchRow>& rows, std::size_t length) {
  std::vector<PrintRow> accepted;
  // Always filters all_records_, so one search never narrows the result of the search before it.
  for (const PrintRow& record : all_records_)
    if (record_accepted(record, rows, length)) accepted.push_back(record);
  records_->set_rows(std::move(accepted));
  total_data_->setText(front_end_.text(131) + QString::number(records_->rowCount()));
}

void TExecForm::open_search() {
  TSearchForm form(front_end_, field_headers(), false, this);
  if (show_modal(form) != QDialog::Accepted) return;
  mark_found(form.rows(), form.compare_length());
}

void TExecForm::mark_found(const std::vector<SearchRow>& rows, std::size_t length) {
  // Only sets marks, so marks from earlier searches or from marking by hand stay in place.
  for (std::size_t row = 0; row < print_->rows().size(); ++row)
    if (record_accepted(print_->rows()[row], rows, length)) print_->set_mark(row, true);
}

void TExecForm::open_sort() {
  TSortForm form(front_end_, field_headers(), this);
  // A negative column means no field was chosen, and nothing is sorted.
  if (show_modal(form) == QDialog::Accepted && form.column() >= 0)
    sort_by(static_cast<std::size_t>(form.column()), form.descending());
}

void TExecForm::update_state() {
  const bool rows = print_->rowCount() > 0;
  for (QWidget* control : row_controls_) control->setEnabled(rows);
  quantity_group_->setVisible(rows);
  clear_button_->setEnabled(print_->rowCount() > 1);
  // Checks mode 0 again if no mode button is checked, so print always finds a mode.
  if (modes_->checkedId() < 0) modes_->button(0)->setChecked(true);
  total_rows_->setText(front_end_.text(131) + QString::number(print_->rowCount()));
}

}  // namespace lbl::database
