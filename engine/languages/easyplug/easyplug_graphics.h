#pragma once
// Easy Plug graphics: bitmaps as rows of hexadecimal bytes, from the last
// row up to the first.

#include <string>
#include <string_view>

#include "model/bitmap.h"
#include "output/output_sink.h"

namespace lbl {

// Downloads the bitmap as graphic object `number` (#DO, #DK), every row
// "/" and its (width + 7) / 8 bytes in hexadecimal, then the line end.
void send_easyplug_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end);

// The rows of an inline image (#YI): every row "/" and its bytes up to its
// last non-zero byte in hexadecimal (a row of zero bytes is "/" alone), then
// the line end.
void send_easyplug_image_rows(OutputSink& out, const Bitmap& bitmap, std::string_view line_end);

}  // namespace lbl
