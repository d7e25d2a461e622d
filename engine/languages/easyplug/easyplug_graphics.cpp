/*
 * Writes bitmaps as Easy Plug hexadecimal rows, bottom row first. send_easyplug_graphic puts the
 * #DO and #DK header before full-width rows, and send_easyplug_image_rows drops each row's
 * trailing zero bytes.
 */
#include "languages/easyplug/easyplug_graphics.h"

#include "languages/common/command_format.h"

namespace lbl {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void append_hex(std::string& out, const std::uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    // High nibble first, in uppercase: byte 0xA5 gives "A5".
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0x0F];
  }
}

}  // namespace

void send_easyplug_graphic(OutputSink& out, int number, const Bitmap& bitmap, std::string_view line_end) {
  const std::string le(line_end);
  std::string line;
  append_format(line, "#DO%d%s#DK%d//%s", number, le.c_str(), number, le.c_str());
  out.write_text(line);
  // Width rounded up to whole bytes: width 10 gives 2 bytes, and the last 6 bits are padding.
  const int row_bytes = (bitmap.width + 7) / 8;
  for (int r = bitmap.height - 1; r >= 0; --r) {
    line.assign("/");
    append_hex(line, bitmap.row(r), row_bytes);
    line += le;
    out.write_text(line);
  }
}

void send_easyplug_image_rows(OutputSink& out, const Bitmap& bitmap, std::string_view line_end) {
  const int row_bytes = (bitmap.width + 7) / 8;
  std::string line;
  for (int r = bitmap.height - 1; r >= 0; --r) {
    const std::uint8_t* row = bitmap.row(r);
    int used = row_bytes;
    while (used > 0 && row[used - 1] == 0) --used;
    line.assign("/");
    append_hex(line, row, used);
    line += line_end;
    out.write_text(line);
  }
}

}  // namespace lbl
