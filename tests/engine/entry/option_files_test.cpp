/*
 * Tests option files, the lists a field offers while values are typed. read_option_file loads the
 * lines and reports a TextFileProblem. choices_for and initial_value work out, for each input
 * mode, what the control lists and shows first. index_value turns an index into its value.
 * commit_typed_text turns typed text into a choice, appending new texts to the list.
 * save_option_file writes the lines back with CRLF.
 */
#include "entry/option_files.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"

namespace lbl::entry {
namespace {

TEST(OptionFiles, ChoicesAndInitialValues) {
  const std::vector<std::string> lines = {"01;Apple;red", "02;Pear"};
  // The index mode lists only the part before the first ";", and the choice modes list whole
  // lines. The direct modes start from the object's current text "obj"; a choice mode with no
  // lines starts empty.
  EXPECT_EQ(choices_for(InputMode::kIndexWithPicture, lines), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(choices_for(InputMode::kChoice, lines), lines);
  EXPECT_EQ(initial_value(InputMode::kIndexWithPicture, lines, "obj"), "01");
  EXPECT_EQ(initial_value(InputMode::kChoiceWithPicture, lines, "obj"), "01;Apple;red");
  EXPECT_EQ(initial_value(InputMode::kChoice, {}, "obj"), "");
  EXPECT_EQ(initial_value(InputMode::kDirectOrChoice, lines, "obj"), "obj");
  EXPECT_EQ(initial_value(InputMode::kDirect, lines, "obj"), "obj");
}

// Each line's start is compared over the index's length, and the first match wins: "0" takes
// "01;Apple;red" before "012;Long", while "1" skips "01" because the comparison starts at the
// line's first byte.
TEST(OptionFiles, IndexLookupComparesOverTheIndexLength) {
  const std::vector<std::string> lines = {"01;Apple;red", "012;Long", "1;One"};
  EXPECT_EQ(index_value(lines, "01"), "Apple");
  EXPECT_EQ(index_value(lines, "0"), "Apple") << "the first line beginning with the index";
  EXPECT_EQ(index_value(lines, "012"), "Long");
  EXPECT_EQ(index_value(lines, "1"), "One");
  EXPECT_EQ(index_value(lines, "2"), "");
}

TEST(OptionFiles, FirstChoiceBeginningWith) {
  // The first choice with that prefix; with none, index 0 rather than a not-found value.
  const std::vector<std::string> choices = {"Apple", "Apricot", "Banana"};
  EXPECT_EQ(first_choice_beginning_with(choices, "Ap"), 0);
  EXPECT_EQ(first_choice_beginning_with(choices, "Apr"), 1);
  EXPECT_EQ(first_choice_beginning_with(choices, "Cherry"), 0) << "none: the first choice";
}

TEST(OptionFiles, CommittingTypedTexts) {
  struct Row {
    const char* what;
    const char* typed;
    const char* text;
    bool added;
  };
  // A trailing "*" takes the first choice starting with the text before it. If none matches, the
  // typed text stays as it is and is not added. Trailing blanks are trimmed, so "ABD  " matches. A
  // text not among the choices is appended, and blanks alone give "" with nothing added.
  const Row rows[] = {
      {"AB* takes the first choice beginning with AB", "AB*", "ABC", false},
      {"* alone takes the first choice", "*", "XY", false},
      {"no choice begins with Q", "Q*", "Q*", false},
      {"a choice as it is", "ABD", "ABD", false},
      {"trailing blanks are cut", "ABD  ", "ABD", false},
      {"a new text joins", "New ", "New", true},
      {"nothing typed", "   ", "", false},
  };
  for (const Row& row : rows) {
    std::vector<std::string> choices = {"XY", "ABC", "ABD"};
    CommittedText committed = commit_typed_text(row.typed, choices);
    EXPECT_EQ(committed.text, row.text) << row.what;
    EXPECT_EQ(committed.added, row.added) << row.what;
    EXPECT_EQ(choices.size(), row.added ? 4u : 3u) << row.what;
  }
}

TEST(OptionFiles, ReadAndSaveBack) {
  test::TempDir dir;
  // CRLF and a lone LF both end a line, and a last line without an ending is kept.
  test::write_bytes(dir / "a.inx", "01;Apple\r\n02;Pear\nlast");
  OptionLines read = read_option_file(dir / "a.inx");
  EXPECT_EQ(read.problem, TextFileProblem::kNone);
  EXPECT_EQ(read.lines, (std::vector<std::string>{"01;Apple", "02;Pear", "last"}));

  // Every line, the last included, gets a CRLF, and the file is replaced.
  ASSERT_TRUE(save_option_file(dir / "a.inx", {"x", "\xA4\xA4"}));
  EXPECT_EQ(test::read_bytes(dir / "a.inx"), "x\r\n\xA4\xA4\r\n");
}

TEST(OptionFiles, FilesThatCannotBeUsed) {
  test::TempDir dir;
  test::write_bytes(dir / "empty.inx", "");
  test::write_bytes(dir / "binary.inx", std::string("ab\0cd", 5));
  test::write_bytes(dir / "utf8.inx", "\xE5\x93\x81\xE5\x90\x8D\n");
  test::write_bytes(dir / "big.inx", std::string(kMaxOptionFileBytes + 1, 'x'));
  std::filesystem::create_directory(dir / "dir.inx");
  struct Row {
    const char* name;
    TextFileProblem problem;
  };
  // A directory counts as missing. An empty file is no problem but gives no lines. A zero byte or
  // the bytes in utf8.inx give kNotBig5, and one byte past kMaxOptionFileBytes gives kTooLarge;
  // every problem leaves the lines empty.
  const Row rows[] = {{"missing.inx", TextFileProblem::kMissing}, {"dir.inx", TextFileProblem::kMissing},
                      {"empty.inx", TextFileProblem::kNone},      {"binary.inx", TextFileProblem::kNotBig5},
                      {"utf8.inx", TextFileProblem::kNotBig5},    {"big.inx", TextFileProblem::kTooLarge}};
  for (const Row& row : rows) {
    OptionLines read = read_option_file(dir / row.name);
    EXPECT_EQ(read.problem, row.problem) << row.name;
    EXPECT_TRUE(read.lines.empty()) << row.name;
  }
}

}  // namespace
}  // namespace lbl::entry
