#pragma once
// SBPL graphics: a bitmap sent in place with ESC "GB", in groups of 8 rows.

#include <cstdint>
#include <string>

#include "model/bitmap.h"
#include "output/output_sink.h"

namespace lbl {

// ESC "H" x ESC "V" y, ESC "GB" with the bytes per row and the 8-row groups
// (three digits each), the rows as they are, fill bytes that complete the
// last group, then a tail of fill bytes: a tenth of the picture's bytes, at
// most 200, and 50 when that is below 10. False (nothing sent) for a bitmap
// whose sizes do not fit the three digits.
bool send_sbpl_graphic(OutputSink& out, int x, int y, const Bitmap& bitmap, std::uint8_t fill, std::string& line);

// The bitmap turned a half, a row at a time (the printer's own origin turns
// every label of direction 0 upside down, so most pictures need it).
Bitmap half_turned(const Bitmap& bitmap);

}  // namespace lbl
