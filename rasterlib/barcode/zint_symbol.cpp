/*
 * Wraps libzint encoding. It creates a symbol, sets raw byte input and failure on any warning, and
 * returns it owned by ZintSymbol, so the symbol is freed on each early return.
 */
#include "rasterlib/barcode/zint_symbol.h"

namespace lbl::raster {

ZintSymbol zint_encode(int symbology, std::string_view data, ZintOptions options) {
  // Empty data, or more than 4096 bytes, is refused before zint sees it.
  if (data.empty() || data.size() > 4096) return nullptr;
  ZintSymbol symbol(ZBarcode_Create());
  if (!symbol) return nullptr;
  symbol->symbology = symbology;
  symbol->input_mode = DATA_MODE;
  symbol->warn_level = WARN_FAIL_ALL;
  symbol->option_1 = options.option_1;
  symbol->option_2 = options.option_2;
  symbol->option_3 = options.option_3;
  int result =
      ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  if (result != 0 || symbol->rows <= 0 || symbol->width <= 0) return nullptr;
  return symbol;
}

}  // namespace lbl::raster
