#pragma once
// keyprint's record grid over the label its start screen read: caption 424,
// the record file of the command line loaded before the grid is shown, jobs
// printed with the print runners' options, and the label written back when
// the user confirms the save question on closing, so that the serial numbers
// advanced by printing continue from there next time.

#include <QString>
#include <memory>

#include "base/result.h"
#include "dialogs/grid/grid_print_jobs.h"
#include "dialogs/grid/record_grid_window.h"
#include "job/runner_startup.h"

namespace lbl {

class ScreenEntryGrid {
 public:
  ScreenEntryGrid(RunnerModel& model, JobEnvironment environment);
  ~ScreenEntryGrid();

  // Caption 424: label path, size, model and port.
  QString caption() const;
  RecordGrid& grid() { return *grid_; }
  const GridPrintContext& print_context() const { return context_; }

  // The record file of the command line, if one was named. False (after
  // message 195 with its path) when it cannot be read; the grid stays empty.
  bool load_records(QWidget* parent);

  // The window, caption set and save question armed; records loaded.
  std::unique_ptr<RecordGridWindow> make_window(QWidget* parent = nullptr);

  // Writes the label back to its path in one piece (the old file stays
  // whole when it cannot be written).
  Status write_back() const;

  // Shows the grid modally, then writes the label back when the user
  // confirmed. False when the write-back failed (the warning was shown).
  bool run(QWidget* parent = nullptr);

 private:
  RunnerModel& model_;
  std::shared_ptr<const KeyedRecordFile> config_;
  StringTable strings_;
  std::unique_ptr<RecordGrid> grid_;
  GridPrintContext context_;
};

}  // namespace lbl
