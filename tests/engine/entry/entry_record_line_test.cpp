/*
 * Tests how typed cells become the delimited line written to the print file. record_field_text
 * turns one cell into text according to its field's mode: it cuts or pads fixed-length fields, or
 * looks up an index in the option lines. entry_record_line joins every field's text and the cells
 * that follow with the label's delimiter, ending with CRLF. cell_text removes separators and
 * bounds the size. write_print_file replaces the whole file. The table rows carry their own
 * description, so a failed expectation names its case.
 */
#include "entry/entry_record_line.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"

namespace lbl::entry {
namespace {

// Only mode, fixed and length vary in these tests; the name "F" and option file "f.inx" stay the
// same, and the length defaults to 0, meaning no fixed width.
InputField field(InputMode mode, bool fixed = false, int length = 0) {
  return InputField{mode, fixed, length, "F", "f.inx"};
}

TEST(EntryRecordLine, FieldTexts) {
  // Option lines are index;value;rest. "02;Plum" has no second ";", so its value runs to the end
  // of the line.
  const std::vector<std::string> apple = {"00;Pear;green", "01;Apple;red", "02;Plum"};
  struct Row {
    const char* what;
    InputField field;
    const char* cell;
    std::vector<std::string> lines;
    const char* expected;
  };
  // Fixed length applies in kDirect and kDirectOrChoice only. A cut never splits a two-byte
  // character: with length 2, "A" plus one pair leaves one byte, so a space pads instead. An index
  // yields "" when it is unknown, when there are no option lines, or when the cell is empty.
  const Row rows[] = {
      {"fixed 5, longer text is cut", field(InputMode::kDirect, true, 5), "ABCDEFG", {}, "ABCDE"},
      {"fixed 5, shorter text is padded", field(InputMode::kDirect, true, 5), "AB", {}, "AB   "},
      {"fixed in mode 1", field(InputMode::kDirectOrChoice, true, 3), "A", {}, "A  "},
      {"fixed is ignored in mode 2", field(InputMode::kChoice, true, 5), "AB", {}, "AB"},
      {"fixed cut keeps a Big5 character whole",
       field(InputMode::kDirect, true, 3),
       "A\xA4\xA4\xA4\xA4",
       {},
       "A\xA4\xA4"},
      {"fixed cut before a split character pads", field(InputMode::kDirect, true, 2), "A\xA4\xA4", {}, "A "},
      {"as typed", field(InputMode::kDirect), "AB  ", {}, "AB  "},
      {"index 01 puts Apple", field(InputMode::kIndexWithPicture), "01", apple, "Apple"},
      {"index without a second ;", field(InputMode::kIndexWithPicture), "02", apple, "Plum"},
      {"index not found", field(InputMode::kIndexWithPicture), "09", apple, ""},
      {"missing option file", field(InputMode::kIndexWithPicture), "01", {}, ""},
      {"empty index", field(InputMode::kIndexWithPicture), "", apple, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(record_field_text(row.field, row.cell, row.lines), row.expected) << row.what;
}

// The cells after the fields are the print quantity and then, optionally, the serial number; the
// kChoice field copies its cell as typed.
TEST(EntryRecordLine, WholeLines) {
  const std::vector<InputField> fields = {field(InputMode::kDirect, true, 5), field(InputMode::kIndexWithPicture),
                                          field(InputMode::kChoice)};
  // Option lines per field; only the index field needs any.
  const std::vector<std::vector<std::string>> lines = {{}, {"01;Apple;red"}, {}};
  // "AB" is padded to five bytes, "01" becomes "Apple", and every value, the last included, is
  // followed by ";" before the CRLF.
  EXPECT_EQ(entry_record_line(fields, lines, {"AB", "01", "red.bmp", "3", "1"}), "AB   ;Apple;red.bmp;3;1;\r\n");
  EXPECT_EQ(entry_record_line(fields, lines, {"AB", "01", "x", "12"}), "AB   ;Apple;x;12;\r\n")
      << "without serial numbers the line ends after the print quantity";
}

// Each delimiter, CR and LF in a cell becomes one space, so "c\r\nd" gives two spaces and the
// field count of the line cannot change.
TEST(EntryRecordLine, DelimitersAndLineBreaksNeverShiftFields) {
  const std::vector<InputField> fields = {field(InputMode::kDirect), field(InputMode::kDirect)};
  EXPECT_EQ(entry_record_line(fields, {}, {"a;b", "c\r\nd", "1"}), "a b;c  d;1;\r\n");
  EXPECT_EQ(entry_record_line(fields, {}, {"a,b;", "c", "1"}, ','), "a b;,c,1,\r\n")
      << "the label's own delimiter is the one kept out";
  // 0xA4 0x7C is one Big5 character whose trail byte is "|": it stays whole.
  EXPECT_EQ(entry_record_line(fields, {}, {"\xA4|x|", "", "1"}, '|'), "\xA4|x ||1|\r\n");
  // A lead byte before ";" is no character: the ";" is still kept out.
  EXPECT_EQ(entry_record_line(fields, {}, {"\xA4;", "", "1"}), "\xA4 ;;1;\r\n");
}

// 200 two-byte pairs are cut to 254 bytes, an even count, so no pair is split; plain bytes are cut
// to exactly kMaxCellBytes.
TEST(EntryRecordLine, CellTexts) {
  EXPECT_EQ(cell_text("a;b\rc\nd"), "a b c d");
  EXPECT_EQ(cell_text(std::string(300, 'x')).size(), kMaxCellBytes);
  std::string big5;
  for (int i = 0; i < 200; ++i) big5 += "\xA4\xA4";
  EXPECT_EQ(cell_text(big5).size(), 254u) << "cut on a character boundary";
}

// The old file is longer than the new contents, so any leftover bytes would show; a missing
// directory makes the write return false.
TEST(EntryRecordLine, PrintFileIsReplacedWhole) {
  test::TempDir dir;
  test::write_bytes(dir / "aa.txt", "old;old;old;\r\nold;\r\n");
  ASSERT_TRUE(write_print_file(dir / "aa.txt", {"A;1;\r\n", "B;2;\r\n"}));
  EXPECT_EQ(test::read_bytes(dir / "aa.txt"), "A;1;\r\nB;2;\r\n");
  EXPECT_FALSE(write_print_file(dir / "missing" / "aa.txt", {"A;1;\r\n"}));
}

}  // namespace
}  // namespace lbl::entry
