#pragma once
// One-dimensional barcode types 3 to 27 encoded into modules, before any
// geometry: what the bars are, how they are measured, and what the
// human-readable line says.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lbl::raster {

enum class BarMeasure {
  Modules,     // every element is a whole number of modules of the narrow width
  NarrowWide,  // every element is narrow or wide (Code 39, 2 of 5, Codabar, MSI)
  Postal,      // POSTNET: bars of one width, tall or short, at a fixed pitch
};

enum class LinearLayout { Plain, Ean13, Ean8, UpcA, UpcE, Postnet };

struct LinearSymbol {
  std::vector<std::uint8_t> modules;  // 1 = bar, the whole row including any add-on
  std::vector<std::uint8_t> tall;     // POSTNET only: 1 = full-height bar at that module
  BarMeasure measure = BarMeasure::Modules;
  LinearLayout layout = LinearLayout::Plain;
  int main_modules = 0;    // modules of the main symbol; an add-on follows after a gap
  int addon_start = -1;    // first module of the add-on, -1 without one
  std::string text;        // human-readable text of the main symbol (Big5 bytes)
  std::string addon_text;  // digits of the add-on
};

// Encodes a value for barcode type 3 to 27 (the object's font). plan is the
// Code 128 subset plan of type 19 (the object's template field). Empty when
// the value is not valid for the type.
std::optional<LinearSymbol> encode_linear(int barcode_type, std::string_view value, std::string_view plan = {});

// True for the types drawn with narrow and wide elements.
bool is_two_width_type(int barcode_type);

}  // namespace lbl::raster
