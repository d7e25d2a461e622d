#pragma once
// A print job run from the event loop, for the windows that show one: it
// opens the label's output channel (asking for the file of FILE output),
// puts the job together through the print session, steps the send loop from
// a 2 ms timer in short slices so that the window stays responsive, waits
// between status queries of a busy printer without blocking, and at the end
// closes the channel and says how the job ended. The job runner window and
// batchprint's progress window are views over it.

#include <QElapsedTimer>
#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/result.h"
#include "dialogs/job/job_environment.h"
#include "i18n/string_table.h"
#include "job/job_runner.h"
#include "job/print_session.h"

class QTimer;
class QWidget;

namespace lbl {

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
  LanguageDialect dialect{};                         // how the program prints where programs differ
};

enum class JobOutcome {
  kCompleted,       // every record was sent
  kAborted,         // stopped by the user
  kCancelled,       // the FILE save dialog was cancelled: nothing opened
  kChannelFailed,   // the channel or the driver's printer could not be opened (message 214)
  kOutputFailed,    // some output could not be delivered (message 214)
  kRecordsRefused,  // records that cannot be printed (no print quantity, …) were passed over
};

class JobStepper : public QObject {
  Q_OBJECT
 public:
  // window: the parent of the stepper, of the FILE dialog and of the
  // warnings; observer receives what the send loop reports.
  JobStepper(JobRequest request, JobEnvironment environment, QWidget* window, JobObserver* observer);
  ~JobStepper() override;

  // Opens the channel and starts the send loop. False when nothing could be
  // opened (the warning was shown); outcome() says why.
  bool start();

  void pause_or_continue();
  // Stops the job (also what the close box does); finished() follows.
  void abort_job();
  bool paused() const;
  bool closing() const { return closing_; }
  // The loop is inside a generator call (the driver's page loop handles
  // events): an abort is noted and acted on when the call returns.
  bool in_step() const { return in_step_; }
  const JobRunner* runner() const { return runner_; }
  JobOutcome outcome() const { return outcome_; }
  // Where the job goes: the channel's name, the PDF file or the printer
  // queue of the driver; empty before start().
  QString destination() const;
  // The records the job was given, the label's file name (the first input).
  long long records_total() const { return records_total_; }
  QString label_name() const;
  // After finished(): records and labels sent and the destination, or where
  // an aborted job stopped.
  QString summary() const { return summary_; }

 signals:
  // The job ended and the channel is closed; outcome() holds the result.
  void finished();
  // True while the generator works, false while the loop waits for the
  // printer or is paused.
  void working(bool on);

 private:
  bool open_channel();
  void tick();
  void finish();
  void step_guarded(bool& more);

  JobRequest request_;
  JobEnvironment env_;
  QWidget* window_;
  JobObserver* observer_;
  StringTable strings_;
  std::unique_ptr<JobChannel> channel_;
  std::string channel_name_;
  std::unique_ptr<PrintSession> session_;
  JobRunner* runner_ = nullptr;
  JobOutcome outcome_ = JobOutcome::kCompleted;
  bool closing_ = false;
  bool in_step_ = false;
  bool abort_requested_ = false;
  Failure failed_printer_;  // a driver printer that could not start
  QElapsedTimer clock_;
  qint64 resume_at_ms_ = 0;
  QTimer* timer_;
  long long records_total_ = 0;
  QString summary_;
};

}  // namespace lbl
