// printf-style texts of the string tables.

#include "i18n/message_format.h"

#include <gtest/gtest.h>

namespace lbl {
namespace {

// Converts the UTF-8 pattern to a QString, formats it and converts the result back, so every
// expectation can be a plain string literal.
std::string fmt(const char* pattern, std::initializer_list<MessageArg> args) {
  return format_message(QString::fromUtf8(pattern), args).toStdString();
}

TEST(MessageFormat, TheConversionsOfTheTexts) {
  EXPECT_EQ(fmt("欄位 %s 的資料長度必須為 %d Bytes !!", {QStringLiteral("品名"), 5LL}),
            "欄位 品名 的資料長度必須為 5 Bytes !!");
  EXPECT_EQ(fmt("寬度:%4d點  高度:%4d點", {40LL, 1234LL}), "寬度:  40點  高度:1234點");
  EXPECT_EQ(fmt("紙寬:%.1fMM  紙高:%.1fMM", {60.0, 40.5}), "紙寬:60.0MM  紙高:40.5MM");
  // %-4d pads 7 on the right to width 4, %04d zero-pads after the sign so -7 gives -007, %% gives
  // one percent sign, and %c takes only the first character of xyz.
  EXPECT_EQ(fmt("%-4d|%04d|%%|%c", {7LL, -7LL, QStringLiteral("xyz")}), "7   |-007|%|x");
}

TEST(MessageFormat, MissingOrMismatchedArgumentsNeverReadPastTheList) {
  // Three conversions but one argument: the missing %d prints as 0 and the missing %s as nothing.
  EXPECT_EQ(fmt("%s and %d and %s", {QStringLiteral("a")}), "a and 0 and ");
  // A string handed to %d and a number handed to %s are each printed as their text.
  EXPECT_EQ(fmt("%d", {QStringLiteral("12")}), "12");
  EXPECT_EQ(fmt("%s", {3LL}), "3");
  // A lone % at the end and an unknown conversion such as %q are copied as written.
  EXPECT_EQ(fmt("100%", {}), "100%");
  EXPECT_EQ(fmt("%q stays", {}), "%q stays");
}

}  // namespace
}  // namespace lbl
