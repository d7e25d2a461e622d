// The bitmap: row layout, rectangles, copies, inversion, turns and scaling.

#include "model/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace lbl {
namespace {

// Rows as text, "#" black and "." white.
std::string picture(const Bitmap& b) {
  std::string s;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) s += b.get(x, y) ? '#' : '.';
    s += '\n';
  }
  return s;
}

// This reverses picture(). The width is the length of the first row, and the height is the text
// size divided by width plus one. Every row must therefore be equally long and end in '\n'. For
// example, "##.\n.#.\n" gives w 3 and h 8/4 = 2.
Bitmap from_picture(const std::string& rows) {
  int w = static_cast<int>(rows.find('\n'));
  int h = static_cast<int>(rows.size()) / (w + 1);
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (rows[static_cast<std::size_t>(y * (w + 1) + x)] == '#') b.set(x, y);
  return b;
}

// A 10-dot row takes 2 bytes, so two rows make 4 bytes. Dot (0,0) is the top bit of byte 0, which
// is 0x80. Dot (9,1) is in byte 2 + 1 = 3, as its second bit, which is 0x40.
TEST(Bitmap, RowsArePaddedToWholeBytesMostSignificantBitLeftmost) {
  Bitmap b(10, 2);
  EXPECT_EQ(b.stride, 2);
  EXPECT_EQ(b.bytes.size(), 4u);
  b.set(0, 0);
  b.set(9, 1);
  EXPECT_EQ(b.bytes[0], 0x80);
  EXPECT_EQ(b.bytes[3], 0x40);
  EXPECT_TRUE(Bitmap(0, 5).empty());
  // A negative width gives an empty byte buffer rather than a huge one.
  EXPECT_TRUE(Bitmap(-1, 5).bytes.empty());
}

// A negative width or height makes the rectangle reach back from its corner. For example,
// {4,3,-2,-2} covers x 2..3 and y 1..2. Parts outside the bitmap are dropped, so {-2,-1,3,2} keeps
// only dot (0,0).
TEST(Bitmap, FillRectClipsAndAcceptsNegativeExtents) {
  struct Case {
    int x, y, w, h;
    const char* expected;
  } cases[] = {
      {1, 0, 3, 2, ".###......\n.###......\n.........."},   {8, 1, 5, 5, "..........\n........##\n........##"},
      {-2, -1, 3, 2, "#.........\n..........\n.........."}, {4, 3, -2, -2, "..........\n..##......\n..##......"},
      {0, 0, 10, 3, "##########\n##########\n##########"},
  };
  for (const Case& c : cases) {
    Bitmap b(10, 3);
    b.fill_rect(c.x, c.y, c.w, c.h);
    EXPECT_EQ(picture(b), std::string(c.expected) + "\n") << c.x << "," << c.y;
  }
  // Filling 3..32 and then clearing 10..21 with false leaves runs 3..9 and 22..32, across five
  // bytes.
  Bitmap wide(40, 1);
  wide.fill_rect(3, 0, 30, 1);
  wide.fill_rect(10, 0, 12, 1, false);
  EXPECT_EQ(picture(wide), "...#######............###########.......\n");
}

TEST(Bitmap, DrawOrsTheSourceInAtAnyOffsetClipped) {
  Bitmap source = from_picture("##.\n.#.\n");
  for (int x : {-1, 0, 3, 8, 15}) {
    for (int y : {-1, 0, 2}) {
      Bitmap target(16, 3);
      target.set(15, 2);
      // The dot set at (15,2) before the draw must survive at every offset, because draw ORs the
      // source in and does not copy it.
      target.draw(source, x, y);
      for (int ty = 0; ty < 3; ++ty)
        for (int tx = 0; tx < 16; ++tx) {
          int sx = tx - x, sy = ty - y;
          bool from_source = sx >= 0 && sx < 3 && sy >= 0 && sy < 2 && source.get(sx, sy);
          EXPECT_EQ(target.get(tx, ty), from_source || (tx == 15 && ty == 2)) << x << "," << y << " at " << tx;
        }
    }
  }
  // At the byte-aligned offset 8, a 20-dot source that ends in the middle of a byte must fill
  // exactly dots 8..23.
  Bitmap aligned(24, 1), row(20, 1);
  row.fill_rect(0, 0, 20, 1);
  aligned.draw(row, 8, 0);
  EXPECT_EQ(picture(aligned), "........################\n");
}

// Only the 10 real dots flip. Byte 1 becomes 0xC0 (dots 8 and 9), and its 6 padding bits stay 0,
// which keeps count_black at 9.
TEST(Bitmap, InvertKeepsPaddingWhite) {
  Bitmap b(10, 1);
  b.set(2, 0);
  b.invert();
  EXPECT_EQ(picture(b), "##.#######\n");
  EXPECT_EQ(b.bytes[1], 0xC0);
  EXPECT_EQ(b.count_black(), 9);
}

// The second argument counts clockwise quarter turns, so a 3x2 picture becomes 2x3. Four quarters,
// or one quarter then three, give the original back.
TEST(Bitmap, TurnsClockwiseByQuarters) {
  Bitmap b = from_picture("##.\n#..\n");
  EXPECT_EQ(picture(rotated(b, 1)), "##\n.#\n..\n");
  EXPECT_EQ(picture(rotated(b, 2)), "..#\n.##\n");
  EXPECT_EQ(picture(rotated(b, 3)), "..\n#.\n##\n");
  EXPECT_EQ(picture(rotated(b, 4)), picture(b));
  EXPECT_EQ(picture(rotated(rotated(b, 1), 3)), picture(b));
}

// The last two arguments are the target size. At 4x2 each source column covers two target columns,
// and at 1x1 only the top-left dot is kept.
TEST(Bitmap, ScalesByNearestDot) {
  Bitmap b = from_picture("#.\n.#\n");
  EXPECT_EQ(picture(scaled(b, 4, 2)), "##..\n..##\n");
  EXPECT_EQ(picture(scaled(b, 1, 1)), "#\n");
  EXPECT_EQ(picture(scaled(b, 2, 4)), "#.\n#.\n.#\n.#\n");
}

}  // namespace
}  // namespace lbl
