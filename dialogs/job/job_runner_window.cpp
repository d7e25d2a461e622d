#include "dialogs/job/job_runner_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/job/job_animation.h"
#include "driverprint/job_driver_print.h"
#include "i18n/message_format.h"
#include "rasterlib/render/engine_renderer.h"
#include "records/record_grid.h"
#include "text/big5.h"
#include "values/print_mode.h"

namespace lbl {

namespace {

// Work done per timer tick before the window handles its events again.
constexpr qint64 kSliceMs = 15;

// The sink of a job printed through the printer driver: nothing goes to a
// channel.
}  // namespace

JobRunnerWindow::JobRunnerWindow(JobRequest request, JobEnvironment environment, QWidget* parent)
    : QDialog(parent),
      request_(std::move(request)),
      env_(std::move(environment)),
      strings_(StringTable::load("lblkit")) {
  setObjectName("TJobForm");
  strings_.set_offset(request_.language_offset);
  setWindowTitle(strings_.text(request_.multi ? kTextMultiPrintCaption : kTextSinglePrintCaption));

  data_bar_ = new QProgressBar(this);
  data_bar_->setObjectName("ProgressBar1");
  data_bar_->setRange(0, 100);
  data_bar_->setTextVisible(false);
  data_bar_->setToolTip(strings_.text(kTextDataBarHint));
  records_bar_ = new QProgressBar(this);
  records_bar_->setObjectName("ProgressBar2");
  records_bar_->setRange(0, 100);
  records_bar_->setFormat(QStringLiteral("%p%"));
  records_bar_->setToolTip(strings_.text(kTextRecordsBarHint));
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_->setMinimumWidth(360);
  job_line_ = new QLabel(this);
  job_line_->setObjectName("JobLine");
  records_total_ = request_.records ? static_cast<long long>(request_.records->size()) : 0;
  animation_ = new JobAnimation(this);
  abort_ = new QPushButton(this);
  abort_->setObjectName("BitBtn1");
  pause_ = new QPushButton(this);
  pause_->setObjectName("BitBtn2");
  pause_->setAutoDefault(false);
  abort_->setAutoDefault(false);

  auto* bars = new QVBoxLayout;
  bars->addWidget(data_bar_);
  bars->addWidget(records_bar_);
  auto* top = new QHBoxLayout;
  top->addWidget(animation_);
  top->addLayout(bars, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(abort_);
  buttons->addWidget(pause_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(job_line_);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  timer_ = new QTimer(this);
  timer_->setInterval(2);
  connect(timer_, &QTimer::timeout, this, &JobRunnerWindow::tick);
  connect(abort_, &QPushButton::clicked, this, &JobRunnerWindow::abort_job);
  connect(pause_, &QPushButton::clicked, this, &JobRunnerWindow::pause_or_continue);
  clock_.start();
}

JobRunnerWindow::~JobRunnerWindow() {
  if (channel_) channel_->close();
}

void JobRunnerWindow::status_text(int number) { status_->setText(strings_.text(number)); }

void JobRunnerWindow::printer_message(const std::string& message) {
  // The generators write the printer's reason in English.
  if (!message.empty()) status_->setText(QString::fromLatin1(message.c_str()));
}

void JobRunnerWindow::data_progress(int percent) { data_bar_->setValue(percent); }

void JobRunnerWindow::record_progress(int percent) {
  records_bar_->setValue(percent);
  show_job_line();
}

QString JobRunnerWindow::destination() const {
  if (!channel_name_.empty()) return QFile::decodeName(channel_name_.c_str());
  if (!env_.driver_printer.pdf_file.isEmpty()) return env_.driver_printer.pdf_file;
  return env_.driver_printer.printer;
}

void JobRunnerWindow::show_job_line() {
  if (!runner_) return;
  const long long current = std::min<long long>(runner_->records_sent() + 1, std::max(records_total_, 1LL));
  QString text = format_message(strings_.text(kTextJobRecord), {current, records_total_});
  if (!request_.inputs.empty())
    text += QStringLiteral("   ") + QFile::decodeName(request_.inputs.front().filename().string().c_str());
  const QString where = destination();
  if (!where.isEmpty()) text += QStringLiteral(" → ") + where;
  job_line_->setText(text);
}

bool JobRunnerWindow::open_channel() {
  JobChannelRequest request;
  request.port = request_.label.header.port;
  request.program_directory = request_.program_directory;
  request.document_suffix = strings_.text(kTextSpoolerDocument).toStdString();
  request.inputs = request_.inputs;
  request.inputs.push_back(request_.config_path);
  if (request.port == kPortFile) {
    std::optional<std::string> file = env_.ask_output_file(this, request_.program_directory, request_.language_offset);
    if (!file) {
      outcome_ = JobOutcome::kCancelled;
      return false;
    }
    request.file_name = *file;
  }
  JobChannelOpen opened = env_.open_channel(request);
  if (!opened.channel) {
    outcome_ = JobOutcome::kChannelFailed;
    env_.warn(this, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QFile::decodeName(opened.name.c_str())) +
                  QString::fromStdString(opened.reason));
    return false;
  }
  channel_ = std::move(opened.channel);
  channel_name_ = opened.name;
  return true;
}

JobOutcome JobRunnerWindow::run() {
  status_text(kStatusSending);
  abort_->setText(strings_.text(kTextAbortButton));
  pause_->setText(strings_.text(kTextPauseButton));
  const bool through_driver = label_language(request_.label, request_.config).prints_through_driver;
  if (through_driver)
    channel_ = std::make_unique<NullJobChannel>();
  else if (!open_channel())
    return outcome_;

  PrintSessionOptions options;
  options.multi = request_.multi;
  options.print_mode = request_.print_mode;
  options.program_directory = request_.program_directory;
  options.clock = env_.clock;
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
    QCoreApplication::processEvents();
    return !abort_requested_;
  };
  backend.failed_printer = &failed_printer_;
  session_ = std::make_unique<PrintSession>(request_.label, request_.config, std::move(request_.records), *channel_,
                                            suite_print_backends(request_.label, request_.config, backend),
                                            std::move(options), static_cast<JobObserver*>(this));
  runner_ = &session_->runner();
  data_bar_->setValue(0);
  records_bar_->setValue(0);
  runner_->start();
  show_job_line();
  animation_->start();
  timer_->start();
  exec();
  return outcome_;
}

bool JobRunnerWindow::paused() const { return runner_ && !runner_->finished() && !runner_->running(); }

void JobRunnerWindow::step_guarded(bool& more) {
  in_step_ = true;
  more = runner_->step();
  in_step_ = false;
}

void JobRunnerWindow::tick() {
  if (!runner_ || closing_ || in_step_) return;
  if (runner_->finished()) {
    finish_window();
    return;
  }
  if (!runner_->running() || clock_.elapsed() < resume_at_ms_) return;
  QElapsedTimer slice;
  slice.start();
  while (runner_->running()) {
    bool more = false;
    step_guarded(more);
    if (abort_requested_) {
      abort_job();
      return;
    }
    if (!more || clock_.elapsed() < resume_at_ms_ || slice.elapsed() >= kSliceMs) break;
  }
  if (runner_->finished()) {
    finish_window();
    return;
  }
  // The animation stands still while the printer is waited for.
  if (clock_.elapsed() < resume_at_ms_ || !runner_->running())
    animation_->stop();
  else
    animation_->start();
}

void JobRunnerWindow::pause_or_continue() {
  if (!runner_ || runner_->finished()) return;
  if (runner_->running()) {
    runner_->pause();
    pause_->setText(strings_.text(kTextContinueButton));
    animation_->stop();
  } else {
    pause_->setText(strings_.text(kTextPauseButton));
    runner_->resume();
  }
}

void JobRunnerWindow::abort_job() {
  if (!runner_ || closing_) return;
  if (in_step_) {
    abort_requested_ = true;
    return;
  }
  runner_->abort();
  finish_window();
}

void JobRunnerWindow::reject() { pause_or_continue(); }

void JobRunnerWindow::closeEvent(QCloseEvent* event) {
  if (runner_ && !closing_) {
    // The close box: nothing more is composed for a channel about to close.
    if (in_step_) {
      abort_requested_ = true;
      event->ignore();
      return;
    }
    runner_->abort();
    finish_window();
  }
  event->accept();
}

void JobRunnerWindow::finish_window() {
  if (closing_) return;
  closing_ = true;
  timer_->stop();
  animation_->stop();
  runner_->finish();
  const std::optional<std::string> write_failure = channel_->take_write_failure();
  const bool delivered = channel_->close() && !write_failure;
  channel_.reset();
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
  if (runner_->aborted())
    summary_ = format_message(strings_.text(kTextJobAbortedAfter),
                              {static_cast<long long>(runner_->records_sent()), records_total_});
  else
    summary_ = format_message(strings_.text(kTextJobSummary),
                              {static_cast<long long>(runner_->records_sent()), runner_->labels_sent(), destination()});
  if (failed_printer_.message != 0) {
    env_.warn(this, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QString::fromStdString(failed_printer_.argument)) +
                  QString::fromStdString(failed_printer_.reason));
  } else if (!delivered) {
    env_.warn(this, strings_.text(kWarningTitle),
              strings_.format(kMsgChannelCannotOpen, QFile::decodeName(channel_name_.c_str())));
  }
  QTimer::singleShot(2, this, [this] { done(QDialog::Accepted); });
}

}  // namespace lbl
