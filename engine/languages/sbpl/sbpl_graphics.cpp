/*
 * Prepares and sends 1-bit bitmaps as SBPL graphics. half_turned rotates a bitmap by a half turn
 * using a bit-reversal table built at compile time. send_sbpl_graphic writes the position, an ESC
 * GB header of bytes per row and eight-row groups, the rows, and padding in the fill byte.
 */
#include "languages/sbpl/sbpl_graphics.h"

#include <algorithm>
#include <array>

#include "languages/common/command_format.h"

namespace lbl {

namespace {

// Moves bit i to bit 7 - i; for example, 0x03 becomes 0xC0.
constexpr std::uint8_t reversed_bits(std::uint8_t b) {
  std::uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1u << i)) r = static_cast<std::uint8_t>(r | (0x80u >> i));
  return r;
}

constexpr std::array<std::uint8_t, 256> kReversed = [] {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = reversed_bits(static_cast<std::uint8_t>(b));
  return table;
}();

}  // namespace

// An empty bitmap is returned as it is.
Bitmap half_turned(const Bitmap& source) {
  if (source.empty()) return source;
  Bitmap out(source.width, source.height);
  const int bytes = (source.width + 7) / 8;
  const int pad = bytes * 8 - source.width;  // bits after the last dot of a row
  for (int y = 0; y < source.height; ++y) {
    const std::uint8_t* from = source.row(y);
    // The last row becomes the first.
    std::uint8_t* to = out.row(source.height - 1 - y);
    // The row's bits reversed, then moved left over what was the padding.
    for (int i = 0; i < bytes; ++i) {
      const std::uint8_t here = kReversed[from[bytes - 1 - i]];
      const std::uint8_t next = i + 1 < bytes ? kReversed[from[bytes - 2 - i]] : 0;
      // For example, a width of 10 gives 2 bytes and a pad of 6. Each reversed byte is shifted
      // left 6 and takes the top 2 bits of the next reversed byte, while the last byte takes
      // zeros.
      to[i] = pad == 0 ? here : static_cast<std::uint8_t>((here << pad) | (next >> (8 - pad)));
    }
  }
  return out;
}

bool send_sbpl_graphic(OutputSink& out, int x, int y, const Bitmap& bitmap, std::uint8_t fill, std::string& line) {
  const int bytes = (bitmap.width + 7) / 8;
  const int rows = bitmap.height;
  const int groups = (rows + 7) / 8;
  // The three-digit header fields cap bytes per row and eight-row groups at 999. A bad size or a
  // short buffer returns false with nothing written.
  if (bitmap.width <= 0 || rows <= 0 || bytes > 999 || groups > 999 || bitmap.stride < bytes ||
      bitmap.bytes.size() < static_cast<std::size_t>(bitmap.stride) * static_cast<std::size_t>(rows))
    return false;
  line.clear();
  append_format(line, "%cH%d%cV%d", 0x1B, x, 0x1B, y);
  append_format(line, "%cGB%03d%03d", 0x1B, bytes, groups);
  for (int r = 0; r < rows; ++r)
    line.append(reinterpret_cast<const char*>(bitmap.row(r)), static_cast<std::size_t>(bytes));
  // Rows are padded to a multiple of eight with fill rows; for example, 13 rows get 3 more.
  if (rows % 8 != 0) line.append(static_cast<std::size_t>((8 - rows % 8) * bytes), static_cast<char>(fill));
  // A tenth of the image bytes, at most 200, follows as fill bytes. Below 10 it becomes 50, so 4
  // rows of 2 bytes get 50.
  long long tail = std::min(200LL, static_cast<long long>(rows) * bytes / 10);
  if (tail < 10) tail = 50;
  line.append(static_cast<std::size_t>(tail), static_cast<char>(fill));
  out.write_text(line);
  return true;
}

}  // namespace lbl
