#pragma once
// The holding grid window: the prepared records of one label, browsed,
// edited, marked, moved, narrowed to the marked ones, saved, loaded, found,
// sorted and printed. The rules live in HoldingGrid; this window shows them.

#include <QDialog>
#include <map>

#include "apps/gridentry/entry_environment.h"
#include "entry/entry_label.h"
#include "entry/holding_grid.h"

class QLabel;
class QPushButton;
class QTableView;

namespace lbl::entry {

class FieldEditorDelegate;
class HoldingGridModel;

class HoldingGridWindow : public QDialog {
  Q_OBJECT
 public:
  enum Button {
    kFirst,
    kPrevious,
    kNext,
    kLast,
    kModify,
    kEndModify,
    kDelete,
    kMark,
    kUnmarkAll,
    kLoad,
    kSave,
    kFind,
    kSort,
    kPrint,
    kClose,
    kMoveUp,
    kMoveDown,
    kMoveTop,
    kMoveBottom,
    kKeepMarked,
    kRestore,
    kButtonCount
  };

  HoldingGridWindow(const EntryEnvironment& environment, const EntryLabel& label, HoldingGrid& grid,
                    QWidget* parent = nullptr);

  QTableView* view() const { return view_; }
  QPushButton* button(Button b) const { return buttons_[b]; }
  HoldingGridModel* model() const { return model_; }
  FieldEditorDelegate* delegate() const { return delegate_; }
  bool editing() const { return editing_; }
  // -1 with no record.
  int current_row() const;
  void select_rows(int first, int last);
  QString record_status() const;
  QString file_status() const;

  // The buttons' actions, also for tests.
  void modify();
  void end_modify();
  void remove_selected();
  void mark_selected();
  void toggle_current_mark();
  void keep_marked();
  void restore_rows();
  void move_selected(RowMove move);
  void load_records();
  void save_records();
  void find();
  void sort();
  void print_marked();

  // Refreshes the buttons and the status line from the records and the
  // current row.
  void refresh();

 protected:
  // The window's size and column widths are remembered for the next run.
  void hideEvent(QHideEvent* event) override;

 private:
  QPushButton* add_button(Button b, int text, const char* name);
  std::pair<int, int> selected_range() const;
  QStringList field_names() const;

  const EntryEnvironment& environment_;
  const EntryLabel& label_;
  HoldingGrid& grid_;
  HoldingGridModel* model_;
  FieldEditorDelegate* delegate_;
  QTableView* view_;
  QLabel* record_status_;
  QLabel* file_status_;
  QPushButton* buttons_[kButtonCount]{};
  bool editing_ = false;
};

}  // namespace lbl::entry
