#pragma once
// The values of a label through a job: per sheet position, and after each
// print command.

#include "label_model.h"

namespace lbl {

// Values for sheet position (column, row): a copy of the pass's base values
// in which, when serial numbers advance per label, every serial object that
// takes part is advanced by the position's offset; links are then resolved
// again.
void position_values(const Label& base, int column, int row, LabelObject* out);

// After a print command of `labels` sheets or groups: every serial object
// advances by the sheets' serial steps, then links are resolved.
void advance_after_print(Label& label, long long labels);

}  // namespace lbl
