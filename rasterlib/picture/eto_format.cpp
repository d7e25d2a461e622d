/*
 * Reads and writes ETO pictures. read_eto checks the 12-byte header, then fills a Bitmap row by
 * row from either raw or run-length coded rows. write_eto emits the same header and rows, coding
 * each row separately through code_row so that no run crosses a row end.
 */
#include "rasterlib/picture/eto_format.h"

#include <cstring>

#include "rasterlib/bitmap/raster_limits.h"

namespace lbl::raster {

namespace {

// Little-endian: for example, bytes 0x10 0x02 give 0x0210 = 528.
int get16(std::string_view b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

void put16(std::string& b, int v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// A run is cut at 63 bytes and at the row end. A lone byte of 0xC0 or more must still be written
// as a run of one, or the reader would take it as a count. For example, the bytes 00 00 00 FF
// become C3 00 C1 FF.
void code_row(std::string& out, const std::uint8_t* row, int n) {
  for (int i = 0; i < n;) {
    int run = 1;
    while (i + run < n && run < 63 && row[i + run] == row[i]) ++run;
    if (run > 1 || row[i] >= 0xC0) out.push_back(static_cast<char>(0xC0 + run));
    out.push_back(static_cast<char>(row[i]));
    i += run;
  }
}

}  // namespace

std::optional<Bitmap> read_eto(std::string_view bytes) {
  if (bytes.size() < kEtoHeaderSize || bytes.substr(0, 4) != "ETO1") return std::nullopt;
  const int width = get16(bytes, 4), height = get16(bytes, 6);
  const int coding = static_cast<unsigned char>(bytes[8]);
  // Only codings 0 and 1 are known; any other value is refused.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || coding > 1) return std::nullopt;
  if (!size_is_reasonable(width, height)) return std::nullopt;
  Bitmap out(width, height);
  std::size_t pos = kEtoHeaderSize;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = out.row(y);
    if (coding == 0) {
      // A raw row needs stride bytes left. A short file gives no bitmap rather than a partial one.
      if (bytes.size() - pos < static_cast<std::size_t>(out.stride)) return std::nullopt;
      std::memcpy(row, bytes.data() + pos, static_cast<std::size_t>(out.stride));
      pos += static_cast<std::size_t>(out.stride);
    } else {
      for (int x = 0; x < out.stride;) {
        if (pos >= bytes.size()) return std::nullopt;
        auto b = static_cast<unsigned char>(bytes[pos++]);
        int run = 1;
        if (b >= 0xC0) {
          run = b - 0xC0;
          // 0xC0 (a count of zero), a count with no data byte after it, and a run past the row's
          // last byte each refuse the file.
          if (pos >= bytes.size() || run == 0 || x + run > out.stride) return std::nullopt;
          b = static_cast<unsigned char>(bytes[pos++]);
        }
        std::memset(row + x, b, static_cast<std::size_t>(run));
        x += run;
      }
    }
    // Padding bits past the width stay white.
    if (out.width & 7) row[out.stride - 1] &= static_cast<std::uint8_t>(0xFFu << (8 - (out.width & 7)));
  }
  return out;
}

std::string write_eto(const Bitmap& bitmap, bool run_length) {
  // An empty bitmap, or one too big for the 16-bit size fields, gives an empty string.
  if (bitmap.empty() || bitmap.width > 32767 || bitmap.height > 32767) return {};
  std::string out = "ETO1";
  put16(out, bitmap.width);
  put16(out, bitmap.height);
  // Byte 8 is the row coding; the three zero bytes bring the header to kEtoHeaderSize.
  out.push_back(run_length ? 1 : 0);
  out.append(3, '\0');
  for (int y = 0; y < bitmap.height; ++y) {
    if (run_length)
      code_row(out, bitmap.row(y), bitmap.stride);
    else
      out.append(reinterpret_cast<const char*>(bitmap.row(y)), static_cast<std::size_t>(bitmap.stride));
  }
  return out;
}

}  // namespace lbl::raster
