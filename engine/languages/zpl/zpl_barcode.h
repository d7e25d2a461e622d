#pragma once
// The symbology commands of ZPL barcodes: one command per barcode type with
// the printer's code, orientation, height, interpretation line and bar
// widths (^BY).

#include <string>
#include <string_view>

namespace lbl {

struct ZplBarcode {
  int type = 0;               // barcode type 3 to 27
  std::string_view code;      // the type's BarC value
  char orientation = 'N';     // N, R, I, B
  int height = 0;             // bar height in dots
  char interpretation = 'N';  // Y: the printer prints the readable line
  int narrow = 0;             // narrow bar in dots
  int wide = 0;               // wide bar in dots
  std::string_view value;     // the data (Codabar takes its start and stop from it)
};

// "Y" when the printer prints the readable line under the bars: EAN and UPC
// (types 3 to 14) whenever the line is on; the other symbologies when it is
// on and centred. A line on the left is printed as a text field of its own,
// one on the right with the barcode as a graphic.
char zpl_interpretation_flag(int type, int readable, int readable_position);

// Wide-to-narrow ratio as ^BY takes it, "%.1f:1" (3.0 when the narrow bar
// is 0).
std::string zpl_bar_ratio(int wide, int narrow);

// Appends the symbology command of the type; types without one append
// nothing (the field then holds only its position and data).
void append_zpl_symbology(std::string& out, const ZplBarcode& barcode);

// Appends the PDF417 command: orientation, row height, security level and
// columns; rows chosen by the printer, not truncated.
void append_zpl_pdf417(std::string& out, char orientation, int row_height, int security, int columns);

}  // namespace lbl
