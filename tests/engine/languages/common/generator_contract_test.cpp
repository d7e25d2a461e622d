// Conversions, rotations, Code 128 plans and the byte codings every generator shares.

#include <gtest/gtest.h>

#include "languages/common/code128_plan.h"
#include "languages/common/conversions.h"
#include "languages/common/generator.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/job_geometry.h"
#include "tests/engine/test_support.h"

namespace lbl {
namespace {

TEST(Conversions, SinglePrecisionRules) {
  // 25.4 mm is exactly one inch, 203 dots. 50 mm is 399.6 dots and 3 mm is 23.97, so the
  // conversion truncates rather than rounds.
  EXPECT_EQ(mm_to_dots(25.4f, 203), 203);
  EXPECT_EQ(mm_to_dots(50.0f, 203), 399);
  EXPECT_EQ(mm_to_dots(3.0f, 203), 23);
  EXPECT_EQ(mm_to_dots(2147483647.0f, 600), 1000000000) << "a damaged setting saturates, never overflows";
  EXPECT_EQ(mm_to_dots(-2147483647.0f, 600), -1000000000);
  // 8 dots are 1.0 mm, ten tenths. 406 dots at 203 dpi are 2 inches, 200 hundredths. 23 dots are
  // 23 x 25.4 / 203 = 2.8778 mm.
  EXPECT_EQ(dots_to_tenth_mm_rounded(8, 203), 10);
  EXPECT_EQ(dots_to_tenth_mm(80, 203), 10);
  EXPECT_EQ(dots_to_hundredths(406, 203), 200);
  EXPECT_NEAR(dots_to_mm(23, 203), 2.8778, 1e-4);
}

TEST(Rotation, MapAndTurn) {
  // Directions 0 and 2 leave a rotation as it is. Directions 1 and 3 add one, wrapping 3 back to
  // 0.
  const int expected[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {0, 1, 2, 3}, {1, 2, 3, 0}};
  for (int d = 0; d < 4; ++d)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(map_rotation(d, r), expected[d][r]) << d << "," << r;

  LabelObject text{};
  text.x = 10;
  text.y = 20;
  // With direction 1 and a size of 400, x becomes 400 - y = 380 and y takes the old x.
  turn_object(text, 1, 400);
  EXPECT_EQ(text.x, 380);
  EXPECT_EQ(text.y, 10);

  LabelObject box{};
  box.kind = 9;
  box.x = 10, box.y = 20, box.width = 100, box.height = 50;
  // The box of kind 9 turned by direction 3 swaps width and height; x becomes 400 - 20 - 50 = 330.
  turn_object(box, 3, 400);
  EXPECT_EQ(box.x, 330);
  EXPECT_EQ(box.y, 10);
  EXPECT_EQ(box.width, 50);
  EXPECT_EQ(box.height, 100);

  LabelObject line{};
  line.kind = 7;
  line.x = 10, line.y = 20, line.width = 0, line.height = 30, line.font = 2;
  turn_object(line, 1, 400);
  EXPECT_EQ(line.x, 350) << "no width: P - y - height";
  EXPECT_EQ(line.height, 0);
  EXPECT_EQ(line.width, -30) << "a diagonal line takes minus the old height";

  LabelObject same{};
  same.x = 10;
  turn_object(same, 2, 400);
  EXPECT_EQ(same.x, 10);
}

TEST(Sheet, PositionsPerPass) {
  // The second layout value selects what is counted: 2 gives the fifth value (4), 7 gives the
  // third (3), and 5 gives their product (12).
  EXPECT_EQ(positions_per_pass(SheetLayout{{1, 2, 3, 0, 4, 0}}), 4);
  EXPECT_EQ(positions_per_pass(SheetLayout{{1, 7, 3, 0, 4, 0}}), 3);
  EXPECT_EQ(positions_per_pass(SheetLayout{{1, 5, 3, 0, 4, 0}}), 12);
}

TEST(Code128Plan, PlansFromValueOrSetting) {
  // The first markers open the code and the second switch subsets. Type 19 follows the setting,
  // whose letters and lengths must cover the whole value. Type 18 plans by itself: runs of an even
  // number of digits go to subset C, and a leftover digit stays in B.
  Code128Markers m{{"<A>", "<B>", "<C>"}, {"[A]", "[B]", "[C]"}};
  struct Case {
    const char* value;
    int type;
    const char* setting;
    const char* expected;
  } cases[] = {
      {"AB1234", 19, "B2C4", "<B>AB[C]1234"},
      {"ABCDEF", 19, "A3B2", "<B>ABCDEF"},  // lengths do not add up: plan dropped
      {"ABCDEF", 19, "", "<B>ABCDEF"},      // no letter
      {"A12345", 18, "", "<B>A[C]1234[B]5"},
      {"1A23", 18, "", "<B>1A[C]23"},
      {"123456", 18, "", "<C>123456"},
      {"x", 19, "A1", "<A>x"},
  };
  for (const Case& c : cases) EXPECT_EQ(code128_plan(c.value, c.type, c.setting, m), c.expected) << c.value;
}

TEST(GraphicsCoding, PcxRunLength) {
  const std::uint8_t row[] = {5, 5, 5, 0xC5, 7, 0xC0, 0xC0};
  // A run is sent as 0xC0 plus its count, then the byte. A single byte below 0xC0 stands alone,
  // while 0xC5 needs a count of one. Runs stop at 63, so 70 bytes become 63 and 7.
  std::string coded = pcx_rle_row(row, 7);
  EXPECT_EQ(coded, std::string("\xC3\x05\xC1\xC5\x07\xC2\xC0", 7));
  EXPECT_EQ(pcx_rle_size(row, 7), 7);
  std::vector<std::uint8_t> long_run(70, 0xAA);
  EXPECT_EQ(pcx_rle_row(long_run.data(), 70), std::string("\xFF\xAA\xC7\xAA", 4)) << "63 then 7";

  // In the PCX header, byte 0 is 10, encoding and bit depth are 1, and the maxima are width - 1 =
  // 19 and height - 1 = 2. There is one plane of 3 bytes per row, since 20 bits round up to 3
  // bytes.
  auto h = pcx_header(20, 3);
  EXPECT_EQ(h[0], 10);
  EXPECT_EQ(h[2], 1);
  EXPECT_EQ(h[3], 1);
  EXPECT_EQ(h[8], 19);
  EXPECT_EQ(h[10], 2);
  EXPECT_EQ(h[65], 1);
  EXPECT_EQ(h[66], 3);
  EXPECT_EQ(h[68], 1);
}

TEST(GraphicsCoding, SendFileModes) {
  test::TempDir dir;
  test::write_bytes(dir / "f", std::string("a\r\nb>\x01\n", 7));
  struct Case {
    DataFileCoding coding;
    std::string expected;
  } cases[] = {
      {DataFileCoding::kUnchanged, std::string("a\rb>\x01\n", 6)},
      {DataFileCoding::kControlsEscaped, std::string("a>Mb>0>A>J", 10)},
      {DataFileCoding::kLineBreaksEscaped, std::string("a\\&b>\x01\\&", 8)},
  };
  for (const Case& c : cases) {
    BufferSink sink;
    send_file(sink, dir / "f", c.coding);
    EXPECT_EQ(sink.bytes, c.expected) << "coding " << static_cast<int>(c.coding);
  }
  BufferSink missing;
  // A missing file writes the text NULL FILE instead of failing silently.
  send_file(missing, dir / "none", DataFileCoding::kUnchanged);
  EXPECT_EQ(missing.bytes, "NULL FILE");
}

}  // namespace
}  // namespace lbl
