/*
 * Shows one print job. The constructor builds the bars, job line, status line, animation and
 * buttons. It hands the job to a JobStepper, with the window itself as the observer that receives
 * status texts, printer messages and progress. run() resets the display and has the stepper open
 * the channel and start; it enters the modal loop only if that succeeded. The stepper's working
 * signal drives the animation, and its finished signal closes the window. Escape and the pause
 * button toggle pause, and the close box aborts.
 */
#include "dialogs/job/job_runner_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/job/job_animation.h"
#include "i18n/message_format.h"

namespace lbl {

JobRunnerWindow::JobRunnerWindow(JobRequest request, JobEnvironment environment, QWidget* parent)
    : QDialog(parent), strings_(StringTable::load("lblkit")) {
  setObjectName("TJobForm");
  // The offset is set before the caption below reads the table.
  strings_.set_offset(request.language_offset);
  setWindowTitle(strings_.text(request.multi ? kTextMultiPrintCaption : kTextSinglePrintCaption));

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
  animation_ = new JobAnimation(this);
  abort_ = new QPushButton(this);
  abort_->setObjectName("BitBtn1");
  pause_ = new QPushButton(this);
  pause_->setObjectName("BitBtn2");
  // With auto-default off, pressing Enter does not press pause or abort.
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

  // The stepper is a child of the window and is deleted with it. The cast selects the private
  // JobObserver base.
  stepper_ = new JobStepper(std::move(request), std::move(environment), this, static_cast<JobObserver*>(this));
  connect(stepper_, &JobStepper::working, this, [this](bool on) {
    if (on)
      animation_->start();
    else
      animation_->stop();
  });
  // The 2 ms delay lets the stepper's finish() return before done() ends the modal loop.
  connect(stepper_, &JobStepper::finished, this,
          [this] { QTimer::singleShot(2, this, [this] { done(QDialog::Accepted); }); });
  connect(abort_, &QPushButton::clicked, this, &JobRunnerWindow::abort_job);
  connect(pause_, &QPushButton::clicked, this, &JobRunnerWindow::pause_or_continue);
}

JobRunnerWindow::~JobRunnerWindow() = default;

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

void JobRunnerWindow::show_job_line() {
  const JobRunner* job = stepper_->runner();
  if (!job) return;
  const long long total = stepper_->records_total();
  // Example: with 10 records and all 10 sent, the line reads 10 of 10, not 11. With no records,
  // current is 1 over a total of 0.
  const long long current = std::min<long long>(job->records_sent() + 1, std::max(total, 1LL));
  QString text = format_message(strings_.text(kTextJobRecord), {current, total});
  if (const QString label = stepper_->label_name(); !label.isEmpty()) text += QStringLiteral("   ") + label;
  if (const QString where = stepper_->destination(); !where.isEmpty()) text += QStringLiteral(" → ") + where;
  job_line_->setText(text);
}

JobOutcome JobRunnerWindow::run() {
  status_text(kStatusSending);
  abort_->setText(strings_.text(kTextAbortButton));
  pause_->setText(strings_.text(kTextPauseButton));
  data_bar_->setValue(0);
  records_bar_->setValue(0);
  // When the channel cannot open or FILE output is cancelled, the window is never shown.
  if (!stepper_->start()) return stepper_->outcome();
  show_job_line();
  exec();
  return stepper_->outcome();
}

bool JobRunnerWindow::paused() const { return stepper_->paused(); }

void JobRunnerWindow::pause_or_continue() {
  if (!stepper_->runner() || stepper_->runner()->finished()) return;
  // This is read before toggling. A running job is being paused, so the button then offers
  // continue.
  const bool pausing = stepper_->runner()->running();
  stepper_->pause_or_continue();
  pause_->setText(strings_.text(pausing ? kTextContinueButton : kTextPauseButton));
}

void JobRunnerWindow::abort_job() { stepper_->abort_job(); }

// Escape would normally reject and close the dialog; here it only pauses or continues.
void JobRunnerWindow::reject() { pause_or_continue(); }

void JobRunnerWindow::closeEvent(QCloseEvent* event) {
  if (stepper_->runner() && !stepper_->closing()) {
    // The close box: nothing more is composed for a channel about to close.
    const bool inside = stepper_->in_step();
    // Inside a step, the abort is only noted, so the window stays open until the stepper finishes
    // and closes it. Otherwise, the abort finishes the job at once and the close goes ahead.
    stepper_->abort_job();
    if (inside) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace lbl
