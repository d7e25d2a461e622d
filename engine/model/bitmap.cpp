/*
 * Implements the packed bitmap's drawing operations and the two functions that make a turned or
 * scaled copy. Each row is stride bytes, eight dots to a byte with the leftmost dot in the top
 * bit. fill_rect, draw and invert first clip their work to width and height, then write whole
 * bytes or masked bytes of each row. rotated and scaled read the source dot by dot and set dots in
 * a new white bitmap.
 */
#include "model/bitmap.h"

#include <algorithm>
#include <bit>

namespace lbl {

Bitmap::Bitmap(int w, int h) {
  if (w <= 0 || h <= 0) return;
  width = w;
  height = h;
  // Example: width 10 gives stride 2, so each row ends in six padding bits.
  stride = (w + 7) / 8;
  bytes.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), 0);
}

void Bitmap::fill_rect(int x_in, int y_in, int w_in, int h_in, bool black) {
  // Wide arithmetic: positions and extents may come from any object field.
  long long x = x_in, y = y_in, w = w_in, h = h_in;
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  const int x0 = static_cast<int>(std::max(x, 0LL)), y0 = static_cast<int>(std::max(y, 0LL));
  const int x1 = static_cast<int>(std::min<long long>(x + w, width));
  const int y1 = static_cast<int>(std::min<long long>(y + h, height));
  if (x0 >= x1 || y0 >= y1) return;
  // Masks of the first and last byte touched in each row.
  int first_byte = x0 >> 3, last_byte = (x1 - 1) >> 3;
  // Example: x0 = 3 and x1 = 13 give bytes 0 and 1, first_mask 0x1F (dots 3 to 7) and last_mask
  // 0xF8 (dots 8 to 12).
  std::uint8_t first_mask = std::uint8_t(0xFFu >> (x0 & 7));
  std::uint8_t last_mask = std::uint8_t(0xFFu << (7 - ((x1 - 1) & 7)));
  for (int yy = y0; yy < y1; ++yy) {
    std::uint8_t* r = row(yy);
    // When one byte holds the whole span, both masks apply at once: x0 = 2 and x1 = 5 give 0x3F &
    // 0xF8 = 0x38, which is dots 2 to 4.
    if (first_byte == last_byte) {
      std::uint8_t m = first_mask & last_mask;
      r[first_byte] = black ? (r[first_byte] | m) : (r[first_byte] & ~m);
      continue;
    }
    r[first_byte] = black ? (r[first_byte] | first_mask) : (r[first_byte] & ~first_mask);
    for (int b = first_byte + 1; b < last_byte; ++b) r[b] = black ? 0xFF : 0x00;
    r[last_byte] = black ? (r[last_byte] | last_mask) : (r[last_byte] & ~last_mask);
  }
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
  // Nothing of the source lands inside: done before any offset arithmetic.
  if (static_cast<long long>(x) >= width || static_cast<long long>(y) >= height ||
      static_cast<long long>(x) + source.width <= 0 || static_cast<long long>(y) + source.height <= 0)
    return;
  // The clip is expressed in source coordinates. With y = -3, rows 0 to 2 of the source lie above
  // the top, so y0 = 3.
  int y0 = std::max(0, -y), y1 = std::min(source.height, height - y);
  int x0 = std::max(0, -x), x1 = std::min(source.width, width - x);
  if (x0 >= x1 || y0 >= y1) return;
  int shift = (x + x0) & 7;
  for (int sy = y0; sy < y1; ++sy) {
    const std::uint8_t* s = source.row(sy);
    std::uint8_t* d = row(y + sy);
    // The byte copy is used only when both the source start and the destination start fall on a
    // byte edge. Any other shift goes dot by dot.
    if (shift == 0 && (x0 & 7) == 0) {
      // Byte-aligned: whole source bytes, the last one masked.
      int db = (x + x0) >> 3;
      for (int sx = x0; sx < x1; sx += 8) {
        std::uint8_t v = s[sx >> 3];
        int n = x1 - sx;
        // Masks off source dots past x1, so a clipped source never spills beyond the destination's
        // width.
        if (n < 8) v &= std::uint8_t(0xFFu << (8 - n));
        d[db++] |= v;
      }
      continue;
    }
    for (int sx = x0; sx < x1; ++sx)
      if ((s[sx >> 3] >> (7 - (sx & 7))) & 1) {
        int dx = x + sx;
        d[dx >> 3] |= std::uint8_t(0x80u >> (dx & 7));
      }
  }
}

void Bitmap::invert() {
  if (empty()) return;
  int tail = width & 7;
  // The complement would turn the padding bits to 1. Width 10 gives tail 2 and mask 0xC0, which
  // clears them again.
  std::uint8_t last_mask = tail ? std::uint8_t(0xFFu << (8 - tail)) : 0xFF;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* r = row(y);
    for (int b = 0; b < stride; ++b) r[b] = std::uint8_t(~r[b]);
    r[stride - 1] &= last_mask;
  }
}

int Bitmap::count_black() const {
  int n = 0;
  // Padding bits are counted too, so the result equals the black dots only while the padding is 0.
  for (std::uint8_t b : bytes) n += std::popcount(b);
  return n;
}

Bitmap rotated(const Bitmap& source, int quarter_turns) {
  // Negative turns are brought into 0 to 3: -1 becomes 3.
  int q = ((quarter_turns % 4) + 4) % 4;
  if (q == 0 || source.empty()) return source;
  const int w = source.width, h = source.height;
  Bitmap out = (q == 2) ? Bitmap(w, h) : Bitmap(h, w);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* r = source.row(y);
    for (int x = 0; x < w; ++x) {
      if (!((r[x >> 3] >> (7 - (x & 7))) & 1)) continue;
      switch (q) {
        // Example: in a source 4 dots high, dot (0, 0) lands at (3, 0) in the output.
        case 1: out.set(h - 1 - y, x); break;  // clockwise
        case 2: out.set(w - 1 - x, h - 1 - y); break;
        default: out.set(y, w - 1 - x); break;  // counter-clockwise
      }
    }
  }
  return out;
}

Bitmap scaled(const Bitmap& source, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (source.empty()) return Bitmap(width, height);
  if (width == source.width && height == source.height) return source;
  Bitmap out(width, height);
  std::vector<int> column(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    column[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * source.width / width);
  for (int y = 0; y < height; ++y) {
    int sy = static_cast<int>(static_cast<long long>(y) * source.height / height);
    for (int x = 0; x < width; ++x)
      if (source.get(column[static_cast<std::size_t>(x)], sy)) out.set(x, y);
  }
  return out;
}

}  // namespace lbl
