#pragma once
// ZPL graphics: the rows of a ~DG download as hexadecimal digits with the
// printer's compression (repeat counts, "," "!" and ":"), and the download
// itself.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/bitmap.h"
#include "output/output_sink.h"

namespace lbl {

// Longest run one repeat count can carry: "z" (400) and "Y" (19).
constexpr int kZplMaxRepeat = 419;

// Appends the repeat count of a run of count equal digits (1 to 419): a
// lower-case letter for the twenties ("g" = 20 … "z" = 400), then an
// upper-case letter for the rest ("G" = 1 … "Y" = 19).
void append_zpl_repeat_count(std::string& out, int count);

// Appends a run of count equal digits. Runs longer than 419 have no single
// count: they go as several counted runs of at most 419, each followed by
// the digit, which the printer adds up digit by digit. What is left of a
// long run after its counted pieces goes as a short run (one or two digits
// as they are, three or more counted).
void append_zpl_run(std::string& out, char digit, int count);

// One row of bytes coded for ~DG, appended to out:
//  - all bytes 0x00: ","; all bytes 0xFF: "!";
//  - all hexadecimal digits the same: the repeat count of the whole row and
//    the digit;
//  - otherwise runs of three or more equal digits as count and digit, runs
//    of two as the digit twice, single digits as they are, then line_end.
void append_zpl_hex_row(std::string& out, const std::uint8_t* row, int bytes, std::string_view line_end);
std::string zpl_hex_row(const std::uint8_t* row, int bytes, std::string_view line_end);

// Bytes per row of a ~DG graphic of the bitmap's width.
inline int zpl_row_bytes(const Bitmap& bitmap) { return (bitmap.width + 7) / 8; }

// Stores the bitmap in the printer as R:LOGOn.GRF: the ~DG header, then the
// rows as they are coded (written in pieces of several rows); a row equal to
// the row before it goes as ":". No line end follows the last row.
void send_zpl_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end);

}  // namespace lbl
