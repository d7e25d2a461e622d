// POSTNET and MSI, which the decoders do not read, checked against their bar
// patterns.

#include <gtest/gtest.h>

#include "rasterlib/barcode/barcode_object.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// POSTNET digit patterns, tall bars as 1.
const char* const kPostnet[] = {"11000", "00011", "00101", "00110", "01001",
                                "01010", "01100", "10001", "10010", "10100"};

std::string postnet_pattern(const std::string& digits) {
  std::string s = "1";
  for (char d : digits) s += kPostnet[d - '0'];
  return s + "1";
}

// Dialog presets for 203 dpi: bar 4 wide, tall 25, short 10, pitch 10.
LabelObject postnet(int type, const char* value) {
  LabelObject o = barcode(type, value, 10, 4, 25);
  o.gap = 10;
  o.guard = 6;
  return o;
}

TEST(Postnet, BarsFollowTheDigitPatternsWithCheckDigit) {
  struct Case {
    int type;
    const char* value;
    const char* with_check;  // sum of the digits, check = (10 - sum mod 10) mod 10
  } cases[] = {{24, "123456789", "1234567895"}, {26, "12345678901", "123456789014"}, {24, "000000000", "0000000000"}};
  for (const Case& c : cases) {
    std::optional<Bitmap> b = render_barcode(postnet(c.type, c.value));
    ASSERT_TRUE(b) << c.value;
    EXPECT_EQ(b->height, 25);
    std::string expected = postnet_pattern(c.with_check);
    EXPECT_EQ(b->width, (static_cast<int>(expected.size()) - 1) * 10 + 4) << c.value;
    std::string seen;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      int x = static_cast<int>(k) * 10;
      int top = 0;
      while (top < b->height && !b->get(x, top)) ++top;
      int h = b->height - top;
      ASSERT_TRUE(h == 25 || h == 10) << "bar " << k << " is " << h << " high";
      seen += h == 25 ? '1' : '0';
      EXPECT_EQ(runs(*b, b->height - 1)[2 * k], 4);  // every bar 4 dots wide
    }
    EXPECT_EQ(seen, expected) << c.value;
  }
}

TEST(Postnet, ReadableDigitsGoBelowTheBars) {
  LabelObject o = postnet(24, "123456789");
  o.readable = 1;
  std::optional<Bitmap> b = render_barcode(o);
  ASSERT_TRUE(b);
  EXPECT_GT(b->height, 25);
}

// MSI: start wide bar and narrow space; each digit four bits from the highest,
// 1 = wide bar and narrow space, 0 = narrow bar and wide space; stop narrow
// bar, wide space, narrow bar.
std::vector<int> msi_runs(const std::string& digits, int n, int w) {
  std::vector<int> r = {w, n};
  for (char d : digits)
    for (int bit = 3; bit >= 0; --bit) {
      bool one = ((d - '0') >> bit) & 1;
      r.push_back(one ? w : n);
      r.push_back(one ? n : w);
    }
  r.insert(r.end(), {n, w, n});
  return r;
}

TEST(Msi, ElementsFollowTheBinaryDigitsWithoutCheckDigit) {
  for (const char* value : {"1234", "907", "5"}) {
    std::optional<Bitmap> b = render_barcode(barcode(25, value, 2, 5, 30));
    ASSERT_TRUE(b) << value;
    EXPECT_EQ(runs(*b, 15), msi_runs(value, 2, 5)) << value;
  }
  EXPECT_FALSE(render_barcode(barcode(25, "12A4")));
}

}  // namespace
}  // namespace lbl::raster
