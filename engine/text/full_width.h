#pragma once
// Full-width conversion for printer fonts that print two-byte characters only.

#include <string>
#include <string_view>

namespace lbl {

// Characters 0x20 to 0x7E become their full-width Big5 forms; two-byte
// characters are copied whole; control characters are copied unchanged.
std::string to_full_width(std::string_view text);

}  // namespace lbl
