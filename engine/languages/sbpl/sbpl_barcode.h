#pragma once
// SBPL barcode commands: the symbology command after ESC "%" r, ESC "H" x,
// ESC "V" y, ESC "P00".

#include <string>
#include <string_view>

namespace lbl {

struct SbplBarcode {
  int type = 0;           // barcode type 3 to 27
  std::string_view code;  // the printer's symbology code
  int narrow = 0;
  int wide = 0;
  int height = 0;  // bar height as sent
  std::string_view value;
  std::string_view check;       // check characters
  std::string_view conversion;  // subset plan of type 19
};

// Whether SBPL has a command for the barcode type.
bool sbpl_has_barcode_command(int type);

// Appends the symbology command and the line end.
void append_sbpl_barcode(std::string& out, const SbplBarcode& barcode, std::string_view line_end);

// The Code 128 subset list: the planned value cut at its subset markers, each
// piece as its subset letter and two digits of length; count receives the
// number of pieces.
std::string sbpl_code128_subsets(std::string_view value, int type, std::string_view conversion, int& count);

}  // namespace lbl
