#pragma once
// IPL graphics: a bitmap stored in the printer under a number, column by
// column, six dots to a character.

#include <string>
#include <string_view>

#include "model/bitmap.h"
#include "output/output_sink.h"

namespace lbl {

// Appends one column of the bitmap, from the top row down, six dots to a
// character: 0x40 + the dots, the first of the six in bit 0; the last group
// is padded with white dots.
void append_ipl_column(std::string& out, const Bitmap& bitmap, int column);

// Stores the bitmap as graphic `number`: program mode, the G command with
// the size, one u command per column, then back to print mode.
void send_ipl_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end);

}  // namespace lbl
