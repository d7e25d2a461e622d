#include "text/big5.h"

#include <gtest/gtest.h>

#include "text/text_util.h"

namespace lbl {
namespace {

// 許 功 蓋: the second byte of each is 0x5C, the code of the backslash.
const std::string kBackslashTrail = "\xB3\x5C\xA5\x5C\xBB\x5C";

TEST(Big5, ConvertsCharactersWhoseSecondByteIsBackslash) {
  EXPECT_EQ(big5_to_utf8(kBackslashTrail), "許功蓋");
  EXPECT_EQ(utf8_to_big5("許功蓋"), kBackslashTrail);
  EXPECT_EQ(utf8_to_big5("A許\\"), "A\xB3\x5C\\");
}

TEST(Big5, StrictConversionRefusesWhatCodePage950CannotHold) {
  std::string out;
  EXPECT_TRUE(qstring_to_big5(QStringLiteral("標籤"), out));
  EXPECT_FALSE(qstring_to_big5(QStringLiteral("ﬀ😀"), out));
}

TEST(Big5, CuttingNeverSplitsATwoByteCharacter) {
  EXPECT_EQ(cut_to_bytes(kBackslashTrail, 3), "\xB3\x5C");
  EXPECT_EQ(cut_to_bytes("A" + kBackslashTrail, 2), "A");
  char field[4];
  copy_to_field(field, sizeof field, kBackslashTrail);
  EXPECT_EQ(std::string(field), "\xB3\x5C");
}

}  // namespace
}  // namespace lbl
