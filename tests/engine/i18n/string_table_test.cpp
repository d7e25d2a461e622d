/*
 * Checks the string tables: parsing a tab-separated table with its escapes and language offset,
 * that each shipped program table lists every text number once and in all three language blocks,
 * and how the offset follows from the WORDS value in vardel.doc. The language blocks sit 400
 * numbers apart, so offsets 0, 400 and 800 select them.
 */
#include "i18n/string_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "tests/engine/test_support.h"

namespace lbl {
namespace {

TEST(StringTable, ParsesEscapesAndAppliesTheOffset) {
  // Lines starting with # are skipped, the CR of a CRLF line is dropped, and in 419 the escaped \n
  // becomes a newline and the escaped backslash a single one.
  StringTable table = StringTable::parse("# comment\n127\t警告訊息\r\n527\tWarning\n419\tA < %s > \\n\\\\x\n");
  EXPECT_EQ(table.text(127), "警告訊息");
  // With offset 400, a lookup of 127 reads entry 527; number 1 becomes 401, which is absent and
  // comes back as its number in brackets.
  table.set_offset(400);
  EXPECT_EQ(table.text(127), "Warning");
  EXPECT_EQ(table.text(1), "[401]");
  table.set_offset(0);
  EXPECT_EQ(table.format(419, "a.lei"), "A < a.lei > \n\\x");
}

TEST(StringTable, ProgramTablesHoldEveryTextInThreeLanguages) {
  for (const char* program : {"jobprint"}) {
    QFile file(QStringLiteral(":/strings/%1.tsv").arg(program));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << program;
    QByteArray bytes = file.readAll();
    // Each number once.
    std::set<int> numbers;
    for (const QByteArray& line : bytes.split('\n')) {
      if (line.isEmpty() || line.startsWith('#')) continue;
      // The number is whatever comes before the first tab.
      int number = line.left(line.indexOf('\t')).toInt();
      EXPECT_TRUE(numbers.insert(number).second) << program << " repeats " << number;
    }
    // Every text stands in all three blocks: number, number + 400, number + 800.
    for (int number : numbers) {
      bool complete = false;
      // A number is complete if some base among itself, 400 below it and 800 below it has entries
      // at base, base + 400 and base + 800.
      for (int base : {number, number - 400, number - 800})
        complete =
            complete || (base >= 0 && numbers.count(base) && numbers.count(base + 400) && numbers.count(base + 800));
      EXPECT_TRUE(complete) << program << ": " << number << " lacks a translation";
    }
    // A loaded title that starts with a bracket would be the fallback for a missing number.
    EXPECT_FALSE(StringTable::load(program).text(kWarningTitle).startsWith('['));
  }
}

TEST(StringTable, LanguageOffsetFromWords) {
  test::TempDir dir;
  for (auto [words, offset] : {std::pair{'0', 0}, std::pair{'1', 400}, std::pair{'2', 800}}) {
    // Each case writes the small configuration with its WORDS character, followed by 80, 160 or
    // 240 blanks.
    test::write_bytes(dir / "vardel.doc", test::small_config(words) + std::string(80 * (offset / 400 + 1), ' '));
    EXPECT_EQ(language_offset(dir / "vardel.doc"), offset) << words;
  }
  // A missing file falls to 800, the same as a WORDS value that is neither 0 nor 1.
  EXPECT_EQ(language_offset(dir / "none.doc"), 800) << "no WORDS value: neither 0 nor 1";
}

}  // namespace
}  // namespace lbl
