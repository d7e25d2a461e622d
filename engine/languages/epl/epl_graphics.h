#pragma once
// EPL graphics: a bitmap stored in the printer as the PCX picture "LOGOn"
// (GK deletes any picture of that name, GM stores the new one) and printed
// with GG.

#include <string>

#include "model/bitmap.h"
#include "output/output_sink.h"

namespace lbl {

// The number of bytes GM announces: the 128-byte PCX header and every row
// run-length coded.
long long epl_pcx_size(const Bitmap& bitmap);

// GK"LOGOn", GM"LOGOn"size, the PCX header, the coded rows, the line end.
// line is the buffer the commands are formatted in.
void send_epl_graphic(OutputSink& out, int number, const Bitmap& bitmap, const std::string& line_end,
                      std::string& line);

// A bitmap the generators can send: rows complete in its bytes.
bool epl_bitmap_usable(const Bitmap& bitmap);

}  // namespace lbl
