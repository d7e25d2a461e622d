#pragma once
// An independent reader of ZPL ~DG data, as a printer reads it: hexadecimal
// digits, repeat counts (G-Y 1-19, g-z 20-400, added up until the digit),
// "," (rest of the row 0), "!" (rest of the row 1), ":" (the row before
// again); CR and LF are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lbl::test {

// The rows of a graphic of row_bytes bytes per row, or none when the data
// does not fill whole rows or holds a character the printer would not take.
inline std::optional<std::vector<std::uint8_t>> decode_zpl_rows(std::string_view data, int row_bytes) {
  const std::size_t digits_per_row = static_cast<std::size_t>(row_bytes) * 2;
  std::vector<std::string> rows;
  std::string row;
  int count = 0;
  auto finish_row = [&] {
    rows.push_back(row);
    row.clear();
  };
  for (char ch : data) {
    if (ch == '\r' || ch == '\n') continue;
    if (ch >= 'G' && ch <= 'Y') {
      count += ch - 'F';
    } else if (ch >= 'g' && ch <= 'z') {
      count += 20 * (ch - 'f');
    } else if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) {
      row.append(static_cast<std::size_t>(count == 0 ? 1 : count), ch);
      count = 0;
      if (row.size() > digits_per_row) return std::nullopt;
      if (row.size() == digits_per_row) finish_row();
    } else if (ch == ',' || ch == '!') {
      if (count != 0) return std::nullopt;
      row.resize(digits_per_row, ch == ',' ? '0' : 'F');
      finish_row();
    } else if (ch == ':') {
      if (count != 0 || !row.empty() || rows.empty()) return std::nullopt;
      rows.push_back(rows.back());
    } else {
      return std::nullopt;
    }
  }
  if (!row.empty() || count != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (const std::string& r : rows)
    for (std::size_t i = 0; i < r.size(); i += 2)
      bytes.push_back(static_cast<std::uint8_t>(std::stoi(r.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace lbl::test
