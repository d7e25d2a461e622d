#pragma once
// Conversion between the Big5 (code page 950) byte strings of the label model
// and Unicode. Used only where text crosses into windows, JSON or file names.

#include <QString>
#include <string>
#include <string_view>

namespace lbl {

QString big5_to_qstring(std::string_view bytes);
// Characters that code page 950 cannot hold become "?".
std::string qstring_to_big5(const QString& text);
// Strict form: false when a character cannot be held.
bool qstring_to_big5(const QString& text, std::string& out);

std::string big5_to_utf8(std::string_view bytes);
std::string utf8_to_big5(std::string_view utf8);

}  // namespace lbl
