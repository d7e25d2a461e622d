#pragma once
// The pieces of the parenthesised command language that do not send
// anything: how a value goes inside DAT(…), which code a barcode field gets,
// and the magnification characters of the font fields.

#include <string>
#include <string_view>

namespace lbl {

// A "(" or ")" inside a DAT value is written "//(" or "//)", so that the
// value never closes the command early. Two-byte characters are stepped over
// whole.
std::string escape_parentheses(std::string_view value);

// A value the printer counts: "##" goes before its first run of digits
// ("AB12CD" becomes "AB##12CD"); a value without digits stays as it is.
std::string mark_counted(std::string_view value);

// The character that codes a magnification in CFL and SCF: "1123456789AB…"
// by the size over the font's base cell (a cell of 0 counts as 1 dot).
char magnification_character(int size, int base);

// The field code of a barcode from the type's BarC and BarD, its readable
// line and its wide bar. code 0: the printer cannot draw it (it goes as a
// picture); negative: the bars come from BarD and the readable line is a
// text field of its own. wide_index is the place of the wide bar in the
// code's list, or bold_index when the code looks nothing up.
struct BarcodeFieldCode {
  int code = 0;
  int wide_index = 0;
};
BarcodeFieldCode barcode_field_code(std::string_view bar_c, std::string_view bar_d, bool readable, int wide_bar,
                                    int bold_index);

// Codes whose bar widths come from the wide-bar index (BFL with the index);
// the others take their widths from BDN.
bool uses_wide_bar_index(int code);

}  // namespace lbl
