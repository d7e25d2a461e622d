#pragma once
// Permitted characters, required lengths and check characters of the
// one-dimensional symbologies. A symbology is named by its list index: the
// barcode type of the object (its font) minus 3, 0 to 24.

#include <string>
#include <string_view>

namespace lbl {

constexpr int kFirstBarcodeType = 3;
constexpr int kLastBarcodeType = 27;
constexpr int kBarcodeTypeCount = kLastBarcodeType - kFirstBarcodeType + 1;

// The check characters the print engine appends for the symbology: empty when
// it has none or the value fails the symbology's check.
std::string check_digit(int list_index, std::string_view value);

// Character and length rules of the symbology for data as typed.
bool barcode_data_valid(std::string_view data, int list_index);

// Validity and check text together, as the barcode dialog shows them.
bool barcode_check(int list_index, std::string_view data, std::string* check_text);

// Code 93 data expanded to the full-ASCII pairs, the shift characters written
// "^", "#", "&", "*" for ($), (%), (/), (+).
std::string code93_expand(std::string_view value);

// UPC-E digits 1-6 expanded to the ten-digit body of the UPC-A form.
std::string upce_to_upca_body(std::string_view six_digits);

}  // namespace lbl
