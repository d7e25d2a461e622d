#pragma once
// The values of a label through a job: per sheet position, and after each
// print command.

#include "model/label_model.h"

namespace lbl {

// Values for sheet position (column, row): a copy of the pass's base values
// in which, when serial numbers advance per label, every serial object that
// takes part is advanced by the position's offset; links are then resolved
// again.
void position_values(const Label& base, int column, int row, LabelObject* out);

// After a print command of `labels` sheets or groups: every serial object
// advances by the sheets' serial steps, then links are resolved.
void advance_after_print(Label& label, long long labels);

// Takes over the values a print job left in its own copy of the label (the
// last record's values, serial numbers advanced by printing): the explicit
// step by which a program keeps them for its next job or writes them back.
void keep_printed_values(const Label& printed, Label& label);

}  // namespace lbl
