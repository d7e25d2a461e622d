/*
 * Drives jobprint's start-up through start_up_runner and shows its progress. Each step the
 * callback reports is written straight into the bar. At step 4 the window switches its string
 * table, the Qt translations and its caption to model.language_offset. On failure the offset is
 * applied again and the failure's message goes to the warn hook.
 */
#include "apps/jobprint/start_window.h"

#include "apps/common/runner_app.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "dialogs/common/program_environment.h"

namespace lbl {

StartWindow::StartWindow(QWidget* parent) : QWidget(parent), strings_(StringTable::load("jobprint")) {
  setObjectName("TStartForm");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  // The callback's step values are set on the bar unchanged, so the bar shows full at step 10.
  progress_->setRange(0, 10);
  progress_->setValue(0);
  progress_->setMinimumWidth(320);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progress_);
  warn = [this](const QString& title, const QString& text) {
    QApplication::beep();
    QMessageBox::warning(this, title, text);
  };
}

bool StartWindow::run(const std::vector<std::string>& args, RunnerModel& model) {
  Status started = start_up_runner(
      args, "jobprint.cfg", model,
      [&](int step) {
        // From step 4 on, texts come from the string table at model.language_offset, so the
        // caption is set here rather than in the constructor.
        if (step == 4) {
          strings_.set_offset(model.language_offset);
          use_qt_translations(model.language_offset);
          setWindowTitle(strings_.text(kTextStartCaption));
        }
        progress_->setValue(step);
        // run() is called from main before the event loop starts, so without this the bar and the
        // caption would not repaint until start-up ended.
        QCoreApplication::processEvents();
      },
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  if (started) return true;
  // Start-up can fail before step 4, so the offset is applied here too, and the warning uses
  // whatever language offset the model holds at that point.
  strings_.set_offset(model.language_offset);
  warn(strings_.text(kWarningTitle), failure_message(strings_, started.failure()));
  return false;
}

}  // namespace lbl
