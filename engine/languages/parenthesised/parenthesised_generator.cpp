/*
 * Writes one pass of the parenthesised language. begin_job sends FMT, SFM, ACL, the margins and
 * the darkness. emit_label sends pictures as BIM records, then a single walk over the sheet builds
 * field definitions and DAT lines in two buffers, and emit_print splits the quantity into PRT
 * commands. The printer type's barcode codes and font cells are cached in type_, keyed by
 * configuration and printer type. Both walks advance their field number once per walked object,
 * and once more for a separate readable line, so each DAT number matches its definition.
 */
#include "languages/parenthesised/parenthesised_generator.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/whole_label_bitmap.h"
#include "languages/parenthesised/parenthesised_status.h"
#include "model/label_model.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// These are passed to code128_plan for barcode types 18 and 19.
constexpr Code128Markers kMarkers{{"/7", "/6", "/5"}, {"/7", "/6", "/5"}};
constexpr int kSeparateLineFont = 0;

// Printer settings of the label, by use.
struct ParenthesisedSettings {
  int left_margin;  // LMG, dots
  int top_margin;   // TMG, dots
  int print_speed;  // second value of PRT; 0 (or less) goes as 1
  int darkness;     // DMD

  // Uses settings 0 to 3 of the header. A print speed below 1 is raised to 1.
  static ParenthesisedSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    // A margin cannot lie outside the sheet: a negative one goes as 0.
    return {std::max(0, s[0]), std::max(0, s[1]), s[2] < 1 ? 1 : s[2], s[3]};
  }
};

// These kinds go as pictures whatever their field code.
bool is_graphic_kind(const LabelObject& object) {
  return object.is(ObjectKind::Pdf417) || object.is(ObjectKind::WindowsText) || object.is(ObjectKind::Picture) ||
         object.is(ObjectKind::TextBlock);
}

// The serial alphabet is the decimal digits in order (or a beginning of
// them): the only alphabet SCF and SBF count in.
bool decimal_alphabet(const LabelObject& object) {
  // Accepts "0", "01" and so on up to "0123456789". "0123" passes, while "123" fails at index 0.
  SerialAlphabet alphabet(field_text(object.serial_alphabet));
  if (alphabet.size() == 0 || alphabet.size() > 10) return false;
  for (int i = 0; i < alphabet.size(); ++i)
    if (alphabet.at(i) != static_cast<char>('0' + i)) return false;
  return true;
}

char sign_of(int step) { return step < 0 ? '-' : '+'; }

}  // namespace

// The cache is reused while the configuration object and printer type stay the same, and is reread
// whole when either changes.
const ParenthesisedGenerator::TypeData& ParenthesisedGenerator::type_data(const GeneratorContext& context) {
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  for (std::size_t i = 0; i < type_.bar_c.size(); ++i) {
    type_.bar_c[i] = context.type_value("BarC", static_cast<int>(i));
    type_.bar_d[i] = context.type_value("BarD", static_cast<int>(i));
  }
  for (std::size_t f = 0; f < type_.font_codes.size(); ++f) {
    type_.font_codes[f] = parse_int(context.type_value("Fcode", static_cast<int>(f)));
    type_.font_widths[f] = parse_int(context.type_value("Wide", static_cast<int>(f)));
    type_.font_heights[f] = parse_int(context.type_value("High", static_cast<int>(f)));
  }
  type_.readable_width = parse_int(context.type_value("WIDE", 0));
  return type_;
}

BarcodeFieldCode ParenthesisedGenerator::field_code(const GeneratorContext& context, const LabelObject& object) {
  // The font field holds the barcode type. A type out of range gives code 0, so the barcode
  // becomes a picture.
  const int index = object.font - kFirstBarcodeType;
  if (index < 0 || index >= kBarcodeTypeCount) return {};
  const TypeData& t = type_data(context);
  const auto i = static_cast<std::size_t>(index);
  return barcode_field_code(t.bar_c[i], t.bar_d[i], object.readable != 0, object.width, object.bold);
}

bool ParenthesisedGenerator::printer_counts(const WalkedObject& walked) const {
  // All three conditions must hold. Otherwise SCF and SBF are not used and each value goes fixed.
  return walked.object.serial_on && walked.counter_step != 0 && decimal_alphabet(walked.object);
}

bool ParenthesisedGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  if (is_graphic_kind(object)) return true;
  return object.is(ObjectKind::Barcode) && field_code(context, object).code == 0;
}

// The set-up is sent before every label, so a repeat pass starts a fresh job.
void ParenthesisedGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  begin_job(context);
  emit_label(context);
  emit_print(context, pass.quantity, pass.copies);
}

void ParenthesisedGenerator::begin_job(GeneratorContext& context) {
  const JobGeometry& g = context.geometry;
  const ParenthesisedSettings settings = ParenthesisedSettings::from(context.label.header);
  const char* le = g.line_end.c_str();
  const int direction = context.label.header.direction;
  line_.clear();
  // The third FMT value is 2 for directions 0 and 1, and 0 otherwise.
  append_format(line_, "FMT(1,%dd,%dd,%d,0,1)%s", g.sheet_width_dots, g.sheet_height_dots,
                direction == 0 || direction == 1 ? 2 : 0, le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "SFM(1)%sACL()%s", le, le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "TMG(%dd)%s", settings.top_margin, le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "LMG(%dd)%s", settings.left_margin, le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "DMD(%d)%s", settings.darkness, le);
  context.out.write_text(line_);
}

void ParenthesisedGenerator::emit_label(GeneratorContext& context) {
  if (context.label.header.reverse_page) {
    send_whole_label(context);
    return;
  }
  send_graphics(context);
  send_fields(context, true, true);
}

void ParenthesisedGenerator::send_bitmap(GeneratorContext& context, const Bitmap& bitmap, int number, int x, int y) {
  const int sheet_width = context.geometry.sheet_width_dots;
  const int sheet_height = context.geometry.sheet_height_dots;
  // What lies left of or above the sheet is cut off (whole bytes on the
  // left), so that no position is negative.
  int first_row = 0, first_byte = 0;
  if (y < 0) first_row = -y, y = 0;
  // For example, x = -10 cuts (10 + 7) / 8 = 2 bytes, or 16 dots, and the remaining dots start at
  // x = 6.
  if (x < 0) first_byte = (-x + 7) / 8, x += 8 * first_byte;
  const int width = bitmap.width - 8 * first_byte;
  const int height = bitmap.height - first_row;
  if (width <= 0 || height <= 0) return;
  // Bytes per row and rows as the sheet takes them: a row reaching past the
  // sheet's right edge keeps the byte that holds its last dots on the sheet;
  // a picture that starts right of or below the sheet sends nothing.
  int bytes = x + width < sheet_width ? (width + 7) / 8 : (sheet_width - x + 7) / 8;
  // The bytes are capped to what the row holds after the bytes cut on the left.
  bytes = std::min(bytes, bitmap.stride - first_byte);
  // A picture starting at or below the sheet's bottom gives rows of 0 or less, so nothing is sent.
  const int rows = y + height >= sheet_height ? sheet_height - y : height;
  if (bytes <= 0 || rows <= 0) return;
  line_.clear();
  append_format(line_, "BIM(%d,%dd,%dd,%d,%d)", number, x, y, bytes, rows);
  context.out.write_text(line_);
  // Each row is sent from its first kept byte, straight after the BIM header, with no line end.
  for (int r = 0; r < rows; ++r)
    context.out.write_text(std::string_view(reinterpret_cast<const char*>(bitmap.row(first_row + r)) + first_byte,
                                            static_cast<std::size_t>(bytes)));
}

void ParenthesisedGenerator::send_graphics(GeneratorContext& context) {
  const Label& label = context.label;
  bool any = false;
  // This first pass only checks whether any picture is needed. With none, or with no renderer, no
  // BIM goes out.
  for (int i = 0; i < label.count && !any; ++i)
    any = !label.objects[i].is(DataKind::Reference) && sends_as_graphic(context, label.objects[i]);
  if (!any || !context.render) return;
  // Pictures are numbered from 1, one number for every object that is not
  // reference data, at every sheet position.
  std::array<int, kMaxObjects> rank{};
  int numbered = 0;
  for (int i = 0; i < label.count; ++i)
    if (!label.objects[i].is(DataKind::Reference)) rank[static_cast<std::size_t>(i)] = numbered++;
  const int across = sheet_across(label.layout);
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    if (!sends_as_graphic(context, object)) return;
    // For example, with 5 numbered objects, 2 positions across, row 0, column 1 and rank 2, the
    // number is (0*2 + 1)*5 + 2 + 1 = 8.
    const int number =
        (walked.row * across + walked.column) * numbered + rank[static_cast<std::size_t>(walked.index)] + 1;
    if (object.is(ObjectKind::Pdf417))
      prepare_pdf417(object, label.objects, label.count, context.geometry.program_directory);
    // Reverse is cleared on the copy before rendering PDF417 and barcodes.
    if (object.is(ObjectKind::Pdf417) || object.is(ObjectKind::Barcode)) object.reverse = 0;
    std::optional<Bitmap> bitmap = context.render(object);
    if (!bitmap || bitmap->empty()) return;
    int x = object.x, y = object.y;
    // For objects other than pictures and text blocks, the origin moves back by the bitmap's width
    // for rotations 1 and 2, and by its height for rotations 2 and 3.
    if (!object.keeps_corner_when_turned()) {
      const int r = ((object.rotation % 4) + 4) % 4;
      if (r == 1 || r == 2) x -= bitmap->width;
      if (r == 2 || r == 3) y -= bitmap->height;
    }
    send_bitmap(context, *bitmap, number, x, y);
  });
}

void ParenthesisedGenerator::append_text_field(std::string& out, GeneratorContext& context, const LabelObject& object,
                                               int field, const WalkedObject& walked) {
  const TypeData& t = type_data(context);
  // The font is clamped to 0 to 6 so it stays inside the seven-entry font arrays.
  const auto font = static_cast<std::size_t>(std::clamp(object.font, 0, 6));
  const char* le = context.geometry.line_end.c_str();
  append_format(out, "FAG(%d)%sCOL(%d)%sPIT(%dd)%s", object.rotation, le, object.reverse, le, object.gap, le);
  const char across = magnification_character(object.width, t.font_widths[font]);
  const char down = magnification_character(object.height, t.font_heights[font]);
  // A counted field goes as SCF, with the serial step's sign and the absolute counter step.
  // Otherwise it is a fixed CFL.
  if (printer_counts(walked))
    append_format(out, "SCF(%d,%dd,%dd,%d,%c,%c,%c,%d)%s", field, object.x, object.y, t.font_codes[font], across, down,
                  sign_of(walked.object.serial_step), std::abs(walked.counter_step), le);
  else
    append_format(out, "CFL(%d,%dd,%dd,%d,%c,%c)%s", field, object.x, object.y, t.font_codes[font], across, down, le);
}

void ParenthesisedGenerator::append_barcode_field(std::string& out, GeneratorContext& context, LabelObject& object,
                                                  int& field, const WalkedObject& walked) {
  BarcodeFieldCode code = field_code(context, object);
  // Code 0 was already sent as a picture, so no field is written.
  if (code.code == 0) return;
  const bool separate_line = code.code < 0;
  code.code = std::abs(code.code);
  const char* le = context.geometry.line_end.c_str();
  const bool counts = printer_counts(walked);
  append_format(out, "FAG(%d)%sCOL(%d)%sPIT(%dd)%s", object.rotation, le, object.reverse, le, object.gap, le);
  // Wide-bar codes pass the index plus 1 as their fourth value. Other codes send BDN with narrow
  // and width first, then 0 in that place.
  if (uses_wide_bar_index(code.code)) {
    if (counts)
      append_format(out, "SBF(%d,%dd,%dd,%d,%d,%dd,%c,%d)%s", field, object.x, object.y, code.wide_index + 1, code.code,
                    object.height, sign_of(object.serial_step), std::abs(walked.counter_step), le);
    else
      append_format(out, "BFL(%d,%dd,%dd,%d,%d,%dd)%s", field, object.x, object.y, code.wide_index + 1, code.code,
                    object.height, le);
  } else {
    append_format(out, "BDN(%d,%d)%s", object.narrow, object.width, le);
    // The printer steps this field by the counter step of the sheet, as it
    // does every other counted field.
    if (counts)
      append_format(out, "SBF(%d,%dd,%dd,0,%d,%dd,%c,%d)%s", field, object.x, object.y, code.code, object.height,
                    sign_of(object.serial_step), std::abs(walked.counter_step), le);
    else
      append_format(out, "BFL(%d,%dd,%dd,0,%d,%dd)%s", field, object.x, object.y, code.code, object.height, le);
  }
  if (!separate_line) return;
  // The readable line as a text field of its own, below the bars (in the
  // barcode's reading direction), placed left, centred or right along them.
  ++field;
  int bars = 0;
  // The bar length comes from an upright render without the readable line. With no renderer it
  // stays 0, and centring or right alignment then uses the text width alone.
  if (context.render) {
    LabelObject upright = object;
    upright.rotation = 0;
    upright.readable = 0;
    if (std::optional<Bitmap> bitmap = context.render(upright)) bars = bitmap->width;
  }
  // The text sits 4 dots beyond the bar height, on the side the rotation points to.
  const int away = object.height + 4;
  const int r = ((object.rotation % 4) + 4) % 4;
  int x = object.x, y = object.y;
  if (r == 0) y += away;
  if (r == 1) x -= away;
  if (r == 2) y -= away;
  if (r == 3) x += away;
  const int n = static_cast<int>(walked.value.size());
  // For example, 5 characters with WIDE 12 give 6*12 - 3*4 = 60 dots.
  const int text_width = (n + 1) * type_data(context).readable_width - 3 * (n - 1);
  // Position 1 centres the text. With rotation 0, bars 200, x 100 and text 60, x becomes 100 + 100
  // - 30 = 170.
  if (object.readable_position == 1) {
    if (r == 0) x = bars / 2 + x - text_width / 2;
    if (r == 1) y = bars / 2 + y - text_width / 2;
    if (r == 2) x = x - bars / 2 + text_width / 2;
    if (r == 3) y = y - bars / 2 + text_width / 2;
  } else if (object.readable_position == 2) {
    if (r == 0) x = x + bars - text_width;
    if (r == 1) y = y + bars - text_width;
    if (r == 2) x = x - bars + text_width;
    if (r == 3) y = y - bars + text_width;
  }
  LabelObject text = object;
  text.kind = static_cast<int>(ObjectKind::PrinterText);
  text.font = kSeparateLineFont;
  // The separate line always uses font 0 with fixed size and pitch, whatever the barcode's own
  // settings.
  text.width = 10, text.height = 20, text.gap = -3;
  // A line that would start before the sheet's edge starts at the edge.
  text.x = std::max(0, x), text.y = std::max(0, y);
  append_text_field(out, context, text, field, walked);
}

// Escapes the value into out, with the counting mark where the printer
// counts the field.
static void append_data_value(std::string& out, std::string_view value, bool counted) {
  // The counting mark goes in before escaping, so "##" itself is never escaped.
  out += escape_parentheses(counted ? mark_counted(value) : std::string(value));
}

void ParenthesisedGenerator::append_data(std::string& out, GeneratorContext& context, const WalkedObject& walked,
                                         int& field) {
  const LabelObject& o = walked.object;
  const char* le = context.geometry.line_end.c_str();
  // A field number is taken for every walked object, even those that write no DAT, so it keeps
  // pace with format_field.
  const int this_field = field++;
  // Only a field the printer counts is marked where its counting starts.
  const bool counted = printer_counts(walked);
  switch (o.object_kind()) {
    case ObjectKind::PrinterText:
      append_format(out, "DAT(%d,", this_field);
      append_data_value(out, walked.value, counted);
      append_format(out, ")%s", le);
      break;
    case ObjectKind::Barcode: {
      const BarcodeFieldCode code = field_code(context, o);
      if (code.code == 0) break;
      const int type = o.font;
      // The check character is computed from the unmarked value, so "##" never enters it.
      value_ = counted ? mark_counted(walked.value) : walked.value;
      const std::string check = check_digit(type - kFirstBarcodeType, walked.value);
      std::string data;
      // Types 15 and 16 are wrapped in '*' with no check character, type 27 has the check inside
      // the '*', type 12 gets a leading '0', and types 18 and 19 are built by code128_plan.
      if (type == 15 || type == 16)
        data = "*" + value_ + "*";
      else if (type == 27)
        data = "*" + value_ + check + "*";
      else if (type == 12)
        data = "0" + value_ + check;
      else if (type == 18 || type == 19)
        data = code128_plan(value_, type, field_text(o.template_), kMarkers);
      else
        data = value_ + check;
      append_format(out, "DAT(%d,", this_field);
      append_data_value(out, data, false);
      append_format(out, ")%s", le);
      // A negative code gets a second DAT with the bare value for the separate readable field.
      if (code.code < 0) {
        append_format(out, "DAT(%d,", field++);
        append_data_value(out, value_, false);
        append_format(out, ")%s", le);
      }
      break;
    }
    // Lines and boxes have fixed data text.
    case ObjectKind::Line: append_format(out, "DAT(%d,LIN)%s", this_field, le); break;
    case ObjectKind::Box: append_format(out, "DAT(%d,BOX)%s", this_field, le); break;
    default: break;
  }
}

// The format and data buffers are filled in one walk, and the format is written first.
void ParenthesisedGenerator::send_fields(GeneratorContext& context, bool format, bool data) {
  int format_field = 1, data_field = 1;
  const char* le = context.geometry.line_end.c_str();
  format_.clear();
  data_.clear();
  walk_sheet(context, [&](WalkedObject& walked) {
    if (data) append_data(data_, context, walked, data_field);
    if (!format) return;
    LabelObject& o = walked.object;
    switch (o.object_kind()) {
      case ObjectKind::Line:
        append_format(format_, "LIN(%d,%dd,%dd,%dd,%dd,1,%d)%s", format_field, o.x, o.y, o.x + o.width, o.y + o.height,
                      o.gap, le);
        break;
      case ObjectKind::Box:
        append_format(format_, "BOX(%d,%dd,%dd,%dd,%dd,1,%d,0)%s", format_field, o.x, o.y, o.x + o.width,
                      o.y + o.height, o.gap, le);
        break;
      case ObjectKind::PrinterText: append_text_field(format_, context, o, format_field, walked); break;
      case ObjectKind::Barcode: append_barcode_field(format_, context, o, format_field, walked); break;
      default: break;
    }
    // This advances for every walked object, including pictures and objects with no field, just as
    // append_data advances data_field.
    ++format_field;
  });
  if (!format_.empty()) context.out.write_text(format_);
  if (!data_.empty()) context.out.write_text(data_);
}

// Each sheet position is rendered as one whole-label bitmap, inverted and placed at (gap + pitch)
// times its column and row. The first render that fails stops the rest.
void ParenthesisedGenerator::send_whole_label(GeneratorContext& context) {
  const Label& label = context.label;
  const JobGeometry& g = context.geometry;
  int number = 1;
  for (int row = 0; row < sheet_down(label.layout); ++row) {
    for (int column = 0; column < sheet_across(label.layout); ++column) {
      std::optional<Bitmap> bitmap = whole_label_bitmap(context, column, row);
      if (!bitmap) return;
      bitmap->invert();
      send_bitmap(context, *bitmap, number++, (label.layout[SheetLayout::kAcrossGap] + g.pitch_across) * column,
                  (label.layout[SheetLayout::kDownGap] + g.pitch_down) * row);
    }
  }
}

// When copies is below 1, PRT is sent without its fourth value.
void ParenthesisedGenerator::send_print(GeneratorContext& context, int sets, int copies) {
  const ParenthesisedSettings settings = ParenthesisedSettings::from(context.label.header);
  line_.clear();
  if (copies < 1)
    append_format(line_, "PRT(%d,%d,1)%s", sets, settings.print_speed, context.geometry.line_end.c_str());
  else
    append_format(line_, "PRT(%d,%d,1,%d)%s", sets, settings.print_speed, copies, context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

// For example, quantity 10 with copies 3 sends PRT(3,s,1,3), then the data advanced by 3 and
// PRT(1,s,1,1). Quantity 2 with copies 3 sends only PRT(1,s,1,2), with no advance.
void ParenthesisedGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  if (copies < 1) {
    send_print(context, quantity, 0);
    return;
  }
  // PRT prints sets of `copies` labels of one serial value. When the
  // quantity is not a whole number of sets, the last serial value gets the
  // labels that are left: its data goes again, advanced past the full sets,
  // and one more set of that size follows.
  const int sets = quantity / copies;
  const int rest = quantity % copies;
  if (sets > 0) send_print(context, sets, copies);
  if (rest == 0) return;
  if (sets > 0) {
    // Only a copy is advanced, so context.label keeps its serial values.
    auto advanced = std::make_unique<Label>(context.label);
    advance_after_print(*advanced, sets);
    GeneratorContext rest_context{context.config, *advanced,          context.geometry, context.out,
                                  context.render, context.print_mode, context.dialect};
    send_data(rest_context);
  }
  send_print(context, 1, rest);
}

void ParenthesisedGenerator::feed_blank(GeneratorContext& context) {
  // Nothing is fed when the label's port is a file.
  if (context.label.header.port == kPortFile) return;
  const JobGeometry& g = context.geometry;
  const char* le = g.line_end.c_str();
  line_.clear();
  append_format(line_, "FMT(1,%dd,%dd,0,0,1)%s", g.sheet_width_dots, g.sheet_height_dots, le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "SFM(1)%sACL()%s", le, le);
  context.out.write_text(line_);
  // This line always ends in CR LF, not in the job's line end.
  context.out.write_text("PRT(1,1,1)\r\n");
}

PrinterStatus ParenthesisedGenerator::query_status(GeneratorContext& context) {
  const std::string report = read_parenthesised_report(context.out);
  // EST(1) goes out as soon as the report shows an error, before the status is decoded.
  if (parenthesised_reports_error(report)) context.out.write_text("EST(1)");
  return decode_parenthesised_status(report);
}

}  // namespace lbl
