/*
 * Checks the compiler that turns configuration text into a record file. parse_config_file reads
 * one text into keys, and compile_config packs the global keys, each printer type's keys and the
 * catalogue into 80-byte records. KeyedRecordFile then reads those records back by record range
 * and key. The helper parse_source builds a ConfigSource from a global text, any number of type
 * texts and catalogue lines, and fails the test on any parse error. Further tests cover input the
 * parser refuses, a section too large to compile, the text dump of a compiled file and the
 * configuration kept in the source tree.
 */
#include "config/config_source.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"
#include "text/big5.h"

namespace lbl {
namespace {

// Only the type files get a globals list, which receives their @ lines; the global file passes
// nullptr, and the refusal test below shows that an @ line there is rejected.
ConfigSource parse_source(const std::string& global, const std::vector<std::string>& types,
                          const std::vector<std::string>& catalogue = {}) {
  ConfigSource source;
  Status parsed = parse_config_file(global, "global.cfg", source.global, nullptr);
  EXPECT_TRUE(parsed) << parsed.failure().reason;
  for (std::size_t i = 0; i < types.size(); ++i) {
    ConfigSource::Type type;
    type.file = std::to_string(i) + ".cfg";
    parsed = parse_config_file(types[i], type.file, type.keys, &type.globals);
    EXPECT_TRUE(parsed) << parsed.failure().reason;
    source.types.push_back(type);
  }
  source.catalogue = catalogue;
  return source;
}

TEST(ConfigSource, CompiledFileAnswersEveryLookup) {
  ConfigSource source = parse_source(
      "# global keys\n[WORDS]\n1\n[DIVI]\n\\[;] 分號\n\\[,] 逗號\n[SAVE]\n存檔\n[SAVE?]\n%s "
      "已修改\n[EMPTY]\n\\\n\\#x\n",
      {"@MACH TSPL 203\n@Kind 10\n@DOT 203\n[Font]\n1\n2\n[COMD]\n速度 | SPEED | 2,0,3,1,0,SP,Speed\nDensity           "
       "   DENS     1,0,15,1,0,,\n",
       "@MACH ZPL 203\n@Kind 9\n[Font]\nA\n"},
      {"&Maker", "M1;TSPL 203", "M2;ZPL 203,extra"});
  Result<std::string> bytes = compile_config(source);
  ASSERT_TRUE(bytes) << bytes.failure().reason;
  // A compiled file is made of whole 80-byte records, so its size must be a multiple of 80.
  ASSERT_EQ(bytes->size() % 80, 0u);
  KeyedRecordFile file = KeyedRecordFile::from_bytes(*bytes);

  EXPECT_EQ(file.value(0, 30, "WORDS", 0), "1");
  // The backslash lets a value begin with '[' instead of opening a new key.
  EXPECT_EQ(file.value(0, 30, "DIVI", 1).substr(0, 3), "[,]");
  // Chinese text is stored in code page 950, so it is converted back to UTF-8 before comparing.
  EXPECT_EQ(big5_to_utf8(file.value(0, 30, "SAVE", 0)), "存檔");
  EXPECT_EQ(big5_to_utf8(file.value(0, 30, "SAVE?", 0)).substr(0, 2), "%s");
  // A lone backslash gives an empty value, padded like every value of the key to the longest one,
  // here the two columns of "#x"; the backslash before # keeps that line a value instead of a
  // comment.
  EXPECT_EQ(file.value(0, 30, "EMPTY", 0), "  ");
  EXPECT_EQ(file.value(0, 30, "EMPTY", 1), "#x");
  // The @ values of all types form one list in type order, so the second type's MACH is found at
  // index 1.
  EXPECT_EQ(file.find(0, 30, "MACH", "ZPL 203"), 1);
  EXPECT_EQ(file.value(0, 30, "Kind", 0), "10");
  // Values of @Kind are padded to the width of the longest, "10", so type 1's 9 reads "9 ".
  EXPECT_EQ(file.value(0, 30, "Kind", 1), "9 ");
  EXPECT_EQ(file.value(0, 30, "DOT", 1), "0  ") << "a list a type leaves out reads 0";
  // Type 0's own keys are read from records 200 to 210, and type 1's from 300 to 310.
  EXPECT_EQ(file.value(200, 210, "Font", 1), "2");
  EXPECT_EQ(file.value(300, 310, "Font", 0), "A");
  EXPECT_FALSE(file.lookup(300, 310, "COMD").found());
  // A "name | key | fields" row is laid out in the columns of the stored row.
  EXPECT_EQ(big5_to_utf8(file.value(200, 210, "COMD", 0)), "速度                 SPEED    2,0,3,1,0,SP,Speed");
  EXPECT_EQ(file.read_list_text(kCatalogueFirst, kCatalogueRecords), "&Maker#M1;TSPL 203#M2;ZPL 203,extra");

  // The directory slot as stored: key, "=", offset, column, count and length.
  std::string slot = file.record(0, 0, 20);
  EXPECT_EQ(slot.substr(0, 6), "WORDS=");
}

TEST(ConfigSource, RefusesWhatCannotBeLookedUp) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"[SAVE?]\nx\n[SAVE]\ny\n", "would be found as the earlier key SAVE?"},
      {"value first\n", "a value before the first [KEY]"},
      {"[K]\n"
       "\xF0\x9F\x98\x80"
       "\n",
       "code page 950"},
      {"[K]\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n", "longer than 80"},
      {"[TOOLONGKEY]\n1\n", "not usable"},
      {"@MACH x\n", "@ lines belong"},
      {"[COMD]\nSpeed SPEED 2,0,3,1,0,,\n", "columns"},
  };
  // Each text is parsed as a global file and must fail with a message holding the given words; the
  // first case fails because a lookup takes the first slot that begins with the key, so SAVE would
  // find SAVE?.
  for (const Case& c : cases) {
    std::vector<ConfigKey> keys;
    Status parsed = parse_config_file(c.text, "global.cfg", keys, nullptr);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.failure().reason.find(c.message), std::string::npos) << parsed.failure().reason;
  }
}

TEST(ConfigSource, SectionOverflowIsReported) {
  // Two hundred values under one key parse without fault; the compile step is the one that must
  // refuse them.
  std::string global = "[BIG]\n";
  for (int i = 0; i < 200; ++i) global += "v" + std::to_string(i) + "\n";
  ConfigSource source = parse_source(global, {});
  Result<std::string> bytes = compile_config(source);
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.failure().reason.find("do not fit"), std::string::npos) << bytes.failure().reason;
}

TEST(ConfigSource, DumpShowsSectionsKeysAndCatalogue) {
  ConfigSource source = parse_source("[WORDS]\n0\n", {"@MACH T1\n[Font]\n字\n"}, {"&M", "a;T1"});
  Result<std::string> bytes = compile_config(source);
  ASSERT_TRUE(bytes) << bytes.failure().reason;
  // The dump is text again, with each type introduced by a comment line that names its MACH value.
  std::string dump = dump_config(KeyedRecordFile::from_bytes(*bytes));
  EXPECT_NE(dump.find("[WORDS]"), std::string::npos);
  EXPECT_NE(dump.find("# printer type 0: T1"), std::string::npos);
  EXPECT_NE(dump.find("[Font]"), std::string::npos);
  EXPECT_NE(dump.find("字\n"), std::string::npos);
  EXPECT_NE(dump.find("&M\na;T1\n"), std::string::npos);
}

TEST(ConfigSource, TheShippedSourceCompiles) {
  // SOURCE_DIR is a macro naming the source tree, so this reads the configuration kept there
  // rather than a test copy.
  Result<ConfigSource> source = read_config_source(std::string(SOURCE_DIR) + "/config");
  ASSERT_TRUE(source) << source.failure().reason;
  Result<std::string> bytes = compile_config(*source);
  ASSERT_TRUE(bytes) << bytes.failure().reason;
  KeyedRecordFile file = KeyedRecordFile::from_bytes(*bytes);
  // Every language code has a printer type.
  std::vector<std::string> kinds = file.values(0, 30, "Kind");
  // Every language code from 0 to 12 must equal the @Kind of some printer type; std::stoi reads
  // the leading number and ignores the padding blanks after it.
  for (int code = 0; code <= 12; ++code) {
    bool found = false;
    for (const std::string& k : kinds) found = found || std::stoi(k) == code;
    EXPECT_TRUE(found) << "no printer type for language code " << code;
  }
  EXPECT_TRUE(file.read_list_text(kCatalogueFirst, kCatalogueRecords).has_value());
  Result<std::vector<ModelEntry>> defaults = read_model_list_source(std::string(SOURCE_DIR) + "/config/BP-PRINT.txt");
  ASSERT_TRUE(defaults) << defaults.failure().reason;
  // Every entry of the default model list must name a type that exists as a MACH value.
  for (const ModelEntry& entry : *defaults)
    EXPECT_GE(file.find(0, 30, "MACH", entry.type), 0) << entry.model << " names an unknown type";
}

}  // namespace
}  // namespace lbl
