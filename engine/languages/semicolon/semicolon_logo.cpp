/*
 * Sends a bitmap as LOGO data in files of its own. send_logo crops what lies above or left of the
 * label, splits the rows by logo_rows_per_part, and opens each part with "BRK;\", closing the file
 * before it, then ~^"FILEn". append_logo_byte writes every byte, and the returned number lets the
 * next picture continue the numbering.
 */
#include "languages/semicolon/semicolon_logo.h"

#include <algorithm>
#include <array>

#include "languages/common/command_format.h"
#include "languages/common/conversions.h"

namespace lbl {

namespace {

constexpr int kPartBytes = 3000;
constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

void append_logo_byte(std::string& out, unsigned char byte) {
  // Every byte's text, worked out once: rows are long and many.
  static const std::array<std::string, 256> kCoded = [] {
    std::array<std::string, 256> coded;
    for (int b = 0; b < 256; ++b) {
      if (b <= 7) {
        coded[static_cast<std::size_t>(b)] = std::string(1, static_cast<char>('0' + b)) + ";";
      } else {
        coded[static_cast<std::size_t>(b)] = {'$', kHex[b >> 4], kHex[b & 0x0F], ';'};
      }
    }
    return coded;
  }();
  out += kCoded[byte];
}

int logo_rows_per_part(int rows, int row_bytes) {
  const long long total = static_cast<long long>(rows) * row_bytes;
  if (total <= kPartBytes) return std::max(rows, 1);
  const long long parts = total / kPartBytes;
  // Example: 200 rows of 50 bytes is 10000 bytes and 3 parts; 200 / 3 = 66 rounds up to 68, so
  // parts of 68, 68 and 64 rows follow. Never fewer than 4.
  const long long per_part = (rows / parts + 3) / 4 * 4;
  return static_cast<int>(std::max(per_part, 4LL));
}

int send_logo(GeneratorContext& context, const SemicolonJob& job, const Bitmap& bitmap, int x, int y, int number) {
  const JobGeometry& g = context.geometry;
  const char* le = g.line_end.c_str();
  // What lies left of or above the label is cut off (whole bytes on the
  // left), so that no position is negative.
  int first_row = 0, first_byte = 0;
  if (y < 0) first_row = -y, y = 0;
  // Example: x -10 drops 2 bytes (16 dots) and moves x to 6.
  if (x < 0) first_byte = (-x + 7) / 8, x += 8 * first_byte;
  const int row_bytes = (bitmap.width + 7) / 8 - first_byte;
  const int rows = bitmap.height - first_row;
  // When cropping leaves nothing or the stride is too short, nothing is sent and the number comes
  // back unchanged.
  if (row_bytes <= 0 || rows <= 0 || bitmap.stride < row_bytes + first_byte) return number;
  const int width = bitmap.width - 8 * first_byte;
  const int per_part = logo_rows_per_part(rows, row_bytes);
  const int direction = context.label.header.direction;
  std::string line;
  for (int part = 0, sent = 0; sent < rows; ++part) {
    const int part_rows = std::min(per_part, rows - sent);
    // In down units: y 40, 68 rows per part, part 1, down unit 2 give 20 + 34 = 54.
    const int top = y / job.down_unit + per_part * part / job.down_unit;
    line.clear();
    append_format(line, "BRK;\\%s", le);
    append_format(line, "~^\"FILE%d\";%d;%d;%d;%d;%s", number++, job.quantity, job.file_setting,
                  dots_to_hundredths(g.sheet_height_dots, g.dpi), job.head_offset, le);
    append_format(line, "RSPB;UTOF;%ld;%s", dots_to_thousandths(g.sheet_height_dots + g.gap_dots, g.dpi), le);
    if (direction == 2 || direction == 3) append_format(line, "FLIP;%d;%s", g.sheet_width_dots, le);
    // For a whole-label picture each part's area is whited out before its rows are drawn.
    if (job.whole_label)
      append_format(line, "VBR;0;HBR;0;DWBX;%d;%d;%d;%d;%s", x / job.across_unit, top, width / job.across_unit,
                    per_part / job.down_unit, le);
    append_format(line, "HBR;%d;VBR;%d;%s", x / job.across_unit, top, le);
    append_format(line, "LOGO;%d;%d;%s", row_bytes, part_rows, le);
    context.out.write_text(line);
    for (int r = 0; r < part_rows; ++r) {
      line.clear();
      const std::uint8_t* row = bitmap.row(first_row + sent + r) + first_byte;
      for (int b = 0; b < row_bytes; ++b) append_logo_byte(line, row[b]);
      line += g.line_end;
      context.out.write_text(line);
    }
    sent += part_rows;
  }
  return number;
}

}  // namespace lbl
