#pragma once
// A printer type's barcode codes ("BarC") and printer fonts ("Fcode",
// "Wide", "High"), read from the configuration once and kept while a job's
// configuration and printer type stay the same: the per-label path only
// looks them up.

#include <array>
#include <cstddef>
#include <string>

#include "languages/common/generator.h"
#include "text/text_util.h"

namespace lbl {

template <std::size_t Fonts>
struct PrinterTypeTables {
  const KeyedRecordFile* config = nullptr;
  int printer_type = -1;
  std::array<std::string, 25> barcode_codes;  // BarC by barcode type - 3
  std::array<std::string, Fonts> font_codes;  // Fcode by font number
  std::array<int, Fonts> font_widths{};       // Wide
  std::array<int, Fonts> font_heights{};      // High

  // Reads the tables when the context's configuration or printer type is not
  // the one they were read for; true when they were read anew.
  bool refresh(const GeneratorContext& context) {
    if (config == &context.config && printer_type == context.label.header.printer_type) return false;
    *this = PrinterTypeTables{};
    config = &context.config;
    printer_type = context.label.header.printer_type;
    for (std::size_t i = 0; i < barcode_codes.size(); ++i)
      barcode_codes[i] = context.type_value("BarC", static_cast<int>(i));
    for (std::size_t f = 0; f < Fonts; ++f) {
      font_codes[f] = context.type_value("Fcode", static_cast<int>(f));
      font_widths[f] = parse_int(context.type_value("Wide", static_cast<int>(f)));
      font_heights[f] = parse_int(context.type_value("High", static_cast<int>(f)));
    }
    return true;
  }
};

}  // namespace lbl
