#pragma once
// batchprint's small progress window ("傳送中..."): it reads the command line
// or batchprint.cfg, the label and the record source, then prints every
// record through the job stepper, showing the progress in its caption and
// its percentage label. The user can only pause and abort.
//
// Controls: Label1 the percentage, BitBtn1 abort, BitBtn2 pause.

#include <QWidget>
#include <functional>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "dialogs/job/job_stepper.h"
#include "i18n/string_table.h"
#include "job/batch_startup.h"

class QLabel;
class QPushButton;

namespace lbl {

class JobAnimation;

class BatchWindow : public QWidget, private JobObserver {
  Q_OBJECT
 public:
  explicit BatchWindow(JobEnvironment environment = {}, QWidget* parent = nullptr);
  ~BatchWindow() override;

  // Reads the start-up and starts the job. False after the warning when
  // nothing could be started; the outcome then says why.
  bool start(const std::vector<std::string>& args, const std::string& cfg_name = "batchprint.cfg");

  // The job's end: none while it runs, or when it never started (start-up
  // refused).
  std::optional<JobOutcome> outcome() const { return outcome_; }
  const BatchRun& run() const { return *run_; }
  bool minimized_run() const { return run_->arguments.minimized; }

  // Another copy was started: message 455, then the window to the front.
  void answer_second_start();

  void pause_or_continue();
  void abort_job();

  QLabel* percentage() const { return percentage_; }
  QPushButton* abort_button() const { return abort_; }
  QPushButton* pause_button() const { return pause_; }
  const JobRunner* runner() const { return stepper_ ? stepper_->runner() : nullptr; }

  WarningSink warn = warn_with_beep;
  // The information box of a second start; tests replace it.
  std::function<void(QWidget* parent, const QString& title, const QString& text)> inform;

 signals:
  // The job ended (or never started): the program ends.
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // JobObserver
  void status_text(int number) override;
  void printer_message(const std::string& message) override;
  void record_progress(int percent) override;
  void pass_progress(int passes_done, int passes) override;

  void end(JobOutcome outcome);

  JobEnvironment environment_;
  StringTable strings_;
  std::unique_ptr<BatchRun> run_;
  std::shared_ptr<const KeyedRecordFile> config_;
  JobStepper* stepper_ = nullptr;
  std::optional<JobOutcome> outcome_;
  QString progress_caption_;
  QLabel* percentage_;
  JobAnimation* animation_;
  QPushButton* abort_;
  QPushButton* pause_;
};

}  // namespace lbl
