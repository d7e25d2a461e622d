#pragma once
// The common walk of a label over the positions of its sheet, as every
// generator sends it.

#include <functional>
#include <string>

#include "languages/common/generator.h"

namespace lbl {

struct WalkedObject {
  LabelObject& object;          // a copy, turned and moved for its sheet position
  const LabelObject& original;  // the label's own object
  ObjectJobState& state;        // the generator's state of the object for the job
  const std::string& value;     // the value as printed
  int index = 0;                // of the object in the label
  int column = 0;
  int row = 0;
  int counter_step = 0;  // printer-side serial step, 0 when the program counts
};

// For every row and column of the sheet and every object in order: the value
// as printed, reference data and objects outside the label skipped, serial
// flags of linked objects taken over in print mode 1, rotation and direction
// applied, the position offset added.
void walk_sheet(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit);

// The same walk with nothing turned or moved: each object at its place on its
// own label, for languages whose commands turn and place every object
// themselves.
void walk_sheet_unturned(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit);

}  // namespace lbl
