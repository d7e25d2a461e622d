// append_format writes what snprintf writes, for every conversion the
// commands use and for those it hands on to the C library.

#include "languages/common/command_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace lbl {
namespace {

// The C library result comes from a 1024-byte buffer, so any output over 1023 bytes is cut here;
// the long-text test therefore builds its expected string by hand.
template <typename... Args>
std::string c_library(const char* format, Args... args) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Both appended to text already in the string, which stays as it was.
template <typename... Args>
void expect_as_c_library(const char* format, Args... args) {
  // The prefix must survive, which shows that append_format appends to the string and does not
  // replace it.
  std::string out = "kept|";
  append_format(out, format, args...);
  EXPECT_EQ(out, "kept|" + c_library(format, args...)) << "format " << format;
}

TEST(CommandFormat, WholeNumbersAsTheCLibrary) {
  // INT_MAX and INT_MIN are included so that padding and the minus sign are compared at both ends
  // of the range.
  for (int value : {0, 7, -7, 42, -42, 12345, -12345, INT_MAX, INT_MIN}) {
    expect_as_c_library("%d", value);
    expect_as_c_library("%i", value);
    expect_as_c_library("%04d", value);
    expect_as_c_library("%02d", value);
    expect_as_c_library("%3d", value);
    expect_as_c_library("%-5d|", value);
    // When both the minus and zero flags appear, C ignores the zero, so the value is
    // left-justified with spaces.
    expect_as_c_library("%-05d|", value);
    expect_as_c_library("%*d", 6, value);
    // A negative width taken from a * argument means left-justify in 6 columns, as in C.
    expect_as_c_library("%*d|", -6, value);
    expect_as_c_library("%u", static_cast<unsigned>(value));
    expect_as_c_library("%x", static_cast<unsigned>(value));
    // The mask keeps the value below 256, so %02X always gets two hex digits.
    expect_as_c_library("%02X", static_cast<unsigned>(value) & 0xFF);
    expect_as_c_library("%04X", static_cast<unsigned>(value));
  }
  for (long long value : {0LL, 5LL, -5LL, 99999LL, LLONG_MAX, LLONG_MIN}) {
    expect_as_c_library("%lld", value);
    expect_as_c_library("%02lld", value);
    expect_as_c_library("%05lld", value);
    expect_as_c_library("%010lld", value);
    expect_as_c_library("%ld", static_cast<long>(value));
  }
  expect_as_c_library("%zu items", static_cast<std::size_t>(123456789));
}

TEST(CommandFormat, TextAndCharactersAsTheCLibrary) {
  expect_as_c_library("%s", "");
  expect_as_c_library("^FD%s^FS", "ABC-123");
  // The precision counts bytes, so the cut can fall anywhere in a byte sequence; "A" is shorter
  // than the precision and is printed whole.
  expect_as_c_library("%.2s|", "\xA4\xA4\xA4\xE5");
  expect_as_c_library("%.2s|", "A");
  expect_as_c_library("%.*s|", 3, "abcdef");
  // A negative precision from * counts as no precision, so the whole string is printed.
  expect_as_c_library("%.*s|", -1, "abcdef");
  expect_as_c_library("%8s|%-8s|", "ab", "cd");
  expect_as_c_library("%c%c%c", 'N', 'R', '\xA4');
  expect_as_c_library("%3c|%-3c|", 'x', 'y');
  expect_as_c_library("100%% %s", "done");
  expect_as_c_library("no conversion at all");
  expect_as_c_library("~DGR:LOGO%d.GRF,%05lld,%03d,", 3, 1234LL, 12);
  expect_as_c_library("%s%d%c%s", "A", -1, 'B', "\r\n");
}

TEST(CommandFormat, OtherConversionsGoToTheCLibrary) {
  expect_as_c_library("%.1f mm", 12.345);
  expect_as_c_library("%.f", 2.5);
  expect_as_c_library("%+d % d", 5, 5);
  expect_as_c_library("%#x", 255u);
  expect_as_c_library("%.3d", 7);
  expect_as_c_library("%hd", 70000);
  expect_as_c_library("%05s|", "ab");
  expect_as_c_library("%s then %.1f", "text", 1.5);
}

// 5000 bytes would not fit c_library's buffer, so the expectation is built directly. Both the
// plain path and a format mixing in %.1f must write the text whole.
TEST(CommandFormat, LongTextIsWrittenWhole) {
  const std::string long_text(5000, 'x');
  std::string out = "kept|";
  append_format(out, "[%s]", long_text.c_str());
  EXPECT_EQ(out, "kept|[" + long_text + "]");
  out.clear();
  append_format(out, "%.1f[%s]", 1.0, long_text.c_str());
  EXPECT_EQ(out, "1.0[" + long_text + "]");
}

}  // namespace
}  // namespace lbl
