/*
 * Tests how record files are read and written. parse_record_file splits text into lines and gives
 * each line one value per listed input object, then a count, then a fourth number that is read
 * only when the last argument is 1. A line is cut into fixed-width fields when its length matches
 * the widths of the input objects' current values and it lacks the delimiters. record_line and
 * write_record_file produce lines that read_record_file and FileRecordSource parse back into equal
 * records.
 */
#include "records/record_lines.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

class RecordLines : public testing::Test {
 protected:
  // The widths of these two values, 4 and 6 bytes, give the fixed-width field sizes that
  // FixedWidthDetection relies on.
  void SetUp() override {
    // Input objects 0 and 2 with current values of 4 and 6 bytes.
    set_field(objects_[0].value, "ABCD");
    set_field(objects_[2].value, "123456");
  }
  LabelObject objects_[3]{};
  std::vector<int> inputs_{0, 2};
};

TEST_F(RecordLines, DelimitedLines) {
  // The three lines end in CRLF, LF and nothing. "pear;B-2;3;" has no fourth field, so that number
  // comes out 0.
  auto records = parse_record_file("apple;A-1;5;2;\r\npear;B-2;3;\nlast;x;1;1", ';', objects_, inputs_, 1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (Record{{"apple", "A-1"}, 5, 2}));
  EXPECT_EQ(records[1], (Record{{"pear", "B-2"}, 3, 0}));
  EXPECT_EQ(records[2], (Record{{"last", "x"}, 1, 1})) << "a last line without a line feed is read";
  // With the last argument 0, the fourth field "9" is ignored and stays 0.
  auto no_serial = parse_record_file("a;b;7;9;\n", ';', objects_, inputs_, 0);
  EXPECT_EQ(no_serial[0], (Record{{"a", "b"}, 7, 0})) << "without serials a line has no C";
}

TEST_F(RecordLines, FixedWidthDetection) {
  // 4 + 6 + 5 + 4 = 19 with the line feed.
  auto fixed = parse_record_file("WXYZ987654   3   2\n", ';', objects_, inputs_, 1);
  EXPECT_EQ(fixed[0], (Record{{"WXYZ", "987654"}, 3, 2}));
  // The same length holding as many delimiters as there are input objects is delimited.
  auto delimited = parse_record_file("WX;Z9876;4   3   2\n", ';', objects_, inputs_, 1);
  EXPECT_EQ(delimited[0].values, (std::vector<std::string>{"WX", "Z9876"}));
}

TEST_F(RecordLines, DelimiterInsideTwoByteCharactersIsNotASeparator) {
  // "\xA5\x7C" is one character whose second byte is "|".
  auto records = parse_record_file("\xA5\x7C|b|4|\n", '|', objects_, inputs_, 0);
  EXPECT_EQ(records[0], (Record{{"\xA5\x7C", "b"}, 4, 0}));
}

TEST_F(RecordLines, WrittenWithCrLf) {
  // Each value and the count are followed by the delimiter, and the fourth number is written only
  // when the last argument is 1. Every line ends in CRLF, and an empty value still leaves its
  // delimiter, as in "a,,5,".
  EXPECT_EQ(record_line(Record{{"a", "b"}, 5, 2}, ';', 1), "a;b;5;2;\r\n");
  EXPECT_EQ(record_line(Record{{"a", ""}, 5, 2}, ',', 0), "a,,5,\r\n");
  test::TempDir dir;
  // The second record is over 2000 bytes long, so a reader with a fixed 1023-character line would
  // break it.
  std::vector<Record> records = {{{"x", "y"}, 1, 1}, {{"long " + std::string(2000, 'v'), "z"}, 2, 1}};
  ASSERT_TRUE(write_record_file(dir / "aa.txt", records, ';', 1));
  std::vector<Record> read;
  ASSERT_TRUE(read_record_file(dir / "aa.txt", ';', objects_, inputs_, 1, read));
  EXPECT_EQ(read, records) << "lines over 1023 characters are read whole";
  // A missing file makes read_record_file return false.
  EXPECT_FALSE(read_record_file(dir / "none.txt", ';', objects_, inputs_, 1, read));
}

TEST_F(RecordLines, FileSourceReadsWhatTheWholeFileReads) {
  // The streaming reader of jobs, compose and render against the parser of
  // the file held whole: the same records, the same count, line by line.
  const char* files[] = {"",     "a;b;1;1;\r\n",         "a;b;1;1;\nc;d;2;2;",  "a;b;1;\n\n\nc;d;2;\r\n",
                         "\r\n", "WXYZ987654   3   2\n", "x;y;;\r\n;;5;1;\r\n", "only\n"};
  test::TempDir dir;
  // For each sample, the bytes are written to disk and then parsed two ways. The samples cover
  // empty input, a missing final line feed, blank lines, a bare CRLF, a fixed-width line and empty
  // fields.
  for (const char* bytes : files) {
    {
      std::ofstream out(dir / "r.txt", std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    const std::vector<Record> whole = parse_record_file(bytes, ';', objects_, inputs_, 1);
    auto source = FileRecordSource::open(dir / "r.txt", ';', objects_, inputs_, 1);
    ASSERT_TRUE(source);
    // size() is known before any take() and must match the count from the whole-text parse.
    EXPECT_EQ(source->size(), whole.size()) << testing::PrintToString(bytes);
    std::vector<Record> streamed;
    while (!source->at_end()) streamed.push_back(source->take());
    EXPECT_EQ(streamed, whole) << testing::PrintToString(bytes);
  }
  std::ofstream(dir / "three.txt", std::ios::binary) << "a;b;1;1;\r\nc;d;2;2;\r\ne;f;3;3;\r\n";
  auto source = FileRecordSource::open(dir / "three.txt", ';', objects_, inputs_, 1);
  ASSERT_TRUE(source);
  // skip() passes over a record without returning it, so the third take() yields the last record.
  source->skip();
  source->skip();
  EXPECT_EQ(source->take(), (Record{{"e", "f"}, 3, 3})) << "skipped records are passed over whole";
  EXPECT_TRUE(source->at_end());
  EXPECT_FALSE(FileRecordSource::open(dir / "none.txt", ';', objects_, inputs_, 1));
  // open returns empty for a directory as well as for a missing path.
  EXPECT_FALSE(FileRecordSource::open(dir.path(), ';', objects_, inputs_, 1)) << "a directory is no record file";
}

// Choice n is read from record 31 + n of the keyed file. The delimiter is the second character of
// that choice, so "[;]" gives ';'. Choice 2 holds only "x", so its second character is a padding
// blank. Choice 9, far past the written records, falls back to ';'.
TEST(RecordDelimiter, SecondCharacterOfTheChoice) {
  test::RawRecords raw;
  raw.put(0, 0, "DIVI=31,0,3,4;");
  raw.put(31, 0, "[;]");
  raw.put(32, 0, "[,]");
  raw.put(33, 0, "x");
  KeyedRecordFile config = KeyedRecordFile::from_bytes(raw.bytes());
  EXPECT_EQ(record_delimiter(config, 0), ';');
  EXPECT_EQ(record_delimiter(config, 1), ',');
  EXPECT_EQ(record_delimiter(config, 2), ' ') << "the value is padded with blanks";
  EXPECT_EQ(record_delimiter(config, 9), ';');
}

}  // namespace
}  // namespace lbl
