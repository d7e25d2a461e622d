/*
 * Runs one batch print job in a small progress window. The constructor builds the animation, the
 * percentage label and the two buttons. `start` reads the start-up, relabels everything in the
 * run's language and creates a JobStepper, which reports back through the JobObserver overrides.
 * `status_text`, `printer_message` and `record_progress` all write the caption, so the latest call
 * wins; `progress_caption_` keeps the latest record percentage for when the sending status
 * returns. When the stepper emits `finished`, `end` stores the outcome, and a short timer then
 * closes the window and emits this window's `finished`.
 */
#include "apps/batchprint/batch_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/common/runner_app.h"
#include "dialogs/job/job_animation.h"
#include "i18n/message_format.h"
#include "languages/language_registry.h"

namespace lbl {

BatchWindow::BatchWindow(JobEnvironment environment, QWidget* parent)
    : QWidget(parent), environment_(std::move(environment)), strings_(StringTable::load("batchprint")) {
  setObjectName("TForm1");
  // Created here rather than in `start`, so `run()` and `minimized_run()` can dereference it even
  // before `start` is called or when start-up fails.
  run_ = std::make_unique<BatchRun>();
  animation_ = new JobAnimation(this);
  percentage_ = new QLabel(QStringLiteral("0%"), this);
  percentage_->setObjectName("Label1");
  percentage_->setAlignment(Qt::AlignCenter);
  QFont big = percentage_->font();
  big.setPixelSize(28);
  big.setBold(true);
  percentage_->setFont(big);
  percentage_->setMinimumWidth(120);
  abort_ = new QPushButton(this);
  abort_->setObjectName("BitBtn1");
  pause_ = new QPushButton(this);
  pause_->setObjectName("BitBtn2");
  // Neither button is auto-default, so a Return key press does not abort or pause the job.
  abort_->setAutoDefault(false);
  pause_->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  top->addWidget(animation_);
  top->addWidget(percentage_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(abort_);
  buttons->addWidget(pause_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  setMinimumWidth(360);

  connect(abort_, &QPushButton::clicked, this, &BatchWindow::abort_job);
  connect(pause_, &QPushButton::clicked, this, &BatchWindow::pause_or_continue);
  // The default box is opened without blocking, is deleted when closed, and stays above the other
  // windows while it is shown.
  inform = [](QWidget* window, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->open();  // the job goes on while the box is shown
  };
  // Until the language is known, the texts of the first block.
  strings_.set_offset(0);
  setWindowTitle(strings_.text(kTextBatchCaption));
}

BatchWindow::~BatchWindow() = default;

bool BatchWindow::start(const std::vector<std::string>& args, const std::string& cfg_name) {
  Status started = start_up_batch(args, cfg_name, *run_);
  // The offset is applied before the failure check, so the warning below already uses whatever
  // language `start_up_batch` left in the run.
  strings_.set_offset(run_->runner.language_offset);
  setWindowTitle(strings_.text(kTextBatchCaption));
  abort_->setText(strings_.text(kTextAbortButton));
  pause_->setText(strings_.text(kTextPauseButton));
  percentage_->setText(QStringLiteral("0%"));
  if (!started) {
    const Failure& failure = started.failure();
    // A record-line mismatch is filled in with its argument only; every other failure also gets
    // the reason appended by `failure_message`.
    QString text = failure.message == kMsgBatchLineMismatch
                       ? strings_.format(failure.message, QString::fromStdString(failure.argument))
                       : failure_message(strings_, failure);
    environment_.warn(this, strings_.text(kWarningTitle), text);
    // `outcome_` stays empty on this path, so `outcome()` reports that no job ran.
    return false;
  }
  if (run_->arguments.minimized) showMinimized();

  const RunnerModel& model = run_->runner;
  // Kept in a member so the configuration file lives as long as the window; the request is built
  // from `*config_`.
  config_ = KeyedRecordFile::open(model.config_path);
  // The label is always an input; the record file is added only when the start-up named one.
  std::vector<std::filesystem::path> inputs{model.label_path};
  if (!model.record_path.empty()) inputs.emplace_back(model.record_path);
  JobRequest request{model.label,           *config_,
                     run_->records(),       true,
                     run_->print_mode,      model.program_directory,
                     model.language_offset, model.config_path,
                     std::move(inputs),     program_dialect(PrintingProgram::kPrintRunner)};
  // The stepper is a child of the window and reports to it through the privately inherited
  // observer interface.
  stepper_ = new JobStepper(std::move(request), environment_, this, static_cast<JobObserver*>(this));
  connect(stepper_, &JobStepper::working, this, [this](bool on) {
    if (on)
      animation_->start();
    else
      animation_->stop();
  });
  // The stepper's end is the only route to `end`, and so to the window's `finished` signal.
  connect(stepper_, &JobStepper::finished, this, [this] { end(stepper_->outcome()); });
  // When the stepper cannot start, its outcome is stored but `end` is not called, so no `finished`
  // is emitted; the false return tells the caller to stop.
  if (!stepper_->start()) {
    outcome_ = stepper_->outcome();
    return false;
  }
  return true;
}

void BatchWindow::end(JobOutcome outcome) {
  outcome_ = outcome;
  // Closing and signalling are deferred to the event loop, so they run after the stepper's
  // `finished` handler has returned; the window closes before `finished` is emitted.
  QTimer::singleShot(2, this, [this] {
    close();
    emit finished();
  });
}

void BatchWindow::status_text(int number) {
  // During sending, the caption shows the latest record percentage, or the plain batch caption
  // before any record has reported.
  if (number == kStatusSending)
    setWindowTitle(progress_caption_.isEmpty() ? strings_.text(kTextBatchCaption) : progress_caption_);
  else
    setWindowTitle(strings_.text(number));
}

void BatchWindow::printer_message(const std::string& message) {
  // The generators write the printer's reason in English.
  if (!message.empty()) setWindowTitle(QString::fromLatin1(message.c_str()));
}

void BatchWindow::record_progress(int percent) {
  // Any percent of 100 or more shows the done text; below that the percent is formatted into the
  // progress text, for example 40 gives the progress message with 40.
  progress_caption_ = percent >= 100
                          ? strings_.text(kTextBatchDone)
                          : format_message(strings_.text(kTextBatchProgress), {static_cast<long long>(percent)});
  setWindowTitle(progress_caption_);
  // The label is clamped, so a report of 130 shows "100%".
  percentage_->setText(QString::number(std::min(percent, 100)) + '%');
}

void BatchWindow::pass_progress(int passes_done, int passes) {
  // A record of one pass keeps the records' percentage: a lone "100%" after
  // the first of several records would say the job is done.
  if (passes <= 1) return;
  // Widened so the multiplication cannot overflow an int; for example 2 of 3 passes gives 200 / 3,
  // which shows "66%".
  percentage_->setText(QString::number(static_cast<long long>(passes_done) * 100 / passes) + '%');
}

void BatchWindow::pause_or_continue() {
  // Does nothing before `start`, without a runner, or once the runner has finished.
  if (!stepper_ || !stepper_->runner() || stepper_->runner()->finished()) return;
  // The state is read before toggling: a running job is being paused, so the button then offers
  // Continue; otherwise the job resumes, the button returns to Pause and the caption is reset.
  const bool pausing = stepper_->runner()->running();
  stepper_->pause_or_continue();
  pause_->setText(strings_.text(pausing ? kTextContinueButton : kTextPauseButton));
  if (!pausing) setWindowTitle(strings_.text(kTextBatchCaption));
}

void BatchWindow::abort_job() {
  // Before `start` there is no stepper, and the click does nothing.
  if (stepper_) stepper_->abort_job();
}

void BatchWindow::answer_second_start() {
  inform(this, strings_.text(kTextSaveBackTitle),
         format_message(strings_.text(kMsgAlreadyRunning), {QStringLiteral("batchprint")}));
  // Restores a minimized window before raising it, so the running copy actually comes into view.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void BatchWindow::closeEvent(QCloseEvent* event) {
  // The close box stops the job as abort does; the window closes when the
  // channel is closed.
  if (stepper_ && stepper_->runner() && !stepper_->closing()) {
    stepper_->abort_job();
    event->ignore();
    return;
  }
  // Without a stepper or runner (for example after a failed start), or once the stepper is
  // closing, the close goes ahead.
  event->accept();
}

}  // namespace lbl
