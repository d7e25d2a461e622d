#pragma once
// TOPIX compression of one-bit graphics for the SG command: every row is
// XORed with the row before it and only the non-zero bytes are sent, found
// through three levels of bit maps (a top byte, 8 level-1 bytes, 64 level-2
// bytes over at most 512 bytes of a row). The data starts with the count of
// bytes that follow, in two bytes, high byte first.

#include <cstdint>
#include <string>
#include <vector>

namespace lbl {

constexpr int kTopixMaxRowBytes = 512;
constexpr int kTopixMaxCount = 65535;

// Codes rows one after another. A coder starts from an all-zero reference
// row; a band of rows sent as one SG command starts a new coder.
class TopixCoder {
 public:
  explicit TopixCoder(int row_bytes);
  // Bytes the row costs after the rows coded so far, without coding it.
  int cost(const std::uint8_t* row) const;
  // Appends the row's coded bytes to out and makes it the reference row.
  void code(const std::uint8_t* row, std::string& out);
  // Makes the row the reference row without coding it.
  void take(const std::uint8_t* row);

 private:
  int row_bytes_;
  std::vector<std::uint8_t> reference_;
};

// A band of rows that one SG command carries: first row, row count and the
// count of coded bytes (at most kTopixMaxCount).
struct TopixBand {
  int first_row = 0;
  int rows = 0;
  int count = 0;
};

// Splits rows (row_bytes each, at most kTopixMaxRowBytes, stride apart) into
// bands whose coded data fits the two count bytes.
std::vector<TopixBand> topix_bands(const std::uint8_t* rows, int row_bytes, int stride, int row_count);

}  // namespace lbl
