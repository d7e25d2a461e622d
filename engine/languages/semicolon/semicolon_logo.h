#pragma once
// Pictures in the semicolon command language: each goes as a file of its
// own (~^"FILEn"), cut into parts of about 3000 bytes, its rows written as
// LOGO data with every byte as a number followed by ";".

#include <string>

#include "languages/common/generator.h"
#include "languages/semicolon/semicolon_job.h"

namespace lbl {

// One byte of a LOGO row: 0 to 7 as the digit, anything else as "$" and two
// hexadecimal digits; each followed by ";".
void append_logo_byte(std::string& out, unsigned char byte);

// Rows in each part of a picture of `rows` rows of `row_bytes` bytes: all of
// them up to 3000 bytes; otherwise rows ÷ (bytes ÷ 3000) rounded up to a
// multiple of 4. Parts follow until every row is sent.
int logo_rows_per_part(int rows, int row_bytes);

// Sends the picture with its top-left corner at (x, y) in dots, numbering its
// files from `number` on; returns the next free number.
int send_logo(GeneratorContext& context, const SemicolonJob& job, const Bitmap& bitmap, int x, int y, int number);

}  // namespace lbl
