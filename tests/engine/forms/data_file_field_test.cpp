/*
 * Checks, against files in a temporary directory, the memo that shows and saves a data file and
 * the field that pairs it with an object value. DataFileMemo resolves a name against a base
 * directory and reports the file as found, missing, unreadable or too large. It shows a
 * placeholder when nothing could be read, and saves edits with the file's own line ends.
 * DataFileField keeps a name box and a memo beside a LabelObject value: typing a name only
 * previews its file, while browsing, and saving where the dialog allows it, write the name into
 * the value.
 */
#include "forms/data_file_field.h"

#include <gtest/gtest.h>

#include "files/file_names.h"
#include "forms/data_file_memo.h"
#include "i18n/string_ids.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

using test::read_bytes;
using test::TempDir;
using test::write_bytes;

TEST(DataFileMemo, ShowsTheFileOrThePlaceholder) {
  TempDir dir;
  // Loading turns the file's CR LF into LF, so the rows expect LF text.
  write_bytes(dir / "data.txt", "first\r\nsecond\r\n");
  write_bytes(dir / "empty.txt", "");
  std::filesystem::create_directory(dir / "folder");
  struct Row {
    const char* name;
    DataFileMemo::State state;
    const char* text;
  } rows[] = {
      {"data.txt", DataFileMemo::State::kFound, "first\nsecond\n"},
      {"  data.txt  ", DataFileMemo::State::kFound, "first\nsecond\n"},
      {"empty.txt", DataFileMemo::State::kFound, ""},
      {"missing.txt", DataFileMemo::State::kMissing, "NULL FILE"},
      {"", DataFileMemo::State::kMissing, "NULL FILE"},
      {"folder", DataFileMemo::State::kUnreadable, "NULL FILE"},
  };
  // Surrounding spaces are trimmed, an empty name counts as missing, and a folder counts as
  // unreadable. The PDF417 placeholder shows as "NULL FILE", and a fresh load is never marked
  // modified.
  for (const Row& row : rows) {
    DataFileMemo memo(dir.path(), std::string(kPdf417NoFileText));
    memo.load(row.name);
    EXPECT_EQ(memo.state(), row.state) << row.name;
    EXPECT_EQ(memo.text(), row.text) << row.name;
    EXPECT_FALSE(memo.modified()) << row.name;
  }
}

TEST(DataFileMemo, AbsoluteAndWindowsNamesAreFound) {
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  write_bytes(dir / "sub" / "a.txt", "abc");
  DataFileMemo memo(dir.path(), std::string(kTextBlockNoFileText));
  // Backslash separators and absolute paths both resolve; the text block placeholder differs from
  // the PDF417 one.
  memo.load("sub\\a.txt");
  EXPECT_EQ(memo.text(), "abc");
  memo.load((dir / "sub" / "a.txt").string());
  EXPECT_EQ(memo.text(), "abc");
  memo.load("sub/b.txt");
  EXPECT_EQ(memo.text(), "NO DATA FOUND!PLEASE CHECK!");
}

TEST(DataFileMemo, SaveKeepsTheFilesLineEnds) {
  struct Row {
    const char* what;
    const char* before;  // nullptr: no file yet
    const char* edited;
    const char* after;
  } rows[] = {
      {"CR LF file", "a\r\nb\r\n", "a\nc\n", "a\r\nc\r\n"},
      {"LF file", "a\nb\n", "a\nc\n", "a\nc\n"},
      {"one line without an end", "abc", "ab\ncd", "ab\r\ncd"},
      {"new file", nullptr, "x\ny", "x\r\ny"},
      {"Big5 text with a 0x5C trail byte", nullptr, "\xA5\x5C\n", "\xA5\x5C\r\n"},
  };
  // CR LF is written when the file used it, had no line end, or did not exist; LF stays only where
  // the file already used LF. The trail byte 0x5C equals the ASCII backslash and must come through
  // unchanged.
  for (const Row& row : rows) {
    TempDir dir;
    if (row.before) write_bytes(dir / "d.txt", row.before);
    DataFileMemo memo(dir.path(), std::string(kPdf417NoFileText));
    memo.load("d.txt");
    memo.edit(row.edited);
    EXPECT_TRUE(memo.modified()) << row.what;
    EXPECT_TRUE(memo.save()) << row.what;
    EXPECT_FALSE(memo.modified()) << row.what;
    EXPECT_EQ(read_bytes(dir / "d.txt"), row.after) << row.what;
    EXPECT_EQ(memo.state(), DataFileMemo::State::kFound) << row.what;
  }
}

TEST(DataFileMemo, FailedSavesKeepTheTextAndSayWhy) {
  TempDir dir;
  write_bytes(dir / "plain", "x");
  std::filesystem::create_directory(dir / "folder");
  write_bytes(dir / "folder" / "inside", "kept");
  struct Row {
    const char* name;
    int message;
  } rows[] = {
      {"", kMsgNoFileName},
      {"   ", kMsgNoFileName},
      {"plain/under-a-file.txt", kMsgFileNotWritten},
      {"no-such-folder/d.txt", kMsgFileNotWritten},
      {"folder", kMsgFileNotWritten},
  };
  // Blank names fail with kMsgNoFileName. Paths under a plain file or a missing folder, or naming
  // a folder, fail with kMsgFileNotWritten. The typed text and the modified flag survive each
  // failure, so the user can retry.
  for (const Row& row : rows) {
    DataFileMemo memo(dir.path(), std::string(kPdf417NoFileText));
    memo.load(row.name);
    memo.edit("typed");
    Status saved = memo.save();
    ASSERT_FALSE(saved) << row.name;
    EXPECT_EQ(saved.failure().message, row.message) << row.name;
    EXPECT_EQ(memo.text(), "typed") << row.name;
    EXPECT_TRUE(memo.modified()) << row.name;
  }
  EXPECT_EQ(read_bytes(dir / "folder" / "inside"), "kept");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST(DataFileMemo, AnOverlongFileIsShownCutAndNeverWritten) {
  TempDir dir;
  std::string big(kMemoFileBytes + 10, 'a');
  // A two-byte character across the cut.
  big[kMemoFileBytes - 1] = '\xA4';
  // The cut falls before this lead byte, so the shown text holds kMemoFileBytes - 1 bytes rather
  // than half a character. The cut copy is read-only and is never saved over the file.
  big[kMemoFileBytes] = '\x40';
  write_bytes(dir / "big.txt", big);
  DataFileMemo memo(dir.path(), std::string(kPdf417NoFileText));
  memo.load("big.txt");
  EXPECT_EQ(memo.state(), DataFileMemo::State::kTooLarge);
  EXPECT_FALSE(memo.editable());
  EXPECT_EQ(memo.text().size(), kMemoFileBytes - 1);
  memo.edit("short");
  EXPECT_FALSE(memo.save());
  EXPECT_EQ(read_bytes(dir / "big.txt"), big);
}

TEST(DataFileMemo, APipeIsNotRead) {
  TempDir dir;
  const std::string fifo = (dir / "pipe").string();
  // A named pipe is reported as unreadable and shows the placeholder instead of being read.
  ASSERT_EQ(std::system(("mkfifo '" + fifo + "'").c_str()), 0);
  DataFileMemo memo(dir.path(), std::string(kPdf417NoFileText));
  memo.load("pipe");
  EXPECT_EQ(memo.state(), DataFileMemo::State::kUnreadable);
  EXPECT_EQ(memo.text(), "NULL FILE");
}

struct FieldFixture {
  TempDir dir;
  LabelObject object{};
  FieldFixture() {
    write_bytes(dir / "old.txt", "old data");
    write_bytes(dir / "other.txt", "other data");
    set_field(object.value, "old.txt");
  }
};

TEST(DataFileField, TypingANameShowsItsFileButKeepsTheValue) {
  FieldFixture f;
  DataFileField field(f.object, f.dir.path(), std::string(kPdf417NoFileText), DataFileField::SaveStoresName::kYes);
  field.open();
  EXPECT_EQ(field.name_text(), "old.txt");
  EXPECT_EQ(field.memo().text(), "old data");
  // Typing a name reloads the memo at once, but the value keeps the old name.
  field.set_name_text("other.txt");
  EXPECT_EQ(field.memo().text(), "other data");
  EXPECT_STREQ(f.object.value, "old.txt");
}

TEST(DataFileField, TheNameBoxHoldsWhatTheValueHolds) {
  FieldFixture f;
  DataFileField field(f.object, f.dir.path(), std::string(kPdf417NoFileText), DataFileField::SaveStoresName::kNo);
  // The name box has the value's 120-byte limit and cuts on a character boundary: 119 bytes plus a
  // two-byte character would need 121, so 119 remain.
  std::string long_name(119, 'n');
  field.set_name_text(long_name + "\xA4\x40");  // the two-byte character would end at byte 121
  EXPECT_EQ(field.name_text(), long_name);
}

TEST(DataFileField, BrowsingSetsNameAndValue) {
  FieldFixture f;
  DataFileField field(f.object, f.dir.path(), std::string(kTextBlockNoFileText), DataFileField::SaveStoresName::kNo);
  field.open();
  EXPECT_TRUE(field.choose_file("other.txt"));
  EXPECT_STREQ(f.object.value, "other.txt");
  EXPECT_EQ(field.memo().text(), "other data");
  // A refused name leaves the value and the name box as they were; exactly 120 bytes is accepted.
  EXPECT_FALSE(field.choose_file(std::string(121, 'x'))) << "longer than the value field";
  EXPECT_STREQ(f.object.value, "other.txt");
  EXPECT_EQ(field.name_text(), "other.txt");
  EXPECT_TRUE(field.choose_file(std::string(120, 'x')));
  EXPECT_EQ(field_text(f.object.value).size(), 120u);
}

TEST(DataFileField, SaveButtonStoresTheNameOnlyWhereTheDialogSaysSo) {
  for (auto stores : {DataFileField::SaveStoresName::kYes, DataFileField::SaveStoresName::kNo}) {
    FieldFixture f;
    DataFileField field(f.object, f.dir.path(), std::string(kPdf417NoFileText), stores);
    field.open();
    field.set_name_text("new.txt");
    // An unchanged memo saves without writing anything. After an edit, the file named in the box
    // is written, and only kYes also stores that name in the value.
    EXPECT_TRUE(field.save()) << "an unchanged memo has nothing to save";
    EXPECT_FALSE(std::filesystem::exists(f.dir / "new.txt"));
    EXPECT_STREQ(f.object.value, "old.txt");
    field.memo().edit("fresh");
    EXPECT_TRUE(field.save());
    EXPECT_EQ(read_bytes(f.dir / "new.txt"), "fresh");
    EXPECT_STREQ(f.object.value, stores == DataFileField::SaveStoresName::kYes ? "new.txt" : "old.txt");
    EXPECT_FALSE(field.close_asks_to_save());
  }
}

TEST(DataFileField, CloseAsksOnlyAfterAnEdit) {
  FieldFixture f;
  DataFileField field(f.object, f.dir.path(), std::string(kPdf417NoFileText), DataFileField::SaveStoresName::kYes);
  field.open();
  EXPECT_FALSE(field.close_asks_to_save());
  field.memo().edit("changed");
  EXPECT_TRUE(field.close_asks_to_save());
  // Saving on close writes to the file named in the box, which still matches the value.
  EXPECT_TRUE(field.save_on_close());
  EXPECT_EQ(read_bytes(f.dir / "old.txt"), "changed");
  EXPECT_STREQ(f.object.value, "old.txt");
}

}  // namespace
}  // namespace lbl
