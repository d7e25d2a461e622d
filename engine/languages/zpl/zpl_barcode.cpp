/*
 * Builds the ZPL barcode commands for a field. zpl_interpretation_flag and zpl_bar_ratio work out
 * single parameters, and append_zpl_symbology switches on the barcode type to append the ^B
 * command with its orientation, height and readable-line flag, followed by ^BY with the narrow
 * bar, plus the ratio and height where the type takes them. Types without a case append nothing.
 */
#include "languages/zpl/zpl_barcode.h"

#include <cctype>
#include <string>

#include "languages/common/command_format.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// Readable-line flags, indexed 5 + line (EAN, UPC) or 4 + line + position.
constexpr char kInterpretation[] = "NRIBNNY";

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

char zpl_interpretation_flag(int type, int readable, int readable_position) {
  if (!readable) return 'N';
  // EAN and UPC types print their readable line whenever it is on, whatever the position.
  if (type >= 3 && type <= 14) return kInterpretation[6];
  // Example: position 1 gives index 6 and 'Y'; position 0 gives index 5 and 'N'; any position
  // outside -1..1 gives 'N'.
  int index = 5 + readable_position;
  return index >= 4 && index <= 6 ? kInterpretation[index] : 'N';
}

std::string zpl_bar_ratio(int wide, int narrow) {
  // Example: wide 6 and narrow 2 give "3.0:1"; a narrow bar of 0 or less also gives "3.0:1".
  double ratio = narrow > 0 ? static_cast<double>(wide) / narrow : 3.0;
  return format_fixed(ratio, 1) + ":1";
}

void append_zpl_symbology(std::string& out, const ZplBarcode& b) {
  const std::string code(b.code);
  const char o = b.orientation;
  const char f = b.interpretation;
  switch (b.type) {
    case 3:
    case 6: append_format(out, "^B%s%c,%d,%c,N^BY%d", code.c_str(), o, b.height, f, b.narrow); break;
    case 9:
    case 12: append_format(out, "^B%s%c,%d,%c,N,Y^BY%d", code.c_str(), o, b.height, f, b.narrow); break;
    case 15:
    case 16:
    case 27:
      // These types all use ^B3 with its fixed parameters and ignore the configured code.
      append_format(out, "^B3%c,N,%d,%c,N^BY%d,%s,%d", o, b.height, f, b.narrow,
                    zpl_bar_ratio(b.wide, b.narrow).c_str(), b.height);
      break;
    case 18:
    case 19:
    case 20: append_format(out, "^B%s%c,%d,%c,N,N^BY%d", code.c_str(), o, b.height, f, b.narrow); break;
    case 21:
    case 22:
      // ^B2 takes orientation, height, line, line above, check digit.
      append_format(out, "^B2%c,%d,%c,N,N^BY%d,%s,%d", o, b.height, f, b.narrow,
                    zpl_bar_ratio(b.wide, b.narrow).c_str(), b.height);
      break;
    case 23: {
      // Codabar takes its start and stop characters from the first and last characters of the
      // value, in upper case, and uses 'A' for an empty value.
      char start = b.value.empty() ? 'A' : upper(b.value.front());
      char stop = b.value.empty() ? 'A' : upper(b.value.back());
      append_format(out, "^BK%c,N,%d,%c,N,%c,%c^BY%d,%s,%d", o, b.height, f, start, stop, b.narrow,
                    zpl_bar_ratio(b.wide, b.narrow).c_str(), b.height);
      break;
    }
    // ^BZ takes only the orientation; no height, line flag or ^BY is appended.
    case 24: append_format(out, "^BZ%c", o); break;
    case 25:
      append_format(out, "^B%s%c,A,%d,%c,N,N^BY%d,%s,%d", code.c_str(), o, b.height, f, b.narrow,
                    zpl_bar_ratio(b.wide, b.narrow).c_str(), b.height);
      break;
    default: break;
  }
}

void append_zpl_pdf417(std::string& out, char orientation, int row_height, int security, int columns) {
  append_format(out, "^B7%c,%d,%d,%d,,N", orientation, row_height, security, columns);
}

}  // namespace lbl
