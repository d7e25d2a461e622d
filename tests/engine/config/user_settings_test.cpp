/*
 * Checks three kinds of user settings. Serial settings are stored as five 32-bit little-endian
 * integers, with defaults for anything unreadable, and the local printer is a single line ended by
 * CR LF. The settings list has rows parsed from fixed columns, clamped to their bounds and read
 * from a printer type's COMD key.
 */
#include "config/user_settings.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"

namespace lbl {
namespace {

using test::TempDir;

TEST(SerialSettings, FileIsFiveLittleEndianIntegers) {
  TempDir dir;
  SerialSettings s{0, 1, 1, 2, 1};
  ASSERT_TRUE(write_serial_settings(dir / "com_port.set", s));
  // Five integers of 4 bytes each make 20 bytes, low byte first.
  EXPECT_EQ(test::read_bytes(dir / "com_port.set"), std::string("\0\0\0\0\1\0\0\0\1\0\0\0\2\0\0\0\1\0\0\0", 20));
  EXPECT_EQ(read_serial_settings(dir / "com_port.set"), s);
  // The first integer selects the baud rate: 0 gives 9600, and the default of 1 gives 19200.
  EXPECT_EQ(s.baud_rate(), 9600);
}

TEST(SerialSettings, MissingShortOrOutOfRangeGivesDefaults) {
  TempDir dir;
  SerialSettings defaults = read_serial_settings(dir / "none");
  EXPECT_EQ(defaults, (SerialSettings{1, 0, 0, 0, 0}));
  EXPECT_EQ(defaults.baud_rate(), 19200);
  test::write_bytes(dir / "short", std::string("\0\0\0\0", 4));
  // A four-byte file is too short for five integers, so every field takes its default.
  EXPECT_EQ(read_serial_settings(dir / "short"), defaults);
  test::write_bytes(dir / "odd", std::string("\0\0\0\0\7\0\0\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0", 20));
  // The fields 0, 7, 1, -1 and 1 come back as 0, 0, 1, 0 and 1: only the two out-of-range fields
  // fall back to their defaults, and the rest are kept.
  EXPECT_EQ(read_serial_settings(dir / "odd"), (SerialSettings{0, 0, 1, 0, 1}));
}

TEST(LocalPrinter, OneLine) {
  TempDir dir;
  EXPECT_EQ(read_local_printer(dir / "LocalPrn.ini"), "");
  ASSERT_TRUE(write_local_printer(dir / "LocalPrn.ini", "label on socket://127.0.0.1:9100"));
  // The line is written with CR LF, and reading strips it again.
  EXPECT_EQ(test::read_bytes(dir / "LocalPrn.ini"), "label on socket://127.0.0.1:9100\r\n");
  EXPECT_EQ(read_local_printer(dir / "LocalPrn.ini"), "label on socket://127.0.0.1:9100");
}

TEST(SettingsList, RowsAndBounds) {
  // After the name and list key, the comma fields are kind, minimum, maximum and factor, and the
  // last two are the short and long text; the ';' closing the line is not part of the long text.
  SettingRow row = parse_setting_row("Speed                SPEED    2,0,3,1,0,SP,Print speed;");
  EXPECT_EQ(row.name, "Speed");
  EXPECT_EQ(row.list_key, "SPEED");
  EXPECT_EQ(row.kind, 2);
  EXPECT_EQ(row.maximum, 3);
  EXPECT_EQ(row.short_text, "SP");
  EXPECT_EQ(row.long_text, "Print speed");

  std::vector<SettingRow> rows = {parse_setting_row("Darkness                     1,2,15,4,0,,"), row};
  std::int32_t settings[kSettingCount] = {16, 3};
  clamp_settings(rows, settings);
  // Darkness allows 2 to 15 with a factor of 4, so 16 is out of range and becomes 2 × 4 = 8, while
  // Speed's 3 equals its maximum and stays.
  EXPECT_EQ(settings[0], 8) << "out of range: minimum x factor";
  EXPECT_EQ(settings[1], 3);

  TempDir dir;
  test::RawRecords raw;
  raw.put(300, 0, "COMD=11,0,2,50;");
  raw.put(311, 0, "Speed                SPEED    2,0,3,1,0,SP,Speed");
  raw.put(312, 0, "Density                      1,0,15,1,0,,");
  test::write_bytes(dir / "vardel.doc", raw.bytes());
  // The COMD slot in record 300 points 11 records on, to two rows of 50 columns at 311 and 312,
  // which belong to type 1; type 0's section has no COMD and gives an empty list.
  auto list = read_settings_list(dir / "vardel.doc", 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, "Density");
  EXPECT_EQ(list[1].maximum, 15);
  EXPECT_TRUE(read_settings_list(dir / "vardel.doc", 0).empty());
}

}  // namespace
}  // namespace lbl
