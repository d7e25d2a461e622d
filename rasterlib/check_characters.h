#pragma once
// The check characters a barcode carries after its value.

#include <string>
#include <string_view>

namespace lbl::raster {

// Check characters of a barcode of the given type (object field 8, 3 to 27)
// and value; empty when the type has none or the value fails the type's
// value check.
std::string check_characters(int barcode_type, std::string_view value);

}  // namespace lbl::raster
