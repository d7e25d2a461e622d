#pragma once
// keyprint's start screen as engine logic: a counter that a 300 ms timer
// raises while the label is read step by step, the label picked with the
// load button instead of the command line, and the record grid's caption.

#include <string>
#include <vector>

#include "base/result.h"
#include "config/keyed_record_file.h"
#include "job/runner_startup.h"

namespace lbl {

// keyprint's command line: the label path, then optionally the record path,
// each joined from arguments while no file of that name exists. None when
// there is no argument.
std::optional<RunnerPaths> read_screen_entry_arguments(const std::vector<std::string>& args,
                                                       const PathExists& exists = path_exists);

class ScreenEntryStartup {
 public:
  enum class Step {
    kWait,       // nothing more at this tick
    kPickLabel,  // no label was named: ask for one with the label-open dialog
    kRefused,    // the start-up failed: show failure() and end
    kOpenGrid,   // the label is ready: stop the timer and open the record grid
  };
  static constexpr int kLastCount = 10;  // the progress bar runs from 0 to 10

  // The program directory is the current directory; the language comes from
  // its vardel.doc.
  ScreenEntryStartup(std::vector<std::string> args, RunnerModel& model);

  // One tick: the counter rises by one and the step for its new value runs:
  // 6 the command line, 7 the label, 8 the input list, 9 the header's
  // directory and name; past 10 the grid opens.
  Step tick();
  int counter() const { return counter_; }
  const Failure& failure() const { return failure_; }

  // The label chosen with the load button (or when none was named): it is
  // read at the next tick when the counter has passed the command line.
  void label_picked(const std::string& path);
  bool picked() const { return picked_; }
  // No label was named and none was picked: message 418.
  void pick_cancelled();

 private:
  std::vector<std::string> args_;
  RunnerModel& model_;
  int counter_ = 0;
  bool picked_ = false;
  Failure failure_;
};

// Caption 424 of keyprint's record grid: the label path, its width and
// height in millimetres, its printer model and its port ("Driver" for a
// printer type printed through the printer driver).
std::string screen_entry_port_name(const Label& label, const KeyedRecordFile& config);

}  // namespace lbl
