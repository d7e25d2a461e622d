/*
 * Turns a barcode type and value into a LinearSymbol. EAN/UPC, Code 128 and POSTNET each have
 * their own encoder, and encode_linear sends every other type straight to zint. Each path unpacks
 * the modules into one byte per module, records how many modules belong to the main symbol, and
 * sets the readable text. A value the type rejects, or data zint refuses, gives an empty result
 * rather than a partial symbol.
 */
#include "rasterlib/barcode/linear_symbol.h"

#include <algorithm>

#include "rasterlib/barcode/code128_encoder.h"
#include "rasterlib/barcode/zint_symbol.h"
#include "values/barcode_rules.h"

namespace lbl::raster {

namespace {

// Check characters by barcode type (the object's font).
std::string check_characters(int type, std::string_view value) { return check_digit(type - kFirstBarcodeType, value); }

bool all_digits(std::string_view v) {
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct EanShape {
  int symbology;
  std::size_t main_digits;  // digits before the add-on (check digit excluded)
  std::size_t addon_digits;
  LinearLayout layout;
};

// Types 3 to 14: EAN-8, EAN-13, UPC-A, UPC-E, each plain, with a 2-digit and
// with a 5-digit add-on.
EanShape ean_shape(int type) {
  static constexpr struct {
    int symbology;
    std::size_t digits;
    LinearLayout layout;
  } kFamilies[] = {{BARCODE_EANX, 7, LinearLayout::Ean8},
                   {BARCODE_EANX, 12, LinearLayout::Ean13},
                   {BARCODE_UPCA, 11, LinearLayout::UpcA},
                   {BARCODE_UPCE, 6, LinearLayout::UpcE}};
  // There are three variants per family. For example, type 8 gives family 1 (EAN-13) and variant
  // 2, so it has a 5-digit add-on and expects 12 + 5 = 17 digits. encode_linear calls this only
  // for types 3 to 14, which keeps family within kFamilies.
  int family = (type - 3) / 3, variant = (type - 3) % 3;
  const auto& f = kFamilies[family];
  return {f.symbology, f.digits, variant == 0 ? 0u : variant == 1 ? 2u : 5u, f.layout};
}

// Stores one byte per column, 0 or 1, so later code can index modules without zint's bit packing.
std::vector<std::uint8_t> row_modules(const zint_symbol& s, int row) {
  std::vector<std::uint8_t> m(static_cast<std::size_t>(s.width));
  for (int c = 0; c < s.width; ++c) m[static_cast<std::size_t>(c)] = zint_module(s, row, c);
  return m;
}

std::string zint_text(const zint_symbol& s) {
  std::string t(reinterpret_cast<const char*>(s.text));
  // Code 39 shows its start and stop characters; the readable line does not.
  if (t.size() >= 2 && t.front() == '*' && t.back() == '*') t = t.substr(1, t.size() - 2);
  return t;
}

std::optional<LinearSymbol> encode_ean(int type, std::string_view value) {
  EanShape shape = ean_shape(type);
  // The value must be exactly the main and add-on digits, without the check digit. zint receives
  // them as "main+addon": for example, 12 digits plus 2 digits become "123456789012+34".
  if (value.size() != shape.main_digits + shape.addon_digits || !all_digits(value)) return std::nullopt;
  std::string data(value.substr(0, shape.main_digits));
  if (shape.addon_digits) data += "+" + std::string(value.substr(shape.main_digits));
  ZintSymbol s = zint_encode(shape.symbology, data);
  if (!s) return std::nullopt;
  LinearSymbol out;
  out.modules = row_modules(*s, 0);
  out.layout = shape.layout;
  // Main symbol widths in modules are 67 for EAN-8, 51 for UPC-E and 95 for EAN-13 and UPC-A. The
  // add-on search below starts at this column.
  out.main_modules = shape.layout == LinearLayout::Ean8 ? 67 : shape.layout == LinearLayout::UpcE ? 51 : 95;
  std::string text = zint_text(*s);
  std::size_t plus = text.find('+');
  // zint's text keeps a '+' between the main digits and the add-on. When there is no '+', find
  // returns npos and substr keeps the whole text.
  out.text = text.substr(0, plus);
  if (shape.addon_digits) {
    out.addon_text = plus == std::string::npos ? std::string() : text.substr(plus + 1);
    // The add-on begins with its first bar after the quiet gap.
    for (int c = out.main_modules; c < s->width; ++c)
      if (out.modules[static_cast<std::size_t>(c)]) {
        out.addon_start = c;
        break;
      }
  }
  return out;
}

std::optional<LinearSymbol> encode_code128(int type, std::string_view value, std::string_view plan) {
  std::vector<int> values;
  std::string text(value);
  // Type 17 appends its check character and plans the whole text as one run of code set C. Type 19
  // follows the template's plan. Type 18 gets no plan, so values stays empty and zint chooses the
  // code sets.
  if (type == 17) {
    std::string check = check_characters(17, value);
    if (check.empty()) return std::nullopt;
    text += check;
    values = code128_values(text, {{'C', static_cast<int>(text.size())}}, true);
  } else if (type == 19) {
    values = code128_values(value, parse_code128_plan(plan, value.size()));
  }
  LinearSymbol out;
  if (!values.empty()) {
    out.modules = code128_modules(values);
  } else {
    // Automatic code sets, and bytes above 0x7F (FNC4), are zint's.
    if (type == 17) return std::nullopt;
    ZintSymbol s = zint_encode(BARCODE_CODE128, value);
    if (!s) return std::nullopt;
    out.modules = row_modules(*s, 0);
  }
  // Code 128 has no add-on, so the whole row is the main symbol. For type 17 the readable text
  // includes the appended check character.
  out.main_modules = static_cast<int>(out.modules.size());
  out.text = text;
  return out;
}

std::optional<LinearSymbol> encode_postnet(int type, std::string_view value) {
  // Type 24 takes exactly 9 digits and type 26 takes exactly 11.
  if (value.size() != (type == 24 ? 9u : 11u) || !all_digits(value)) return std::nullopt;
  ZintSymbol s = zint_encode(BARCODE_POSTNET, value);
  // Only a two-row result is accepted: row 1 is taken as the bars and row 0 marks which bar
  // positions are full height.
  if (!s || s->rows != 2) return std::nullopt;
  LinearSymbol out;
  out.modules = row_modules(*s, 1);
  out.tall = row_modules(*s, 0);
  out.measure = BarMeasure::Postal;
  out.layout = LinearLayout::Postnet;
  out.main_modules = s->width;
  // The readable line is the value followed by the check digit computed here.
  out.text = std::string(value) + check_characters(type, value);
  return out;
}

}  // namespace

// encode_linear uses this list to choose BarMeasure::NarrowWide for these types.
bool is_two_width_type(int type) {
  switch (type) {
    case 15:
    case 16:
    case 21:
    case 22:
    case 23:
    case 25:
    case 27: return true;
    default: return false;
  }
}

std::optional<LinearSymbol> encode_linear(int type, std::string_view value, std::string_view plan) {
  // An empty value fails before dispatch. Types 3 to 14, 17 to 19, 24 and 26 go to their own
  // encoders, and the rest go to the switch below.
  if (value.empty()) return std::nullopt;
  if (type >= 3 && type <= 14) return encode_ean(type, value);
  if (type >= 17 && type <= 19) return encode_code128(type, value, plan);
  if (type == 24 || type == 26) return encode_postnet(type, value);

  int symbology = 0;
  ZintOptions options;
  std::string data(value);
  switch (type) {
    case 15: symbology = BARCODE_CODE39; break;
    case 16: symbology = BARCODE_EXCODE39; break;
    case 27:
      symbology = BARCODE_CODE39;
      options.option_2 = 1;
      break;                                     // modulo 43 check character
    case 20: symbology = BARCODE_CODE93; break;  // zint adds the check characters C and K
    case 21: symbology = BARCODE_C25INTER; break;
    case 22:
      if (!all_digits(value)) return std::nullopt;
      symbology = BARCODE_C25INTER;
      // Interleaved 2 of 5 gets an even count including the check digit. "1234" becomes "0" +
      // "1234" + check (6 digits); "12345" becomes "12345" + check (6 digits).
      data = (value.size() % 2 == 0 ? "0" : "") + data + check_characters(22, value);
      break;
    case 23: symbology = BARCODE_CODABAR; break;
    case 25: symbology = BARCODE_MSI_PLESSEY; break;  // no check digit
    default: return std::nullopt;
  }
  ZintSymbol s = zint_encode(symbology, data, options);
  if (!s) return std::nullopt;
  LinearSymbol out;
  out.modules = row_modules(*s, 0);
  out.main_modules = s->width;
  out.measure = is_two_width_type(type) ? BarMeasure::NarrowWide : BarMeasure::Modules;
  // Code 93 prints its value; its check characters are for the scanner only.
  out.text = (type == 20) ? std::string(value) : zint_text(*s);
  // Falls back to the raw value when zint gives no text, or when the only text was a pair of
  // asterisks.
  if (out.text.empty()) out.text = std::string(value);
  return out;
}

}  // namespace lbl::raster
