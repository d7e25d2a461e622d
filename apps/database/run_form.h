#pragma once
// The start-up window of aliasprint and linkprint ("Application Loading..."):
// a progress bar that shows the stage and a 5 ms timer that steps through
// the stages.
//   activation  note the current directory, read the language, stage 1
//   stage 1     hide the window
//   stage 2     no label named: stage 4; otherwise read the label and its
//               job file (messages 108, 110; 115 when no column is bound)
//   stage 3     print every record of the job at once, then end
//   stage 4     the main window until it is closed, then end
// The label read in stage 2 is kept for the rest of the run.

#include <QWidget>
#include <functional>
#include <optional>

#include "apps/database/front_end.h"

class QProgressBar;
class QTimer;

namespace lbl::database {

class TRunForm : public QWidget {
  Q_OBJECT
 public:
  enum Stage { kActivation = 0, kHide = 1, kReadLabel = 2, kPrintAll = 3, kMainWindow = 4 };

  // label_name: the whole command-line text, empty for the interactive run.
  TRunForm(FrontEnd& front_end, QString label_name, QWidget* parent = nullptr);

  // Activation: the window appears and the timer starts at stage 1.
  void activate();
  // Runs the current stage; false once the start-up has ended.
  bool step();

  int stage() const { return stage_; }
  bool ended() const { return ended_; }
  // 0 when the run did what it was asked, 1 when a message ended it.
  int result() const { return result_; }
  const FrontEndLabel* label() const { return label_ ? &*label_ : nullptr; }
  QProgressBar* progress() const { return progress_; }

  // What ends the run, and how the main window is shown; tests replace them.
  std::function<void(int result)> on_end;
  std::function<int(FrontEnd& front_end)> show_main_window;

 private:
  void tick();
  void end(int result);
  FrontEnd& front_end_;
  QString label_name_;
  std::optional<FrontEndLabel> label_;
  int stage_ = kActivation;
  bool ended_ = false;
  int result_ = 0;
  QProgressBar* progress_;
  QTimer* timer_;
};

}  // namespace lbl::database
