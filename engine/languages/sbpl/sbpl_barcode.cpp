/*
 * Builds SBPL barcode symbology commands. append_sbpl_barcode picks a command layout by barcode
 * type and clamps the fixed-width number fields. For types 18 and 19 it asks sbpl_code128_subsets
 * for a subset list, which cuts the output of code128_plan at its marker bytes.
 */
#include "languages/sbpl/sbpl_barcode.h"

#include <algorithm>
#include <cctype>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"

namespace lbl {

namespace {

constexpr char kEsc = 0x1B;
// The same three bytes mark the subsets in both members; sbpl_code128_subsets maps byte 1 to
// subset A, 2 to B and 3 to C.
constexpr Code128Markers kMarkers{{"\x01", "\x02", "\x03"}, {"\x01", "\x02", "\x03"}};
constexpr const char* kMarkerBytes = "\x01\x02\x03";

// Fixed-width number fields take what their digits can hold.
int two_digits(int v) { return std::clamp(v, 0, 99); }
// For example, a height of 1200 is sent as 999.
int three_digits(int v) { return std::clamp(v, 0, 999); }

}  // namespace

bool sbpl_has_barcode_command(int type) {
  switch (type) {
    case 3:
    case 6:
    case 9:
    case 12:
    case 15:
    case 16:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 27: return true;
    default: return false;
  }
}

std::string sbpl_code128_subsets(std::string_view value, int type, std::string_view conversion, int& count) {
  // Markers that no value holds (control bytes never reach a command), so
  // that the pieces are cut where the plan put them.
  const std::string planned = code128_plan(value, type, conversion, kMarkers);
  std::string list;
  // An empty plan gives an empty list and a count of 0.
  count = 0;
  std::size_t i = 0;
  while (i < planned.size()) {
    // Each piece starts at a marker byte, 1 to 3, which is turned into the letter A to C.
    const char subset = static_cast<char>('A' + (planned[i] - 1));
    std::size_t end = planned.find_first_of(kMarkerBytes, i + 1);
    if (end == std::string::npos) end = planned.size();
    // A piece longer than its two digits goes as several pieces that fit.
    std::size_t left = end - i - 1;
    // The do-while means a marker with no characters after it still yields one entry of length 00.
    // For example, subset B followed by 150 characters gives "B99B51" and a count of 2.
    do {
      const std::size_t piece = std::min<std::size_t>(left, 99);
      append_format(list, "%c%02d", subset, static_cast<int>(piece));
      ++count;
      left -= piece;
    } while (left > 0);
    i = end;
  }
  return list;
}

void append_sbpl_barcode(std::string& out, const SbplBarcode& b, std::string_view line_end) {
  const std::string le(line_end);
  const std::string code(b.code);
  const std::string value(b.value);
  const std::string check(b.check);
  const int w = two_digits(b.wide), n = two_digits(b.narrow), h = three_digits(b.height);
  // Types outside sbpl_has_barcode_command reach default and append nothing, not even the line
  // end. Check characters are sent only by types 3, 6, 9, 15, 16, 21, 22 and 27.
  switch (b.type) {
    case 3:
    case 6:
      append_format(out, "%cD%s%02d%03d%s%s%s", kEsc, code.c_str(), w, h, value.c_str(), check.c_str(), le.c_str());
      break;
    case 9:
      // Like types 3 and 6, but with a 0 between the height and the value.
      append_format(out, "%cD%s%02d%03d0%s%s%s", kEsc, code.c_str(), w, h, value.c_str(), check.c_str(), le.c_str());
      break;
    case 12: append_format(out, "%cD%s%02d%03d%s%s", kEsc, code.c_str(), w, h, value.c_str(), le.c_str()); break;
    // Narrow and wide go twice as two-digit pairs in the BT field, then a BW field of 01 and the
    // height; the value and check go between asterisks.
    case 15:
    case 16:
    case 27:
      append_format(out, "%cBT%s%02d%02d%02d%02d%cBW%02d%03d*%s%s*%s", kEsc, code.c_str(), n, w, n, w, kEsc, 1, h,
                    value.c_str(), check.c_str(), le.c_str());
      break;
    case 18:
    case 19: {
      // The piece count is written with %d, unpadded, directly before the subset list.
      int count = 0;
      const std::string subsets = sbpl_code128_subsets(b.value, b.type, b.conversion, count);
      append_format(out, "%cB%s%02d%03d%d%s%s%s", kEsc, code.c_str(), w, h, count, subsets.c_str(), value.c_str(),
                    le.c_str());
      break;
    }
    case 20: {
      // The length takes two digits: a longer value is cut to 99 characters.
      const std::string cut = value.substr(0, 99);
      append_format(out, "%cB%s%02d%03d%02d%s%s", kEsc, code.c_str(), w, h, static_cast<int>(cut.size()), cut.c_str(),
                    le.c_str());
      break;
    }
    // The same as types 15, 16 and 27, but without asterisks around the data.
    case 21:
    case 22:
      append_format(out, "%cBT%s%02d%02d%02d%02d%cBW%02d%03d%s%s%s", kEsc, code.c_str(), n, w, n, w, kEsc, 1, h,
                    value.c_str(), check.c_str(), le.c_str());
      break;
    // Only the first and last characters are upper-cased; an empty value is sent as it is.
    case 23: {
      std::string ends = value;
      if (!ends.empty()) {
        ends.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(ends.front())));
        ends.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(ends.back())));
      }
      append_format(out, "%cBT%s%02d%02d%02d%02d%cBW%02d%03d%s%s", kEsc, code.c_str(), n, w, n, w, kEsc, 1, h,
                    ends.c_str(), le.c_str());
      break;
    }
    case 24: append_format(out, "%cBP%s%s", kEsc, value.c_str(), le.c_str()); break;
    // Sends the narrow width, not the wide one.
    case 25: append_format(out, "%cBD%s%02d%03d%s%s", kEsc, code.c_str(), n, h, value.c_str(), le.c_str()); break;
    default: break;
  }
}

}  // namespace lbl
