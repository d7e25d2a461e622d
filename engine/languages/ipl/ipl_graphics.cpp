/*
 * Stores a bitmap in an IPL printer as a numbered graphic. It sends program mode, then a G command
 * with the width and height. Next comes one u command per column, whose dots append_ipl_column
 * packs six to a printable character. An R command returns to print mode at the end, and each
 * command is a separate write.
 */
#include "languages/ipl/ipl_graphics.h"

#include "languages/common/command_format.h"

namespace lbl {

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEsc = 0x1B;

}  // namespace

void append_ipl_column(std::string& out, const Bitmap& bitmap, int column) {
  for (int top = 0; top < bitmap.height; top += 6) {
    int bits = 0;
    for (int k = 0; k < 6 && top + k < bitmap.height; ++k)
      if (bitmap.get(column, top + k)) bits |= 1 << k;
    // 0x40 + bits stays within 0x40..0x7F, so a column never holds STX, ETX or ';'. Example: dots
    // on rows 0 and 2 of a group give bits 5, sent as 'E'.
    out += static_cast<char>(0x40 + bits);
  }
}

void send_ipl_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end) {
  const std::string le(line_end);
  std::string line;
  append_format(line, "%c%cP%c%s", kStx, kEsc, kEtx, le.c_str());
  append_format(line, "%cG%d;x%d;y%d;%c%s", kStx, number, bitmap.width, bitmap.height, kEtx, le.c_str());
  out.write_text(line);
  for (int column = 0; column < bitmap.width; ++column) {
    line.clear();
    append_format(line, "%cu%d,", kStx, column);
    append_ipl_column(line, bitmap, column);
    append_format(line, ";%c%s", kEtx, le.c_str());
    out.write_text(line);
  }
  line.clear();
  append_format(line, "%c%cR%c%s", kStx, kEsc, kEtx, le.c_str());
  out.write_text(line);
}

}  // namespace lbl
