/*
 * Drives the holding grid window: a table view over HoldingGridModel, with buttons to navigate,
 * mark, move, delete, load, save, find, sort and print records. Most actions change the shared
 * HoldingGrid first, then tell the model (reset for whole-grid changes, rows_changed for marks and
 * moves) and pick rows again through select_rows. select_rows calls refresh, which rewrites the
 * status line and enables the buttons from grid_.buttons. modify switches the view into cell
 * editing through FieldEditorDelegate, and while editing_ is set only the end-modify button stays
 * enabled. Window geometry and column widths are restored when the window is built and remembered
 * when it hides.
 */
#include "apps/gridentry/holding_grid_window.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "apps/gridentry/field_editor_delegate.h"
#include "apps/gridentry/find_window.h"
#include "apps/gridentry/holding_grid_model.h"
#include "apps/gridentry/jobprint_handoff.h"
#include "apps/gridentry/sort_window.h"
#include "dialogs/common/window_memory.h"
#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"
#include "text/big5.h"

namespace lbl::entry {

HoldingGridWindow::HoldingGridWindow(const EntryEnvironment& environment, const EntryLabel& label, HoldingGrid& grid,
                                     QWidget* parent)
    : QDialog(parent), environment_(environment), label_(label), grid_(grid) {
  setObjectName("THoldingForm");
  setWindowTitle(environment.text(kTextHoldingCaption));
  // The titles are an empty one over the mark column, one per field, the quantity, and same-number
  // only for a serial label.
  QStringList titles{QString()};
  titles << field_names() << environment.text(kTextQuantity);
  if (label.serial) titles << environment.text(kTextSameNumber);
  model_ = new HoldingGridModel(grid, titles, this);
  view_ = new QTableView(this);
  view_->setObjectName("StringGrid1");
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Cells stay read-only until modify turns editing on.
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  // Rows of one height: the view then never measures 100,000 rows.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is the font's line height plus 6 pixels.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->setColumnWidth(0, 24);
  // Titles are never cut: a column is at least as wide as its title.
  for (int c = 1; c < model_->columnCount(); ++c)
    view_->setColumnWidth(c, std::max(c <= static_cast<int>(label.fields.size()) ? 110 : 70,
                                      view_->horizontalHeader()->sectionSizeHint(c)));
  delegate_ = new FieldEditorDelegate(
      environment,
      [this](const QModelIndex& index) -> const InputField* {
        // View column 0 is the mark, so column c belongs to field c-1, and columns past the fields
        // get a plain edit box.
        const int field = index.column() - 1;
        return field >= 0 && field < static_cast<int>(label_.fields.size())
                   ? &label_.fields[static_cast<std::size_t>(field)]
                   : nullptr;
      },
      this);
  view_->setItemDelegate(delegate_);

  auto* moves = new QVBoxLayout;
  // The move and row-keeping buttons get names of their own, while the bar's buttons are named by
  // add_button from their enum value.
  add_button(kMoveUp, kTextMoveUp, "MoveUp");
  add_button(kMoveDown, kTextMoveDown, "MoveDown");
  add_button(kMoveTop, kTextMoveTop, "MoveTop");
  add_button(kMoveBottom, kTextMoveBottom, "MoveBottom");
  add_button(kKeepMarked, kTextKeepMarked, "KeepMarked");
  add_button(kRestore, kTextRestoreRows, "RestoreRows");
  for (Button b : {kMoveUp, kMoveDown, kMoveTop, kMoveBottom}) moves->addWidget(buttons_[b]);
  moves->addSpacing(16);
  moves->addWidget(buttons_[kKeepMarked]);
  moves->addWidget(buttons_[kRestore]);
  moves->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(view_, 1);
  top->addLayout(moves);

  const std::pair<Button, int> row1[] = {
      {kFirst, kTextFirst},   {kPrevious, kTextPrevious},   {kNext, kTextNext},     {kLast, kTextLast},
      {kModify, kTextModify}, {kEndModify, kTextEndModify}, {kDelete, kTextDelete}, {kMark, kTextMark}};
  const std::pair<Button, int> row2[] = {
      {kUnmarkAll, kTextUnmarkAll}, {kLoad, kTextLoadRecords},  {kSave, kTextSaveRecords}, {kFind, kTextFind},
      {kSort, kTextSort},           {kPrint, kTextPrintMarked}, {kClose, kTextEndHolding}};
  auto* bar = new QGridLayout;
  int column = 0;
  // The two rows of the bar fill a grid layout from left to right, eight buttons above and seven
  // below.
  for (auto [b, text] : row1) bar->addWidget(add_button(b, text, nullptr), 0, column++);
  column = 0;
  for (auto [b, text] : row2) bar->addWidget(add_button(b, text, nullptr), 1, column++);

  record_status_ = new QLabel(this);
  record_status_->setObjectName("StatusRecords");
  record_status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  file_status_ = new QLabel(this);
  file_status_->setObjectName("StatusFile");
  file_status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* status = new QHBoxLayout;
  status->addWidget(record_status_, 1);
  status->addWidget(file_status_, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bar);
  layout->addLayout(status);
  resize(900, 560);
  // Saved geometry and column widths are applied after the default size and widths set above.
  restore_window(this, objectName());
  restore_columns(view_->horizontalHeader(), objectName() + QStringLiteral("/columns"));

  connect(buttons_[kFirst], &QPushButton::clicked, this, [this] { select_rows(0, 0); });
  connect(buttons_[kPrevious], &QPushButton::clicked, this,
          [this] { select_rows(std::max(current_row() - 1, 0), std::max(current_row() - 1, 0)); });
  connect(buttons_[kNext], &QPushButton::clicked, this, [this] {
    // Next stops at the last record; with no records it gives -1, which select_rows raises to 0.
    const int next = std::min(current_row() + 1, grid_.record_count() - 1);
    select_rows(next, next);
  });
  connect(buttons_[kLast], &QPushButton::clicked, this,
          [this] { select_rows(grid_.record_count() - 1, grid_.record_count() - 1); });
  connect(buttons_[kModify], &QPushButton::clicked, this, &HoldingGridWindow::modify);
  connect(buttons_[kEndModify], &QPushButton::clicked, this, &HoldingGridWindow::end_modify);
  connect(buttons_[kDelete], &QPushButton::clicked, this, &HoldingGridWindow::remove_selected);
  connect(buttons_[kMark], &QPushButton::clicked, this, &HoldingGridWindow::mark_selected);
  connect(buttons_[kUnmarkAll], &QPushButton::clicked, this, [this] {
    grid_.clear_marks();
    // rowCount is always at least 1, so this range is never empty.
    model_->rows_changed(0, model_->rowCount() - 1);
  });
  connect(buttons_[kLoad], &QPushButton::clicked, this, &HoldingGridWindow::load_records);
  connect(buttons_[kSave], &QPushButton::clicked, this, &HoldingGridWindow::save_records);
  connect(buttons_[kFind], &QPushButton::clicked, this, &HoldingGridWindow::find);
  connect(buttons_[kSort], &QPushButton::clicked, this, &HoldingGridWindow::sort);
  connect(buttons_[kPrint], &QPushButton::clicked, this, &HoldingGridWindow::print_marked);
  connect(buttons_[kClose], &QPushButton::clicked, this, &QDialog::accept);
  connect(buttons_[kMoveUp], &QPushButton::clicked, this, [this] { move_selected(RowMove::kUp); });
  connect(buttons_[kMoveDown], &QPushButton::clicked, this, [this] { move_selected(RowMove::kDown); });
  connect(buttons_[kMoveTop], &QPushButton::clicked, this, [this] { move_selected(RowMove::kTop); });
  connect(buttons_[kMoveBottom], &QPushButton::clicked, this, [this] { move_selected(RowMove::kBottom); });
  connect(buttons_[kKeepMarked], &QPushButton::clicked, this, &HoldingGridWindow::keep_marked);
  connect(buttons_[kRestore], &QPushButton::clicked, this, &HoldingGridWindow::restore_rows);
  // Outside modify, a double click toggles the mark of the current row.
  connect(view_, &QTableView::doubleClicked, this, [this] {
    if (!editing_) toggle_current_mark();
  });
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &HoldingGridWindow::refresh);
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HoldingGridWindow::refresh);
  connect(model_, &QAbstractItemModel::modelReset, this, &HoldingGridWindow::refresh);
  // Row 0 is selected at once, so current_row and the buttons start from the first record.
  select_rows(0, 0);
  refresh();
}

QPushButton* HoldingGridWindow::add_button(Button b, int text, const char* name) {
  // A button that already exists is returned as it is.
  if (!buttons_[b]) {
    buttons_[b] = new QPushButton(environment_.text(text), this);
    // An unnamed button is called BitBtn followed by its enum value plus one, so enum value 0
    // gives BitBtn1.
    buttons_[b]->setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("BitBtn%1").arg(b + 1));
    buttons_[b]->setAutoDefault(false);
  }
  return buttons_[b];
}

QStringList HoldingGridWindow::field_names() const {
  QStringList names;
  for (const InputField& field : label_.fields) names << big5_to_qstring(field.name);
  return names;
}

int HoldingGridWindow::current_row() const {
  // -1 only for an empty grid; a current index outside the records, such as none at all or the
  // blank row, counts as row 0.
  if (grid_.record_count() == 0) return -1;
  const int row = view_->currentIndex().row();
  return row >= 0 && row < grid_.record_count() ? row : 0;
}

std::pair<int, int> HoldingGridWindow::selected_range() const {
  // With no whole rows selected the range is the current row alone; otherwise it runs from the
  // lowest to the highest selected row, the last one clipped to the final record.
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return {current_row(), current_row()};
  int first = rows.front().row(), last = first;
  for (const QModelIndex& index : rows) {
    first = std::min(first, index.row());
    last = std::max(last, index.row());
  }
  return {first, std::min(last, grid_.record_count() - 1)};
}

// Geometry and widths are saved on every hide, and closing the dialog hides it too.
void HoldingGridWindow::hideEvent(QHideEvent* event) {
  remember_window(this, objectName());
  remember_columns(view_->horizontalHeader(), objectName() + QStringLiteral("/columns"));
  QDialog::hideEvent(event);
}

void HoldingGridWindow::select_rows(int first, int last) {
  first = std::max(first, 0);
  // The range is made valid, with first at least 0 and last at least first.
  last = std::max(last, first);
  // The current column is kept, but never the mark column.
  const int column = std::max(view_->currentIndex().column(), 1);
  view_->setCurrentIndex(model_->index(first, column));
  view_->selectionModel()->select(
      QItemSelection(model_->index(first, 0), model_->index(last, model_->columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(model_->index(first, column));
  refresh();
}

QString HoldingGridWindow::record_status() const { return record_status_->text(); }
QString HoldingGridWindow::file_status() const { return file_status_->text(); }

void HoldingGridWindow::refresh() {
  const int count = grid_.record_count();
  // The status shows the count text, the record count, " / " and the current row counted from 1,
  // so row index 2 of 12 records ends in "12 / 3".
  record_status_->setText(count < 1 ? QString()
                                    : environment_.text(kTextRecordCount) + QString::number(count) +
                                          QStringLiteral(" / ") + QString::number(current_row() + 1));
  if (editing_) {
    // While editing, every button except end-modify is disabled, load and close included.
    for (QPushButton* b : buttons_) b->setEnabled(b == buttons_[kEndModify]);
    return;
  }
  const HoldingButtons states = grid_.buttons(current_row());
  // These twelve buttons follow only the grid's records flag.
  for (Button b : {kFirst, kPrevious, kNext, kLast, kModify, kDelete, kMark, kUnmarkAll, kSave, kFind, kSort, kPrint})
    buttons_[b]->setEnabled(states.records);
  buttons_[kEndModify]->setEnabled(false);
  buttons_[kLoad]->setEnabled(true);
  buttons_[kClose]->setEnabled(true);
  buttons_[kMoveUp]->setEnabled(states.move_up);
  buttons_[kMoveTop]->setEnabled(states.move_top);
  buttons_[kMoveDown]->setEnabled(states.move_down);
  buttons_[kMoveBottom]->setEnabled(states.move_bottom);
  buttons_[kKeepMarked]->setEnabled(states.keep_marked);
  buttons_[kRestore]->setEnabled(states.restore);
}

void HoldingGridWindow::modify() {
  if (grid_.record_count() < 1) return;
  editing_ = true;
  const int row = current_row();
  // Editing selects single cells and opens an editor whenever the current cell changes, so moving
  // from cell to cell keeps editing.
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // The current row is kept and the mark column skipped, and then the editor opens at once.
  view_->setCurrentIndex(model_->index(row, std::max(view_->currentIndex().column(), 1)));
  view_->edit(view_->currentIndex());
  refresh();
}

void HoldingGridWindow::end_modify() {
  if (!editing_) return;
  // Closing the editor keeps what it holds.
  const QModelIndex current = view_->currentIndex();
  // Clearing the current index closes the open editor, which commits its text before the view goes
  // back to selecting rows.
  view_->setCurrentIndex(QModelIndex());
  editing_ = false;
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // The edited row is selected again; an invalid index gives -1, which select_rows turns into row
  // 0.
  select_rows(current.row(), current.row());
}

void HoldingGridWindow::remove_selected() {
  if (grid_.record_count() < 1) return;
  auto [first, last] = selected_range();
  grid_.remove_rows(first, last);
  model_->reset();
  // The selection moves to the place of the first removed row, clipped to the new last record, so
  // removing rows 8 and 9 of 10 selects row 7.
  select_rows(std::min(first, std::max(grid_.record_count() - 1, 0)),
              std::min(first, std::max(grid_.record_count() - 1, 0)));
}

void HoldingGridWindow::mark_selected() {
  auto [first, last] = selected_range();
  grid_.mark_rows(first, last);
  // max with 0 keeps the range valid for an empty grid, where selected_range gives -1.
  model_->rows_changed(std::max(first, 0), std::max(last, 0));
}

void HoldingGridWindow::toggle_current_mark() {
  const int row = current_row();
  if (row < 0) return;
  grid_.toggle_mark(row);
  model_->rows_changed(row, row);
}

void HoldingGridWindow::keep_marked() {
  // When nothing is marked the user is warned and the grid is not narrowed.
  if (!grid_.any_marked()) {
    environment_.warning(this, kMsgNothingMarked);
    return;
  }
  grid_.keep_marked();
  model_->reset();
  select_rows(0, 0);
}

void HoldingGridWindow::restore_rows() {
  // When restore_rows reports false, the view is left as it is.
  if (!grid_.restore_rows()) return;
  model_->reset();
  select_rows(0, 0);
}

void HoldingGridWindow::move_selected(RowMove move) {
  if (grid_.record_count() < 1) return;
  auto [first, last] = selected_range();
  // move_rows returns where the block's first row ended up, and the block keeps its length, so
  // rows 4 to 6 moved to the top are selected again as 0 to 2.
  const int moved_first = grid_.move_rows(first, last, move);
  model_->rows_changed(0, model_->rowCount() - 1);
  select_rows(moved_first, moved_first + (last - first));
}

void HoldingGridWindow::load_records() {
  std::optional<QString> file = environment_.choose_file(this, FileQuestion::kLoadRecords);
  if (!file) return;
  // load returns a message number, 0 for success, and any other number is shown with the chosen
  // file's name.
  const int message = grid_.load(std::filesystem::path(QFile::encodeName(*file).toStdString()));
  if (message != 0) {
    environment_.warning(this, message, *file);
    return;
  }
  model_->reset();
  select_rows(0, 0);
  // Only a successful load puts the file's name, without its folder, in the status line.
  file_status_->setText(environment_.text(kTextUsedFile) + QFileInfo(*file).fileName());
}

void HoldingGridWindow::save_records() {
  // Saving does nothing while the grid holds no file bytes.
  if (grid_.file_bytes().empty()) return;
  std::optional<QString> file = environment_.choose_file(this, FileQuestion::kSaveRecords);
  if (!file) return;
  if (!grid_.save(std::filesystem::path(QFile::encodeName(*file).toStdString())))
    environment_.warning(this, kMsgFileCannotWrite, *file);
}

void HoldingGridWindow::find() {
  FindWindow window(environment_, grid_, field_names(), this);
  environment_.show_modal(window);
  // The result is read after the window closes, so a cancelled or unsuccessful search leaves the
  // selection as it was.
  if (window.found_row()) select_rows(*window.found_row(), *window.found_row());
}

void HoldingGridWindow::sort() {
  SortWindow window(environment_, grid_, field_names(), this);
  environment_.show_modal(window);
  // The whole grid is redrawn and the first row selected even when the sort window was cancelled.
  model_->rows_changed(0, model_->rowCount() - 1);
  select_rows(0, 0);
}

void HoldingGridWindow::print_marked() {
  const std::vector<int> marked = grid_.marked_rows();
  if (marked.empty()) {
    environment_.warning(this, kMsgNothingMarked);
    return;
  }
  // Option lines are read once and shared by all the marked records.
  const auto options = read_all_option_lines(label_.fields, environment_.program_directory);
  std::vector<std::string> lines;
  lines.reserve(marked.size());
  for (int r : marked) lines.push_back(entry_record_line(label_.fields, options, grid_.row(r).cells, label_.delimiter));
  // All marked records go to jobprint in a single hand-off.
  hand_off_to_jobprint(environment_, label_.path, lines, this);
}

}  // namespace lbl::entry
