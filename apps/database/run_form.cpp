/*
 * Runs the start-up as a small state machine: activate notes the directory and language and starts
 * the timer, each tick runs one stage through step, and step moves stage_ on until a stage calls
 * end. end records the result and hands it to on_end, which by default leaves the event loop with
 * that result; after that step does nothing.
 */
#include "apps/database/run_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/database/main_form.h"
#include "apps/database/unattended_print.h"
#include "dialogs/common/program_environment.h"

namespace lbl::database {

TRunForm::TRunForm(FrontEnd& front_end, QString label_name, QWidget* parent)
    : QWidget(parent),
      on_end([](int result) { QCoreApplication::exit(result); }),
      show_main_window(run_main_window),
      front_end_(front_end),
      label_name_(std::move(label_name)) {
  setObjectName("TRunForm");
  setWindowTitle(QStringLiteral("Application Loading..."));
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  // The range 0 to 4 matches the stage numbers, so the bar's value is the current stage.
  progress_->setRange(0, 4);
  progress_->setValue(kActivation);
  progress_->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  resize(360, 60);
  timer_ = new QTimer(this);
  timer_->setInterval(5);
  connect(timer_, &QTimer::timeout, this, &TRunForm::tick);
}

void TRunForm::activate() {
  front_end_.program_directory = QDir::currentPath().toStdString();
  // The one offset read from vardel.doc in the program directory is applied both to the string
  // table and to Qt's own translations.
  const int offset = language_offset(front_end_.program_directory / "vardel.doc", 200);
  front_end_.strings.set_offset(offset);
  use_qt_translations(offset, 200);
  show();
  stage_ = kHide;
  progress_->setValue(stage_);
  timer_->start();
}

void TRunForm::tick() {
  // A stage may show windows of its own (messages, the main window): the
  // timer waits meanwhile.
  timer_->stop();
  // When step returns false the timer stays stopped, so no stage runs after the end.
  if (step()) timer_->start();
}

void TRunForm::end(int result) {
  ended_ = true;
  result_ = result;
  if (on_end) on_end(result);
}

bool TRunForm::step() {
  if (ended_) return false;
  switch (stage_) {
    case kActivation:
    case kHide:
      hide();
      stage_ = kReadLabel;
      break;
    case kReadLabel: {
      // The name up to its first "." decides: without one, the main window.
      const QString file_name = QFileInfo(label_name_).fileName();
      // An empty name, or one starting with ".", has nothing before its first dot and opens the
      // main window; "shop.lbl" gives "shop" and is read as a label.
      if (file_name.section(u'.', 0, 0).isEmpty()) {
        stage_ = kMainWindow;
        break;
      }
      const QString path = QFileInfo(label_name_).absoluteFilePath();
      label_ = load_job_label(front_end_, QFile::encodeName(path).toStdString());
      if (!label_) {
        // A label that cannot be read ends the start-up with 1.
        end(1);
        return false;
      }
      stage_ = kPrintAll;
      break;
    }
    case kPrintAll:
      progress_->setValue(stage_);
      // The result of printing every record becomes the run's result.
      end(print_all_records(front_end_, *label_));
      return false;
    case kMainWindow:
      progress_->setValue(stage_);
      // Without a show_main_window the stage ends at once with 0.
      end(show_main_window ? show_main_window(front_end_) : 0);
      return false;
    // Any other stage value ends the run with 1.
    default: end(1); return false;
  }
  progress_->setValue(stage_);
  return true;
}

}  // namespace lbl::database
