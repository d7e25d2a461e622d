#pragma once
// The record grid window: the edit area, the record list and the buttons
// over the engine's RecordGrid. Every operation is the grid's; the window
// shows the result, its messages and its button states, and runs print jobs
// through the job runner window.
//
// Controls: StringGrid1 the edit area, StringGrid2 the record list, BitBtn1
// to BitBtn13 the buttons in the order of Button, Panel1 the find and file
// panel with Label1, Edit1 and BitBtn14 (OK), BitBtn15 (cancel) and BitBtn16
// (browse), ProgressBar1, and the "小提示" label. Besides them: a splitter
// between the edit area and the list, the label drawn with the edit area's
// values under the edit area (RecordPreview), and a status line with the
// row count and what was last done (StatusLine). Space marks the current row.

#include <QDialog>
#include <array>
#include <optional>

#include "dialogs/common/message_boxes.h"
#include "dialogs/grid/grid_print_jobs.h"
#include "i18n/string_table.h"
#include "records/record_grid.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace lbl {

class EditAreaModel;
class HintToggle;
class RecordListModel;

class RecordGridWindow : public QDialog {
  Q_OBJECT
 public:
  enum Button {
    kSinglePrint,
    kAdd,
    kModify,
    kDelete,
    kFind,
    kSort,
    kMarkAll,
    kUnmark,
    kListMarked,
    kSave,
    kLoad,
    kMultiPrint,
    kClose,
    kButtonCount
  };

  // The window over grid; jobs print with context. The caller sets the
  // caption.
  RecordGridWindow(RecordGrid& grid, GridPrintContext context, QWidget* parent = nullptr);
  ~RecordGridWindow() override;

  // When set, closing asks whether to save back; OK keeps it set and puts
  // the edit area's values into the objects, Cancel clears it.
  void set_save_back(bool on) { save_back_ = on; }
  bool save_back() const { return save_back_; }

  QPushButton* button(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
  QTableView* edit_view() const { return edit_view_; }
  QTableView* record_view() const { return record_view_; }
  EditAreaModel* edit_model() const { return edit_model_; }
  RecordListModel* record_model() const { return record_model_; }
  QWidget* panel() const { return panel_; }
  QLabel* panel_label() const { return panel_label_; }
  QLineEdit* entry() const { return entry_; }
  QPushButton* panel_ok() const { return panel_ok_; }
  QPushButton* browse_button() const { return browse_; }
  QProgressBar* progress() const { return progress_; }
  HintToggle* hints() const { return hints_; }
  QLabel* preview() const { return preview_; }
  QLabel* status_line() const { return status_; }
  GridPanelMode panel_mode() const { return panel_mode_; }
  RecordGrid& grid() { return grid_; }

  WarningSink warn = warn_with_beep;
  QuestionSink ask = ask_ok_cancel;
  // The browse button's file choice: the save-as dialog, or for load the
  // same dialog with the load caption and button. Tests replace it.
  std::function<std::optional<QString>(GridPanelMode mode, const QString& entry)> choose_file;

 signals:
  // The window closed (the caller shows its print settings window again).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;  // Escape closes the panel

 private:
  void build();
  void set_texts();
  void connect_actions();
  void update_buttons();
  void show_current_row();
  void refresh_all();
  void set_column_widths();
  QString columns_key() const;
  void toggle_current_mark();
  // The row count, then done (or what was done last).
  void show_status(const QString& done = {});
  void schedule_preview();
  void draw_preview();
  void on_record_row_changed(int row);
  void open_panel(GridPanelMode mode);
  void close_panel();
  void panel_confirmed();
  void browse();
  std::optional<QString> choose_file_with_dialog(GridPanelMode mode, const QString& entry);
  void run_with_progress(const std::function<void(const std::function<void(int, int)>&)>& work);

  void single_print();
  void add_row();
  void modify_row();
  void delete_row();
  void sort_rows();
  void mark_all();
  void unmark();
  void list_marked();
  void multi_print();
  void find(const QString& text);
  void save(const QString& path);
  bool load(const QString& path);

  RecordGrid& grid_;
  GridPrintContext context_;
  StringTable strings_;
  bool save_back_ = false;
  bool syncing_ = false;
  GridPanelMode panel_mode_ = GridPanelMode::kNone;
  EditAreaModel* edit_model_;
  RecordListModel* record_model_;
  QTableView* edit_view_;
  QTableView* record_view_;
  std::array<QPushButton*, kButtonCount> buttons_{};
  QWidget* panel_;
  QLabel* panel_label_;
  QLineEdit* entry_;
  QPushButton* panel_ok_;
  QPushButton* panel_cancel_;
  QPushButton* browse_;
  QProgressBar* progress_;
  HintToggle* hints_;
  QLabel* preview_;
  QLabel* status_;
  QString last_done_;  // the last save or print, shown after the row count
  QTimer* preview_timer_;
  int width_columns_ = -1;  // the column count the list's widths were set for
  QMetaObject::Connection focus_watch_;
};

}  // namespace lbl
