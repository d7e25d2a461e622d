// The language registry: what callers ask of a language code.

#include "languages/language_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "languages/common/generator.h"
#include "model/label_model.h"

namespace lbl {
namespace {

// The line end depends on both code and port. Code 9 ends lines in CR LF into a file but sends
// nothing on COM1, and code 2 sends nothing into a file. Code 13 has a line end yet no generator,
// just like the unknown code -1.
TEST(LanguageRegistry, LineEndsAndStatus) {
  struct Case {
    int code;
    int port;
    const char* line_end;
  } cases[] = {
      {9, kPortFile, "\r\n"},  {9, kPortCom1, ""}, {4, kPortLpt1, "\n"},
      {10, kPortCom2, "\r\n"}, {2, kPortFile, ""}, {13, kPortFile, "\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(language_traits(c.code).line_end(c.port), c.line_end) << "code " << c.code << " port " << c.port;
  EXPECT_FALSE(language_traits(6).has_status_query);
  EXPECT_FALSE(language_traits(11).has_status_query);
  EXPECT_FALSE(language_traits(2).has_status_query);
  EXPECT_TRUE(language_traits(12).has_status_query);
  EXPECT_FALSE(language_traits(12).status_holds_job);
  EXPECT_EQ(language_traits(12).abort_text, "#!P1");
  EXPECT_TRUE(language_traits(2).prints_through_driver);
  EXPECT_EQ(language_traits(13).make_generator(), nullptr);
  EXPECT_EQ(language_traits(-1).make_generator(), nullptr);
  EXPECT_NE(language_traits(10).make_generator(), nullptr);
}

// Checks every row of all_languages. Codes must be unique, and language_traits must return that
// very row by address. No row may both print through the driver and have a generator. Codes 0 to
// 12 must all be present.
TEST(LanguageRegistry, OneRowPerCode) {
  std::set<int> codes;
  for (const LanguageTraits& row : all_languages()) {
    EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " twice";
    EXPECT_EQ(&language_traits(row.code), &row);
    EXPECT_FALSE(row.prints_through_driver && row.has_generator()) << row.name;
  }
  for (int code = 0; code <= 12; ++code) EXPECT_TRUE(codes.count(code)) << "code " << code << " has no row";
}

}  // namespace
}  // namespace lbl
