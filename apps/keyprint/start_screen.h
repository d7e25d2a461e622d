#pragma once
// keyprint's start screen: a borderless window with the product picture, a
// progress bar from 0 to 10 and the flat button "自行載入(&P)". A 300 ms timer
// reads the command line and the label step by step (about three seconds),
// then the record grid opens; the button (or a command line without a label)
// asks for a label with the label-open dialog.

#include <QWidget>
#include <functional>
#include <optional>

#include "dialogs/common/message_boxes.h"
#include "i18n/string_table.h"
#include "job/screen_entry_startup.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lbl {

class KeyprintStartScreen : public QWidget {
  Q_OBJECT
 public:
  KeyprintStartScreen(std::vector<std::string> args, RunnerModel& model, QWidget* parent = nullptr);
  ~KeyprintStartScreen() override;

  // 0 after the grid closed (and the label was written back when asked);
  // 1 when the start-up was refused or the write-back failed.
  int exit_code() const { return exit_code_; }
  const ScreenEntryStartup& startup() const { return startup_; }

  QProgressBar* progress_bar() const { return progress_; }
  QPushButton* load_button() const { return load_; }
  QLabel* picture() const { return picture_; }
  QTimer* timer() const { return timer_; }

  // The label-open dialog: the chosen path, none when cancelled. Tests
  // replace it.
  std::function<std::optional<QString>(QWidget* parent)> choose_label;
  // Opens the record grid for the label that was read; false when the run
  // failed afterwards. Tests replace it.
  std::function<bool(RunnerModel& model, QWidget* parent)> open_grid;
  WarningSink warn = warn_with_beep;

  // The load button's action.
  void load_label();

 signals:
  // The start screen has done its work (the grid closed, or the start-up
  // was refused); the program ends.
  void done();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void tick();
  void refuse();
  void finish(int exit_code);
  std::optional<QString> choose_label_with_dialog(QWidget* parent);

  RunnerModel& model_;
  ScreenEntryStartup startup_;
  StringTable strings_;
  QLabel* picture_;
  QProgressBar* progress_;
  QPushButton* load_;
  QTimer* timer_;
  bool activated_ = false;
  int exit_code_ = 0;
};

}  // namespace lbl
