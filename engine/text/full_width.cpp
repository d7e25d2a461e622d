/*
 * Converts printable ASCII in a Big5 byte string to full-width Big5 forms, taken from a table that
 * is built once, on first use, by encoding 95 Unicode characters.
 */
#include "text/full_width.h"

#include <array>

#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// The 95 full-width forms of " " to "~", in code page 950.
const std::array<std::string, 95>& full_width_table() {
  static const std::array<std::string, 95> table = [] {
    const QString forms = QStringLiteral(
        "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷ"
        "ＸＹＺ〔＼〕︿ˍ‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～");
    std::array<std::string, 95> t;
    for (int i = 0; i < 95; ++i) t[static_cast<std::size_t>(i)] = qstring_to_big5(QString(forms[i]));
    return t;
  }();
  return table;
}

}  // namespace

std::string to_full_width(std::string_view text) {
  const auto& table = full_width_table();
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte that ends the text is copied alone.
    if (is_lead_byte(text[i])) {
      out += text[i];
      if (i + 1 < text.size()) out += text[++i];
    } else if (c >= 0x20 && c <= 0x7E) {
      // The table starts at the blank, so 'A' (0x41) takes entry 33.
      out += table[c - 0x20];
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace lbl
