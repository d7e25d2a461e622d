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
#include <QElapsedTimer>
#include <filesystem>
#include <memory>

#include "base/result.h"
#include "dialogs/job/job_environment.h"
#include "i18n/string_table.h"
#include "job/job_runner.h"
#include "job/print_session.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lbl {

class JobAnimation;

struct JobRequest {
  const Label& label;  // read only: the job prints its own copy
  const KeyedRecordFile& config;
  std::unique_ptr<RecordSource> records;
  bool multi = true;
  int print_mode = 0;
  std::filesystem::path program_directory;
  int language_offset = 0;
  std::filesystem::path config_path = "vardel.doc";  // for the printer fonts the renderer draws
  std::vector<std::filesystem::path> inputs{};       // files the job reads: FILE output never replaces one
};

enum class JobOutcome {
  kCompleted,       // every record was sent
  kAborted,         // stopped by the user
  kCancelled,       // the FILE save dialog was cancelled: nothing opened
  kChannelFailed,   // the channel or the driver's printer could not be opened (message 214)
  kOutputFailed,    // some output could not be delivered (message 214)
  kRecordsRefused,  // records that cannot be printed (no print quantity, …) were passed over
};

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
  QString summary() const { return summary_; }
  QPushButton* pause_button() const { return pause_; }
  QPushButton* abort_button() const { return abort_; }
  JobAnimation* animation() const { return animation_; }
  const JobRunner* runner() const { return runner_; }

 protected:
  void reject() override;  // Escape pauses and continues
  void closeEvent(QCloseEvent* event) override;

 private:
  // JobObserver
  void status_text(int number) override;
  void printer_message(const std::string& message) override;
  void data_progress(int percent) override;
  void record_progress(int percent) override;

  bool open_channel();
  void tick();
  void finish_window();
  void step_guarded(bool& more);
  QString destination() const;
  void show_job_line();

  JobRequest request_;
  JobEnvironment env_;
  StringTable strings_;
  std::unique_ptr<JobChannel> channel_;
  std::string channel_name_;
  std::unique_ptr<PrintSession> session_;
  JobRunner* runner_ = nullptr;
  JobOutcome outcome_ = JobOutcome::kCompleted;
  bool closing_ = false;
  bool in_step_ = false;          // inside the send loop (the driver's pages handle events)
  bool abort_requested_ = false;  // abort or close while inside it
  Failure failed_printer_;        // a driver printer that could not start
  QElapsedTimer clock_;
  qint64 resume_at_ms_ = 0;
  QTimer* timer_;
  QProgressBar* data_bar_;
  QProgressBar* records_bar_;
  QLabel* status_;
  QLabel* job_line_;
  QString summary_;
  long long records_total_ = 0;
  JobAnimation* animation_;
  QPushButton* abort_;
  QPushButton* pause_;
};

}  // namespace lbl
