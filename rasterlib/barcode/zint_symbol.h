#pragma once
// libzint as the renderer uses it: encoding only. Every symbol is freed on
// every path; warnings count as failures.

#include <zint.h>

#include <memory>
#include <string_view>

namespace lbl::raster {

struct ZintSymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, ZintSymbolDeleter>;

struct ZintOptions {
  int option_1 = -1;
  int option_2 = 0;
  int option_3 = 0;
};

// The encoded symbol, or null when zint refuses the data or warns.
ZintSymbol zint_encode(int symbology, std::string_view data, ZintOptions options = {});

// Module (row, column) of an encoded symbol; zint keeps the modules of a row
// least significant bit first within each byte.
inline bool zint_module(const zint_symbol& symbol, int row, int column) {
  return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

}  // namespace lbl::raster
