// The set-up commands that a DPL printer type's COMD rows and Order text
// describe.

#include "languages/dpl/dpl_command_setup.h"

#include <gtest/gtest.h>

namespace lbl {
namespace {

// Fills the four fields that select the output form, identifier, template and choice list; limits
// and factor stay at their defaults.
SettingRow row(int form, const char* id, const char* format, const char* list_key = "") {
  SettingRow r;
  r.fifth = form;
  r.short_text = id;
  r.long_text = format;
  r.list_key = list_key;
  return r;
}

std::string choice(const std::string& key, int item) {
  if (key != "Speed") return {};
  const char* speeds[] = {"A  1 ips", "B  1.5 ips", "CD 2 ips"};
  return item >= 0 && item < 3 ? speeds[item] : "";
}

// Form 0 sends nothing for a zero value, while form 1 always sends. Form 2 cuts the choice to the
// template's number of characters. Form 3 picks the piece after the (value+1)-th &, and a piece
// starting with H formats the sheet height, 236 here.
TEST(DplCommandSetUp, CommandTextByOutputForm) {
  struct Case {
    const char* what;
    SettingRow row;
    int value;
    std::string text;
  } cases[] = {
      {"form 0 with a value", row(0, "H", "H%02d"), 7, "H07"},
      {"form 0 with 0: nothing", row(0, "H", "H%02d"), 0, ""},
      {"form 1 with 0", row(1, "C", "C%04d"), 0, "C0000"},
      {"form 2: the choice cut to the template's number", row(2, "P", "1", "Speed"), 1, "B"},
      {"form 2: two characters", row(2, "P", "2", "Speed"), 2, "CD"},
      {"form 2: a choice the list does not have", row(2, "P", "1", "Speed"), 5, ""},
      {"form 3: the piece after the first &", row(3, "M", "&&M"), 0, ""},
      {"form 3: the piece after the second &", row(3, "M", "&&M"), 1, "M"},
      {"form 3: H takes the sheet height in hundredths", row(3, "L", "&Hc%04d&1X%d"), 0, "c0236"},
      {"form 3: 1 takes the value", row(3, "L", "&Hc%04d&1X%d"), 1, "X1"},
      {"form 3: no such piece", row(3, "L", "&a&b"), 4, ""},
      {"another form: nothing", row(4, "Z", "Z%d"), 3, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(dpl_command_text(k.row, k.value, 236, choice), k.text) << k.what;
}

TEST(DplCommandSetUp, TemplatesReadOneNumberAtMost) {
  // Only the first conversion is filled in; a lone % at the end is copied as it is.
  EXPECT_EQ(dpl_format_setting("H%02d", 5), "H05");
  EXPECT_EQ(dpl_format_setting("%d%d", 5), "5%d") << "a second conversion is sent as written";
  EXPECT_EQ(dpl_format_setting("%s%d", 5), "%s5") << "a string conversion is never formatted";
  EXPECT_EQ(dpl_format_setting("100%%", 5), "100%");
  EXPECT_EQ(dpl_format_setting("%c", 'K'), "K");
  EXPECT_EQ(dpl_format_setting("%-3d|", 7), "7  |");
  EXPECT_EQ(dpl_format_setting("%", 7), "%");
  EXPECT_EQ(dpl_format_setting("%05c", 'K'), "    K") << "no flag printf leaves undefined for a character";
  EXPECT_EQ(dpl_format_setting("%#x", 255), "0xff");
}

TEST(DplCommandSetUp, OrderText) {
  // In the order text, s gives STX, r gives CR and a gives 0x01. @H and @P insert the texts of the
  // rows H and PS, an identifier with no row gives nothing, a comma ends the order, and LF always
  // closes it.
  const std::vector<SettingRow> rows = {row(1, "H", "H%02d"), row(1, "PS", "P%c"), row(1, "", "none")};
  const std::vector<std::string> texts = {"H10", "PC", "none"};
  struct Case {
    const char* order;
    std::string stream;
  } cases[] = {
      {"sL,@X", "\x02L\n"},  // stops at the comma
      {"sLrD11r@Hr@Pr", "\x02L\rD11\rH10\rPC\r\n"},
      {"a@Xr", "\x01\r\n"},  // no such identifier: nothing
      {"@", "\n"},
      {"", "\n"},
  };
  for (const Case& k : cases) EXPECT_EQ(dpl_expand_order(k.order, rows, texts), k.stream) << k.order;
}

TEST(DplCommandSetUp, OutOfRangeSettingsTakeMinimumTimesFactor) {
  SettingRow heat = row(1, "H", "H%02d");
  heat.minimum = 1, heat.maximum = 30, heat.factor = 10;
  SettingRow speed = row(2, "P", "1", "Speed");
  speed.minimum = 0, speed.maximum = 2, speed.factor = 1;
  // Heat 0 is below its minimum of 1, so it becomes 1 x 10 = 10. Speed 3 is above its maximum of
  // 2, so it becomes 0 x 1 = 0.
  std::int32_t stored[kSettingCount] = {0, 3, 77};
  DplSettings s = dpl_settings_in_range({heat, speed}, stored);
  EXPECT_EQ(s[0], 10);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[2], 77) << "a setting without a row stays as stored";
}

}  // namespace
}  // namespace lbl
