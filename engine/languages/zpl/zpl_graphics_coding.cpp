#include "languages/zpl/zpl_graphics_coding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace lbl {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kTwenties[] = "0ghijklmnopqrstuvwxyz";
constexpr char kUnits[] = "0GHIJKLMNOPQRSTUVWXY";

bool all_bytes(const std::uint8_t* row, int bytes, std::uint8_t value) {
  for (int i = 0; i < bytes; ++i)
    if (row[i] != value) return false;
  return true;
}

char digit_at(const std::uint8_t* row, int index) {
  std::uint8_t b = row[index / 2];
  return kHex[(index % 2 == 0) ? (b >> 4) : (b & 0x0F)];
}

}  // namespace

void append_zpl_repeat_count(std::string& out, int count) {
  count = std::clamp(count, 1, kZplMaxRepeat);
  if (count / 20 > 0) out += kTwenties[count / 20];
  if (count % 20 > 0) out += kUnits[count % 20];
}

void append_zpl_run(std::string& out, char digit, int count) {
  while (count > kZplMaxRepeat) {
    append_zpl_repeat_count(out, kZplMaxRepeat);
    out += digit;
    count -= kZplMaxRepeat;
  }
  if (count >= 3) {
    append_zpl_repeat_count(out, count);
    out += digit;
  } else {
    out.append(static_cast<std::size_t>(count), digit);
  }
}

void append_zpl_hex_row(std::string& out, const std::uint8_t* row, int bytes, std::string_view line_end) {
  if (bytes <= 0) return;
  if (all_bytes(row, bytes, 0x00)) {
    out += ',';
    return;
  }
  if (all_bytes(row, bytes, 0xFF)) {
    out += '!';
    return;
  }
  const int digits = 2 * bytes;
  int i = 0;
  while (i < digits) {
    const char d = digit_at(row, i);
    int run = 1;
    while (i + run < digits && digit_at(row, i + run) == d) ++run;
    if (run == digits) {
      // The whole row is one digit: its count and the digit, no line end.
      while (run > kZplMaxRepeat) {
        append_zpl_repeat_count(out, kZplMaxRepeat);
        out += d;
        run -= kZplMaxRepeat;
      }
      append_zpl_repeat_count(out, run);
      out += d;
      return;
    }
    append_zpl_run(out, d, run);
    i += run;
  }
  out.append(line_end);
}

std::string zpl_hex_row(const std::uint8_t* row, int bytes, std::string_view line_end) {
  std::string out;
  append_zpl_hex_row(out, row, bytes, line_end);
  return out;
}

void send_zpl_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end) {
  const int row_bytes = zpl_row_bytes(bitmap);
  char header[96];
  int n = std::snprintf(header, sizeof header, "~DGR:LOGO%d.GRF,%05lld,%03d,", number,
                        static_cast<long long>(row_bytes) * bitmap.height, row_bytes);
  out.write_text(
      std::string_view(header, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof header) - 1))));
  std::string coded;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = bitmap.row(y);
    coded.clear();
    if (y > 0 && std::memcmp(row, bitmap.row(y - 1), static_cast<std::size_t>(row_bytes)) == 0)
      coded += ':';
    else
      append_zpl_hex_row(coded, row, row_bytes, line_end);
    out.write_text(coded);
  }
}

}  // namespace lbl
