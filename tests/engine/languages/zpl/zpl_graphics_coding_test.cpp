// ZPL graphics rows: repeat counts, the row codes "," "!" ":", line ends,
// and runs too long for one count; every coded row is read back with an
// independent decoder.

#include "languages/zpl/zpl_graphics_coding.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/languages/zpl/zpl_row_decoder.h"

namespace lbl {
namespace {

// Values are cut to 8 bits, so a test can write bytes as plain int literals.
std::vector<std::uint8_t> bytes_of(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

std::vector<std::uint8_t> repeated(int count, int value) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(count), static_cast<std::uint8_t>(value));
}

// Takes the left side by value and appends to it, so rows can be built as sums of parts.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The letters G–Y count 1–19 and g–z count 20–400 in steps of 20, and larger counts are summed.
// 327 is v (320) plus M (7), and 419 is z (400) plus Y (19).
TEST(ZplGraphicsCoding, RepeatCounts) {
  struct Case {
    int count;
    const char* letters;
  } cases[] = {{1, "G"},  {2, "H"},  {19, "Y"},   {20, "g"},  {21, "gG"},
               {40, "h"}, {60, "i"}, {327, "vM"}, {400, "z"}, {419, "zY"}};
  for (const Case& c : cases) {
    std::string out;
    append_zpl_repeat_count(out, c.count);
    EXPECT_EQ(out, c.letters) << c.count;
  }
}

// Runs of three or more digits are counted and runs of two written out. A row of one digit
// throughout gets a count with no line end, as do "," and "!". 500 digits are coded as 419 (zY)
// and 81 (jG). A run of 421 is coded as 419 counted plus "33" written out.
TEST(ZplGraphicsCoding, Rows) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> row;
    std::string coded;  // with the line end "\r\n"
  } cases[] = {
      {"zeros: a comma", repeated(8, 0x00), ","},
      {"ones: an exclamation mark", repeated(8, 0xFF), "!"},
      {"0x0F alternates 0 and F: every digit as itself, then the line end", repeated(4, 0x0F), "0F0F0F0F\r\n"},
      {"60 equal digits: i and A, no line end", repeated(30, 0xAA), "iA"},
      {"one byte of equal digits: its count", bytes_of({0x11}), "H1"},
      {"runs of three or more counted, of two doubled", bytes_of({0x00, 0x00, 0x01, 0xFF, 0xFF, 0xF1, 0x10}),
       "K01KF110\r\n"},
      {"a count with a lower-case letter only", repeated(10, 0x00) + bytes_of({0x12}), "g012\r\n"},
      {"a count with both letters", repeated(20, 0x00) + bytes_of({0x01}), "hG01\r\n"},
      {"a run of 2 digits", bytes_of({0x01, 0x10}), "0110\r\n"},
      {"2,000 dots of one digit: 500 digits as 419 and 81", repeated(250, 0x55), "zY5jG5"},
      {"a run of 498 digits in a mixed row", bytes_of({0x12}) + repeated(249, 0x55), "12zY5iY5\r\n"},
      {"a run of 421 digits: 419 counted, 2 doubled", bytes_of({0x12}) + repeated(210, 0x33) + bytes_of({0x34}),
       "12zY3334\r\n"},
  };
  // Each expected coding is also read back by the independent decoder, so a case cannot pass with
  // bytes the printer would read differently.
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.row.size());
    EXPECT_EQ(zpl_hex_row(c.row.data(), n, "\r\n"), c.coded) << c.what;
    auto decoded = test::decode_zpl_rows(c.coded, n);
    ASSERT_TRUE(decoded) << c.what;
    EXPECT_EQ(*decoded, c.row) << c.what;
  }
}

TEST(ZplGraphicsCoding, OnAPortRowsRunTogether) {
  auto row = bytes_of({0x00, 0x01});
  // "I01": the three zeros of 0001 counted as I0, then the 1, with no line end on a port.
  EXPECT_EQ(zpl_hex_row(row.data(), 2, ""), "I01");
}

TEST(ZplGraphicsCoding, RandomRowsUpTo4000DotsReadBack) {
  // A fixed seed, so a failure repeats run after run. Odd trials use runs of up to 300 bytes and
  // even ones runs of up to 4, and rows reach 500 bytes (4,000 dots).
  std::mt19937 random(8);
  for (int trial = 0; trial < 300; ++trial) {
    const int bytes = 1 + static_cast<int>(random() % 500);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bytes));
    // Long runs of a few values, so that every kind of run turns up.
    for (std::size_t i = 0; i < row.size();) {
      std::size_t run = 1 + random() % (trial % 2 ? 300 : 4);
      std::uint8_t value = static_cast<std::uint8_t>(std::array<int, 5>{0x00, 0xFF, 0x55, 0x0F, 0x37}[random() % 5]);
      for (std::size_t k = 0; k < run && i < row.size(); ++k) row[i++] = value;
    }
    std::string coded = zpl_hex_row(row.data(), bytes, "\r\n");
    auto decoded = test::decode_zpl_rows(coded, bytes);
    ASSERT_TRUE(decoded) << coded;
    EXPECT_EQ(*decoded, row) << coded;
  }
}

// The coding digit by digit, as the rules read: the word-at-a-time coder
// must give the same bytes.
std::string hex_row_digit_by_digit(const std::vector<std::uint8_t>& row, std::string_view line_end) {
  // The all-zero and all-ones checks come first, so those rows get "," or "!" alone with no line
  // end.
  auto all = [&](std::uint8_t value) {
    for (std::uint8_t b : row)
      if (b != value) return false;
    return true;
  };
  if (all(0x00)) return ",";
  if (all(0xFF)) return "!";
  std::string digits;
  for (std::uint8_t b : row) {
    digits += "0123456789ABCDEF"[b >> 4];
    digits += "0123456789ABCDEF"[b & 0x0F];
  }
  std::string out;
  for (std::size_t i = 0; i < digits.size();) {
    std::size_t run = 1;
    while (i + run < digits.size() && digits[i + run] == digits[i]) ++run;
    // A single run covering the whole row is split into counts of kZplMaxRepeat and ends with no
    // line end. With 500 digits this gives 419 and then 81.
    if (run == digits.size()) {
      int left = static_cast<int>(run);
      for (; left > kZplMaxRepeat; left -= kZplMaxRepeat) {
        append_zpl_repeat_count(out, kZplMaxRepeat);
        out += digits[i];
      }
      append_zpl_repeat_count(out, left);
      return out + digits[i];
    }
    append_zpl_run(out, digits[i], static_cast<int>(run));
    i += run;
  }
  return out + std::string(line_end);
}

TEST(ZplGraphicsCoding, SameBytesAsDigitByDigit) {
  // Every third trial uses rows up to 600 bytes. Every fifth draws any byte value rather than the
  // few that make long runs.
  std::mt19937 random(24);
  const std::array<int, 8> values = {0x00, 0xFF, 0x0F, 0xF0, 0x11, 0x10, 0x01, 0x5A};
  for (int trial = 0; trial < 3000; ++trial) {
    const int bytes = 1 + static_cast<int>(random() % (trial % 3 == 0 ? 600 : 24));
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bytes));
    for (std::size_t i = 0; i < row.size();) {
      std::size_t run = 1 + random() % (trial % 2 ? 40 : 3);
      const auto value = static_cast<std::uint8_t>(trial % 5 == 0 ? random() % 256 : values[random() % values.size()]);
      for (std::size_t k = 0; k < run && i < row.size(); ++k) row[i++] = value;
    }
    EXPECT_EQ(zpl_hex_row(row.data(), bytes, "\r\n"), hex_row_digit_by_digit(row, "\r\n")) << "trial " << trial;
  }
}

TEST(ZplGraphicsCoding, DownloadHeaderRowsAndRepeatedRows) {
  Bitmap b;
  // Only the first 2 bytes of each 4-byte stride are coded, and the padding bytes (EE, 11, 22)
  // never appear.
  b.width = 12;  // 2 bytes per row of a 4-byte stride
  b.height = 4;
  b.stride = 4;
  b.bytes = bytes_of({0xAB, 0xC0, 0xEE, 0xEE, 0xAB, 0xC0, 0x11, 0x11, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x22, 0x22});
  BufferSink file;
  send_zpl_graphic(file, 5, b, "\r\n");
  // 00008 is 2 bytes × 4 rows. Row two repeats row one as ":", row three is all zeros as ",", and
  // row four is all ones as "!". A row coded by a symbol gets no line end.
  EXPECT_EQ(file.bytes, "~DGR:LOGO5.GRF,00008,002,ABC0\r\n:,!");
  BufferSink port;
  send_zpl_graphic(port, 12, b, "");
  EXPECT_EQ(port.bytes, "~DGR:LOGO12.GRF,00008,002,ABC0:,!");
  auto decoded = test::decode_zpl_rows("ABC0\r\n:,!", 2);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, bytes_of({0xAB, 0xC0, 0xAB, 0xC0, 0x00, 0x00, 0xFF, 0xFF}));
}

TEST(ZplGraphicsCoding, WideGraphicsReadBack) {
  // 2,400 dots across: rows of 300 bytes with runs far beyond one count.
  Bitmap b;
  b.width = 2400;
  b.height = 3;
  b.stride = 300;
  b.bytes = repeated(300, 0xAA) + repeated(100, 0x00) + repeated(200, 0x3C) + repeated(300, 0xAA);
  BufferSink out;
  send_zpl_graphic(out, 1, b, "\r\n");
  // 900 is 300 bytes × 3 rows. The decoder reads everything after the header.
  const std::string header = "~DGR:LOGO1.GRF,00900,300,";
  ASSERT_EQ(out.bytes.substr(0, header.size()), header);
  auto decoded = test::decode_zpl_rows(std::string_view(out.bytes).substr(header.size()), 300);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, b.bytes);
}

}  // namespace
}  // namespace lbl
