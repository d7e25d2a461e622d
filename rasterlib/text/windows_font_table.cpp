/*
 * Reads and writes the font list file behind WindowsFontTable. read_font_table zeroes the table
 * and then parses each line from its right end, so the face may hold commas. It derives each
 * font's size lists from its precision and size. write_font_list creates the file once from the
 * system's font families, encoding names as Big5 and marking Traditional Chinese and scalable
 * families.
 */
#include "rasterlib/text/windows_font_table.h"

#include <QFontDatabase>
#include <cstring>
#include <string>

#include "base/file_io.h"
#include "rasterlib/text/font_support.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::raster {

namespace {

constexpr int kBig5Charset = 136, kAnsiCharset = 0;
constexpr int kScalablePrecision = 3, kBitmapPrecision = 1;

}  // namespace

int read_font_table(const std::filesystem::path& path, WindowsFontTable& table) {
  // Zeroing first means a missing file leaves count 0 and every face empty.
  std::memset(&table, 0, sizeof table);
  Result<std::string> text = read_file(path);
  if (!text) return 0;
  std::string_view rest = *text;
  // Once kMaxWindowsFonts entries are filled, the rest of the file is not read.
  while (table.count < kMaxWindowsFonts && !rest.empty()) {
    const std::size_t line_end = rest.find('\n');
    std::string line(rest.substr(0, line_end));
    rest = line_end == std::string_view::npos ? std::string_view() : rest.substr(line_end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The face may itself hold commas: the four numbers are the last fields.
    std::size_t cut[4];
    std::size_t end = line.size();
    bool ok = true;
    for (int k = 3; k >= 0; --k) {
      // Each search starts just before the previous comma, so the four commas found are the last
      // four of the line; end 0 means the line has run out of text.
      std::size_t c = end == 0 ? std::string::npos : line.rfind(',', end - 1);
      if (c == std::string::npos) {
        ok = false;
        break;
      }
      cut[k] = c;
      end = c;
    }
    // cut[0] == 0 means an empty face, and such a line is skipped like one with fewer than four
    // commas.
    if (!ok || cut[0] == 0) continue;
    const int i = table.count++;
    int number[4];
    for (int k = 0; k < 4; ++k) {
      std::size_t from = cut[k] + 1, to = k < 3 ? cut[k + 1] : line.size();
      number[k] = parse_int(std::string_view(line).substr(from, to - from));
    }
    copy_to_field(table.face[i], kFontFaceBytes, std::string_view(line).substr(0, cut[0]));
    table.charset[i] = number[0];
    table.precision[i] = number[1];
    bool scalable = number[1] == kScalablePrecision;
    // Precision 3 gives type 3, precision 1 gives type 1, anything else gives 0.
    table.type_code[i] = scalable ? 3 : number[1] == kBitmapPrecision ? 1 : 0;
    // Zero or negative sizes fall back to 8 wide by 16 high.
    table.first_width[i] = number[2] > 0 ? number[2] : 8;
    table.first_height[i] = number[3] > 0 ? number[3] : 16;
    // A bitmap font 16 high gets step 16 and limit 129, so its lists run 16, 32 ... 128. A
    // scalable font gets step 0 and limit 400.
    table.size_step[i] = scalable ? 0 : table.first_height[i];
    table.size_limit[i] = scalable ? 400 : 8 * table.first_height[i] + 1;
  }
  return table.count;
}

bool write_font_list(const std::filesystem::path& path) {
  std::error_code ec;
  // An existing file is never rewritten and counts as success; an error from exists counts as no
  // file.
  if (std::filesystem::exists(path, ec)) return true;
  if (!fonts_available()) return false;
  std::string text;
  for (const QString& family : QFontDatabase::families()) {
    std::string face;
    // Families whose name Big5 cannot encode, or encodes to nothing, are left out.
    if (!qstring_to_big5(family, face) || face.empty()) continue;  // names Big5 cannot hold
    bool chinese = QFontDatabase::writingSystems(family).contains(QFontDatabase::TraditionalChinese);
    bool scalable = QFontDatabase::isScalable(family);
    // Every line carries the sizes 8 and 16, which read_font_table reads back as first width 8 and
    // first height 16.
    text += face + "," + std::to_string(chinese ? kBig5Charset : kAnsiCharset) + "," +
            std::to_string(scalable ? kScalablePrecision : kBitmapPrecision) + ",8,16\n";
  }
  return static_cast<bool>(save_file(path, text));
}

}  // namespace lbl::raster
