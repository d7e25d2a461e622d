/*
 * Turns a label into TSPL commands sent through context.out. begin_job writes the media, speed,
 * density, cutter, peel, ribbon and direction settings once per job; emit_label clears the buffer
 * with CLS and walks the sheet, and emit_print adds REVERSE and PRINT. Printer text, barcodes,
 * PDF417, lines and boxes go as TEXT, BARCODE, PDF417, BAR and BOX commands; Windows text,
 * pictures, text blocks and barcodes that fail printer_draws are rendered by context.render and
 * sent as raw BITMAP rows. sends_as_graphic applies the same printer_draws test, so it agrees with
 * what emit_label does. Serial objects use printer counter variables, which are numbered from 1
 * again on every label.
 */
#include "languages/tspl/tspl_generator.h"

#include <algorithm>
#include <cstdio>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/label_walk.h"
#include "languages/tspl/tspl_settings.h"
#include "text/text_util.h"
#include "values/pdf417_template.h"

namespace lbl {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Indexed by settings.speed after it is clamped to 0..3 in begin_job.
constexpr const char* kSpeeds[] = {"1", "1.5", "2", "3"};
// Indexed by object.font 0 to 6; send_text falls back to the first entry for any other font.
constexpr const char* kFonts[] = {"1", "2", "3", "4", "5", "TST24.BF2", "TST16.BF2"};
constexpr int kDegrees[] = {0, 90, 180, 270};
// Passed to code128_plan for barcode types 18 and 19, which puts them into the planned data.
constexpr Code128Markers kMarkers{{"!103", "!104", "!105"}, {"!101", "!100", "!099"}};

// printf-style formatting into a new string through append_format; each command in this file is
// built this way.
std::string format(const char* f, auto... args) {
  std::string out;
  append_format(out, f, args...);
  return out;
}

std::string mm(double value) { return format_fixed(value, 2); }

// Rotation is taken modulo 4 with negative values wrapped, so -1 gives index 3 and 270, and 5
// gives index 1 and 90.
int degrees(int rotation) { return kDegrees[((rotation % 4) + 4) % 4]; }

// A double quote inside a quoted TSPL string is written \["].
std::string tspl_quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The second byte of a double-byte character is copied unchanged, so a trail byte that equals
    // '"' is not escaped; a lone lead byte at the end is copied as an ordinary byte.
    if (is_lead_byte(text[i]) && i + 1 < text.size()) {
      out += text[i];
      out += text[++i];
    } else if (text[i] == '"') {
      // Example: a"b is written as "a\["]b".
      out += "\\[\"]";
    } else {
      out += text[i];
    }
  }
  return out + "\"";
}

// The printer's magnification: the object's size over the font's base cell,
// at least 1 (a cell of 0 in the configuration counts as 1 dot).
int magnification(int size, const std::string& cell) {
  // Example: size 48 with cell "24" gives 2; size 10 with cell "24" gives 0, which max raises to
  // 1; cell "0" gives the size itself.
  int base = parse_int(cell);
  return std::max(1, base > 0 ? size / base : size);
}

// The content of a text or barcode: a counter variable when the printer
// counts this object's serial, the quoted data otherwise.
std::string content(GeneratorContext& context, const WalkedObject& walked, const std::string& data) {
  // Plain quoted data is used unless the walk gave a non-zero step and the object has serial_on.
  if (walked.counter_step == 0 || !walked.object.serial_on) return tspl_quoted(data);
  // The counter number is taken and then advanced, so each serial object on a label gets its own
  // variable. Example: the first one with step 1 and data 0001 writes SET COUNTER @1 1 and
  // @1="0001", and the field holds @1.
  int n = context.geometry.counter_number++;
  // These two lines must come before the TEXT or BARCODE line that refers to @n, which is why
  // content is called before that line is formatted.
  context.out.write_text(format("SET COUNTER @%d %d%s", n, walked.counter_step, kLineEnd));
  context.out.write_text(format("@%d=%s%s", n, tspl_quoted(data).c_str(), kLineEnd));
  return format("@%d", n);
}

void send_bitmap(GeneratorContext& context, WalkedObject& walked) {
  // Without a renderer nothing is sent for the object.
  if (!context.render) return;
  LabelObject& object = walked.object;
  object.reverse = object.reverse ? 0 : 1;  // TSPL prints the 0 bits
  std::optional<Bitmap> bitmap = context.render(object);
  // The flag is put back because object is the walked object itself, and it would otherwise stay
  // flipped after this call.
  object.reverse = object.reverse ? 0 : 1;
  // A failed or empty render sends nothing and leaves the erase area unchanged.
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  int x = object.x, y = object.y;
  // For turned objects that do not keep their corner, the point moves so that BITMAP gets the
  // top-left corner. Example: rotation 2 at 300,200 with a 100x40 bitmap goes to 200,160.
  if (!object.keeps_corner_when_turned()) {
    if (object.rotation == 1 || object.rotation == 2) x -= bitmap->width;
    if (object.rotation == 2 || object.rotation == 3) y -= bitmap->height;
  }
  // The largest area this object has drawn on the label so far is erased first.
  if (walked.state.graphic_number > 0 && walked.state.runtime > 0 && !context.geometry.reverse_page)
    context.out.write_text(
        format("ERASE %d,%d,%d,%d%s", x, y, walked.state.graphic_number, walked.state.runtime, kLineEnd));
  // The width is sent in bytes, rounded up. Example: 100 dots give 13 bytes. The rows follow
  // directly as binary data.
  context.out.write_text(format("BITMAP %d,%d,%d,%d,2,", x, y, (bitmap->width + 7) / 8, bitmap->height));
  const int row_bytes = (bitmap->width + 7) / 8;
  // Only row_bytes of each row are written, so any stride padding in the bitmap is not sent.
  for (int r = 0; r < bitmap->height; ++r)
    context.out.write_text(
        std::string_view(reinterpret_cast<const char*>(bitmap->row(r)), static_cast<std::size_t>(row_bytes)));
  // Only objects with a link or a serial value record their sizes, so ERASE is only written for
  // them.
  bool fixed = object.link == kNoLink && !object.serial_on;
  if (!fixed) {
    // graphic_number and runtime of the per-label state hold the widest and tallest bitmap of this
    // object; emit_label resets them for each label.
    walked.state.graphic_number = std::max(walked.state.graphic_number, bitmap->width);
    walked.state.runtime = std::max(walked.state.runtime, bitmap->height);
  }
  ++context.geometry.graphic_counter;
}

void send_text(GeneratorContext& context, WalkedObject& walked) {
  const LabelObject& object = walked.object;
  int font = object.font;
  // A font outside 0..6, including a negative one, prints in font "1".
  const char* name = (font >= 0 && font < 7) ? kFonts[font] : kFonts[0];
  // The base cells come from the printer type's Wide and High values for this font index.
  int across = magnification(object.width, context.type_value("Wide", font));
  int down = magnification(object.height, context.type_value("High", font));
  std::string data = content(context, walked, walked.value);
  context.out.write_text(format("TEXT %d,%d,\"%s\",%d,%d,%d,%s%s", object.x, object.y, name, degrees(object.rotation),
                                across, down, data.c_str(), kLineEnd));
}

void send_pdf417(GeneratorContext& context, WalkedObject& walked) {
  LabelObject& object = walked.object;
  // The object is prepared before its data is sent from the scratch file in the program directory.
  prepare_pdf417(object, context.label.objects, context.label.count, context.geometry.program_directory);
  int width = 0, height = 0;
  // A copy is rendered only to learn the symbol's size in dots; without a renderer or a bitmap,
  // both stay 0.
  if (context.render) {
    LabelObject sized = object;
    if (std::optional<Bitmap> bitmap = context.render(sized)) {
      width = bitmap->width;
      height = bitmap->height;
    }
  }
  // Example: a 200x90 bitmap gives an area of 300 by 150. E, W, H and C take narrow, width, height
  // and gap.
  context.out.write_text(format("PDF417 %d,%d,%d,%d,%d,P0,E%d,W%d,H%d,C%d,\"", object.x, object.y, width * 3 / 2,
                                height * 5 / 3, degrees(object.rotation), object.narrow, object.width, object.height,
                                object.gap));
  send_file(context.out, context.geometry.program_directory / kPdf417ScratchFile, DataFileCoding::kUnchanged);
  context.out.write_text(format("\"%s", kLineEnd));
}

// The printer draws a barcode it has a code for, unless its readable line
// goes anywhere but left on the types from 15 on.
bool printer_draws(const std::string& code, const LabelObject& object) {
  // Example: type 16 with its readable line on at position 1 returns false and is sent as a
  // bitmap; type 10 in the same case returns true.
  return !code.empty() && code != "-" && (!object.readable || object.font < 15 || object.readable_position == 0);
}

void send_barcode(GeneratorContext& context, WalkedObject& walked) {
  LabelObject& object = walked.object;
  int type = object.font;
  // Barcode types start at 3, so BarD is indexed from 0 by type - 3.
  std::string code = context.type_value("BarD", type - 3);
  if (!printer_draws(code, object)) {
    // Barcodes the printer cannot draw go through the same bitmap path as Windows text.
    send_bitmap(context, walked);
    return;
  }
  std::string data = walked.value;
  // Types 18 and 19 are Code 128: the value is planned against the object's template and gets the
  // subset markers of kMarkers.
  if (type == 18 || type == 19) data = code128_plan(walked.value, type, field_text(object.template_), kMarkers);
  std::string body = content(context, walked, data);
  int x = object.x;
  // With the readable line on, types 6 to 14 move 20 dots to the right.
  if (type >= 6 && type <= 14 && object.readable) x += 20;
  context.out.write_text(format("BARCODE %d,%d,\"%s\",%d,%d,%d,%d,%d,%s%s", x, object.y, code.c_str(), object.height,
                                object.readable ? 1 : 0, degrees(object.rotation), object.narrow, object.width,
                                body.c_str(), kLineEnd));
}

}  // namespace

void TsplGenerator::begin_job(GeneratorContext& context) {
  const LabelHeader& header = context.label.header;
  const TsplSettings settings = TsplSettings::from(header);
  const int dpi = context.geometry.dpi;
  // Millimetre settings are turned into whole dots at the job's dpi and then back into
  // millimetres, so the value sent matches a whole number of dots.
  auto whole_dots_mm = [&](int mm_value) { return dots_to_mm(mm_to_dots(static_cast<float>(mm_value), dpi), dpi); };
  // The gap offset is 0 whenever the header's gap is 0, because TsplSettings::from zeroes it then.
  context.out.write_text("SIZE " + mm(context.geometry.sheet_width_mm) + " mm," + mm(context.geometry.sheet_height_mm) +
                         " mm" + kLineEnd + "GAP " + mm(header.gap) + " mm," +
                         mm(whole_dots_mm(settings.gap_offset_mm)) + " mm" + kLineEnd);
  // BLINE is only sent for black-line media, where the setting is above 0.
  if (settings.black_line_mm > 0)
    context.out.write_text("BLINE " + mm(whole_dots_mm(settings.black_line_mm)) + " mm," +
                           mm(whole_dots_mm(settings.black_line_offset_mm)) + " mm" + kLineEnd);
  if (settings.offset_mm > 0)
    context.out.write_text("OFFSET " + mm(whole_dots_mm(settings.offset_mm)) + " mm" + kLineEnd);
  // Example: a stored speed of 7 is clamped to 3 and sent as SPEED 3.
  context.out.write_text(format("SPEED %s%sDENSITY %d%sREFERENCE %d,%d%s", kSpeeds[std::clamp(settings.speed, 0, 3)],
                                kLineEnd, settings.density, kLineEnd, settings.reference_x, settings.reference_y,
                                kLineEnd));
  // Any cutter value below 1, including negative ones, turns the cutter off.
  context.out.write_text(settings.cutter < 1 ? format("SET CUTTER OFF%s", kLineEnd)
                                             : format("SET CUTTER %d%s", settings.cutter, kLineEnd));
  context.out.write_text(format("SET PEEL %s%s", settings.peel < 1 ? "OFF" : "ON", kLineEnd));
  context.out.write_text(format("SET RIBBON %s%s", settings.ribbon_off != 0 ? "OFF" : "ON", kLineEnd));
  if (settings.backup != 0) context.out.write_text(format("BACKUP %d%s", settings.backup, kLineEnd));
  // Directions 0 and 1 send DIRECTION 1; any other value sends DIRECTION 0.
  context.out.write_text(format("DIRECTION %d%s", (header.direction == 0 || header.direction == 1) ? 1 : 0, kLineEnd));
}

void TsplGenerator::emit_label(GeneratorContext& context) {
  // Clears the state of the label's objects so that the erase areas recorded by send_bitmap start
  // over for each label.
  std::fill_n(context.object_state.begin(), context.label.count, ObjectJobState{});
  context.out.write_text(format("CLS%s", kLineEnd));
  // Graphic numbers restart after the job's first free number, and counter variables restart at
  // @1, on each label.
  context.geometry.graphic_counter = context.geometry.first_free_graphic;
  context.geometry.counter_number = 1;
  walk_sheet(context, [&](WalkedObject& walked) {
    switch (walked.object.object_kind()) {
      case ObjectKind::WindowsText:
      case ObjectKind::Picture:
      case ObjectKind::TextBlock: send_bitmap(context, walked); break;
      case ObjectKind::PrinterText: send_text(context, walked); break;
      case ObjectKind::Pdf417: send_pdf417(context, walked); break;
      case ObjectKind::Barcode: send_barcode(context, walked); break;
      case ObjectKind::Line: {
        const LabelObject& object = walked.object;
        // A zero width or height is replaced by the line thickness gap. Example: width 0, height
        // 200 and gap 3 give BAR x,y,3,200.
        context.out.write_text(format("BAR %d,%d,%d,%d%s", object.x, object.y,
                                      object.width == 0 ? object.gap : object.width,
                                      object.height == 0 ? object.gap : object.height, kLineEnd));
        break;
      }
      case ObjectKind::Box: {
        const LabelObject& object = walked.object;
        // BOX takes both corners and the line thickness gap.
        context.out.write_text(format("BOX %d,%d,%d,%d,%d%s", object.x, object.y, object.x + object.width,
                                      object.y + object.height, object.gap, kLineEnd));
        break;
      }
      default: break;
    }
  });
}

void TsplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  // REVERSE covers the whole sheet in dots.
  if (context.label.header.reverse_page)
    context.out.write_text(
        format("REVERSE 0,0,%d,%d%s", context.geometry.sheet_width_dots, context.geometry.sheet_height_dots, kLineEnd));
  // With copies, the quantity is split by integer division. Example: quantity 10 with copies 3
  // sends PRINT 3,3.
  if (copies < 1)
    context.out.write_text(format("PRINT %d%s", quantity, kLineEnd));
  else
    context.out.write_text(format("PRINT %d,%d%s", quantity / copies, copies, kLineEnd));
}

// Decides the same way as emit_label, so an object is a graphic here exactly when emit_label sends
// it as BITMAP.
bool TsplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: return !printer_draws(context.type_value("BarD", object.font - 3), object);
    default: return false;
  }
}

void TsplGenerator::feed_blank(GeneratorContext& context) {
  context.out.write_text("FORMFEED");
  context.out.write_text(kLineEnd);
}

std::string tspl_status_message(int status) {
  static constexpr const char* messages[] = {"Carriage Opened...", "Paper Jam...", "Out of Paper...",
                                             "Out of Ribbon...",   "On Pause...",  "On Printing...",
                                             "Cover Opened...",    "On Error..."};
  // The lowest set bit picks the message. Example: status 0x06 gives "Paper Jam...", and 0 gives
  // an empty string.
  for (int bit = 0; bit < 8; ++bit)
    if (status & (1 << bit)) return messages[bit];
  return {};
}

PrinterStatus TsplGenerator::query_status(GeneratorContext& context) {
  context.out.write_text("\x1B!?");
  // The printer answers with one byte; 0xFF is no answer and the next byte
  // is awaited. Bytes already waiting are all read and the last one counts.
  int status = -1;
  // At most 3 waits of 500 ms are spent before any byte arrives; once a status has been read, an
  // empty input ends the loop at once.
  for (int waits = 0; waits < 3;) {
    int b = context.out.read_byte();
    if (b < 0) {
      if (status >= 0 || !context.out.wait_for_input(500)) break;
      ++waits;
      continue;
    }
    if (b != 0xFF) status = b;
  }
  // Both no answer (-1) and 0 give the default status; any other byte gives false and its message.
  if (status <= 0) return {};
  return {false, tspl_status_message(status)};
}

}  // namespace lbl
