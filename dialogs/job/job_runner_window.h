#pragma once
// The window of a print job: it opens the label's output channel, then steps
// the engine's send loop from a 2 ms timer so that it stays responsive, and
// shows what the loop reports: the data sent for the current record, the
// records done, the status line with the printer's message, and an animation
// while the generator works. "暫停" (also Escape) pauses and continues,
// "中斷" aborts; closing the window by its close box stops the loop as abort
// does. A line under the bars names the record being sent, the label and
// where the job goes; when the job ends, summary() tells what was done, for
// the status line of the window that started it.

#include <QDialog>

#include "dialogs/job/job_stepper.h"
#include "i18n/string_table.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace lbl {

class JobAnimation;

class JobRunnerWindow : public QDialog, private JobObserver {
  Q_OBJECT
 public:
  JobRunnerWindow(JobRequest request, JobEnvironment environment, QWidget* parent = nullptr);
  ~JobRunnerWindow() override;

  // Opens the channel and runs the job modally; returns when the window has
  // closed.
  JobOutcome run();

  void pause_or_continue();
  void abort_job();
  bool paused() const;

  QProgressBar* data_bar() const { return data_bar_; }
  QProgressBar* records_bar() const { return records_bar_; }
  QLabel* status_line() const { return status_; }
  QLabel* job_line() const { return job_line_; }
  // After run(): records and labels sent and the destination, or where an
  // aborted job stopped. Empty when nothing was started.
  QString summary() const { return stepper_->summary(); }
  QPushButton* pause_button() const { return pause_; }
  QPushButton* abort_button() const { return abort_; }
  JobAnimation* animation() const { return animation_; }
  const JobRunner* runner() const { return stepper_->runner(); }

 protected:
  void reject() override;  // Escape pauses and continues
  void closeEvent(QCloseEvent* event) override;

 private:
  // JobObserver
  void status_text(int number) override;
  void printer_message(const std::string& message) override;
  void data_progress(int percent) override;
  void record_progress(int percent) override;
  void show_job_line();

  StringTable strings_;
  JobStepper* stepper_;
  QProgressBar* data_bar_;
  QProgressBar* records_bar_;
  QLabel* status_;
  QLabel* job_line_;
  JobAnimation* animation_;
  QPushButton* abort_;
  QPushButton* pause_;
};

}  // namespace lbl
