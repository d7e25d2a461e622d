#pragma once
// The data-driven part of a DPL printer's set-up: the printer type's COMD
// rows give each printer setting a command text, and its Order text strings
// them together with the control characters between them.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/header_fields.h"
#include "config/user_settings.h"

namespace lbl {

using DplSettings = std::array<int, kSettingCount>;

// The label's settings with every one that lies outside its COMD row's
// minimum to maximum replaced by minimum x factor. Settings without a row
// stay as stored.
DplSettings dpl_settings_in_range(const std::vector<SettingRow>& rows, const std::int32_t (&stored)[kSettingCount]);

// The template with its first integer conversion (%d, %04d, %x, %c …)
// filled with value. Any further conversion, and anything that is not an
// integer conversion, is sent as written ("%%" is a "%"): a template from the
// configuration can never read an argument that is not there.
std::string dpl_format_setting(std::string_view format, long long value);

// The text of one command for value v, by the row's output form (its fifth
// number): 0 the template with v, or nothing when v is 0; 1 the template
// with v; 2 the v-th choice of the row's list key, cut to as many bytes as
// the template's number says (the whole choice when it has none); 3 the
// piece after the v-th "&" of the template, with "H" in front filled with
// the sheet height in hundredths of an inch, "1" in front filled with v, any
// other piece as it is. Any other form gives nothing.
using DplChoice = std::function<std::string(const std::string& list_key, int item)>;
std::string dpl_command_text(const SettingRow& row, int value, int sheet_height_hundredths, const DplChoice& choice);

// The Order text up to its first "," or its end: "@" and an identifier
// character insert the text of the first command whose identifier begins
// with that character, "a" is SOH, "s" is STX, "r" is CR, every other
// character stands for itself. A LF ends the result.
std::string dpl_expand_order(std::string_view order, const std::vector<SettingRow>& rows,
                             const std::vector<std::string>& texts);

}  // namespace lbl
