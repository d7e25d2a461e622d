#pragma once
// printf-style texts of the string tables ("%s", "%d", "%4d", "%.1f", "%%"),
// filled in from a list of arguments without the C library's varargs: a text
// that asks for more arguments than given, or for another kind, never reads
// past the list.

#include <QString>
#include <initializer_list>
#include <variant>

namespace lbl {

using MessageArg = std::variant<QString, long long, double>;

// Conversions s, d, i, u, f, c with the flags "-" and "0", a width and a
// precision. A missing argument is formatted as empty text or 0; an argument
// of another kind is converted (a number for %s is written in decimal).
QString format_message(QStringView pattern, std::initializer_list<MessageArg> args);

}  // namespace lbl
