/*
 * Encodes a value as Code 128 in three steps: a subset plan, parsed from text or built from digit
 * pairs, splits the value into pieces; code128_values turns the pieces into symbol values with
 * start, switch, check and stop codes; code128_modules expands the values into bar and space
 * modules from the pattern table. A plan only suggests subsets, since a piece its subset cannot
 * hold falls back.
 */
#include "rasterlib/barcode/code128_encoder.h"

#include <array>
#include <numeric>

namespace lbl::raster {

namespace {

constexpr int kCodeC = 99, kCodeB = 100, kCodeA = 101, kFnc1 = 102;
constexpr int kStartA = 103, kStartB = 104, kStartC = 105, kStop = 106;

// Bar and space widths of each symbol value (bar first), in modules.
constexpr std::array<const char*, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A maps 0x00 to 0x1F onto 64 to 95 and 0x20 to 0x5F onto 0 to 63; B maps 0x20 to 0x7F onto 0 to
// 95, so 'a' gives -1 in A and 65 in B.
int a_value(unsigned char c) { return c < 0x20 ? c + 64 : (c < 0x60 ? c - 32 : -1); }
int b_value(unsigned char c) { return (c >= 0x20 && c < 0x80) ? c - 32 : -1; }

bool fits(char subset, std::string_view piece) {
  if (subset == 'C') {
    // Subset C packs two digits into one value, so an odd-length run never fits.
    if (piece.size() % 2) return false;
    for (char c : piece)
      if (!is_digit(c)) return false;
    return true;
  }
  for (char c : piece) {
    auto u = static_cast<unsigned char>(c);
    if ((subset == 'A' ? a_value(u) : b_value(u)) < 0) return false;
  }
  return true;
}

}  // namespace

std::vector<Code128Piece> parse_code128_plan(std::string_view plan, std::size_t value_length) {
  std::vector<Code128Piece> pieces;
  std::size_t total = 0;
  for (std::size_t i = 0; i < plan.size();) {
    // Clearing bit 0x20 folds lower-case letters onto upper case; any other character matches no
    // letter and is skipped.
    char c = plan[i] & ~0x20;  // upper case
    if (c != 'A' && c != 'B' && c != 'C') {
      ++i;
      continue;
    }
    ++i;
    // A letter with no digits gives length 0; accumulating stops once length reaches 10000, and
    // any further digits are then skipped as non-letters.
    int length = 0;
    while (i < plan.size() && is_digit(plan[i]) && length < 10000) length = length * 10 + (plan[i++] - '0');
    pieces.push_back({c, length});
    total += static_cast<std::size_t>(length);
  }
  // With "A3B2C6" and an 11-character value the pieces are A3, B2 and C6; a 10-character value
  // gives an empty plan.
  if (pieces.empty() || total != value_length) return {};
  return pieces;
}

std::vector<Code128Piece> automatic_code128_plan(std::string_view value) {
  std::vector<Code128Piece> pieces;
  // Neighbouring pieces of one subset merge, so "AB1234C" becomes B2, C4, B1.
  auto add = [&](char subset, int n) {
    if (!pieces.empty() && pieces.back().subset == subset)
      pieces.back().length += n;
    else
      pieces.push_back({subset, n});
  };
  for (std::size_t i = 0; i < value.size();) {
    // A lone digit, like the 3 of "123", goes to subset B.
    if (i + 1 < value.size() && is_digit(value[i]) && is_digit(value[i + 1])) {
      add('C', 2);
      i += 2;
    } else {
      add('B', 1);
      ++i;
    }
  }
  return pieces;
}

std::vector<int> code128_values(std::string_view value, const std::vector<Code128Piece>& plan, bool gs1) {
  std::vector<Code128Piece> pieces = plan.empty() ? std::vector<Code128Piece>{{'B', int(value.size())}} : plan;
  std::vector<int> out;
  char current = 0;
  std::size_t pos = 0;
  for (const Code128Piece& piece : pieces) {
    if (piece.length <= 0) continue;
    if (pos >= value.size()) break;
    std::string_view text = value.substr(pos, static_cast<std::size_t>(piece.length));
    pos += text.size();
    char subset = piece.subset;
    if (!fits(subset, text)) subset = fits('B', text) ? 'B' : 'A';
    if (!fits(subset, text)) return {};
    // The first piece chooses the start code; later pieces emit a switch code only when the subset
    // changes.
    if (current == 0) {
      out.push_back(subset == 'A' ? kStartA : subset == 'B' ? kStartB : kStartC);
      if (gs1) out.push_back(kFnc1);
    } else if (subset != current) {
      out.push_back(subset == 'A' ? kCodeA : subset == 'B' ? kCodeB : kCodeC);
    }
    current = subset;
    if (subset == 'C') {
      for (std::size_t i = 0; i < text.size(); i += 2) out.push_back((text[i] - '0') * 10 + (text[i + 1] - '0'));
    } else {
      for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        out.push_back(subset == 'A' ? a_value(u) : b_value(u));
      }
    }
  }
  if (out.empty()) return {};
  // The check is the start value plus each later value times its position, modulo 103, FNC1
  // included: "12" in C gives 105, 12, then (105 + 12 × 1) % 103 = 14, then the stop code.
  int sum = out[0];
  for (std::size_t i = 1; i < out.size(); ++i) sum = (sum + out[i] * static_cast<int>(i)) % 103;
  out.push_back(sum % 103);
  out.push_back(kStop);
  return out;
}

std::vector<std::uint8_t> code128_modules(const std::vector<int>& values) {
  std::vector<std::uint8_t> modules;
  modules.reserve(values.size() * 11 + 2);
  for (int v : values) {
    // A value outside the pattern table empties the whole result rather than being skipped.
    if (v < 0 || v >= static_cast<int>(kPatterns.size())) return {};
    std::uint8_t bar = 1;
    for (const char* p = kPatterns[static_cast<std::size_t>(v)]; *p; ++p) {
      // Each pattern digit adds that many modules of the current colour, starting with a bar and
      // alternating.
      modules.insert(modules.end(), static_cast<std::size_t>(*p - '0'), bar);
      bar ^= 1;
    }
  }
  return modules;
}

}  // namespace lbl::raster
