#pragma once
// Field data for languages without an escape for the byte that ends a field:
// a value is sent up to its first such byte or control byte and cut there, as
// an overlong value is cut, so that it never ends its field early and shifts
// what follows. Two-byte Big5 characters are taken whole; a lead byte without
// its trail byte ends the data too (it would take the next byte sent).

#include <string>
#include <string_view>

namespace lbl {

std::string field_data_before(std::string_view value, char field_end);

}  // namespace lbl
