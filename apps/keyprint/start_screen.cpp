/*
 * Runs keyprint's start-up as a timer-driven sequence. Each 300 ms tick advances
 * ScreenEntryStartup, mirrors its counter on the progress bar and acts on the returned step. The
 * first show starts the timer. The load button or a kPickLabel step pauses it and passes the
 * chosen path to label_picked. kRefused warns and ends with 1, while kOpenGrid hides the screen
 * and ends with open_grid's result. finish stores the exit code, closes the window and emits done,
 * which main turns into app.exit.
 */
#include "apps/keyprint/start_screen.h"

#include <algorithm>

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/common/runner_app.h"
#include "apps/keyprint/product_picture.h"
#include "apps/keyprint/screen_entry_grid.h"
#include "dialogs/files/file_open_dialog.h"

namespace lbl {

KeyprintStartScreen::KeyprintStartScreen(std::vector<std::string> args, RunnerModel& model, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      model_(model),
      startup_(std::move(args), model),
      strings_(StringTable::load("keyprint")) {
  setObjectName("TStartForm");
  // The offset is taken from the model at construction, so the picture and button texts use that
  // language.
  strings_.set_offset(model.language_offset);
  picture_ = new QLabel(this);
  picture_->setObjectName("Image1");
  picture_->setPixmap(draw_product_picture(QStringLiteral("keyprint"), strings_.text(kTextProductTitle)));
  picture_->setToolTip(strings_.text(kHintProductPicture));
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setRange(0, ScreenEntryStartup::kLastCount);
  progress_->setValue(0);
  load_ = new QPushButton(strings_.text(kTextLoadLabelButton), this);
  load_->setObjectName("SpeedButton1");
  load_->setFlat(true);
  load_->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addWidget(progress_, 1);
  row->addWidget(load_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(picture_);
  layout->addLayout(row);
  setFocusProxy(load_);

  timer_ = new QTimer(this);
  timer_->setInterval(300);
  connect(timer_, &QTimer::timeout, this, &KeyprintStartScreen::tick);
  connect(load_, &QPushButton::clicked, this, &KeyprintStartScreen::load_label);

  // Default hooks: the real label-open dialog, and a ScreenEntryGrid that lives only for the
  // length of one call.
  choose_label = [this](QWidget* p) { return choose_label_with_dialog(p); };
  open_grid = [this](RunnerModel& m, QWidget* p) {
    ScreenEntryGrid grid(m, JobEnvironment{});
    return grid.run(p);
  };
}

KeyprintStartScreen::~KeyprintStartScreen() = default;

void KeyprintStartScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // load_label hides and shows the screen again. Without this guard each show would reset the bar
  // and restart the start-up timer.
  if (activated_) return;
  activated_ = true;
  progress_->setValue(0);
  timer_->start();
}

std::optional<QString> KeyprintStartScreen::choose_label_with_dialog(QWidget* parent) {
  FileOpenDialog dialog(model_.program_directory, strings_.text(kTextLoadLabelCaption), strings_.text(kTextLabelFilter),
                        model_.language_offset, parent);
  // A dialog accepted with an empty name is treated the same as a cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.name().isEmpty()) return std::nullopt;
  return dialog.name();
}

void KeyprintStartScreen::load_label() {
  // Stopped so that no tick runs while the modal dialog spins its own event loop.
  timer_->stop();
  hide();
  std::optional<QString> chosen = choose_label(this);
  if (chosen) {
    startup_.label_picked(QFile::encodeName(*chosen).toStdString());
    // Disabled after a pick so a second label cannot be fed to the start-up.
    load_->setEnabled(false);
  }
  show();
  // showEvent does not restart the timer after the first show, so it is restarted here explicitly.
  timer_->start();
}

void KeyprintStartScreen::tick() {
  const ScreenEntryStartup::Step step = startup_.tick();
  // The counter is clamped to kLastCount so the bar never goes past its maximum.
  progress_->setValue(std::min(startup_.counter(), ScreenEntryStartup::kLastCount));
  switch (step) {
    case ScreenEntryStartup::Step::kWait: return;
    case ScreenEntryStartup::Step::kPickLabel: {
      // No label named: the label-open dialog at once, and 418 when the
      // user picks none.
      timer_->stop();
      std::optional<QString> chosen = choose_label(this);
      if (!chosen) {
        startup_.pick_cancelled();
        refuse();
        return;
      }
      startup_.label_picked(QFile::encodeName(*chosen).toStdString());
      load_->setEnabled(false);
      timer_->start();
      return;
    }
    case ScreenEntryStartup::Step::kRefused: refuse(); return;
    case ScreenEntryStartup::Step::kOpenGrid: {
      timer_->stop();
      hide();
      // The screen is hidden, so the grid gets no parent. A failed write-back gives exit code 1.
      finish(open_grid(model_, nullptr) ? 0 : 1);
      return;
    }
  }
}

void KeyprintStartScreen::refuse() {
  timer_->stop();
  warn(this, strings_.text(kWarningTitle), failure_message(strings_, startup_.failure()));
  finish(1);
}

void KeyprintStartScreen::finish(int exit_code) {
  exit_code_ = exit_code;
  // Closing does not end the program, because main turned off quit-on-last-window. main's queued
  // connection to done calls app.exit after this returns.
  close();
  emit done();
}

}  // namespace lbl
