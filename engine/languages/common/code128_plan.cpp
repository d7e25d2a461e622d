/*
 * Turns a Code 128 value into data with subset markers. The value is split into pieces, either
 * from the value's own digit runs or from a written setting. Each piece is then emitted behind its
 * subset's marker, using the first-piece markers for the first piece and the later ones after it.
 */
#include "languages/common/code128_plan.h"

#include <vector>

namespace lbl {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

struct Piece {
  int subset;  // 0 A, 1 B, 2 C
  std::size_t length;
};

std::vector<Piece> plan_from_value(std::string_view v) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  // True when two digits start at position k.
  auto pair_at = [&](std::size_t k) { return k + 1 < v.size() && digit(v[k]) && digit(v[k + 1]); };
  while (i < v.size()) {
    std::size_t start = i;
    // Example "AB1234X": "AB" becomes a B piece of 2, "1234" a C piece of 4, "X" a B piece of 1.
    // In "123" the odd last digit goes to B after the C pair "12".
    if (pair_at(i)) {
      while (pair_at(i)) i += 2;
      pieces.push_back({2, i - start});
    } else {
      while (i < v.size() && !pair_at(i)) ++i;
      pieces.push_back({1, i - start});
    }
  }
  return pieces;
}

std::vector<Piece> plan_from_setting(std::string_view setting) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < setting.size()) {
    char c = setting[i];
    if (c == 'A' || c == 'B' || c == 'C') {
      std::size_t length = 0;
      ++i;
      // "A3B2C6" gives A 3, B 2, C 6; a letter without digits gives length 0, and any other
      // character is skipped.
      while (i < setting.size() && digit(setting[i]))
        length = length * 10 + static_cast<std::size_t>(setting[i++] - '0');
      pieces.push_back({c - 'A', length});
    } else {
      ++i;
    }
  }
  return pieces;
}

}  // namespace

std::string code128_plan(std::string_view value, int type, std::string_view conversion, const Code128Markers& markers) {
  std::vector<Piece> pieces = type == 19 ? plan_from_setting(conversion) : plan_from_value(value);
  std::size_t total = 0;
  for (const Piece& p : pieces) total += p.length;
  // Example: with "A3B2C6" the lengths add to 11, so a 10-character value falls back to first[1],
  // the B marker, followed by the whole value.
  if (pieces.empty() || total != value.size()) return std::string(markers.first[1]) + std::string(value);
  std::string out;
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    out += i == 0 ? markers.first[pieces[i].subset] : markers.later[pieces[i].subset];
    out.append(value.substr(at, pieces[i].length));
    at += pieces[i].length;
  }
  return out;
}

}  // namespace lbl
