#include "languages/tspl/tspl_generator.h"

#include <algorithm>
#include <cstdio>

#include "languages/common/code128_plan.h"
#include "languages/common/conversions.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/label_walk.h"
#include "languages/tspl/tspl_settings.h"
#include "text/text_util.h"
#include "values/pdf417_template.h"

namespace lbl {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSpeeds[] = {"1", "1.5", "2", "3"};
constexpr const char* kFonts[] = {"1", "2", "3", "4", "5", "TST24.BF2", "TST16.BF2"};
constexpr int kDegrees[] = {0, 90, 180, 270};
constexpr Code128Markers kMarkers{{"!103", "!104", "!105"}, {"!101", "!100", "!099"}};

std::string format(const char* f, auto... args) {
  int n = std::snprintf(nullptr, 0, f, args...);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  std::snprintf(out.data(), out.size() + 1, f, args...);
  return out;
}

std::string mm(double value) { return format_fixed(value, 2); }

int degrees(int rotation) { return kDegrees[((rotation % 4) + 4) % 4]; }

// A double quote inside a quoted TSPL string is written \["].
std::string tspl_quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_lead_byte(text[i]) && i + 1 < text.size()) {
      out += text[i];
      out += text[++i];
    } else if (text[i] == '"') {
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
  int base = parse_int(cell);
  return std::max(1, base > 0 ? size / base : size);
}

// The content of a text or barcode: a counter variable when the printer
// counts this object's serial, the quoted data otherwise.
std::string content(GeneratorContext& c, const WalkedObject& w, const std::string& data) {
  if (w.counter_step == 0 || !w.object.serial_on) return tspl_quoted(data);
  int n = c.geometry.counter_number++;
  c.out.write_text(format("SET COUNTER @%d %d%s", n, w.counter_step, kLineEnd));
  c.out.write_text(format("@%d=%s%s", n, tspl_quoted(data).c_str(), kLineEnd));
  return format("@%d", n);
}

void send_bitmap(GeneratorContext& c, WalkedObject& w) {
  if (!c.render) return;
  LabelObject& o = w.object;
  o.reverse = o.reverse ? 0 : 1;  // TSPL prints the 0 bits
  std::optional<Bitmap> bitmap = c.render(o);
  o.reverse = o.reverse ? 0 : 1;
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  int x = o.x, y = o.y;
  if (!o.keeps_corner_when_turned()) {
    if (o.rotation == 1 || o.rotation == 2) x -= bitmap->width;
    if (o.rotation == 2 || o.rotation == 3) y -= bitmap->height;
  }
  // The largest area this object has drawn on the label so far is erased first.
  if (w.state.graphic_number > 0 && w.state.runtime > 0 && !c.geometry.reverse_page)
    c.out.write_text(format("ERASE %d,%d,%d,%d%s", x, y, w.state.graphic_number, w.state.runtime, kLineEnd));
  c.out.write_text(format("BITMAP %d,%d,%d,%d,2,", x, y, (bitmap->width + 7) / 8, bitmap->height));
  const int row_bytes = (bitmap->width + 7) / 8;
  for (int r = 0; r < bitmap->height; ++r)
    c.out.write_text(
        std::string_view(reinterpret_cast<const char*>(bitmap->row(r)), static_cast<std::size_t>(row_bytes)));
  bool fixed = o.link == kNoLink && !o.serial_on;
  if (!fixed) {
    w.state.graphic_number = std::max(w.state.graphic_number, bitmap->width);
    w.state.runtime = std::max(w.state.runtime, bitmap->height);
  }
  ++c.geometry.graphic_counter;
}

void send_text(GeneratorContext& c, WalkedObject& w) {
  const LabelObject& o = w.object;
  int font = o.font;
  const char* name = (font >= 0 && font < 7) ? kFonts[font] : kFonts[0];
  int across = magnification(o.width, c.type_value("Wide", font));
  int down = magnification(o.height, c.type_value("High", font));
  std::string data = content(c, w, w.value);
  c.out.write_text(format("TEXT %d,%d,\"%s\",%d,%d,%d,%s%s", o.x, o.y, name, degrees(o.rotation), across, down,
                          data.c_str(), kLineEnd));
}

void send_pdf417(GeneratorContext& c, WalkedObject& w) {
  LabelObject& o = w.object;
  prepare_pdf417(o, c.label.objects, c.label.count, c.geometry.program_directory);
  int width = 0, height = 0;
  if (c.render) {
    LabelObject sized = o;
    if (std::optional<Bitmap> bitmap = c.render(sized)) {
      width = bitmap->width;
      height = bitmap->height;
    }
  }
  c.out.write_text(format("PDF417 %d,%d,%d,%d,%d,P0,E%d,W%d,H%d,C%d,\"", o.x, o.y, width * 3 / 2, height * 5 / 3,
                          degrees(o.rotation), o.narrow, o.width, o.height, o.gap));
  send_file(c.out, c.geometry.program_directory / kPdf417ScratchFile, DataFileCoding::kUnchanged);
  c.out.write_text(format("\"%s", kLineEnd));
}

// The printer draws a barcode it has a code for, unless its readable line
// goes anywhere but left on the types from 15 on.
bool printer_draws(const std::string& code, const LabelObject& o) {
  return !code.empty() && code != "-" && (!o.readable || o.font < 15 || o.readable_position == 0);
}

void send_barcode(GeneratorContext& c, WalkedObject& w) {
  LabelObject& o = w.object;
  int type = o.font;
  std::string code = c.type_value("BarD", type - 3);
  if (!printer_draws(code, o)) {
    send_bitmap(c, w);
    return;
  }
  std::string data = w.value;
  if (type == 18 || type == 19) data = code128_plan(w.value, type, field_text(o.template_), kMarkers);
  std::string body = content(c, w, data);
  int x = o.x;
  if (type >= 6 && type <= 14 && o.readable) x += 20;
  c.out.write_text(format("BARCODE %d,%d,\"%s\",%d,%d,%d,%d,%d,%s%s", x, o.y, code.c_str(), o.height,
                          o.readable ? 1 : 0, degrees(o.rotation), o.narrow, o.width, body.c_str(), kLineEnd));
}

}  // namespace

void TsplGenerator::begin_job(GeneratorContext& c) {
  const LabelHeader& h = c.label.header;
  const TsplSettings s = TsplSettings::from(h);
  const int dpi = c.geometry.dpi;
  auto whole_dots_mm = [&](int mm_value) { return dots_to_mm(mm_to_dots(static_cast<float>(mm_value), dpi), dpi); };
  c.out.write_text("SIZE " + mm(c.geometry.sheet_width_mm) + " mm," + mm(c.geometry.sheet_height_mm) + " mm" +
                   kLineEnd + "GAP " + mm(h.gap) + " mm," + mm(whole_dots_mm(s.gap_offset_mm)) + " mm" + kLineEnd);
  if (s.black_line_mm > 0)
    c.out.write_text("BLINE " + mm(whole_dots_mm(s.black_line_mm)) + " mm," +
                     mm(whole_dots_mm(s.black_line_offset_mm)) + " mm" + kLineEnd);
  if (s.offset_mm > 0) c.out.write_text("OFFSET " + mm(whole_dots_mm(s.offset_mm)) + " mm" + kLineEnd);
  c.out.write_text(format("SPEED %s%sDENSITY %d%sREFERENCE %d,%d%s", kSpeeds[std::clamp(s.speed, 0, 3)], kLineEnd,
                          s.density, kLineEnd, s.reference_x, s.reference_y, kLineEnd));
  c.out.write_text(s.cutter < 1 ? format("SET CUTTER OFF%s", kLineEnd) : format("SET CUTTER %d%s", s.cutter, kLineEnd));
  c.out.write_text(format("SET PEEL %s%s", s.peel < 1 ? "OFF" : "ON", kLineEnd));
  c.out.write_text(format("SET RIBBON %s%s", s.ribbon_off != 0 ? "OFF" : "ON", kLineEnd));
  if (s.backup != 0) c.out.write_text(format("BACKUP %d%s", s.backup, kLineEnd));
  c.out.write_text(format("DIRECTION %d%s", (h.direction == 0 || h.direction == 1) ? 1 : 0, kLineEnd));
}

void TsplGenerator::emit_label(GeneratorContext& c) {
  std::fill_n(c.object_state.begin(), c.label.count, ObjectJobState{});
  c.out.write_text(format("CLS%s", kLineEnd));
  c.geometry.graphic_counter = c.geometry.first_free_graphic;
  c.geometry.counter_number = 1;
  walk_sheet(c, [&](WalkedObject& w) {
    switch (w.object.object_kind()) {
      case ObjectKind::WindowsText:
      case ObjectKind::Picture:
      case ObjectKind::TextBlock: send_bitmap(c, w); break;
      case ObjectKind::PrinterText: send_text(c, w); break;
      case ObjectKind::Pdf417: send_pdf417(c, w); break;
      case ObjectKind::Barcode: send_barcode(c, w); break;
      case ObjectKind::Line: {
        const LabelObject& o = w.object;
        c.out.write_text(format("BAR %d,%d,%d,%d%s", o.x, o.y, o.width == 0 ? o.gap : o.width,
                                o.height == 0 ? o.gap : o.height, kLineEnd));
        break;
      }
      case ObjectKind::Box: {
        const LabelObject& o = w.object;
        c.out.write_text(format("BOX %d,%d,%d,%d,%d%s", o.x, o.y, o.x + o.width, o.y + o.height, o.gap, kLineEnd));
        break;
      }
      default: break;
    }
  });
}

void TsplGenerator::emit_print(GeneratorContext& c, int quantity, int copies) {
  if (c.label.header.reverse_page)
    c.out.write_text(
        format("REVERSE 0,0,%d,%d%s", c.geometry.sheet_width_dots, c.geometry.sheet_height_dots, kLineEnd));
  if (copies < 1)
    c.out.write_text(format("PRINT %d%s", quantity, kLineEnd));
  else
    c.out.write_text(format("PRINT %d,%d%s", quantity / copies, copies, kLineEnd));
}

bool TsplGenerator::sends_as_graphic(GeneratorContext& c, const LabelObject& o) {
  switch (o.object_kind()) {
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: return !printer_draws(c.type_value("BarD", o.font - 3), o);
    default: return false;
  }
}

void TsplGenerator::feed_blank(GeneratorContext& c) {
  c.out.write_text("FORMFEED");
  c.out.write_text(kLineEnd);
}

std::string tspl_status_message(int status) {
  static constexpr const char* messages[] = {"Carriage Opened...", "Paper Jam...", "Out of Paper...",
                                             "Out of Ribbon...",   "On Pause...",  "On Printing...",
                                             "Cover Opened...",    "On Error..."};
  for (int bit = 0; bit < 8; ++bit)
    if (status & (1 << bit)) return messages[bit];
  return {};
}

PrinterStatus TsplGenerator::query_status(GeneratorContext& c) {
  c.out.write_text("\x1B!?");
  // The printer answers with one byte; 0xFF is no answer and the next byte
  // is awaited. Bytes already waiting are all read and the last one counts.
  int status = -1;
  for (int waits = 0; waits < 3;) {
    int b = c.out.read_byte();
    if (b < 0) {
      if (status >= 0 || !c.out.wait_for_input(500)) break;
      ++waits;
      continue;
    }
    if (b != 0xFF) status = b;
  }
  if (status <= 0) return {};
  return {false, tspl_status_message(status)};
}

}  // namespace lbl
