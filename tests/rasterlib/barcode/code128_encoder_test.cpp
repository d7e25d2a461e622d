// Our Code 128 encoder: subset plans, symbol values and the bar table, the
// table checked against libzint's encoding of the same symbol values.

#include "rasterlib/barcode/code128_encoder.h"

#include <gtest/gtest.h>

#include "rasterlib/barcode/zint_symbol.h"

namespace lbl::raster {
namespace {

std::string plan_text(const std::vector<Code128Piece>& pieces) {
  std::string s;
  for (const auto& p : pieces) s += p.subset + std::to_string(p.length);
  return s;
}

TEST(Code128Plan, ReadsLettersAndLengths) {
  struct Case {
    const char* plan;
    std::size_t length;
    const char* expected;  // "" = plan unusable
  } cases[] = {
      {"A3B2C6", 11, "A3B2C6"},
      {"a3 b2,c6", 11, "A3B2C6"},  // either case; other characters are passed over
      {"A3B2", 6, ""},             // lengths add up to 5, not 6
      {"", 4, ""},                 // no subset letter
      {"X4", 4, ""},
      {"C12", 12, "C12"},
  };
  for (const Case& c : cases) EXPECT_EQ(plan_text(parse_code128_plan(c.plan, c.length)), c.expected) << c.plan;
}

TEST(Code128Plan, AutomaticPlanPutsDigitPairsInSubsetC) {
  EXPECT_EQ(plan_text(automatic_code128_plan("AB1234C5")), "B2C4B2");
  EXPECT_EQ(plan_text(automatic_code128_plan("12345")), "C4B1");
  EXPECT_EQ(plan_text(automatic_code128_plan("A")), "B1");
}

TEST(Code128Values, FollowThePlanWithSwitchesAndCheck) {
  struct Case {
    const char* name;
    std::string value;
    const char* plan;
    bool gs1;
    std::vector<int> expected;
  } cases[] = {
      {"subset A then C", "AB12345678", "A2C8", false, {103, 33, 34, 99, 12, 34, 56, 78, 56, 106}},
      {"lower case in A goes out in B", "ab", "A2", false, {104, 65, 66, 95, 106}},
      {"odd run in C goes out in B", "ab", "C2", false, {104, 65, 66, 95, 106}},
      // (103 + 65 × 1) mod 103 = 65
      {"control character in A", "\x01", "A1", false, {103, 65, 65, 106}},
      {"FNC1 after the start code",
       "00123456789012345675",
       "C20",
       true,
       {105, 102, 0, 12, 34, 56, 78, 90, 12, 34, 56, 75, 42, 106}},
  };
  for (const Case& c : cases) {
    auto plan = parse_code128_plan(c.plan, c.value.size());
    EXPECT_EQ(code128_values(c.value, plan, c.gs1), c.expected) << c.name;
  }
}

TEST(Code128Values, WithoutPlanTheWholeValueIsSubsetB) {
  EXPECT_EQ(code128_values("Ab", {}), (std::vector<int>{104, 33, 66, (104 + 33 + 2 * 66) % 103, 106}));
}

TEST(Code128Values, BytesAboveAsciiFitNoSubset) {
  EXPECT_TRUE(code128_values("\xA4\xA4", {}).empty());
  EXPECT_TRUE(code128_values("", {}).empty());
}

TEST(Code128Modules, EverySymbolIsElevenModulesAndTheStopThirteen) {
  for (int v = 0; v <= 105; ++v) {
    auto m = code128_modules({v});
    ASSERT_EQ(m.size(), 11u) << v;
    EXPECT_EQ(m.front(), 1) << v;
    EXPECT_EQ(m.back(), 0) << v;
  }
  auto stop = code128_modules({106});
  EXPECT_EQ(stop.size(), 13u);
  EXPECT_EQ(stop.back(), 1);
}

// Values that zint encodes in one code set throughout give the same symbol
// values as our plan for that code set: the bars must then be identical.
TEST(Code128Modules, MatchZintWhereZintChoosesTheSameCodeSet) {
  std::string low_pairs, high_pairs;  // zint takes up to 160 characters
  for (int v = 0; v < 50; ++v) low_pairs += std::to_string(v / 10) + std::to_string(v % 10);
  for (int v = 50; v < 100; ++v) high_pairs += std::to_string(v / 10) + std::to_string(v % 10);
  struct Case {
    std::string value;
    char subset;
  } cases[] = {{" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~abcdefghijklmnopqrstuvwxyz", 'B'},
               {"Hello, World 42", 'B'},
               {low_pairs, 'C'},
               {high_pairs, 'C'}};
  for (const Case& c : cases) {
    ZintSymbol z = zint_encode(BARCODE_CODE128, c.value);
    ASSERT_TRUE(z) << c.value;
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(z->width));
    for (int i = 0; i < z->width; ++i) expected[static_cast<std::size_t>(i)] = zint_module(*z, 0, i);
    auto ours = code128_modules(code128_values(c.value, {{c.subset, static_cast<int>(c.value.size())}}));
    EXPECT_EQ(ours, expected) << c.value;
  }
}

}  // namespace
}  // namespace lbl::raster
