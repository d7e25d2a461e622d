#include "languages/zpl/zpl_generator.h"

#include <algorithm>
#include <optional>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/label_walk.h"
#include "languages/zpl/zpl_barcode.h"
#include "languages/zpl/zpl_field_data.h"
#include "languages/zpl/zpl_graphics_coding.h"
#include "languages/zpl/zpl_settings.h"
#include "languages/zpl/zpl_status.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"

namespace lbl {

namespace {

constexpr char kOrientations[] = "NRIB";
constexpr char kSpeeds[] = "234568";
constexpr char kMediaModes[] = "TPRAC";
constexpr char kTracking[] = "YNM";
// Base cell (width, height) of the bitmap fonts 0 to 6 and of the scalable
// font; Fcode names them, these letters stand in when it is missing.
constexpr int kCells[8][2] = {{5, 9}, {7, 11}, {10, 18}, {15, 28}, {13, 26}, {40, 60}, {13, 21}, {12, 15}};
constexpr char kFontLetters[] = "ABDEFGH";
constexpr Code128Markers kMarkers{{"~", "@", "#"}, {"~", "@", "#"}};
constexpr int kSeparateLineHeight = 20;  // the readable line printed as a field of its own

int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }
char orientation(int rotation) { return kOrientations[quarter(rotation)]; }
bool odd_direction(const LabelHeader& h) { return h.direction == 1 || h.direction == 3; }

template <std::size_t N>
char pick(const char (&table)[N], int index) {
  return table[std::clamp(index, 0, static_cast<int>(N) - 2)];
}

bool inside_label(const LabelObject& o, const JobGeometry& g) {
  return o.x >= 0 && o.y >= 0 && o.x <= g.label_width_dots && o.y <= g.label_height_dots;
}

// Fixed data is the same on every label of the job: its graphic is stored
// once. A date or time stamp changes with the clock and is stored per label.
bool fixed_data(const LabelObject& o) {
  return o.link == kNoLink && !o.serial_on && o.data_kind == static_cast<int>(DataKind::Fixed) && o.date_time != 1;
}

// What goes to the printer as a stored graphic: Windows-font text, pictures,
// text blocks, reversed printer-font text (rendered in Arial) and barcodes
// the printer cannot draw as the object asks.
enum GraphicForm { kNotAGraphic, kRender, kReversedText };

bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

std::optional<Bitmap> render_graphic(GeneratorContext& c, const LabelObject& o, int form) {
  if (!c.render || blank(field_text(o.value))) return std::nullopt;
  LabelObject copy = o;
  if (form == kReversedText) {
    copy.kind = static_cast<int>(ObjectKind::WindowsText);
    set_field(copy.font_name, "Arial");
  }
  std::optional<Bitmap> bitmap = c.render(copy);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
  const std::size_t row_bytes = static_cast<std::size_t>(zpl_row_bytes(*bitmap));
  if (static_cast<std::size_t>(bitmap->stride) < row_bytes ||
      bitmap->bytes.size() < static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height))
    return std::nullopt;
  return bitmap;
}

// An object as the walk would give it for graphics stored once per job: its
// value as printed, turned for the direction, without sheet offsets.
LabelObject as_printed(const LabelObject& original, const LabelHeader& h, const JobGeometry& g) {
  LabelObject o = original;
  std::string value;
  prepare_value(o, value);
  set_value(o, value);
  o.rotation = map_rotation(h.direction, o.rotation);
  turn_object(o, h.direction, g.pitch_across);
  return o;
}

// Magnification of a bitmap font: the object's size over the font's base
// cell; a cell missing from the configuration gives 1.
int magnification(int size, int cell) { return cell > 0 ? std::max(1, size / cell) : 1; }

}  // namespace

const ZplGenerator::TypeData& ZplGenerator::type_data(const GeneratorContext& c) {
  if (type_.config == &c.config && type_.printer_type == c.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &c.config;
  type_.printer_type = c.label.header.printer_type;
  for (std::size_t i = 0; i < type_.barcode_codes.size(); ++i)
    type_.barcode_codes[i] = c.type_value("BarC", static_cast<int>(i));
  for (std::size_t f = 0; f < type_.font_codes.size(); ++f) {
    type_.font_codes[f] = c.type_value("Fcode", static_cast<int>(f));
    if (type_.font_codes[f].empty()) type_.font_codes[f] = std::string(1, kFontLetters[f]);
    type_.font_widths[f] = parse_int(c.type_value("Wide", static_cast<int>(f)));
    type_.font_heights[f] = parse_int(c.type_value("High", static_cast<int>(f)));
  }
  return type_;
}

bool ZplGenerator::printer_cannot_draw(const GeneratorContext& c, const LabelObject& o) {
  const int index = o.font - 3;
  if (index < 0 || index >= static_cast<int>(type_.barcode_codes.size())) return true;
  const std::string& code = type_data(c).barcode_codes[static_cast<std::size_t>(index)];
  if (code.empty() || code == "-") return true;
  return o.readable && o.font >= 15 && o.readable_position == 2;
}

int ZplGenerator::graphic_form(const GeneratorContext& c, const LabelObject& o) {
  switch (o.object_kind()) {
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return kRender;
    case ObjectKind::PrinterText: return o.reverse == 1 ? kReversedText : kNotAGraphic;
    case ObjectKind::Barcode: return printer_cannot_draw(c, o) ? kRender : kNotAGraphic;
    default: return kNotAGraphic;
  }
}

bool ZplGenerator::sends_as_graphic(GeneratorContext& c, const LabelObject& o) {
  return graphic_form(c, o) != kNotAGraphic;
}

void ZplGenerator::begin_job(GeneratorContext& c) {
  type_ = TypeData{};  // read again for the new job
  const ZplSettings s = ZplSettings::from(c.label.header);
  const std::string& le = c.geometry.line_end;
  line_.clear();
  append_format(line_, "~JO%s", le.c_str());
  c.out.write_text(line_);
  if (s.tear_off_adjust != 0) {
    line_.clear();
    const long long adjust = s.tear_off_adjust;
    append_format(line_, "~TA%s%02lld%s", adjust < 0 ? "-" : "", adjust < 0 ? -adjust : adjust, le.c_str());
    c.out.write_text(line_);
  }
  line_.clear();
  append_format(line_, "^XA^EG^XZ%s", le.c_str());
  c.out.write_text(line_);
  line_.clear();
  append_format(line_, "^XA%s^PMN%s^PR%c%s^MD%d%s^MT%c%s^MN%c%s", le.c_str(), le.c_str(), pick(kSpeeds, s.speed),
                le.c_str(), s.darkness, le.c_str(), s.direct_thermal == 0 ? 'T' : 'D', le.c_str(),
                pick(kTracking, s.media_tracking), le.c_str());
  c.out.write_text(line_);
  line_.clear();
  const int media = std::clamp(s.media_mode, 0, 4);
  if (media == 1)
    append_format(line_, "^MM%c,Y%s", 'P', le.c_str());
  else if (media == 0 && s.tear_off_adjust != 0)
    append_format(line_, "^MM%c%s", 'T', le.c_str());
  else if (media == 0)
    append_format(line_, "^MMR%s", le.c_str());
  else
    append_format(line_, "^MM%c%s", pick(kMediaModes, media), le.c_str());
  c.out.write_text(line_);
  line_.clear();
  append_format(line_, "^JMA%s^XZ%s", le.c_str(), le.c_str());
  c.out.write_text(line_);
}

void ZplGenerator::preload_graphics(GeneratorContext& c) {
  const Label& label = c.label;
  JobGeometry& g = c.geometry;
  g.graphic_counter = 1;
  fixed_.fill(Stored{});
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& original = label.objects[i];
    ObjectJobState& state = c.object_state[static_cast<std::size_t>(i)];
    if (!inside_label(original, g) || original.data_kind == static_cast<int>(DataKind::Reference)) continue;
    state.graphic_number = -1;
    if (!fixed_data(original) || original.is_shape()) continue;
    LabelObject o = as_printed(original, label.header, g);
    int form = graphic_form(c, o);
    if (form == kNotAGraphic) continue;
    std::optional<Bitmap> bitmap = render_graphic(c, o, form);
    if (!bitmap) continue;
    send_zpl_graphic(c.out, g.graphic_counter, *bitmap, g.line_end);
    state.graphic_number = g.graphic_counter;
    fixed_[static_cast<std::size_t>(i)] = {g.graphic_counter, bitmap->width, bitmap->height};
    ++g.graphic_counter;
  }
  g.first_free_graphic = g.graphic_counter;
}

void ZplGenerator::store_graphics(GeneratorContext& c, bool job_start) {
  if (job_start) preload_graphics(c);
  store_label_graphics(c);
}

void ZplGenerator::store_label_graphics(GeneratorContext& c) {
  const Label& label = c.label;
  JobGeometry& g = c.geometry;
  g.graphic_counter = g.first_free_graphic;
  const int across = sheet_across(label.layout);
  const std::size_t slots = static_cast<std::size_t>(across) * static_cast<std::size_t>(sheet_down(label.layout)) *
                            static_cast<std::size_t>(label.count);
  per_label_.assign(slots, Stored{});
  bool any = false;
  for (int i = 0; i < label.count && !any; ++i)
    any = !fixed_data(label.objects[i]) && graphic_form(c, label.objects[i]) != kNotAGraphic;
  if (!any) return;
  walk_sheet(c, [&](WalkedObject& w) {
    LabelObject& o = w.object;
    if (o.is_shape() || fixed_data(o)) return;
    int form = graphic_form(c, o);
    if (form == kNotAGraphic) return;
    std::optional<Bitmap> bitmap = render_graphic(c, o, form);
    if (!bitmap) return;
    send_zpl_graphic(c.out, g.graphic_counter, *bitmap, g.line_end);
    const auto index = static_cast<std::size_t>(w.index);
    const auto position = static_cast<std::size_t>(w.row * across + w.column);
    per_label_[position * static_cast<std::size_t>(label.count) + index] = {g.graphic_counter, bitmap->width,
                                                                            bitmap->height};
    w.state.graphic_number = 0;
    ++g.graphic_counter;
  });
}

void ZplGenerator::send_graphic_field(GeneratorContext& c, const LabelObject& o, const std::string& value,
                                      const Stored& stored) {
  if (stored.number <= 0 || blank(value)) return;
  int x = o.x, y = o.y;
  if (!o.keeps_corner_when_turned()) {
    const bool odd = odd_direction(c.label.header);
    const int across = odd ? stored.height : stored.width;
    const int down = odd ? stored.width : stored.height;
    const int r = quarter(o.rotation);
    if (r == 1 || r == 2) x -= across;
    if (r == 2 || r == 3) y -= down;
  }
  line_.clear();
  append_format(line_, "^FO%d,%d^XGLOGO%d.GRF,1,1^FS%s", x, y, stored.number, c.geometry.line_end.c_str());
  c.out.write_text(line_);
}

void ZplGenerator::send_text(GeneratorContext& c, const LabelObject& o, const std::string& value, int step) {
  const int font = std::max(0, o.font);
  const int r = quarter(o.rotation);
  line_.clear();
  if (font >= 7) {
    const int h = o.height;
    const int dx[] = {0, h / 6 - h, 0, h - h / 6};
    const int dy[] = {h - h / 6, 0, h / 6 - h, 0};
    append_format(line_, "^FT%d,%d^A0%c,%d,%d", o.x + dx[r], o.y + dy[r], orientation(r), h,
                  2 * o.width + (2 * o.width) / 3);
  } else {
    const bool odd = odd_direction(c.label.header);
    const int a = odd ? o.y_end : o.x_end;
    const int b = odd ? o.x_end : o.y_end;
    const int dx[] = {0, -a, 0, a};
    const int dy[] = {b, 0, -b, 0};
    const TypeData& t = type_data(c);
    const auto f = static_cast<std::size_t>(font);
    const int height = magnification(o.height, t.font_heights[f]) * kCells[font][1];
    const int width = magnification(o.width, t.font_widths[f]) * kCells[font][0];
    append_format(line_, "^FT%d,%d^A%s%c,%d,%d", o.x + dx[r], o.y + dy[r], t.font_codes[f].c_str(), orientation(r),
                  height, width);
  }
  append_zpl_field_data(line_, value, step, o.zero_suppression == 1, c.geometry.line_end);
  c.out.write_text(line_);
}

void ZplGenerator::send_barcode(GeneratorContext& c, LabelObject& o, const std::string& value, int step) {
  const bool pdf417 = o.kind == static_cast<int>(ObjectKind::Pdf417);
  const int type = o.font;
  std::string_view code;
  if (!pdf417) {
    if (printer_cannot_draw(c, o)) return;
    code = type_data(c).barcode_codes[static_cast<std::size_t>(type - 3)];
  }
  const std::string& le = c.geometry.line_end;
  const int h = o.height;
  const int r = quarter(o.rotation);
  const char o_char = orientation(r);
  const bool guarded = !pdf417 && (type == 6 || type == 9 || type == 12);
  const int dx[] = {guarded ? 15 : 0, -h, guarded ? -15 : 0, h};
  const int dy[] = {h, guarded ? 15 : 0, -h, guarded ? -15 : 0};
  const bool separate_line = !pdf417 && o.readable && type >= 15 && o.readable_position == 0;
  line_.clear();
  append_format(line_, "^FT%d,%d", o.x + dx[r], o.y + dy[r]);
  if (pdf417) {
    append_zpl_pdf417(line_, o_char, h, o.narrow, o.gap);
    line_ += "^FD";
    c.out.write_text(line_);
    prepare_pdf417(o, c.label.objects, c.label.count, c.geometry.program_directory);
    send_file(c.out, c.geometry.program_directory / kPdf417ScratchFile, DataFileCoding::kLineBreaksEscaped);
    line_.clear();
    append_format(line_, "^FS%s", le.c_str());
    c.out.write_text(line_);
    return;
  }
  ZplBarcode b;
  b.type = type;
  b.code = code;
  b.orientation = o_char;
  b.height = h;
  b.interpretation = zpl_interpretation_flag(type, o.readable, o.readable_position);
  b.narrow = o.narrow;
  b.wide = o.width;
  b.value = value;
  append_zpl_symbology(line_, b);
  if (type == 18 || type == 19) {
    std::string planned = code128_plan(value, type, field_text(o.template_), kMarkers);
    append_zpl_field_data(line_, zpl_code128_data(planned), step, o.zero_suppression == 1, le);
  } else {
    append_zpl_field_data(line_, value, step, o.zero_suppression == 1, le);
  }
  if (separate_line) {
    const int d = h + kSeparateLineHeight;
    const int lx[] = {0, -d, 0, d};
    const int ly[] = {d, 0, -d, 0};
    append_format(line_, "^FT%d,%d^A0%c,%d,%d", o.x + lx[r], o.y + ly[r], o_char, kSeparateLineHeight,
                  kSeparateLineHeight);
    append_zpl_field_data(line_, value, step, o.zero_suppression == 1, le);
  }
  c.out.write_text(line_);
}

void ZplGenerator::emit_label(GeneratorContext& c) {
  const Label& label = c.label;
  JobGeometry& g = c.geometry;
  const std::string& le = g.line_end;
  const ZplSettings settings = ZplSettings::from(label.header);
  line_.clear();
  append_format(line_, "^XA%s^LL%d^FS%s^LH%d,%d^FS%s", le.c_str(), g.sheet_height_dots, le.c_str(), settings.home_x,
                settings.home_y, le.c_str());
  // Everything after ^LRY prints reversed against what is under it; the
  // filled box of emit_print then turns the whole sheet over.
  if (label.header.reverse_page) append_format(line_, "^LRY^FS%s", le.c_str());
  c.out.write_text(line_);
  g.graphic_counter = g.first_free_graphic;
  const int across = sheet_across(label.layout);
  walk_sheet(c, [&](WalkedObject& w) {
    LabelObject& o = w.object;
    const auto index = static_cast<std::size_t>(w.index);
    if (o.graphic_number > 0) {
      send_graphic_field(c, o, w.value, fixed_[index]);
      return;
    }
    if (o.graphic_number == 0) {
      const auto position = static_cast<std::size_t>(w.row * across + w.column);
      const std::size_t slot = position * static_cast<std::size_t>(label.count) + index;
      if (slot < per_label_.size()) send_graphic_field(c, o, w.value, per_label_[slot]);
      return;
    }
    switch (o.object_kind()) {
      case ObjectKind::PrinterText: send_text(c, o, w.value, w.counter_step); break;
      case ObjectKind::Pdf417:
      case ObjectKind::Barcode: send_barcode(c, o, w.value, w.counter_step); break;
      case ObjectKind::Line:
        line_.clear();
        if (o.width == 0 && o.height != 0)
          append_format(line_, "^FO%d,%d^GB0,%d,%d^FS%s", o.x, o.y, o.height, o.gap, le.c_str());
        else if (o.height == 0)
          append_format(line_, "^FO%d,%d^GB%d,0,%d^FS%s", o.x, o.y, o.width, o.gap, le.c_str());
        if (!line_.empty()) c.out.write_text(line_);  // a slanting line sends nothing
        break;
      case ObjectKind::Box:
        line_.clear();
        append_format(line_, "^FO%d,%d^GB%d,%d,%d^FS%s", o.x, o.y, o.width, o.height, o.gap, le.c_str());
        c.out.write_text(line_);
        break;
      default: break;
    }
  });
}

void ZplGenerator::emit_print(GeneratorContext& c, int quantity, int copies) {
  const LabelHeader& h = c.label.header;
  const JobGeometry& g = c.geometry;
  const std::string& le = g.line_end;
  line_.clear();
  if (h.reverse_page)
    append_format(line_, "^FO0,0^GB%d,%d,%d^FS%s^LRN^FS%s", g.sheet_width_dots, g.sheet_height_dots,
                  g.sheet_height_dots, le.c_str(), le.c_str());
  append_format(line_, "^PO%c^FS%s", (h.direction == 2 || h.direction == 3) ? 'I' : 'N', le.c_str());
  const ZplSettings s = ZplSettings::from(h);
  append_format(line_, "^PQ%d,%d,%d,Y^FS%s", quantity, s.pause_count, copies < 1 ? 1 : copies, le.c_str());
  if (s.backfeed == 0) append_format(line_, "^XB^FS%s", le.c_str());
  append_format(line_, "^XZ%s", le.c_str());
  c.out.write_text(line_);
}

void ZplGenerator::feed_blank(GeneratorContext& c) { c.out.write_text("^XA^PH^XZ"); }

PrinterStatus ZplGenerator::query_status(GeneratorContext& c) {
  // Whatever is still waiting answers an earlier request: drop it.
  for (int dropped = 0; dropped < 4096 && c.out.read_byte() >= 0; ++dropped) {}
  c.out.write_text("~HS");
  return decode_zpl_status(read_zpl_status_reply(c.out));
}

}  // namespace lbl
