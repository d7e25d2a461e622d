/*
 * Checks the record file that holds configuration. Each 80-byte record is scrambled by a mask
 * chosen from its record number. A section begins with directory slots of the form key, separator,
 * offset, column, count and length, and the values sit in fixed columns of the records that
 * follow. The fixture builds such records with RawRecords, while the on-disk functions take a path
 * on each call. The model list is text joined by '#' and ended by "#####", read and written in
 * whole records, and model_type_lookup joins that list to the config's types.
 */
#include "config/keyed_record_file.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"

namespace lbl {
namespace {

using test::RawRecords;
using test::TempDir;

TEST(Scramble, MasksDependOnTheRecordNumber) {
  struct Case {
    int record;
    std::uint8_t first_bytes[9];
  } cases[] = {
      // even and a multiple of ten: 0x01 << (i mod 8) and 0xC0 >> (i mod 4)
      {0, {0xC1, 0x62, 0x34, 0x10, 0xD0, 0x40, 0x70, 0x98, 0xC1}},
      {10, {0xC1, 0x62, 0x34, 0x10, 0xD0, 0x40, 0x70, 0x98, 0xC1}},
      // odd only
      {15, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01, 0x80}},
      // even only
      {2, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x01}},
  };
  for (const Case& c : cases) {
    std::uint8_t bytes[80] = {};
    // Scrambling an all-zero record leaves only the mask, so the first nine bytes show it;
    // scrambling a second time must give the zeros back.
    scramble_record(bytes, c.record);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bytes[i], c.first_bytes[i]) << "record " << c.record << " byte " << i;
    scramble_record(bytes, c.record);
    for (std::uint8_t b : bytes) EXPECT_EQ(b, 0) << "the scramble is its own inverse";
  }
}

class KeyedFile : public testing::Test {
 protected:
  void SetUp() override {
    RawRecords raw;
    // Directory of a section that starts at record 200.
    raw.put(200, 0, "WIDE=20,0,1,2;");
    raw.put(200, 20, "Wide=11,0,3,4;");
    raw.put(200, 40, "Fontx:12,10,2,5;");  // found for "Font" as well
    raw.put(200, 60, "Font=11,20,2,5;");
    // Record 203 still lies inside the directory range of 200 to 210.
    raw.put(203, 0, "Gone=0,0,3,3;");  // offset 0: absent
    raw.put(211, 0, "8   ");
    raw.put(212, 0, "12  ");
    raw.put(213, 0, "16  ");
    raw.put(211, 10, "A    ");
    raw.put(212, 10, "BB   ");
    raw.put(220, 0, "99");
    file_ = KeyedRecordFile::from_bytes(raw.bytes());
  }
  KeyedRecordFile file_;
};

TEST_F(KeyedFile, LookupIsCaseSensitiveAndTakesTheFirstSlotThatBeginsWithTheKey) {
  KeyLocation wide = file_.lookup(200, 210, "Wide");
  EXPECT_EQ(wide.offset, 11);
  EXPECT_EQ(wide.count, 3);
  EXPECT_EQ(wide.length, 4);
  // Keys are case-sensitive: WIDE has its own slot with offset 20, so its one value is at record
  // 220.
  EXPECT_EQ(file_.value(200, 210, "WIDE", 0), "99");
  KeyLocation font = file_.lookup(200, 210, "Font");
  EXPECT_EQ(font.column, 10) << "Fontx comes first in directory order";
  EXPECT_EQ(font.offset, 12) << "the numbers follow the matching slot's own separator";
  EXPECT_EQ(font.count, 2);
  EXPECT_EQ(font.length, 5);
  EXPECT_FALSE(file_.lookup(200, 210, "Gone").found());
  EXPECT_FALSE(file_.lookup(200, 210, "Nothing").found());
  // Starting at 201 skips record 200, where all the slots are.
  EXPECT_FALSE(file_.lookup(201, 210, "Wide").found()) << "the directory range is respected";
}

TEST_F(KeyedFile, ValuesKeepTheirPadding) {
  // Index 1 is record 212, column 0, four columns wide, with its blanks kept.
  EXPECT_EQ(file_.value(200, 210, "Wide", 1), "12  ");
  // Index 3 equals the count of 3, so there is no value.
  EXPECT_EQ(file_.value(200, 210, "Wide", 3), "") << "past the last value";
  EXPECT_EQ(file_.value(200, 210, "Gone", 0), "");
  EXPECT_EQ(file_.values(200, 210, "Wide"), (std::vector<std::string>{"8   ", "12  ", "16  "}));
  EXPECT_EQ(file_.values(200, 210, "Gone"), std::vector<std::string>{""});
  // With the flag set, an absent key gives the single entry "No Use" instead of one empty string.
  EXPECT_EQ(file_.values(200, 210, "Gone", true), std::vector<std::string>{"No Use"});
}

TEST_F(KeyedFile, FindComparesOverTheLengthOfTheText) {
  // The given text is compared over its own length only, and the first match wins: "1" matches "12
  // " at index 1 before "16  " at index 2, and "7" matches nothing.
  EXPECT_EQ(file_.find(200, 210, "Wide", "12"), 1);
  EXPECT_EQ(file_.find(200, 210, "Wide", "1"), 1);
  EXPECT_EQ(file_.find(200, 210, "Wide", "7"), -1);
  EXPECT_EQ(file_.find(200, 210, "Gone", "7"), -1);
}

// A file that does not exist gives the same answers as a key that is absent, not an error.
TEST(KeyedFileOnDisk, MissingFileMakesEveryKeyAbsent) {
  TempDir dir;
  EXPECT_EQ(key_value(dir / "vardel.doc", 0, 30, "MACH", 0), "");
  EXPECT_EQ(key_values_or_no_use(dir / "vardel.doc", 0, 30, "MACH"), std::vector<std::string>{"No Use"});
  EXPECT_EQ(key_find(dir / "vardel.doc", 0, 30, "MACH", "x"), -1);
  EXPECT_EQ(read_record(dir / "vardel.doc", 3, 0, 80), "");
}

TEST(KeyedFileOnDisk, ARewrittenFileIsReadAgain) {
  TempDir dir;
  test::write_bytes(dir / "vardel.doc", test::small_config('0'));
  EXPECT_EQ(key_value(dir / "vardel.doc", 0, 30, "WORDS", 0), "0");
  // The second write also adds a blank record, so the file differs in length as well as in
  // content; the read must see the new value.
  test::write_bytes(dir / "vardel.doc", test::small_config('1') + std::string(80, ' '));
  EXPECT_EQ(key_value(dir / "vardel.doc", 0, 30, "WORDS", 0), "1");
}

TEST(ModelList, TextEndsAtTheEndMark) {
  KeyedRecordFile file = KeyedRecordFile::from_bytes(test::model_list("A;TSPL 203#B;ZPL 203#####"));
  // The end mark is left out of the result, while the '#' between entries is kept.
  EXPECT_EQ(file.read_list_text(0, 30), "A;TSPL 203#B;ZPL 203");
}

TEST(ModelList, EndMarkInTheLastNineCharactersNeedsTheNextRecord) {
  std::string text = std::string(72, 'x') + "#####";  // the mark starts at 72, after 80 - 10
  KeyedRecordFile alone = KeyedRecordFile::from_bytes(test::model_list(text));
  // The mark begins at 72; with no further record to read, the list has no end and the read fails.
  EXPECT_EQ(alone.read_list_text(0, 30), std::nullopt) << "the file ends before the mark is seen";
  KeyedRecordFile more = KeyedRecordFile::from_bytes(test::model_list(text + std::string(80, ' ')));
  EXPECT_EQ(more.read_list_text(0, 30), std::string(72, 'x'));
}

TEST(ModelList, AShortLastRecordFailsTheRead) {
  std::string bytes = test::model_list("A;T#####");
  // Cutting the only record to 40 bytes makes the read fail, even though the mark lies within
  // those 40 bytes.
  KeyedRecordFile file = KeyedRecordFile::from_bytes(bytes.substr(0, 40));
  EXPECT_EQ(file.read_list_text(0, 30), std::nullopt);
}

TEST(ModelList, WrittenByteForByte) {
  auto bytes = model_list_bytes({{"TTP-244", "TSPL 203"}, {"GK420t", "ZPL 203"}, {"X", "Y"}});
  ASSERT_TRUE(bytes);
  // Entries are written as model;type joined by '#', followed by "#####", and the record is filled
  // with blanks to 80 columns.
  std::string expected = "TTP-244;TSPL 203#GK420t;ZPL 203#X;Y#####";
  expected.resize(80, ' ');
  EXPECT_EQ(*bytes, test::model_list(expected));
}

TEST(ModelList, WriterAddsARecordWhenTheMarkWouldBeMissed) {
  // 69 + ";T" puts the mark at 71, in the last nine characters of the record.
  auto bytes = model_list_bytes({{std::string(69, 'm'), "T"}});
  ASSERT_TRUE(bytes);
  // Two records make 160 bytes, because a mark at 71 comes too late in the first record, like the
  // mark at 72 in the reading test above; the read-back shows that the extra record adds nothing
  // to the text.
  EXPECT_EQ(bytes->size(), 160u);
  EXPECT_EQ(KeyedRecordFile::from_bytes(*bytes).read_list_text(0, 30), std::string(69, 'm') + ";T");
}

TEST(ModelList, WriterRefusesAListLongerThanThirtyRecords) {
  // Each entry takes 20 characters with its ';' and '#', so 200 entries need 4000 characters,
  // which is 50 records and over the limit of 30; the writer returns nothing rather than a
  // shortened list.
  std::vector<ModelEntry> entries(200, ModelEntry{"Model name", "TSPL 203"});
  EXPECT_EQ(model_list_bytes(entries), std::nullopt);
}

TEST(ModelTypeLookup, MatchesPrefixesInListOrder) {
  TempDir dir;
  test::write_bytes(dir / "vardel.doc", test::small_config());
  std::string list = "TTP-244 Plus;ZPL 203#TTP-244;TSPL 203#Broken#NoType;#####";
  list.resize(80, ' ');
  test::write_bytes(dir / "BP-PRINT.LST", test::model_list(list));
  struct Case {
    const char* model;
    int type;
  } cases[] = {
      {"TTP-244", 1},  // a prefix of the earlier, longer entry matches that entry
      {"TTP-244 Plus", 1}, {"TTP", 1}, {"Unknown", -1}, {"Broken", -1},  // an entry without a type
      {"NoType", -1},      {"", -1},                                     // an empty name names no model
  };
  // Entries are tried in list order, and a model matches an entry whose name begins with it, so a
  // name that is also a prefix of an earlier, longer entry gets that entry's type; an entry with
  // no type, or an empty name, gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(model_type_lookup(dir / "vardel.doc", dir / "BP-PRINT.LST", c.model), c.type) << c.model;
  // Without a list file, no model has a type.
  EXPECT_EQ(model_type_lookup(dir / "vardel.doc", dir / "missing.LST", "TTP-244"), -1);
}

}  // namespace
}  // namespace lbl
