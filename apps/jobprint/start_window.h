#pragma once
// jobprint's start window: a caption and a progress bar while the runner reads
// its command line, the language and the label.

#include <QWidget>
#include <functional>

#include "i18n/string_table.h"
#include "job/runner_startup.h"

class QProgressBar;

namespace lbl {

class StartWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StartWindow(QWidget* parent = nullptr);

  // Runs the start-up. On failure the warning is shown and false returned.
  bool run(const std::vector<std::string>& args, RunnerModel& model);

  // Shows a warning; replaced in tests. By default a beep and a modal box.
  std::function<void(const QString& title, const QString& text)> warn;

  QProgressBar* progress_bar() const { return progress_; }

 private:
  StringTable strings_;
  QProgressBar* progress_;
};

}  // namespace lbl
