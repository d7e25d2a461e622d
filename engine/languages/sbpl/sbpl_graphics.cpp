#include "languages/sbpl/sbpl_graphics.h"

#include <algorithm>

#include "languages/common/command_format.h"

namespace lbl {

bool send_sbpl_graphic(OutputSink& out, int x, int y, const Bitmap& bitmap, std::uint8_t fill, std::string& line) {
  const int bytes = (bitmap.width + 7) / 8;
  const int rows = bitmap.height;
  const int groups = (rows + 7) / 8;
  if (bitmap.width <= 0 || rows <= 0 || bytes > 999 || groups > 999 || bitmap.stride < bytes ||
      bitmap.bytes.size() < static_cast<std::size_t>(bitmap.stride) * static_cast<std::size_t>(rows))
    return false;
  line.clear();
  append_format(line, "%cH%d%cV%d", 0x1B, x, 0x1B, y);
  append_format(line, "%cGB%03d%03d", 0x1B, bytes, groups);
  for (int r = 0; r < rows; ++r)
    line.append(reinterpret_cast<const char*>(bitmap.row(r)), static_cast<std::size_t>(bytes));
  if (rows % 8 != 0) line.append(static_cast<std::size_t>((8 - rows % 8) * bytes), static_cast<char>(fill));
  long long tail = std::min(200LL, static_cast<long long>(rows) * bytes / 10);
  if (tail < 10) tail = 50;
  line.append(static_cast<std::size_t>(tail), static_cast<char>(fill));
  out.write_text(line);
  return true;
}

}  // namespace lbl
