#pragma once
// One sheet position of a label drawn as a single bitmap, for printers that
// get a reversed page as one picture: every object of the position in place
// (texts, barcodes and pictures through the object renderer, lines and boxes
// drawn here), turned with the label for directions 1 and 3.

#include <optional>

#include "languages/common/generator.h"

namespace lbl {

// The label at sheet position (column, row), with that position's serial
// values, as the printer's bitmap: pitch across by pitch down dots. None
// when the label has no extent.
std::optional<Bitmap> whole_label_bitmap(GeneratorContext& context, int column, int row);

}  // namespace lbl
