#pragma once
// Values inside the double quotes of EPL commands.

#include <string>
#include <string_view>

namespace lbl {

// Appends the value for a quoted EPL field: a double quote goes as \" and a
// backslash as \\, byte by byte, so that a Big5 trail byte equal to either
// cannot end the field or swallow the closing quote (the printer reads the
// field a byte at a time). CR and LF would end the command early: they are
// left out.
void append_epl_quoted(std::string& out, std::string_view value);

// The magnification character of a printer font: the object's size over the
// font's base size, as one character of "1123456789ABCDEFGHIO" (0 and 1 both
// give "1", the largest step stands for anything above). A base size of 0 or
// less counts as a magnification of 1.
char epl_magnification(int size, int base);

}  // namespace lbl
