#pragma once
// Printing without windows when a label is named on the command line: the
// label's job settings, every record of the bound table, "aa.rec" and
// jobprint started without waiting.

#include <optional>
#include <string>

#include "apps/database/front_end.h"

namespace lbl::database {

// The label and its job settings, when the label can be read, has variable
// fields and its job binds a column; otherwise message 108, 110 or 115 has
// been shown and there is none.
std::optional<FrontEndLabel> load_job_label(const FrontEnd& front_end, const std::string& label_path);

// Every record of the job's table handed to jobprint: 0 when jobprint was
// started; otherwise the reason has been shown (message 117 when the table
// gave no records, 194) and the result is 1.
int print_all_records(const FrontEnd& front_end, const FrontEndLabel& label);

// Both in turn.
int print_unattended(const FrontEnd& front_end, const std::string& label_path);

}  // namespace lbl::database
