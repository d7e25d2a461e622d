/*
 * Turns a label into the semicolon command language, one pass at a time. send_pass runs set_up,
 * which rebuilds job_ and on a first pass opens the label's file with its settings. It then runs
 * emit_label and finally emit_print, whose "TRM;\" closes whichever file is open last. Texts,
 * barcodes, lines and boxes go as commands in job_'s units; objects the printer cannot draw are
 * rendered to bitmaps afterwards and handed to send_logo, each part a file whose "BRK;\" closes
 * the one before. On a repeat pass job_.redraw skips fixed objects and whites out changing areas
 * first. line_ is one buffer reused by every command.
 */
#include "languages/semicolon/semicolon_generator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/whole_label_bitmap.h"
#include "languages/semicolon/semicolon_logo.h"
#include "languages/semicolon/semicolon_status.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"

namespace lbl {

namespace {

// Code 128 subsets: the first piece names its start subset, every later one
// switches with a function code.
constexpr Code128Markers kMarkers{{"A", "B", "C"}, {"@F", "@E", "@D"}};
// A one-space text field at 1,1 whose only format argument is the line end; set_up sends it after
// the settings, and send_body sends it on a repeat pass that has pictures.
constexpr const char* kDefaultField = "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";%s";
constexpr int kScalableFont = 7;
// Indexed by quarter(rotation) for the scalable font's DHR value, so the order follows rotations 0
// to 3.
constexpr const char* kScalableTurns[] = {"$1", "$601", "$401", "$201"};

// Brings any rotation, negative ones too, into 0 to 3: -1 gives ((-1 % 4) + 4) % 4 = 3, and 6
// gives 2.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }
bool odd_direction(const LabelHeader& header) { return header.direction == 1 || header.direction == 3; }
// An object with no link and no serial number has the same value on every pass, so a repeat pass
// can leave it as the printer holds it.
bool fixed_object(const LabelObject& o) { return o.link == kNoLink && !o.serial_on; }
bool is_picture_kind(const LabelObject& o) {
  return o.is(ObjectKind::Pdf417) || o.is(ObjectKind::WindowsText) || o.is(ObjectKind::Picture) ||
         o.is(ObjectKind::TextBlock);
}
// Only the object's anchor is tested, bounds included; graphics_present ignores objects whose
// anchor lies outside.
bool inside_label(const LabelObject& o, const JobGeometry& g) {
  return o.x >= 0 && o.y >= 0 && o.x <= g.label_width_dots && o.y <= g.label_height_dots;
}

// A size the printer takes from the font's base cell: at least 1.
int magnification(int size, int base) { return std::max(1, base > 0 ? size / base : size); }

// A straight line or box drawn towards the left or up starts at its other
// corner, so that its extents are never negative.
void normalise_extents(LabelObject& o) {
  // The comma operator applies both changes under the one test: x 100 with width -30 becomes x 70
  // with width 30.
  if (o.width < 0) o.x += o.width, o.width = -o.width;
  if (o.height < 0) o.y += o.height, o.height = -o.height;
}

}  // namespace

// The values are read again only when the config record or the label's printer type differs from
// the cached pair, so the per-object calls cost one comparison. BarC stays text for printer_draws'
// empty and '-' tests and is parsed where a number is needed.
const SemicolonGenerator::TypeData& SemicolonGenerator::type_data(const GeneratorContext& context) {
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  // Cleared first so no entry of a previous printer type survives the refill.
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  for (std::size_t i = 0; i < type_.bar_c.size(); ++i) type_.bar_c[i] = context.type_value("BarC", static_cast<int>(i));
  for (std::size_t f = 0; f < type_.font_codes.size(); ++f) {
    type_.font_codes[f] = parse_int(context.type_value("Fcode", static_cast<int>(f)));
    type_.font_widths[f] = parse_int(context.type_value("Wide", static_cast<int>(f)));
    type_.font_heights[f] = parse_int(context.type_value("High", static_cast<int>(f)));
  }
  return type_;
}

// The printer draws EAN and UPC with their readable line and the other
// symbologies without it. Codabar, POSTNET and MSI have no command here, so
// they always go as pictures rather than be lost.
bool SemicolonGenerator::printer_draws(const GeneratorContext& context, const LabelObject& object) {
  const int type = object.font;
  // Types outside the barcode range and types 23 to 26 never reach a BarC lookup.
  if (type < kFirstBarcodeType || type > kLastBarcodeType || (type >= 23 && type <= 26)) return false;
  const std::string& code = type_data(context).bar_c[static_cast<std::size_t>(type - kFirstBarcodeType)];
  if (code.empty() || code[0] == '-') return false;
  // With a BarC code present, type 12 without a readable line gives false and is sent as a
  // picture, as is a type above 14 with one.
  return type <= 14 ? object.readable != 0 : object.readable == 0;
}

bool SemicolonGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return is_picture_kind(object) || (object.is(ObjectKind::Barcode) && !printer_draws(context, object));
}

// True as soon as one object that is not a reference and is anchored inside the label would go as
// a picture; with count_pdf417 false, PDF417 objects are not counted.
bool SemicolonGenerator::graphics_present(GeneratorContext& context, bool count_pdf417) {
  const Label& label = context.label;
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& o = label.objects[i];
    if (o.is(DataKind::Reference) || !inside_label(o, context.geometry)) continue;
    if (o.is(ObjectKind::Pdf417) && !count_pdf417) continue;
    if (sends_as_graphic(context, o)) return true;
  }
  return false;
}

// The language turns objects for directions 1 and 3 as the common walk
// does, but for texts, PDF417 and barcodes the bitmap's width and height
// change places, and a text block turns about its bitmap like a picture.
void SemicolonGenerator::turn_for_language(const GeneratorContext& context, WalkedObject& walked) const {
  // Only directions 1 and 3 swap the label's axes; 0 and 2 keep what the walk produced.
  if (!odd_direction(context.label.header)) return;
  LabelObject& o = walked.object;
  switch (o.object_kind()) {
    case ObjectKind::PrinterText:
    case ObjectKind::Pdf417:
    case ObjectKind::Barcode: std::swap(o.x_end, o.y_end); break;
    case ObjectKind::TextBlock: {
      const LabelObject& original = walked.original;
      const int pitch = context.geometry.pitch_across;
      // Example: pitch 400, original y 50 and y_end 100, across gap 20, column 1 gives 400 - 50 -
      // 100 + 420 = 670 dots.
      o.x =
          pitch - original.y - original.y_end + (context.label.layout[SheetLayout::kAcrossGap] + pitch) * walked.column;
      // Width and height come back from the original object, unswapped.
      o.width = original.width;
      o.height = original.height;
      break;
    }
    default: break;
  }
}

// Reads job_, so set_up must have filled it first; send_body and send_whole_label call it again
// with "RSPB" to open a repeat pass's file.
void SemicolonGenerator::send_file_start(GeneratorContext& context, const char* page_command) {
  const JobGeometry& g = context.geometry;
  const char* le = g.line_end.c_str();
  line_.clear();
  append_format(line_, "~^\"FILE\";%d;%d;%d;%d;%s", job_.quantity, job_.file_setting,
                dots_to_hundredths(g.sheet_height_dots, g.dpi), job_.head_offset, le);
  context.out.write_text(line_);
  line_.clear();
  // Example: an 800-dot sheet plus a 24-dot gap at 203 dpi is 824 / 203 = 4.059 inches, sent as
  // 4059.
  append_format(line_, "%s;UTOF;%ld;%s", page_command, dots_to_thousandths(g.sheet_height_dots + g.gap_dots, g.dpi),
                le);
  context.out.write_text(line_);
  const int direction = context.label.header.direction;
  // send_logo repeats this test, so every picture file is flipped the same way as the label.
  if (direction == 2 || direction == 3) {
    line_.clear();
    append_format(line_, "FLIP;%d;%s", g.sheet_width_dots, le);
    context.out.write_text(line_);
  }
}

void SemicolonGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // The order matters: set_up fills job_, which the later steps read, and emit_print must come
  // after every file is opened.
  set_up(context, pass.quantity, pass.repeat_pass);
  emit_label(context);
  emit_print(context, pass.quantity, pass.copies);
}

void SemicolonGenerator::set_up(GeneratorContext& context, int quantity, bool repeat_pass) {
  const int* settings = context.label.header.settings;
  // job_ is rebuilt on every pass, so whole_label and the units never carry over from the previous
  // one.
  job_ = SemicolonJob::for_sheet(context.geometry, settings[0]);
  job_.redraw = repeat_pass;
  job_.quantity = quantity;
  job_.file_setting = settings[3];
  // A repeat pass sends nothing here; its "RSPB" file is opened later by send_body or
  // send_whole_label.
  if (repeat_pass) return;
  const char* le = context.geometry.line_end.c_str();
  send_file_start(context, "SPB");
  line_.clear();
  // Setting 2 equal to 1 selects RSON, any other value RSOF.
  append_format(line_, settings[2] == 1 ? "RSON;%s" : "RSOF;%s", le);
  context.out.write_text(line_);
  line_.clear();
  // A positive setting 1 goes as the NUBC value; zero or a negative one sends CTOF.
  if (settings[1] > 0)
    append_format(line_, "CTON;NUBC;%d;%s", settings[1], le);
  else
    append_format(line_, "CTOF;%s", le);
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, kDefaultField, le);
  context.out.write_text(line_);
}

void SemicolonGenerator::emit_label(GeneratorContext& context) {
  if (context.label.header.reverse_page) {
    send_whole_label(context);
    return;
  }
  // The body comes first: its file stays open until the first picture's "BRK;\" closes it.
  send_body(context, false);
  send_pictures(context);
}

void SemicolonGenerator::emit_print(GeneratorContext& context, int, int) {
  line_.clear();
  // Closes whichever file is open last: the body's or the last picture part's.
  append_format(line_, "TRM;\\%s", context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

// Whites out, on a repeat pass, the area of a picture object that is drawn again. The corner moves
// back by the extents for rotations that grow left or up, and a barcode's area grows by n narrow
// bars, n being the value's length. Example: x 100, y 50, x_end 200, y_end 80, rotation 0, not a
// barcode, n 5, units 1 and 2 give DWBX;94;22;205;42.
void SemicolonGenerator::blank_picture_area(GeneratorContext& context, const LabelObject& o, int n) {
  int width = o.x_end, height = o.y_end;
  int x = o.x, y = o.y;
  const int r = quarter(o.rotation);
  if (r == 1 || r == 2) x -= width;
  if (r == 2 || r == 3) y -= height;
  if (o.is(ObjectKind::Barcode)) {
    const int narrow = o.narrow;
    if (o.font < 15) {
      if (r == 2) x -= n * narrow;
      if (r == 3) y -= n * (narrow + 1);
    } else if (r == 3) {
      y -= n * narrow;
    }
    if (r == 1 || r == 3)
      height += n * narrow;
    else
      width += n * narrow;
  }
  // A 6-dot margin, clamped at 0 so no position is negative.
  x = std::max(0, x - 6), y = std::max(0, y - 6);
  line_.clear();
  append_format(line_, "VBR;0;HBR;0;DWBX;%d;%d;%d;%d;%s", x / job_.across_unit, y / job_.down_unit,
                n + width / job_.across_unit, height / job_.down_unit + 2, context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

// The text's box is estimated from its character count: 3 characters of width 14 with gap 2 take
// 14 * 4 / 7 + 14 + 2 = 24 dots each, 72 in all.
void SemicolonGenerator::send_text(GeneratorContext& context, const LabelObject& o, const std::string& value) {
  const TypeData& t = type_data(context);
  // Clamped so a font number outside 0 to 6 still indexes the seven-entry font tables.
  const auto font = static_cast<std::size_t>(std::clamp(o.font, 0, 6));
  const char* le = context.geometry.line_end.c_str();
  const int r = quarter(o.rotation);
  const int hu = job_.across_unit, vu = job_.down_unit;
  // The text's area: a white box before it is drawn again, a complement box
  // after it when it is reversed.
  const int n = static_cast<int>(value.size());
  int length = std::max(0, n * (o.width * 4 / 7 + o.width + o.gap));
  // Font 6's box is 4 dots taller.
  int height = o.height + (font == 6 ? 4 : 0);
  int left = o.x - 2, top = o.y - 2;
  // For rotations 1 and 3 length and height change places after the corner is placed.
  if (r == 1) left = o.x - height - 2, std::swap(length, height);
  if (r == 2) left = o.x - length - 2, top = o.y - height;
  if (r == 3) top = o.y - length - 2, std::swap(length, height);
  left = std::max(0, left - 6), top = std::max(0, top - 6);
  if (job_.redraw) {
    line_.clear();
    append_format(line_, "VBR;0;HBR;0;DWBX;%d;%d;%d;%d;%s", left / hu, top / vu, n + length / hu + 2, height / vu + 2,
                  le);
    context.out.write_text(line_);
  }
  const std::string quoted = semicolon_quoted_value(value);
  line_.clear();
  if (t.font_codes[font] == kScalableFont) {
    // The scalable font is placed at y plus its height, or y plus x_end for rotation 3, in down
    // units.
    const int vertical = (r == 3 ? o.y + o.x_end : o.y + o.height) / vu;
    append_format(line_, "DHR;%s;DCH;%d;DCW;%d;ICS;%d;HBR;%d;VBR;%d;\"%s\";%s", kScalableTurns[r],
                  o.height - o.height / 4, (o.width / 2) * 5, o.width / 3 + o.gap, o.x / hu, vertical, quoted.c_str(),
                  le);
  } else {
    // Positions in the job's units, as every other object's: at 400 dpi
    // the text then lands where the label shows it.
    const int turn = r == 1 ? 3 : r == 3 ? 1 : r;
    const int vertical = (r == 1 ? o.y + o.gap : o.y) / vu;
    // DFM takes whole multiples of the font's base cell: width 24 on a 12-dot base gives 2; a base
    // of 0 uses the size itself.
    append_format(line_, "DDF;%d;1;DFM;%d;%d;DFS;%d;HBR;%d;VBR;%d;DFO;%d;1;\"%s\";%s", t.font_codes[font],
                  magnification(o.width, t.font_widths[font]), magnification(o.height, t.font_heights[font]), o.gap,
                  o.x / hu, vertical, turn + 1, quoted.c_str(), le);
  }
  context.out.write_text(line_);
  // The complement box turns the text already drawn, so it must follow the text command.
  if (o.reverse) {
    line_.clear();
    append_format(line_, "VBR;0;HBR;0;DCBX;%d;%d;%d;%d;%s", left / hu, top / vu, (length + 2) / hu, height / vu, le);
    context.out.write_text(line_);
  }
}

// Only barcodes the printer draws come here; BarC's parsed value is the number sent with BSYM.
void SemicolonGenerator::send_barcode(GeneratorContext& context, const LabelObject& o, const std::string& value) {
  const int type = o.font;
  const int code = parse_int(type_data(context).bar_c[static_cast<std::size_t>(type - kFirstBarcodeType)]);
  const char* le = context.geometry.line_end.c_str();
  const int hu = job_.across_unit, vu = job_.down_unit;
  const int h = o.height;
  int r = quarter(o.rotation);
  int x = 0, y = 0, bar_height = 0;
  // Label rotations 1 and 3 are exchanged for the printer and the anchor moves by the bar height.
  // Example for rotation 0: y 100, height 60, down unit 2 give VBR 80 and BCSH 30. Turned bars
  // give their height in across units.
  switch (r) {
    case 0: x = o.x / hu, y = (o.y + h) / vu, bar_height = h / vu; break;
    case 1: r = 3, x = (o.x - h) / hu, y = o.y / vu, bar_height = h / hu; break;
    case 2: x = o.x / hu, y = (o.y - h) / vu, bar_height = h / vu; break;
    default: r = 1, x = (o.x + h) / hu, y = o.y / vu, bar_height = h / hu; break;
  }
  // Bars that would start before the label's edge start at the edge.
  x = std::max(0, x), y = std::max(0, y);
  const int n = static_cast<int>(value.size());
  // The repeat-pass white box follows blank_picture_area's corner rules but sizes the box from n
  // narrow bars and the extents.
  if (job_.redraw) {
    int bx = o.x, by = o.y;
    const int turn = quarter(o.rotation);
    if (turn == 1 || turn == 2) bx -= o.x_end;
    if (turn == 2 || turn == 3) by -= o.y_end;
    if (type < 15) {
      if (turn == 2) bx -= n * o.narrow;
      if (turn == 3) by -= n * (o.narrow + 1);
    } else if (turn == 3) {
      by -= n * o.narrow;
    }
    bx = std::max(0, bx - 6), by = std::max(0, by - 6);
    line_.clear();
    append_format(line_, "VBR;0;HBR;0;DWBX;%d;%d;%d;%d;%s", bx / hu, by / vu, n * o.narrow / 2 + o.x_end / hu,
                  (n * o.narrow + o.y_end) / vu, le);
    context.out.write_text(line_);
  }
  const std::string quoted = semicolon_quoted_value(value);
  const int wide = o.width, narrow = o.narrow;
  // UMAG and BCPI take wide - 1, never below 0.
  const int magnify = std::max(0, wide - 1);
  line_.clear();
  if (type <= 11) {
    append_format(line_, "BSYM;%d;%d;UMAG;%d;BCSH;%d;HBR;%d;VBR;%d;BCST;\"%s\";BSTP;%s", code, r + 1, magnify,
                  bar_height, x, y, quoted.c_str(), le);
  } else if (type <= 14) {
    // Types 12 to 14 send the value through upce_to_upca_body with "0" in front, then any
    // characters after the sixth as an add-on.
    const std::string body = "0" + upce_to_upca_body(quoted);
    const std::string add_on = quoted.size() > 6 ? quoted.substr(6) : std::string();
    append_format(line_, "BSYM;%d;%d;UMAG;%d;BCSH;%d;HBR;%d;VBR;%d;BCST;\"%s%s\";BSTP;%s", code, r + 1, magnify,
                  bar_height, x, y, body.c_str(), add_on.c_str(), le);
  } else if (type == 15 || type == 16 || type == 27) {
    // These types are wrapped in "*" and take the wide and narrow bar widths and the gap plus 2.
    append_format(line_, "BSYM;%d;%d;HBR;%d;VBR;%d;BWEW;%d;BNEW;%d;BICG;%d;BCSH;%d;BCST;\"*%s*\";BSTP;%s", code, r + 1,
                  x, y, wide, narrow, o.gap + 2, bar_height, quoted.c_str(), le);
  } else if (type == 17 || type == 20 || type == 18 || type == 19) {
    // Only types 18 and 19 are planned by code128_plan with kMarkers; 17 and 20 send the value as
    // it is.
    const std::string data =
        type == 18 || type == 19 ? code128_plan(quoted, type, field_text(o.template_), kMarkers) : quoted;
    append_format(line_, "BSYM;%d;%d;HBR;%d;VBR;%d;BCPI;%d;BCSH;%d;BCST;\"%s\";BSTP;%s", code, r + 1, x, y, magnify,
                  bar_height, data.c_str(), le);
  } else if (type == 21 || type == 22) {
    // The check digit is worked out from the unquoted value and appended after the quoted one.
    const std::string check = check_digit(type - kFirstBarcodeType, value);
    append_format(line_, "BSYM;%d;%d;HBR;%d;VBR;%d;BWEW;%d;BNEW;%d;BICG;%d;BCSH;%d;BCST;\"%s%s\";BSTP;%s", code, r + 1,
                  x, y, wide, narrow, o.gap + 2, bar_height, quoted.c_str(), check.c_str(), le);
  }
  // A type with no branch above leaves line_ empty, and nothing is sent.
  if (!line_.empty()) context.out.write_text(line_);
}

void SemicolonGenerator::send_shape(GeneratorContext& context, const LabelObject& object) {
  const char* le = context.geometry.line_end.c_str();
  const int hu = job_.across_unit, vu = job_.down_unit;
  // A copy, so normalising extents leaves the walked object unchanged.
  LabelObject o = object;
  line_.clear();
  // A font-1 line is sent only when horizontal or vertical; a slanted one matches neither test and
  // sends nothing.
  if (o.is(ObjectKind::Line) && o.font == 1) {
    normalise_extents(o);
    // Thickness comes from gap: at least 1 down unit for a horizontal line, gap / across unit for
    // a vertical one.
    if (o.height == 0)
      append_format(line_, "HBR;0;VBR;0;HLT;%d;DHL;%d;%d;%d;%s", std::max(1, o.gap / vu), o.x / hu, o.y / vu,
                    o.width / hu, le);
    else if (o.width == 0)
      append_format(line_, "HBR;0;VBR;0;VLT;%d;DVL;%d;%d;%d;%s", o.gap / hu, o.x / hu, o.y / vu, o.height / vu, le);
  } else if (o.is(ObjectKind::Line)) {
    // Other lines go as DDL from start point to end point, the end clamped at 0.
    append_format(line_, "HBR;0;VBR;0;DDL;%d;%d;%d;%d;%s", o.x / hu, o.y / vu, std::max(0, o.x + o.width) / hu,
                  std::max(0, o.y + o.height) / vu, le);
  } else if (o.is(ObjectKind::Box)) {
    normalise_extents(o);
    append_format(line_, "VBR;0;HBR;0;HLT;%d;VLT;%d;DBOX;%d;%d;%d;%d;%s", std::max(1, o.gap / vu), o.gap / hu, o.x / hu,
                  o.y / vu, o.width / hu, o.height / vu, le);
  }
  if (!line_.empty()) context.out.write_text(line_);
}

void SemicolonGenerator::send_body(GeneratorContext& context, bool reversed_positions) {
  const Label& label = context.label;
  const JobGeometry& g = context.geometry;
  const char* le = g.line_end.c_str();
  const int hu = job_.across_unit, vu = job_.down_unit;
  // Without pictures, redraw is cleared and the whole sheet whited out, so the checks below draw
  // every object in full.
  if (job_.redraw) {
    send_file_start(context, "RSPB");
    line_.clear();
    if (graphics_present(context, true)) {
      append_format(line_, kDefaultField, le);
    } else {
      job_.redraw = false;
      append_format(line_, "VBR;0;HBR;0;DWBX;0;0;%d;%d;%s", g.sheet_width_dots / hu, g.sheet_height_dots / vu, le);
    }
    context.out.write_text(line_);
  }
  // With reversed positions each position is framed: a white box before
  // its objects, a complement box after them.
  const int across = sheet_across(label.layout);
  const int positions = across * sheet_down(label.layout);
  int next_position = 0;
  // Frames one position: column and row times pitch plus gap, one pitch wide and high, in job
  // units.
  auto position_box = [&](int position, const char* command) {
    const int column = position % across, row = position / across;
    line_.clear();
    append_format(line_, "VBR;0;HBR;0;%s;%d;%d;%d;%d;%s", command,
                  (label.layout[SheetLayout::kAcrossGap] + g.pitch_across) * column / hu,
                  (label.layout[SheetLayout::kDownGap] + g.pitch_down) * row / vu, g.pitch_across / hu,
                  g.pitch_down / vu, le);
    context.out.write_text(line_);
  };
  // Opens every position up to the given one in order, closing the one before with a complement
  // box. Objects in positions 0 then 2 give DWBX 0, then DCBX 0, DWBX 1, DCBX 1, DWBX 2.
  // next_position only grows, so each position is framed once.
  auto close_positions_before = [&](int position) {
    if (!reversed_positions) return;
    for (; next_position <= position && next_position < positions; ++next_position) {
      if (next_position > 0) position_box(next_position - 1, "DCBX");
      position_box(next_position, "DWBX");
    }
  };
  walk_sheet(context, [&](WalkedObject& walked) {
    close_positions_before(walked.row * across + walked.column);
    // Turned before any size or position is read from it.
    turn_for_language(context, walked);
    const LabelObject& o = walked.object;
    // On a repeat pass a fixed object whose kind number is at most TextBlock's is left as the
    // printer holds it.
    if (job_.redraw && fixed_object(o) && o.kind <= static_cast<int>(ObjectKind::TextBlock)) return;
    const bool picture = sends_as_graphic(context, o);
    // Pictures are only blanked here; send_pictures draws them later in their own files.
    if (job_.redraw && picture) blank_picture_area(context, o, static_cast<int>(walked.value.size()));
    switch (o.object_kind()) {
      case ObjectKind::PrinterText: send_text(context, o, walked.value); break;
      case ObjectKind::Barcode:
        if (!picture) send_barcode(context, o, walked.value);
        break;
      case ObjectKind::Line:
      case ObjectKind::Box: send_shape(context, o); break;
      default: break;
    }
  });
  // Opens any positions not yet reached and closes the last, so every position gets both boxes,
  // even one without objects.
  if (reversed_positions) {
    close_positions_before(positions - 1);
    position_box(positions - 1, "DCBX");
  }
}

void SemicolonGenerator::send_pictures(GeneratorContext& context) {
  const Label& label = context.label;
  bool any = false;
  for (int i = 0; i < label.count && !any; ++i)
    any = !label.objects[i].is(DataKind::Reference) && sends_as_graphic(context, label.objects[i]);
  // Nothing is sent when no object goes as a picture or no renderer is set.
  if (!any || !context.render) return;
  int number = 1;
  walk_sheet(context, [&](WalkedObject& walked) {
    turn_for_language(context, walked);
    LabelObject& o = walked.object;
    if (job_.redraw && fixed_object(o)) return;
    if (!sends_as_graphic(context, o)) return;
    if (o.is(ObjectKind::Pdf417)) prepare_pdf417(o, label.objects, label.count, context.geometry.program_directory);
    // A barcode is rendered without its reverse setting.
    if (o.is(ObjectKind::Barcode)) o.reverse = 0;
    std::optional<Bitmap> bitmap = context.render(o);
    if (!bitmap || bitmap->empty()) return;
    int x = o.x, y = o.y;
    // The corner moves back by the bitmap's size: rotation 1 at x 300 with a 120-dot-wide bitmap
    // starts at 180.
    if (!o.keeps_corner_when_turned()) {
      const int r = quarter(o.rotation);
      if (r == 1 || r == 2) x -= bitmap->width;
      if (r == 2 || r == 3) y -= bitmap->height;
    }
    // File numbers run on from 1 across the whole label.
    number = send_logo(context, job_, *bitmap, x, y, number);
  });
}

void SemicolonGenerator::send_whole_label(GeneratorContext& context) {
  const Label& label = context.label;
  const JobGeometry& g = context.geometry;
  // A PDF417 has no command of its own here: a reversed sheet with one
  // goes as pictures too, rather than lose it.
  if (graphics_present(context, true)) {
    job_.whole_label = true;
    int number = 1;
    for (int row = 0; row < sheet_down(label.layout); ++row) {
      for (int column = 0; column < sheet_across(label.layout); ++column) {
        std::optional<Bitmap> bitmap = whole_label_bitmap(context, column, row);
        // A failed render stops the sheet with whole_label reset; positions already sent stay
        // sent.
        if (!bitmap) {
          job_.whole_label = false;
          return;
        }
        bitmap->invert();
        number = send_logo(context, job_, *bitmap, (label.layout[SheetLayout::kAcrossGap] + g.pitch_across) * column,
                           (label.layout[SheetLayout::kDownGap] + g.pitch_down) * row, number);
      }
    }
    job_.whole_label = false;
    return;
  }
  // The repeat pass's file is opened here and redraw cleared, so send_body neither opens a second
  // file nor skips fixed objects.
  if (job_.redraw) {
    send_file_start(context, "RSPB");
    job_.redraw = false;
  }
  send_body(context, true);
}

void SemicolonGenerator::feed_blank(GeneratorContext& context) {
  const JobGeometry& g = context.geometry;
  line_.clear();
  // Setting 3 is read from the header, not job_, so a blank sheet can be fed without set_up.
  append_format(line_, "~^\"FEED\";1;%d;%d;0;", context.label.header.settings[3],
                dots_to_hundredths(g.sheet_height_dots, g.dpi));
  context.out.write_text(line_);
  context.out.write_text("SPB;TRM;\\");
}

PrinterStatus SemicolonGenerator::query_status(GeneratorContext& context) {
  return decode_semicolon_status(ask_semicolon_status(context.out));
}

}  // namespace lbl
