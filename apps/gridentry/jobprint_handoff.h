#pragma once
// Printing from gridentry: the record lines go into "aa.txt" in the program
// directory and jobprint, beside the program, is started with the label
// path and "aa.txt" without waiting. Nothing comes back from it.

#include <string>
#include <vector>

#include "apps/gridentry/entry_environment.h"

class QWidget;

namespace lbl::entry {

// False when "aa.txt" could not be written (warned, nothing started) or
// jobprint could not be started (not reported to the user).
bool hand_off_to_jobprint(const EntryEnvironment& environment, const std::string& label_path,
                          const std::vector<std::string>& lines, QWidget* parent);

}  // namespace lbl::entry
