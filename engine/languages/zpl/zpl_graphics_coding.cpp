#include "languages/zpl/zpl_graphics_coding.h"

#include <algorithm>
#include <cstring>

#include "languages/common/command_format.h"

namespace lbl {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kTwenties[] = "0ghijklmnopqrstuvwxyz";
constexpr char kUnits[] = "0GHIJKLMNOPQRSTUVWXY";

// The two hexadecimal digits of every byte.
struct HexPairs {
  char digits[256][2];
  constexpr HexPairs() : digits() {
    for (int b = 0; b < 256; ++b) {
      digits[b][0] = kHex[b >> 4];
      digits[b][1] = kHex[b & 0x0F];
    }
  }
};
constexpr HexPairs kHexPairs;

std::uint64_t load_word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Index of the first byte from `from` that is not `value`, eight at a time.
int end_of_bytes(const std::uint8_t* row, int from, int bytes, std::uint8_t value) {
  const std::uint64_t repeated = 0x0101010101010101ULL * value;
  int i = from;
  while (i + 8 <= bytes && load_word(row + i) == repeated) i += 8;
  while (i < bytes && row[i] == value) ++i;
  return i;
}

int nibble_at(const std::uint8_t* row, int index) {
  const std::uint8_t b = row[index / 2];
  return (index % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

// Digits from `index` (counted in digits) that equal the digit there: whole
// bytes of two equal digits are skipped a word at a time.
int run_at(const std::uint8_t* row, int bytes, int index) {
  const int digits = 2 * bytes;
  const int d = nibble_at(row, index);
  int end = index + 1;
  if (end % 2 == 1) {
    if (end >= digits || nibble_at(row, end) != d) return end - index;
    ++end;
  }
  end = 2 * end_of_bytes(row, end / 2, bytes, static_cast<std::uint8_t>(d * 0x11));
  // The next byte may still begin with the digit (it ends with another).
  if (end < digits && nibble_at(row, end) == d) ++end;
  return end - index;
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
  if (row[0] == 0x00 && end_of_bytes(row, 1, bytes, 0x00) == bytes) {
    out += ',';
    return;
  }
  if (row[0] == 0xFF && end_of_bytes(row, 1, bytes, 0xFF) == bytes) {
    out += '!';
    return;
  }
  const int digits = 2 * bytes;
  int i = 0;
  while (i < digits) {
    int run = run_at(row, bytes, i);
    const char d = kHex[nibble_at(row, i)];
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
    if (run == 1 && i % 2 == 0 && i + 1 < digits) {
      // A byte whose digits differ from each other and from the next digit
      // goes as its two digits; the second digit starts the next run.
      const char* pair = kHexPairs.digits[row[i / 2]];
      if (run_at(row, bytes, i + 1) == 1) {
        out.append(pair, 2);
        i += 2;
        continue;
      }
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
  std::string coded;
  append_format(coded, "~DGR:LOGO%d.GRF,%05lld,%03d,", number, static_cast<long long>(row_bytes) * bitmap.height,
                row_bytes);
  out.write_text(coded);
  // The rows go out in pieces of some kilobytes rather than one by one.
  constexpr std::size_t kPieceBytes = 16 * 1024;
  coded.clear();
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* row = bitmap.row(y);
    if (y > 0 && std::memcmp(row, bitmap.row(y - 1), static_cast<std::size_t>(row_bytes)) == 0)
      coded += ':';
    else
      append_zpl_hex_row(coded, row, row_bytes, line_end);
    if (coded.size() >= kPieceBytes) {
      out.write_text(coded);
      coded.clear();
    }
  }
  if (!coded.empty()) out.write_text(coded);
}

}  // namespace lbl
