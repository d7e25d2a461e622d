#pragma once
// Printing without windows when a label is named on the command line: the
// label's job settings, every record of the bound table, "aa.rec" and
// jobprint started without waiting.

#include <string>

#include "apps/database/front_end.h"

namespace lbl::database {

// 0 when jobprint was started; otherwise the reason has been shown
// (messages 108, 110, 115, 117, 194) and the result is 1.
int print_unattended(const FrontEnd& front_end, const std::string& label_path);

}  // namespace lbl::database
