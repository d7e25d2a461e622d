#pragma once
// The data part of a ZPL field: printed as it is (^FD) or counted by the
// printer (^SN), and Code 128 data with its subset invocation codes.

#include <string>
#include <string_view>

namespace lbl {

// Appends "^FD" data "^FS" and the line end; with a non-zero counter step
// "^SN" data "," step "," Y/N "^FS" instead, where "N" asks the printer not
// to pad with leading zeros (the object's zero suppression is on).
//
// "^" and "~" start commands wherever they stand, also inside field data,
// and a Big5 character may have either as its second byte. Data that holds
// one is therefore sent after ^FH with those bytes, and the "_" of ^FH
// itself, written as "_" and two hexadecimal digits. Other data goes as it
// is.
void append_zpl_field_data(std::string& out, std::string_view data, int counter_step, bool zero_suppression,
                           std::string_view line_end);

// Subset markers of code128_plan for this language. A value that itself
// holds "~", "@" or "#" is read as if it held markers: these characters
// cannot be printed in a Code 128 field, and there is no escape for them.
inline constexpr char kZplMarkerA = '~';
inline constexpr char kZplMarkerB = '@';
inline constexpr char kZplMarkerC = '#';

// Planned Code 128 text with its markers turned into ZPL invocation codes:
// the first marker becomes a start code (">9" A, ">:" B, ">;" C), every
// later one a code change (">7" A, ">6" B, ">5" C).
std::string zpl_code128_data(std::string_view planned);

}  // namespace lbl
