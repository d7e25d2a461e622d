#pragma once
// ETO: the suite's own one-bit picture format.
//
//   offset  size  content
//   0       4     "ETO1"
//   4       2     width in dots, little-endian, 1 to 32767
//   6       2     height in dots, little-endian, 1 to 32767
//   8       1     row coding: 0 = rows stored as they are, 1 = run-length coded
//   9       3     zero
//   12      ...   height rows of (width + 7) / 8 bytes each; most significant
//                 bit leftmost, 1 = black, padding bits 0
//
// Run-length coding works row by row as in PCX: a byte 0xC0 + n (n = 1 to 63)
// repeats the following byte n times; any byte below 0xC0 stands for itself.
// A coded row never continues into the next.

#include <optional>
#include <string>
#include <string_view>

#include "model/bitmap.h"

namespace lbl::raster {

inline constexpr std::size_t kEtoHeaderSize = 12;

std::optional<Bitmap> read_eto(std::string_view bytes);
std::string write_eto(const Bitmap& bitmap, bool run_length = true);

}  // namespace lbl::raster
