/*
 * Compresses bitmap rows as the XOR with the row before, in three levels: a top byte marks groups
 * of 64 changed bytes, a byte per group marks groups of 8, and a byte per group of 8 marks the
 * changed bytes, which follow. cost predicts what code would write without moving the reference
 * row, so topix_bands can split rows into bands under kTopixMaxCount. Each band starts from an
 * all-zero reference.
 */
#include "languages/tpcl/tpcl_topix.h"

#include <array>

namespace lbl {

namespace {

struct Levels {
  std::uint8_t top = 0;
  std::array<std::uint8_t, 8> level1{};
  std::array<std::uint8_t, 64> level2{};
};

// The three bit maps of a row's XOR bytes: bit (7 - j mod 8) of byte j / 8.
Levels mark(const std::uint8_t* diff, int bytes) {
  Levels l;
  for (int j = 0; j < bytes; ++j)
    if (diff[j] != 0) l.level2[static_cast<std::size_t>(j / 8)] |= static_cast<std::uint8_t>(0x80 >> (j % 8));
  for (int v = 0; v < 64; ++v)
    if (l.level2[static_cast<std::size_t>(v)] != 0)
      l.level1[static_cast<std::size_t>(v / 8)] |= static_cast<std::uint8_t>(0x80 >> (v % 8));
  for (int v = 0; v < 8; ++v)
    if (l.level1[static_cast<std::size_t>(v)] != 0) l.top |= static_cast<std::uint8_t>(0x80 >> v);
  return l;
}

}  // namespace

// Row width is clamped so row bytes stay within code's fixed diff buffer; the zeroed reference
// means the first row is coded against a blank row.
TopixCoder::TopixCoder(int row_bytes)
    : row_bytes_(row_bytes < 0 ? 0 : (row_bytes > kTopixMaxRowBytes ? kTopixMaxRowBytes : row_bytes)),
      reference_(static_cast<std::size_t>(row_bytes_), 0) {}

// Counts one byte for the top mark, one per changed byte, and one per group of 8 and of 64 that
// holds a change; with only byte 9 changed that is 1 + 1 + 1 + 1 = 4, the same four bytes code
// writes.
int TopixCoder::cost(const std::uint8_t* row) const {
  int count = 1;
  std::array<bool, 64> level2{};
  std::array<bool, 8> level1{};
  for (int j = 0; j < row_bytes_; ++j) {
    if ((row[j] ^ reference_[static_cast<std::size_t>(j)]) == 0) continue;
    ++count;
    level2[static_cast<std::size_t>(j / 8)] = true;
    level1[static_cast<std::size_t>(j / 64)] = true;
  }
  for (bool b : level2) count += b ? 1 : 0;
  for (bool b : level1) count += b ? 1 : 0;
  return count;
}

// The reference is updated to this row as it goes, so each call codes against the row coded last;
// an unchanged row comes out as one zero byte.
void TopixCoder::code(const std::uint8_t* row, std::string& out) {
  std::array<std::uint8_t, kTopixMaxRowBytes> diff{};
  for (int j = 0; j < row_bytes_; ++j) {
    diff[static_cast<std::size_t>(j)] = row[j] ^ reference_[static_cast<std::size_t>(j)];
    reference_[static_cast<std::size_t>(j)] = row[j];
  }
  const Levels l = mark(diff.data(), row_bytes_);
  out += static_cast<char>(l.top);
  for (int a = 0; a < 8; ++a) {
    const std::uint8_t l1 = l.level1[static_cast<std::size_t>(a)];
    if (l1 == 0) continue;
    out += static_cast<char>(l1);
    for (int b = 0; b < 8; ++b) {
      if ((l1 & (0x80 >> b)) == 0) continue;
      const int v = a * 8 + b;
      const std::uint8_t l2 = l.level2[static_cast<std::size_t>(v)];
      out += static_cast<char>(l2);
      for (int c = 0; c < 8; ++c)
        if (l2 & (0x80 >> c)) out += static_cast<char>(diff[static_cast<std::size_t>(v * 8 + c)]);
    }
  }
}

void TopixCoder::take(const std::uint8_t* row) {
  for (int j = 0; j < row_bytes_; ++j) reference_[static_cast<std::size_t>(j)] = row[j];
}

std::vector<TopixBand> topix_bands(const std::uint8_t* rows, int row_bytes, int stride, int row_count) {
  std::vector<TopixBand> bands;
  TopixCoder coder(row_bytes);
  TopixBand band;
  for (int r = 0; r < row_count; ++r) {
    const std::uint8_t* row = rows + static_cast<std::size_t>(r) * static_cast<std::size_t>(stride);
    int c = coder.cost(row);
    // A band is closed only once it holds rows, so a row whose cost alone passes kTopixMaxCount
    // still gets a band of its own; its cost is counted again against the new blank reference.
    if (band.rows > 0 && band.count + c > kTopixMaxCount) {
      bands.push_back(band);
      band = TopixBand{r, 0, 0};
      coder = TopixCoder(row_bytes);
      c = coder.cost(row);
    }
    coder.take(row);
    band.count += c;
    ++band.rows;
  }
  if (band.rows > 0) bands.push_back(band);
  return bands;
}

}  // namespace lbl
