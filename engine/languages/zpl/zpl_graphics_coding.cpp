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

std::uint64_t load_word(const void* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// True when every byte from `from` is `value`, eight at a time.
bool all_bytes_from(const std::uint8_t* row, int from, int bytes, std::uint8_t value) {
  const std::uint64_t repeated = 0x0101010101010101ULL * value;
  int i = from;
  while (i + 8 <= bytes && load_word(row + i) == repeated) i += 8;
  while (i < bytes && row[i] == value) ++i;
  return i == bytes;
}

// Length of the run of equal digits that starts at digits[0], eight at a time.
std::size_t run_length(const char* digits, std::size_t count) {
  const std::uint64_t repeated = 0x0101010101010101ULL * static_cast<unsigned char>(digits[0]);
  std::size_t i = 1;
  while (i + 8 <= count && load_word(digits + i) == repeated) i += 8;
  while (i < count && digits[i] == digits[0]) ++i;
  return i;
}

// Appends the runs of the row's digits (never the whole row as one digit).
void append_runs(std::string& out, const char* digits, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    const std::size_t run = run_length(digits + i, count - i);
    if (run < 3)
      out.append(run, digits[i]);  // one or two digits go as they are
    else
      append_zpl_run(out, digits[i], static_cast<int>(run));
    i += run;
  }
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
  if ((row[0] == 0x00 || row[0] == 0xFF) && all_bytes_from(row, 1, bytes, row[0])) {
    out += row[0] == 0x00 ? ',' : '!';
    return;
  }
  // The row's digits from a table of digit pairs, then their runs; short
  // rows on the stack, longer ones in a buffer of their own.
  const auto count = static_cast<std::size_t>(bytes) * 2;
  char on_stack[1024];
  std::string on_heap;
  char* digits = on_stack;
  if (count > sizeof on_stack) {
    on_heap.resize(count);
    digits = on_heap.data();
  }
  for (int i = 0; i < bytes; ++i) std::memcpy(digits + 2 * i, kHexPairs.digits[row[i]], 2);
  std::size_t run = run_length(digits, count);
  if (run == count) {
    // The whole row is one digit: its count and the digit, no line end.
    int left = static_cast<int>(run);
    for (; left > kZplMaxRepeat; left -= kZplMaxRepeat) {
      append_zpl_repeat_count(out, kZplMaxRepeat);
      out += digits[0];
    }
    append_zpl_repeat_count(out, left);
    out += digits[0];
    return;
  }
  append_runs(out, digits, count);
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
