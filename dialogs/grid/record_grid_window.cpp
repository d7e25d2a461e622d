/*
 * Runs the record grid window over a RecordGrid: an edit area above a preview, the record list
 * beside them, a column of buttons, and a bottom strip with the find/save/load panel, progress
 * bar, status line and hint toggle. Each action calls the grid first and then updates the models.
 * Most go through refresh_all, which resets the list while keeping column widths, reselects the
 * grid's current row, and updates buttons and status. Selecting a list row loads it into the edit
 * area; leaving the edit area stores its values; edits and resizes redraw the preview after a
 * short delay.
 */
#include "dialogs/grid/record_grid_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/common/window_memory.h"
#include "dialogs/files/save_as_dialog.h"
#include "dialogs/grid/record_grid_models.h"
#include "i18n/message_format.h"
#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/render/record_picture.h"
#include "text/big5.h"
#include "values/date_time.h"

namespace lbl {

namespace {

// Converts a path to the local file name encoding that the grid's file functions take.
std::string local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The edit area's value column; the quantity rows take whole numbers only.
class EditValueDelegate : public QStyledItemDelegate {
 public:
  EditValueDelegate(const RecordGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    const int row = index.row();
    // Quantity rows accept only 0 to 999999; other rows keep the default editor. The validator is
    // a child of the editor and goes with it.
    if (auto* line = qobject_cast<QLineEdit*>(editor);
        line && (row == grid_.quantity_cell() || row == grid_.same_number_cell()))
      line->setValidator(new QIntValidator(0, 999999, line));
    return editor;
  }

 private:
  const RecordGrid& grid_;
};

}  // namespace

RecordGridWindow::RecordGridWindow(RecordGrid& grid, GridPrintContext context, QWidget* parent)
    : QDialog(parent), grid_(grid), context_(std::move(context)), strings_(StringTable::load("lblkit")) {
  setObjectName("TGridForm");
  strings_.set_offset(context_.language_offset);
  // choose_file is a replaceable member; by default it opens the save dialog.
  choose_file = [this](GridPanelMode mode, const QString& entry) { return choose_file_with_dialog(mode, entry); };
  // Without a report callback from the caller, job summaries go to the status line.
  if (!context_.report) context_.report = [this](const QString& summary) { show_status(summary); };
  // build must come first, because set_texts, connect_actions and refresh_all use the widgets and
  // models it makes.
  build();
  set_texts();
  connect_actions();
  refresh_all();
}

RecordGridWindow::~RecordGridWindow() {
  // The children go before this QObject does, and focus moves as they go.
  disconnect(focus_watch_);
}

void RecordGridWindow::build() {
  // Both models keep a reference to the grid, so the grid must outlive them.
  edit_model_ = new EditAreaModel(grid_, strings_, this);
  record_model_ = new RecordListModel(grid_, strings_, this);

  edit_view_ = new QTableView(this);
  edit_view_->setObjectName("StringGrid1");
  edit_view_->setModel(edit_model_);
  edit_view_->verticalHeader()->hide();
  edit_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  edit_view_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  edit_view_->horizontalHeader()->setStretchLastSection(true);
  edit_view_->setColumnWidth(0, std::max(60, fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM"))));
  edit_view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  edit_view_->setMinimumWidth(60 + 260);
  edit_view_->setItemDelegateForColumn(1, new EditValueDelegate(grid_, edit_view_));

  record_view_ = new QTableView(this);
  record_view_->setObjectName("StringGrid2");
  record_view_->setModel(record_model_);
  record_view_->verticalHeader()->hide();
  // Fixed row heights spare the view from measuring each row of a long list.
  record_view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  record_view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  record_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  record_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  record_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  record_view_->setWordWrap(false);
  // Space marks or unmarks the current row only while the list has the focus.
  auto* mark_key = new QShortcut(QKeySequence(Qt::Key_Space), record_view_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(mark_key, &QShortcut::activated, this, &RecordGridWindow::toggle_current_mark);

  preview_ = new QLabel(this);
  preview_->setObjectName("RecordPreview");
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setMinimumSize(120, 80);
  preview_->setFrameShape(QFrame::StyledPanel);
  preview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // the picture follows the room, not the reverse
  // The filter catches the preview's resizes so the picture is redrawn for the new room.
  preview_->installEventFilter(this);
  preview_timer_ = new QTimer(this);
  preview_timer_->setSingleShot(true);
  // Single shot at 60 ms: a burst of edits or resizes keeps restarting the timer and draws only
  // once.
  preview_timer_->setInterval(60);
  connect(preview_timer_, &QTimer::timeout, this, &RecordGridWindow::draw_preview);

  auto* button_column = new QVBoxLayout;
  for (int b = 0; b < kButtonCount; ++b) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("BitBtn%1").arg(b + 1));
    button->setAutoDefault(false);
    buttons_[static_cast<std::size_t>(b)] = button;
    button_column->addWidget(button);
    // The stretch after multi print sets the remaining button apart at the bottom.
    if (b == kMultiPrint) button_column->addStretch(1);
  }

  panel_ = new QWidget(this);
  panel_->setObjectName("Panel1");
  panel_label_ = new QLabel(panel_);
  panel_label_->setObjectName("Label1");
  entry_ = new QLineEdit(panel_);
  entry_->setObjectName("Edit1");
  panel_ok_ = new QPushButton(panel_);
  panel_ok_->setObjectName("BitBtn14");
  panel_cancel_ = new QPushButton(panel_);
  panel_cancel_->setObjectName("BitBtn15");
  browse_ = new QPushButton(panel_);
  browse_->setObjectName("BitBtn16");
  for (QPushButton* b : {panel_ok_, panel_cancel_, browse_}) b->setAutoDefault(false);
  auto* panel_layout = new QHBoxLayout(panel_);
  panel_layout->setContentsMargins(0, 0, 0, 0);
  panel_layout->addWidget(panel_label_);
  panel_layout->addWidget(entry_, 1);
  panel_layout->addWidget(panel_ok_);
  panel_layout->addWidget(panel_cancel_);
  panel_layout->addWidget(browse_);
  // The panel stays hidden until open_panel shows it.
  panel_->hide();

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->hide();
  hints_ = new HintToggle(this);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLine");

  auto* edit_side = new QSplitter(Qt::Vertical, this);
  edit_side->addWidget(edit_view_);
  edit_side->addWidget(preview_);
  edit_side->setStretchFactor(0, 1);
  edit_side->setStretchFactor(1, 1);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("Splitter1");
  splitter->addWidget(edit_side);
  splitter->addWidget(record_view_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  edit_side->setObjectName("Splitter2");
  auto* tables = new QHBoxLayout;
  tables->addWidget(splitter, 1);
  tables->addLayout(button_column);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(panel_, 1);
  bottom->addWidget(progress_, 1);
  bottom->addWidget(status_, 1);
  bottom->addWidget(hints_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tables, 1);
  layout->addLayout(bottom);
  resize(1000, 600);
  // The default size is set first, so stored geometry can override it.
  restore_window(this, objectName());
}

void RecordGridWindow::set_texts() {
  for (int b = 0; b < kButtonCount; ++b) {
    // Button texts and hints use consecutive string numbers in button order, counted from the
    // first grid button's.
    button(static_cast<Button>(b))->setText(strings_.text(kTextFirstGridButton + b));
    hints_->set_hint(button(static_cast<Button>(b)), strings_.text(kHintFirstGridButton + b));
  }
  panel_ok_->setText(strings_.text(kTextOk));
  panel_cancel_->setText(strings_.text(kTextCancel));
  browse_->setText(strings_.text(kTextBrowse));
  hints_->setText(strings_.text(kTextHints));
  hints_->setToolTip(strings_.text(kHintHints));
  hints_->set_hint(edit_view_, strings_.text(kHintEditArea));
  hints_->set_hint(record_view_, strings_.text(kHintRecordList));
  hints_->set_hint(entry_, strings_.text(kHintEntry));
  hints_->set_hint(browse_, strings_.text(kHintBrowse));
}

void RecordGridWindow::connect_actions() {
  connect(button(kSinglePrint), &QPushButton::clicked, this, &RecordGridWindow::single_print);
  connect(button(kAdd), &QPushButton::clicked, this, &RecordGridWindow::add_row);
  connect(button(kModify), &QPushButton::clicked, this, &RecordGridWindow::modify_row);
  connect(button(kDelete), &QPushButton::clicked, this, &RecordGridWindow::delete_row);
  connect(button(kFind), &QPushButton::clicked, this, [this] { open_panel(GridPanelMode::kFind); });
  connect(button(kSort), &QPushButton::clicked, this, &RecordGridWindow::sort_rows);
  connect(button(kMarkAll), &QPushButton::clicked, this, &RecordGridWindow::mark_all);
  connect(button(kUnmark), &QPushButton::clicked, this, &RecordGridWindow::unmark);
  connect(button(kListMarked), &QPushButton::clicked, this, &RecordGridWindow::list_marked);
  connect(button(kSave), &QPushButton::clicked, this, [this] { open_panel(GridPanelMode::kSave); });
  connect(button(kLoad), &QPushButton::clicked, this, [this] { open_panel(GridPanelMode::kLoad); });
  connect(button(kMultiPrint), &QPushButton::clicked, this, &RecordGridWindow::multi_print);
  connect(button(kClose), &QPushButton::clicked, this, &QWidget::close);
  connect(panel_ok_, &QPushButton::clicked, this, &RecordGridWindow::panel_confirmed);
  connect(entry_, &QLineEdit::returnPressed, this, &RecordGridWindow::panel_confirmed);
  connect(panel_cancel_, &QPushButton::clicked, this, &RecordGridWindow::close_panel);
  connect(browse_, &QPushButton::clicked, this, &RecordGridWindow::browse);

  connect(record_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { on_record_row_changed(current.row()); });
  // A double click toggles the mark, as Space does; the placeholder row of an empty list is
  // ignored.
  connect(record_view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (grid_.empty()) return;
    grid_.toggle_mark(index.row());
    record_model_->row_changed(index.row());
    update_buttons();
  });
  // The edit area's current row tells the grid which field find searches and which field the find
  // label names.
  connect(edit_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { grid_.set_edit_current(current.row()); });
  // Whatever the edit area shows is what the preview draws.
  connect(edit_model_, &QAbstractItemModel::dataChanged, this, &RecordGridWindow::schedule_preview);
  // Leaving the edit area puts its values into the objects.
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    auto inside = [this](QWidget* w) { return w && (w == edit_view_ || edit_view_->isAncestorOf(w)); };
    // Values are stored only on a move from inside the edit area or its editor to outside it,
    // never on moves within it.
    if (inside(old) && !inside(now)) grid_.store_edit_values();
  });
}

void RecordGridWindow::update_buttons() {
  const GridButtonStates s = grid_.button_states();
  // The order follows the Button enum; the close button is always enabled.
  const std::array<bool, kButtonCount> enabled = {s.single_print, s.add,         s.modify, s.remove,      s.find,
                                                  s.sort,         s.mark_all,    s.unmark, s.list_marked, s.save,
                                                  s.load,         s.multi_print, true};
  for (int b = 0; b < kButtonCount; ++b)
    button(static_cast<Button>(b))->setEnabled(enabled[static_cast<std::size_t>(b)]);
}

void RecordGridWindow::toggle_current_mark() {
  const int row = record_view_->currentIndex().row();
  // There is nothing to mark in an empty list or with no current row.
  if (grid_.empty() || row < 0) return;
  grid_.toggle_mark(row);
  record_model_->row_changed(row);
  update_buttons();
}

void RecordGridWindow::show_status(const QString& done) {
  // An empty argument keeps the last message, so the row count can be refreshed on its own.
  if (!done.isEmpty()) last_done_ = done;
  const QString count = strings_.format(kTextRowCount, QString::number(grid_.row_count()));
  status_->setText(last_done_.isEmpty() ? count : count + QStringLiteral("   ") + last_done_);
}

void RecordGridWindow::schedule_preview() { preview_timer_->start(); }

bool RecordGridWindow::eventFilter(QObject* watched, QEvent* event) {
  // Resizes of the preview only schedule a redraw; the event still goes on through the base
  // handling.
  if (watched == preview_ && event->type() == QEvent::Resize) schedule_preview();
  return QDialog::eventFilter(watched, event);
}

void RecordGridWindow::draw_preview() {
  // The renderer gets the address of this local copy of the edit record's values.
  const std::vector<std::string> values = grid_.edit_record().values;
  raster::RecordPicture picture = raster::render_record_picture(grid_.label(), &values, context_.config,
                                                                context_.program_directory, system_local_time());
  if (!picture.bitmap) {
    // A failed render clears the picture and shows the renderer's reason as text.
    preview_->setPixmap({});
    preview_->setText(QString::fromStdString(picture.problem));
    return;
  }
  // Grey levels first: a one-bit picture scaled down smoothly stays legible.
  const QImage image = raster::to_qimage(*picture.bitmap).convertToFormat(QImage::Format_Grayscale8);
  // Leaves a four-pixel margin. expandedTo keeps the target at least 1×1 when the label is tiny.
  const QSize room = preview_->contentsRect().size() - QSize(4, 4);
  preview_->setPixmap(
      QPixmap::fromImage(image.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void RecordGridWindow::on_record_row_changed(int row) {
  // syncing_ is set while show_current_row moves the selection, so that move does not reload the
  // edit area. The placeholder row of an empty list is ignored as well.
  if (syncing_ || grid_.empty() || row < 0) return;
  grid_.select_row(row);
  edit_model_->refresh();
}

void RecordGridWindow::show_current_row() {
  syncing_ = true;
  // A negative current row falls back to row 0.
  const int row = std::max(grid_.current_row(), 0);
  // Selecting the sequence cell with the Rows flag selects the whole row.
  QModelIndex index = record_model_->index(row, RecordListModel::kSequence);
  record_view_->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  record_view_->scrollTo(index);
  syncing_ = false;
}

void RecordGridWindow::refresh_all() {
  // Widths the user set stay as they were over sorting, marking and loading.
  std::vector<int> widths;
  // Widths are reused only while the column count matches the one they were set for; a label with
  // other inputs gets fresh widths.
  if (width_columns_ == record_model_->columnCount())
    for (int c = 0; c < width_columns_; ++c) widths.push_back(record_view_->columnWidth(c));
  record_model_->reset();
  if (widths.empty())
    set_column_widths();
  else
    for (int c = 0; c < width_columns_; ++c) record_view_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
  // The sequence column fits the largest row number.
  const int number_width =
      record_view_->fontMetrics().horizontalAdvance(QString::number(std::max(grid_.row_count(), 1))) + 16;
  // For 1234 rows, the width is that of "1234" plus 16 pixels; an empty list measures "1".
  if (record_view_->columnWidth(RecordListModel::kSequence) < number_width)
    record_view_->setColumnWidth(RecordListModel::kSequence, number_width);
  edit_model_->refresh();
  // Must follow the reset, which drops the view's selection.
  show_current_row();
  update_buttons();
  show_status();
}

QString RecordGridWindow::columns_key() const {
  // Keyed by column count: five cells give TGridForm/columns7. Lists of different shapes keep
  // separate widths.
  return objectName() + QStringLiteral("/columns%1").arg(record_model_->columnCount());
}

void RecordGridWindow::set_column_widths() {
  // Records which column count the widths belong to, for refresh_all to check.
  width_columns_ = record_model_->columnCount();
  for (int c = 0; c < width_columns_; ++c) {
    const QString title = record_model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int header_width = record_view_->fontMetrics().horizontalAdvance(title) + 12;
    // Each column is at least as wide as its header text plus 12 pixels.
    record_view_->setColumnWidth(c, std::max(record_model_->column_width(c), header_width));
  }
  // The widths the user left last time, for a list of as many columns.
  restore_columns(record_view_->horizontalHeader(), columns_key());
}

void RecordGridWindow::run_with_progress(const std::function<void(const std::function<void(int, int)>&)>& work) {
  progress_->setValue(0);
  progress_->show();
  // The range is set on every call and is never below 1, so a zero total does not turn the bar
  // into a busy indicator.
  work([this](int done, int total) {
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(done);
  });
  progress_->hide();
}

void RecordGridWindow::single_print() {
  // The outcome is not used; afterwards the edit area shows the objects' values.
  print_edit_area(grid_, context_, this);
  edit_model_->refresh();
}

void RecordGridWindow::add_row() {
  // A refusal carries a field name and a length for the warning, and the list is then not
  // refreshed.
  if (std::optional<FixedLengthRefusal> refusal = grid_.add()) {
    warn(this, strings_.text(kWarningTitle),
         format_message(strings_.text(kMsgFixedLength),
                        {big5_to_qstring(refusal->field_name), static_cast<long long>(refusal->length)}));
    return;
  }
  refresh_all();
}

void RecordGridWindow::modify_row() {
  // Only the current row changes, so only that row is repainted.
  if (!grid_.modify()) return;
  record_model_->row_changed(grid_.current_row());
  update_buttons();
}

void RecordGridWindow::delete_row() {
  // The list is refreshed only when the grid reports a removal.
  if (grid_.remove()) refresh_all();
}

void RecordGridWindow::sort_rows() {
  run_with_progress([this](const auto& progress) { grid_.sort(progress); });
  refresh_all();
}

void RecordGridWindow::mark_all() {
  grid_.mark_all();
  refresh_all();
}

void RecordGridWindow::unmark() {
  grid_.unmark();
  refresh_all();
}

void RecordGridWindow::list_marked() {
  if (grid_.list_marked()) refresh_all();
}

void RecordGridWindow::multi_print() {
  // The list shows the marked rows alone before the job starts, so that it
  // never paints rows that are no longer there while the job runs.
  grid_.prepare_multi_print();
  refresh_all();
  print_rows(grid_, context_, this);
  // Refreshed again to show the rows the grid has after the job and finish_multi_print.
  refresh_all();
}

void RecordGridWindow::open_panel(GridPanelMode mode) {
  // Find and save need rows; load also works on an empty list.
  if (mode != GridPanelMode::kLoad && grid_.empty()) return;
  panel_mode_ = mode;
  // Save and load start from the grid's default record file path.
  const QString default_path = QFile::decodeName(grid_.default_record_path().c_str());
  switch (mode) {
    case GridPanelMode::kFind:
      panel_label_->setText(
          format_message(strings_.text(kTextFindBy), {edit_model_->field_name(grid_.edit_current())}));
      entry_->clear();
      browse_->hide();
      break;
    case GridPanelMode::kSave:
      panel_label_->setText(strings_.text(kTextSaveFileName));
      entry_->setText(default_path);
      browse_->show();
      break;
    case GridPanelMode::kLoad:
      panel_label_->setText(strings_.text(kTextLoadFileName));
      entry_->setText(default_path);
      browse_->show();
      break;
    // kNone opens nothing and leaves the panel as it was.
    case GridPanelMode::kNone: return;
  }
  panel_->show();
  entry_->setFocus();
}

void RecordGridWindow::close_panel() {
  panel_mode_ = GridPanelMode::kNone;
  panel_->hide();
}

// Escape and any other reject close an open panel and never the window; the window closes only
// through close() and closeEvent.
void RecordGridWindow::reject() {
  if (panel_->isVisible()) close_panel();
}

void RecordGridWindow::panel_confirmed() {
  switch (panel_mode_) {
    case GridPanelMode::kFind: find(entry_->text()); break;
    case GridPanelMode::kSave: save(entry_->text()); break;
    // Load closes the panel only when the file was read; find and save close it themselves on
    // success.
    case GridPanelMode::kLoad:
      if (load(entry_->text())) close_panel();
      break;
    case GridPanelMode::kNone: break;
  }
}

void RecordGridWindow::find(const QString& text) {
  // Searches the field of the edit area's current row for the text converted to Big5.
  if (!grid_.find(grid_.edit_current(), qstring_to_big5(text))) {
    warn(this, strings_.text(kWarningTitle), strings_.text(kMsgNotFound));
    return;
  }
  edit_model_->refresh();
  // A hit moves the grid's current row, and the list's selection follows it.
  show_current_row();
  close_panel();
}

void RecordGridWindow::save(const QString& path) {
  if (!grid_.save(local_path(path))) {
    warn(this, strings_.text(kWarningTitle), strings_.format(kMsgRecordFileCannotOpen, path));
    return;
  }
  close_panel();
  // The status shows the absolute path even when a relative one was typed.
  show_status(strings_.format(kTextSavedTo, QFileInfo(path).absoluteFilePath()));
}

bool RecordGridWindow::load(const QString& path) {
  bool loaded = false;
  // loaded is captured by reference, so the result outlives the call.
  run_with_progress([&](const auto& progress) { loaded = grid_.load(local_path(path), progress); });
  if (!loaded) {
    warn(this, strings_.text(kWarningTitle), strings_.format(kMsgRecordFileCannotOpen, path));
    return false;
  }
  refresh_all();
  return true;
}

void RecordGridWindow::browse() {
  std::optional<QString> chosen = choose_file(panel_mode_, entry_->text());
  if (!chosen) return;
  entry_->setText(*chosen);
  // A file chosen for loading is read at once. A save name only fills the entry, and saving waits
  // for OK.
  if (panel_mode_ == GridPanelMode::kLoad && load(*chosen)) close_panel();
}

std::optional<QString> RecordGridWindow::choose_file_with_dialog(GridPanelMode mode, const QString& entry) {
  QFileInfo info(entry);
  // Starts in the entry's directory when that exists, otherwise in the program directory.
  std::filesystem::path directory =
      info.absoluteDir().exists() ? std::filesystem::path(local_path(info.absolutePath())) : context_.program_directory;
  const bool loading = mode == GridPanelMode::kLoad;
  SaveAsDialog dialog(directory, strings_.text(loading ? kTextLoadDialogCaption : kTextSaveFileName), info.fileName(),
                      strings_.text(kTextRecordFileFilter), context_.language_offset, this);
  if (loading) {
    dialog.set_confirm_text(strings_.text(kTextLoadDialogButton));
    dialog.set_name_label(strings_.text(kTextLoadDialogCaption));
    // Loading only reads the chosen file, so no replace question is asked.
    dialog.set_confirm_replace(false);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.name();
}

void RecordGridWindow::closeEvent(QCloseEvent* event) {
  // When save_back_ is set, a yes stores the edit area's values and a no clears the flag.
  if (save_back_) {
    if (ask(this, strings_.text(kTextSaveBackTitle), strings_.text(kTextSaveBackQuestion)))
      grid_.store_edit_values();
    else
      save_back_ = false;
  }
  remember_window(this, objectName());
  // Widths are stored under the key for the current column count.
  remember_columns(record_view_->horizontalHeader(), columns_key());
  emit closed();
  // Not QDialog's handling: it would call reject(), which here only closes
  // the panel.
  event->accept();
}

}  // namespace lbl
