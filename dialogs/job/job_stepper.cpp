/*
 * Runs one print job in slices from a 2 ms timer. start() opens the output channel, or uses a
 * NullJobChannel when the label prints through the driver. It then builds the PrintSession and
 * starts its runner. Each tick steps the runner for up to 15 ms and then returns to the event
 * loop. Pause, abort and the close box arrive through events, possibly while a step is running, so
 * in_step_ defers them. finish() then closes the channel, chooses the outcome, warns and builds
 * the summary before emitting finished.
 */
#include "dialogs/job/job_stepper.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "driverprint/job_driver_print.h"
#include "i18n/message_format.h"
#include "rasterlib/render/engine_renderer.h"

namespace lbl {

namespace {

// Work done per timer tick before the window handles its events again.
constexpr qint64 kSliceMs = 15;

}  // namespace

JobStepper::JobStepper(JobRequest request, JobEnvironment environment, QWidget* window, JobObserver* observer)
    : QObject(window),
      request_(std::move(request)),
      env_(std::move(environment)),
      window_(window),
      observer_(observer),
      strings_(StringTable::load("lblkit")) {
  strings_.set_offset(request_.language_offset);
  // The count is taken here because start() moves the records into the session.
  records_total_ = request_.records ? static_cast<long long>(request_.records->size()) : 0;
  timer_ = new QTimer(this);
  timer_->setInterval(2);
  connect(timer_, &QTimer::timeout, this, &JobStepper::tick);
  clock_.start();
}

JobStepper::~JobStepper() {
  // Only an unfinished job still holds a channel here, because finish() resets it.
  if (channel_) channel_->close();
}

bool JobStepper::open_channel() {
  JobChannelRequest request;
  request.port = request_.label.header.port;
  request.program_directory = request_.program_directory;
  request.document_suffix = strings_.text(kTextSpoolerDocument).toStdString();
  request.inputs = request_.inputs;
  request.inputs.push_back(request_.config_path);
  // FILE output asks for the file first. Cancelling ends with kCancelled and shows no warning.
  if (request.port == kPortFile) {
    std::optional<std::string> file =
        env_.ask_output_file(window_, request_.program_directory, request_.language_offset);
    if (!file) {
      outcome_ = JobOutcome::kCancelled;
      return false;
    }
    request.file_name = *file;
  }
  JobChannelOpen opened = env_.open_channel(request);
  if (!opened.channel) {
    outcome_ = JobOutcome::kChannelFailed;
    env_.warn(window_, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QFile::decodeName(opened.name.c_str())) +
                  QString::fromStdString(opened.reason));
    return false;
  }
  channel_ = std::move(opened.channel);
  channel_name_ = opened.name;
  return true;
}

bool JobStepper::start() {
  const bool through_driver = label_language(request_.label, request_.config).prints_through_driver;
  // Labels printed through the driver open no port; the session gets a NullJobChannel.
  if (through_driver)
    channel_ = std::make_unique<NullJobChannel>();
  else if (!open_channel())
    return false;

  PrintSessionOptions options;
  options.multi = request_.multi;
  options.print_mode = request_.print_mode;
  options.program_directory = request_.program_directory;
  options.clock = env_.clock;
  options.dialect = request_.dialect;
  // The wait between status queries does not block the window: the timer
  // simply does not step the loop again before it is over.
  options.wait = [this](int) { resume_at_ms_ = clock_.elapsed() + env_.status_wait_ms; };
  PrintBackendOptions backend;
  backend.program_directory = request_.program_directory;
  backend.config_path = request_.config_path;
  backend.printer = env_.driver_printer;
  backend.printer.document_title = strings_.text(kTextSpoolerDocument);
  // Between pages the window handles its events: pause, abort and the close
  // box are noted there and acted on once the page loop returns.
  backend.keep_going = [this] {
    // Events handled here can reach abort_job() while in_step_ is set, which only raises
    // abort_requested_. Returning false then ends the page loop.
    QCoreApplication::processEvents();
    return !abort_requested_;
  };
  backend.failed_printer = &failed_printer_;
  session_ = std::make_unique<PrintSession>(request_.label, request_.config, std::move(request_.records), *channel_,
                                            suite_print_backends(request_.label, request_.config, backend),
                                            std::move(options), observer_);
  runner_ = &session_->runner();
  runner_->start();
  emit working(true);
  timer_->start();
  return true;
}

bool JobStepper::paused() const { return runner_ && !runner_->finished() && !runner_->running(); }

// in_step_ is set only around step(). Calls re-entered through events during the step are deferred
// instead of touching the runner mid-step.
void JobStepper::step_guarded(bool& more) {
  in_step_ = true;
  more = runner_->step();
  in_step_ = false;
}

void JobStepper::tick() {
  if (!runner_ || closing_ || in_step_) return;
  if (runner_->finished()) {
    finish();
    return;
  }
  // Example: a status wait at elapsed 1200 ms with the default 5000 ms sets resume_at_ms_ to 6200.
  // Until then, a running runner is left alone, as is a paused one.
  if (!runner_->running() || clock_.elapsed() < resume_at_ms_) return;
  QElapsedTimer slice;
  slice.start();
  while (runner_->running()) {
    bool more = false;
    step_guarded(more);
    // An abort noted during the step is carried out now that step() has returned.
    if (abort_requested_) {
      abort_job();
      return;
    }
    // Stepping stops when the runner reports no more for now, when a printer wait has begun, or
    // when 15 ms have been spent, so the window keeps handling events.
    if (!more || clock_.elapsed() < resume_at_ms_ || slice.elapsed() >= kSliceMs) break;
  }
  if (runner_->finished()) {
    finish();
    return;
  }
  // The animation stands still while the printer is waited for.
  emit working(clock_.elapsed() >= resume_at_ms_ && runner_->running());
}

void JobStepper::pause_or_continue() {
  if (!runner_ || runner_->finished()) return;
  if (runner_->running()) {
    runner_->pause();
    emit working(false);
  } else {
    runner_->resume();
  }
}

void JobStepper::abort_job() {
  if (!runner_ || closing_) return;
  if (in_step_) {
    abort_requested_ = true;
    return;
  }
  runner_->abort();
  finish();
}

void JobStepper::finish() {
  // closing_ makes finish() run once, whether it is reached from tick() or from abort_job().
  if (closing_) return;
  closing_ = true;
  timer_->stop();
  emit working(false);
  runner_->finish();
  const std::optional<std::string> write_failure = channel_->take_write_failure();
  // The write failure is taken before closing. Delivery needs close() to succeed and no write
  // failure to be recorded.
  const bool delivered = channel_->close() && !write_failure;
  channel_.reset();
  // A printer failure outranks everything, then abort. For example, an aborted job whose channel
  // failed to close reports kAborted but still gets the output warning below.
  if (failed_printer_.message != 0)
    outcome_ = JobOutcome::kChannelFailed;
  else if (runner_->aborted())
    outcome_ = JobOutcome::kAborted;
  else if (!delivered)
    outcome_ = JobOutcome::kOutputFailed;
  else if (runner_->records_refused() > 0)
    outcome_ = JobOutcome::kRecordsRefused;
  else
    outcome_ = runner_->completed() ? JobOutcome::kCompleted : JobOutcome::kAborted;
  if (failed_printer_.message != 0) {
    env_.warn(window_, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QString::fromStdString(failed_printer_.argument)) +
                  QString::fromStdString(failed_printer_.reason));
  } else if (!delivered) {
    QString reason = write_failure ? QString::fromStdString(*write_failure) : QString();
    env_.warn(window_, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QFile::decodeName(channel_name_.c_str())) + reason);
  }
  // An aborted job reports the records sent out of the total; otherwise the summary gives the
  // records, labels and destination.
  if (runner_->aborted())
    summary_ = format_message(strings_.text(kTextJobAbortedAfter),
                              {static_cast<long long>(runner_->records_sent()), records_total_});
  else
    summary_ = format_message(strings_.text(kTextJobSummary),
                              {static_cast<long long>(runner_->records_sent()), runner_->labels_sent(), destination()});
  emit finished();
}

QString JobStepper::destination() const {
  // Driver jobs have no channel name, so they name the PDF file, or else the printer queue.
  if (!channel_name_.empty()) return QFile::decodeName(channel_name_.c_str());
  if (!env_.driver_printer.pdf_file.isEmpty()) return env_.driver_printer.pdf_file;
  return env_.driver_printer.printer;
}

QString JobStepper::label_name() const {
  // Returns the file name of the first input, or an empty string when there are no inputs.
  return request_.inputs.empty() ? QString() : QFile::decodeName(request_.inputs.front().filename().c_str());
}

}  // namespace lbl
