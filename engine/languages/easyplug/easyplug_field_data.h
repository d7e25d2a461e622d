#pragma once
// The value at the end of an Easy Plug command. A command runs to the next
// "#" (on the ports no line end follows it) or to the line end: a value that
// held "#" or a control byte would start a command of its own or end this
// one early. Easy Plug has no escape for them, so a value is sent up to its
// first such byte and cut there, as an overlong value is cut. Two-byte Big5
// characters are taken whole (their trail bytes are never "#"); a lead byte
// without its trail byte ends the value too.

#include <string>
#include <string_view>

namespace lbl {

std::string easyplug_field_data(std::string_view value);

}  // namespace lbl
