// TOPIX compression of SG graphics: the level structure, and graphics too
// wide or too large for one command.

#include "languages/tpcl/tpcl_topix.h"

#include <gtest/gtest.h>

#include <vector>

#include "languages/tpcl/tpcl_generator.h"
#include "tests/engine/languages/tpcl/tpcl_fixture.h"

namespace lbl {
namespace {

TEST(TpclTopix, LevelsOfOneRow) {
  // Bytes 9 and 70 differ from the zero row: level-2 bytes 1 (bit 6) and 8
  // (bit 1); level-1 bytes 0 (bit 6) and 1 (bit 7); top bits 0 and 1.
  std::vector<std::uint8_t> row(80, 0);
  row[9] = 0x11;
  row[70] = 0x22;
  TopixCoder coder(80);
  EXPECT_EQ(coder.cost(row.data()), 7);
  std::string out;
  coder.code(row.data(), out);
  EXPECT_EQ(out, std::string("\xC0\x40\x40\x11\x80\x02\x22", 7));
  out.clear();
  EXPECT_EQ(coder.cost(row.data()), 1) << "a row equal to the one before costs its top byte";
  coder.code(row.data(), out);
  EXPECT_EQ(out, std::string(1, '\0'));
}

TEST(TpclTopix, BandsKeepTheCountInTwoBytes) {
  // Rows of 512 bytes that all change from row to row cost 1 + 8 + 64 + 512
  // = 585 bytes: 112 rows fit 65,535.
  const int rows = 250;
  std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(512 * rows));
  for (int r = 0; r < rows; ++r)
    std::fill_n(bitmap.begin() + r * 512, 512, static_cast<std::uint8_t>(r % 2 ? 0xAA : 0x55));
  std::vector<TopixBand> bands = topix_bands(bitmap.data(), 512, 512, rows);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].first_row, 0);
  EXPECT_EQ(bands[0].rows, 112);
  EXPECT_EQ(bands[0].count, 112 * 585);
  EXPECT_EQ(bands[1].first_row, 112);
  EXPECT_EQ(bands[1].rows, 112);
  EXPECT_EQ(bands[2].rows, 26);
  EXPECT_EQ(bands[2].count, 26 * 585);
}

TEST(TpclTopix, WideAndLargeGraphicsGoAsSeveralCommands) {
  test::TpclJob job;
  job.label->header.width = 700.0f;  // wide enough for a graphic of 4,104 dots
  Bitmap wide(4104, 2);
  std::fill(wide.bytes.begin(), wide.bytes.end(), 0xFF);
  job.render = [&](const LabelObject&) { return std::optional<Bitmap>(wide); };
  test::add(*job.label, 2, 0, 0, "wide");
  auto c = job.context();
  TpclGenerator tpcl;
  tpcl.format_pass(c);
  const std::string& bytes = job.out.bytes;
  // 512 bytes across at most: a strip of 4,096 dots, then one of 8 dots at
  // 4,096 dots = 512.5 mm. Each strip's first row: 1 + 8 + 64 + 512 (or 1 +
  // 1 + 1 + 1), then an equal row: 1.
  const std::size_t first = bytes.find("{SG;0000,0000,4096,0300,3,");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(bytes.substr(first + 26, 2), std::string("\x02\x4A", 2)) << "586 bytes";
  const std::size_t second = bytes.find("{SG;5125,0000,0008,0300,3,");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(bytes.substr(second + 26), std::string("\x00\x05\x80\x80\x80\xFF\x00|}\r\n", 11));
}

}  // namespace
}  // namespace lbl
