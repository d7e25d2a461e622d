#pragma once
// Content templates ("edit masks") of text and barcode values.

#include <string>
#include <string_view>

namespace lbl {

// Template characters: "?" takes the next character of the value (a two-byte
// character counts as one); "\n" is a line break (or nothing without
// keep_line_breaks); "\\" takes the rest of the value; "\NN\" takes up to NN
// bytes, padded with blanks; "\?" is a "?"; anything else is copied. What the
// template leaves of the value is appended.
std::string apply_edit_mask(std::string_view value, std::string_view mask, bool keep_line_breaks);

}  // namespace lbl
