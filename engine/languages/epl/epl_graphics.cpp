/*
 * Stores a bitmap in an EPL printer as a PCX picture. epl_bitmap_usable checks that the bytes
 * cover every row, epl_pcx_size gives the byte count that GM announces, and send_epl_graphic sends
 * GK, GM, then the header and the coded rows. The size and the data are both computed row by row
 * over the same row_bytes.
 */
#include "languages/epl/epl_graphics.h"

#include "languages/common/command_format.h"
#include "languages/common/graphics_coding.h"

namespace lbl {

namespace {

int row_bytes(const Bitmap& bitmap) { return (bitmap.width + 7) / 8; }

}  // namespace

bool epl_bitmap_usable(const Bitmap& bitmap) {
  // The stride may exceed the packed row width but never fall short of it, and the bytes must hold
  // stride × height.
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.stride < row_bytes(bitmap)) return false;
  return bitmap.bytes.size() >= static_cast<std::size_t>(bitmap.stride) * static_cast<std::size_t>(bitmap.height);
}

long long epl_pcx_size(const Bitmap& bitmap) {
  long long size = 128;
  for (int r = 0; r < bitmap.height; ++r) size += pcx_rle_size(bitmap.row(r), row_bytes(bitmap));
  return size;
}

void send_epl_graphic(OutputSink& out, int number, const Bitmap& bitmap, const std::string& line_end,
                      std::string& line) {
  line.clear();
  append_format(line, "GK\"%s%d\"%s", "LOGO", number, line_end.c_str());
  out.write_text(line);
  line.clear();
  append_format(line, "GM\"%s%d\"%lld%s", "LOGO", number, epl_pcx_size(bitmap), line_end.c_str());
  out.write_text(line);
  const std::array<std::uint8_t, 128> header = pcx_header(bitmap.width, bitmap.height);
  // The header's raw bytes may include zeros; assigning with an explicit size keeps them all.
  line.assign(reinterpret_cast<const char*>(header.data()), header.size());
  for (int r = 0; r < bitmap.height; ++r) line += pcx_rle_row(bitmap.row(r), row_bytes(bitmap));
  line += line_end;
  out.write_text(line);
}

}  // namespace lbl
