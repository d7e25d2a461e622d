/*
 * Builds EPL argument pieces: quoted text with quotes and backslashes escaped, and font
 * magnification characters.
 */
#include "languages/epl/epl_data.h"

#include <algorithm>

namespace lbl {

void append_epl_quoted(std::string& out, std::string_view value) {
  for (char c : value) {
    if (c == '\r' || c == '\n') continue;
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
}

char epl_magnification(int size, int base) {
  static constexpr char kSteps[] = "1123456789ABCDEFGHIO";
  if (base <= 0) return '1';
  // With size 50 and base 24, step 2 gives "2". The clamp keeps the index within the string's 20
  // characters.
  const int step = std::clamp(size / base, 0, static_cast<int>(sizeof kSteps) - 2);
  return kSteps[step];
}

}  // namespace lbl
