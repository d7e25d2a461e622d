#pragma once
// jobprint's hand-off after a successful start-up: the record file is loaded
// with the label's field delimiter into a record grid that is never shown,
// and every row is printed through the job runner window.

#include <optional>

#include "dialogs/job/job_environment.h"
#include "dialogs/job/job_runner_window.h"
#include "job/runner_startup.h"

class QWidget;

namespace lbl {

// The outcome of the job; none when the record file could not be opened
// (message 195 with its path) and nothing was printed.
std::optional<JobOutcome> hand_off_records(RunnerModel& model, const JobEnvironment& environment,
                                           QWidget* parent = nullptr);

}  // namespace lbl
