#pragma once
// Data inside an IPL field command. A field's data runs to the ";" that ends
// the parameter, and the command to ETX: a value that held ";" or a control
// byte would end its field early and shift what follows. IPL has no escape
// for them in a field's data, so a value is sent up to its first such byte
// and cut there, as an overlong value is cut. Two-byte Big5 characters are
// taken whole; a lead byte without its trail byte ends the data too.

#include <string>
#include <string_view>

namespace lbl {

std::string ipl_field_data(std::string_view value);

}  // namespace lbl
