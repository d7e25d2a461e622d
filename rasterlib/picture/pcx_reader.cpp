/*
 * Decodes PCX pictures into one-bit bitmaps. read_pcx checks the 128-byte header and the supported
 * bit and plane layouts. It then builds a palette, run-length decodes all scan lines into one flat
 * buffer with decode, and sets each pixel whose colour dark() judges darker than middle grey. Size
 * checks come before decoding so a broken header cannot ask for a huge buffer.
 */
#include "rasterlib/picture/pcx_reader.h"

#include <array>
#include <vector>

#include "rasterlib/bitmap/raster_limits.h"

namespace lbl::raster {

namespace {

constexpr std::size_t kHeader = 128;

int u16(std::string_view b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Rgb {
  int r, g, b;
};
// The weights are luminance per mille. (127,127,127) gives 127000 and is black; (128,128,128)
// gives exactly 128000 and stays white.
bool dark(Rgb c) { return c.r * 299 + c.g * 587 + c.b * 114 < 128 * 1000; }

// The picture data after the header, run-length decoded (or as stored) into
// height scan lines of line_bytes each. Missing data reads as 0.
std::vector<std::uint8_t> decode(std::string_view b, std::size_t end, bool coded, std::size_t total) {
  // The buffer is zero-filled, so data that ends early leaves the rest of the picture as index 0.
  std::vector<std::uint8_t> out(total, 0);
  std::size_t pos = kHeader, n = 0;
  while (n < total && pos < end) {
    auto v = static_cast<unsigned char>(b[pos++]);
    std::size_t run = 1;
    if (coded && v >= 0xC0) {
      // A count byte of 0xC0 gives a run of zero: its data byte is consumed and nothing is
      // written.
      run = v & 0x3F;
      // A count byte at the very end of the data has no value to repeat, so decoding stops.
      if (pos >= end) break;
      v = static_cast<unsigned char>(b[pos++]);
    }
    // The output is one flat buffer, so a run may carry on into the next scan line.
    for (std::size_t k = 0; k < run && n < total; ++k) out[n++] = v;
  }
  return out;
}

}  // namespace

std::optional<Bitmap> read_pcx(std::string_view b) {
  // Byte 0 must be 10, the PCX manufacturer byte.
  if (b.size() < kHeader || static_cast<unsigned char>(b[0]) != 10) return std::nullopt;
  const int encoding = static_cast<unsigned char>(b[2]);
  const int bits = static_cast<unsigned char>(b[3]);
  const int planes = static_cast<unsigned char>(b[65]);
  // The sizes come from the window corners: Xmin at 4 and Xmax at 8. For example, 0 and 99 give a
  // width of 100.
  const int width = u16(b, 8) - u16(b, 4) + 1;
  const int height = u16(b, 10) - u16(b, 6) + 1;
  const int line_bytes = u16(b, 66);
  if (encoding > 1 || !size_is_reasonable(width, height)) return std::nullopt;
  // Five layouts are accepted; any other combination of bits and planes is refused.
  const bool mono = bits == 1 && planes == 1, planar4 = bits == 1 && planes == 4, packed4 = bits == 4 && planes == 1,
             indexed8 = bits == 8 && planes == 1, rgb24 = bits == 8 && planes == 3;
  if (!(mono || planar4 || packed4 || indexed8 || rgb24)) return std::nullopt;
  // A line must hold width × bits bits. A 100-dot mono picture needs line_bytes of at least 13.
  if (static_cast<long long>(line_bytes) * 8 < static_cast<long long>(width) * bits) return std::nullopt;

  // Colours: the 16-entry header palette, or the 256-entry palette after the
  // picture data (marked by 0x0C 769 bytes from the end).
  std::array<Rgb, 256> palette{};
  // The default palette is a grey ramp. An 8-bit picture without a trailing palette therefore
  // reads each index as a grey level.
  for (int i = 0; i < 256; ++i) palette[static_cast<std::size_t>(i)] = {i, i, i};
  std::size_t end = b.size();
  // When the trailing palette is present, end moves back by 769 bytes, so decode stops before the
  // marker and the 768 palette bytes.
  if (indexed8 && b.size() >= kHeader + 769 && static_cast<unsigned char>(b[b.size() - 769]) == 0x0C) {
    end = b.size() - 769;
    for (std::size_t i = 0; i < 256; ++i)
      palette[i] = {static_cast<unsigned char>(b[end + 1 + 3 * i]), static_cast<unsigned char>(b[end + 2 + 3 * i]),
                    static_cast<unsigned char>(b[end + 3 + 3 * i])};
  } else if (!indexed8 && !rgb24) {
    // A header palette of all zeros is taken to mean that no palette was stored.
    bool any = false;
    for (std::size_t i = 0; i < 16; ++i) {
      Rgb c{static_cast<unsigned char>(b[16 + 3 * i]), static_cast<unsigned char>(b[17 + 3 * i]),
            static_cast<unsigned char>(b[18 + 3 * i])};
      any = any || c.r || c.g || c.b;
      palette[i] = c;
    }
    if (!any) {
      // No palette stored: 0 black, the highest index white, grey between.
      int top = mono ? 1 : 15;
      for (int i = 0; i <= top; ++i)
        palette[static_cast<std::size_t>(i)] = {255 * i / top, 255 * i / top, 255 * i / top};
    }
  }

  // One scan line holds every plane's line_bytes, one plane after the other.
  const std::size_t scan = static_cast<std::size_t>(line_bytes) * static_cast<std::size_t>(planes);
  const std::size_t total = scan * static_cast<std::size_t>(height);
  // Lines far wider than the picture, or more data than the file could hold
  // even fully run-length coded (63 bytes for every 2), mean a broken header.
  if (static_cast<long long>(line_bytes) > (static_cast<long long>(width) * bits + 7) / 8 + 64) return std::nullopt;
  // For example, 1000 bytes of data allow at most 32000 + scan decoded bytes.
  if (total > 32 * (end - kHeader) + scan) return std::nullopt;
  std::vector<std::uint8_t> data = decode(b, end, encoding == 1, total);
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* line = data.data() + scan * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      Rgb c;
      if (mono) {
        // The most significant bit is the leftmost pixel.
        c = palette[(line[x >> 3] >> (7 - (x & 7))) & 1];
      } else if (planar4) {
        int index = 0;
        // Plane p supplies bit p of the palette index.
        for (int p = 0; p < 4; ++p)
          index |=
              ((line[static_cast<std::size_t>(p * line_bytes) + static_cast<std::size_t>(x >> 3)] >> (7 - (x & 7))) & 1)
              << p;
        c = palette[static_cast<std::size_t>(index)];
      } else if (packed4) {
        std::uint8_t v = line[x >> 1];
        // The high nibble is the even pixel and the low nibble the odd one.
        c = palette[(x & 1) ? (v & 0x0F) : (v >> 4)];
      } else if (indexed8) {
        c = palette[line[x]];
      } else {
        // The three planes hold red, green and blue in that order.
        c = {line[x], line[static_cast<std::size_t>(line_bytes) + static_cast<std::size_t>(x)],
             line[2 * static_cast<std::size_t>(line_bytes) + static_cast<std::size_t>(x)]};
      }
      if (dark(c)) out.set(x, y);
    }
  }
  return out;
}

}  // namespace lbl::raster
