/*
 * Generates the first TPCL dialect for a label job, each step writing through a TpclWriter into
 * the shared pending_ buffer. send_pass runs format_pass (set-up, clear, field definitions, lines
 * and fixed graphics), then data_pass (field values and variable graphics), then emit_print. A
 * label with no graphics has its format-pass bytes captured once and replayed while format_key
 * matches. The field counters restart in both passes, so a value lands in the field defined for it
 * only when both walk the same objects in the same order. extents_ keeps, per variable graphic in
 * walk order, the size drawn for the previous record so it can be erased.
 */
#include "languages/tpcl/tpcl_generator.h"

#include <algorithm>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/label_walk.h"
#include "languages/tpcl/tpcl_settings.h"
#include "languages/tpcl/tpcl_status.h"
#include "languages/tpcl/tpcl_topix.h"
#include "text/full_width.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/pdf417_template.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// Fonts read from the type tables; object fonts are clamped into 0..39.
constexpr int kFonts = 40;
// Field numbers the data commands can carry (two digits).
constexpr int kFieldNumbers = 100;
// Fonts from index 20 on are outline fonts unless their code marks a two-byte font.
constexpr int kFirstOutlineFont = 20;
// Width in dots of one TOPIX strip, eight dots per byte.
constexpr int kTopixStripDots = kTopixMaxRowBytes * 8;
constexpr Code128Markers kMarkers{{">7", ">6", ">5"}, {">7", ">6", ">5"}};
// Ribbon settings 0, 1 and 2 are sent as '2', '0' and '1'; other values are clamped into that
// range first.
constexpr char kRibbons[] = "201";

int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }
int clamp_to(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }
// A graphic whose data never changes during the job: drawn by the format pass.
bool fixed_graphic(const LabelObject& object) { return object.link == kNoLink && !object.serial_on; }
bool is_graphic_kind(const LabelObject& object) {
  return object.is(ObjectKind::WindowsText) || object.is(ObjectKind::Picture) || object.is(ObjectKind::TextBlock);
}
bool two_byte_font(std::string_view code) { return !code.empty() && code.front() == '0'; }
// A readable line on the left of a type from 15 on: a text field of its own.
bool separate_readable_line(const LabelObject& object) {
  return object.readable && object.font >= 15 && object.readable_position == 0;
}

// Returns no bitmap for a blank value, a missing renderer, an empty size, or a buffer too small
// for its stride and height.
std::optional<Bitmap> render(GeneratorContext& context, const LabelObject& object) {
  if (!context.render || blank(field_text(object.value))) return std::nullopt;
  std::optional<Bitmap> bitmap = context.render(object);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
  const std::size_t row_bytes = static_cast<std::size_t>((bitmap->width + 7) / 8);
  if (static_cast<std::size_t>(bitmap->stride) < row_bytes ||
      bitmap->bytes.size() < static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height))
    return std::nullopt;
  return bitmap;
}

// Top-left corner of a bitmap rendered already turned.
std::pair<int, int> bitmap_corner(const LabelObject& object, int width, int height) {
  // Rendered bitmaps come already turned, so quarter turns 1 to 3 move the anchor back by the
  // bitmap's width or height.
  int x = object.x, y = object.y;
  if (!object.keeps_corner_when_turned()) {
    const int r = quarter(object.rotation);
    if (r == 1 || r == 2) x -= width;
    if (r == 2 || r == 3) y -= height;
  }
  return {x, y};
}

}  // namespace

const TpclGenerator::TypeData& TpclGenerator::type_data(const GeneratorContext& context) {
  // The tables are rebuilt only when the configuration or the printer type changes; otherwise the
  // cached copy is returned.
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  for (std::size_t i = 0; i < type_.barcode_codes.size(); ++i) {
    type_.barcode_codes[i] = context.type_value("BarC", static_cast<int>(i));
    type_.bar_space_form[i] = parse_int(context.type_value("Bpit", static_cast<int>(i)));
  }
  for (int f = 0; f < kFonts; ++f) {
    type_.font_codes.push_back(context.type_value("Fcode", f));
    type_.font_widths.push_back(parse_int(context.type_value("Wide", f)));
    type_.font_heights.push_back(parse_int(context.type_value("High", f)));
  }
  return type_;
}

std::string_view TpclGenerator::font_code(const GeneratorContext& context, int font) {
  const TypeData& t = type_data(context);
  if (font < 0 || font >= kFonts) return {};
  return t.font_codes[static_cast<std::size_t>(font)];
}

std::string TpclGenerator::barcode_code(const GeneratorContext& context, const LabelObject& object) {
  const int index = object.font - 3;
  // "-" stands for no printer code: types outside 3 to 27 and empty table entries get it.
  if (index < 0 || index >= 25) return "-";
  std::string code = type_data(context).barcode_codes[static_cast<std::size_t>(index)];
  if (code.empty()) return "-";
  // A type-18 barcode whose template starts with ">>" is sent with code "9"; send_barcode_data
  // then passes its value unplanned.
  if (object.font == 18 && field_text(object.template_).starts_with(">>") && code != "-") return "9";
  return code;
}

// The printer draws a barcode it has a code for, unless its readable line is
// on the right of a type from 15 on: a line on the left gets a text field of
// its own.
bool TpclGenerator::printer_draws(const GeneratorContext& context, const LabelObject& object) {
  if (barcode_code(context, object) == "-") return false;
  // Readable position 2 on types from 15 on makes the barcode a graphic; position 0 keeps it
  // printer-drawn, with a separate text field.
  return !object.readable || object.readable_position != 2 || object.font < 15;
}

bool TpclGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  if (is_graphic_kind(object)) return true;
  if (object.is(ObjectKind::Barcode)) return !printer_draws(context, object);
  return false;
}

// Settings byte 9 switches on ESC framing for every command of the job.
bool TpclGenerator::esc_framing(const GeneratorContext& context) const { return context.label.header.settings[9] != 0; }

int TpclGenerator::tenth(const GeneratorContext& context, long long dots) const {
  return clamp_to(dots_to_tenth_mm(clamp_to(dots, 0, 99999) * 10, context.geometry.dpi), 0, 9999);
}

// Both counters return -1 past field 99, and callers then skip the field.
int TpclGenerator::next_text_field() { return text_field_ < kFieldNumbers ? text_field_++ : -1; }
int TpclGenerator::next_barcode_field() { return barcode_field_ < kFieldNumbers ? barcode_field_++ : -1; }

void TpclGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // Grouped printing prints copies of each number: fields get no increment, and emit_print sends
  // each group's data itself.
  grouped_ = context.print_mode == 1 && pass.copies > 1;
  // A repeated pass reuses the printer's stored format, except on a reversed page.
  if (!pass.repeat_pass || context.label.header.reverse_page) format_pass(context);
  data_pass(context);
  emit_print(context, pass.quantity, pass.copies);
}

void TpclGenerator::emit_label(GeneratorContext& context) {
  format_pass(context);
  data_pass(context);
}

void TpclGenerator::start_job(GeneratorContext& context) {
  const TpclSettings settings = TpclSettings::from(context.label.header);
  // Feed lengths below 30 send no {U2} at job start and no {U1} at job end.
  if (settings.feed_length < 30) return;
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  append_format(line_, "{U2;%04d", clamp_to(settings.feed_length, 0, 9999));
  w.command(line_, false);
}

void TpclGenerator::end_job(GeneratorContext& context) {
  const TpclSettings settings = TpclSettings::from(context.label.header);
  if (settings.feed_length < 30) return;
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  append_format(line_, "{U1;%04d", clamp_to(settings.feed_length, 0, 9999));
  w.command(line_, false);
}

void TpclGenerator::set_up(GeneratorContext& context, TpclWriter& w) {
  const JobGeometry& g = context.geometry;
  const TpclSettings s = TpclSettings::from(context.label.header);
  line_.clear();
  // Pitch (sheet height plus gap), width and height, each in 0.1 mm.
  append_format(line_, "{D%04d,%04d,%04d", tenth_of_mm(g.sheet_height_mm + context.label.header.gap),
                tenth_of_mm(g.sheet_width_mm), tenth_of_mm(g.sheet_height_mm));
  w.command(line_);
  const SignedValue a8 = signed_value(s.adjust_8, 999);
  const SignedValue a6 = signed_value(s.adjust_6, 999);
  const SignedValue a7 = signed_value(s.adjust_7, 99);
  line_.clear();
  append_format(line_, "{AX;%c%03lld,%c%03lld,%c%02lld", a8.sign, a8.magnitude, a6.sign, a6.magnitude, a7.sign,
                a7.magnitude);
  w.command(line_);
  const SignedValue density = signed_value(s.density_adjust, 99);
  line_.clear();
  // The trailing digit is 1 only for ribbon setting 1.
  append_format(line_, "{AY;%c%02lld,%d", density.sign, density.magnitude, s.ribbon == 1 ? 1 : 0);
  w.command(line_);
}

TpclGenerator::FormatKey TpclGenerator::format_key(const GeneratorContext& context, bool grouped) {
  const LabelHeader& h = context.label.header;
  FormatKey key{
      &context.label,           &context.config, context.print_mode, grouped, {}, {h.width, h.height, h.gap}, {},
      context.geometry.line_end};
  key.header[0] = h.printer_type;
  key.header[1] = h.direction;
  key.header[2] = h.port;
  key.header[3] = h.reverse_page;
  std::copy_n(h.settings, 12, key.header.begin() + 4);
  std::copy_n(context.label.layout.values, 6, key.layout.begin());
  return key;
}

// Without graphics the format pass depends on nothing a record changes (the
// fields' places, fonts, codes and increments): it is formatted once per job
// and sent again as it is.
void TpclGenerator::format_pass(GeneratorContext& context) {
  const FormatKey key = format_key(context, grouped_);
  // A matching key replays the bytes exactly as captured; extents_ is cleared because a cached
  // format has no graphics.
  if (format_key_ && *format_key_ == key) {
    context.out.write_text(format_bytes_);
    extents_.clear();
    return;
  }
  format_key_.reset();
  bool graphics = false;
  // Any object sent as a graphic makes the format pass depend on the record, so it is sent fresh
  // and not cached.
  for (int i = 0; i < context.label.count && !graphics; ++i) {
    const LabelObject& object = context.label.objects[i];
    graphics = !object.is_shape() && sends_as_graphic(context, object);
  }
  if (graphics) {
    send_format_pass(context);
    return;
  }
  // The pass is written into a buffer through a copy of the context; its writer flushes there on
  // destruction, before the bytes are stored and sent.
  BufferSink captured;
  GeneratorContext capture{context.config, context.label,      context.geometry, captured,
                           context.render, context.print_mode, context.dialect};
  send_format_pass(capture);
  format_bytes_ = std::move(captured.bytes);
  format_key_ = key;
  context.out.write_text(format_bytes_);
}

void TpclGenerator::send_format_pass(GeneratorContext& context) {
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  set_up(context, w);
  w.command("{C", false);
  extents_.clear();
  text_field_ = 0;
  barcode_field_ = 0;
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    // A grouped job sends increment 0, so the printer repeats the same value within a group.
    const long long step = grouped_ ? 0 : walked.counter_step;
    // Every kind from Line on is drawn as a line or, for a box, as a rectangle (type 1).
    if (object.kind >= static_cast<int>(ObjectKind::Line)) {
      line_.clear();
      append_format(line_, "{LC;%04d,%04d,%04d,%04d,%d,%d", tenth(context, object.x), tenth(context, object.y),
                    tenth(context, static_cast<long long>(object.x) + object.width),
                    tenth(context, static_cast<long long>(object.y) + object.height),
                    object.is(ObjectKind::Box) ? 1 : 0, clamp_to(object.gap, 0, 99));
      w.command(line_);
      return;
    }
    switch (object.object_kind()) {
      case ObjectKind::Pdf417: {
        // PDF417 symbols take barcode field numbers, so data_pass must count them the same way.
        const int field = next_barcode_field();
        if (field < 0) return;
        line_.clear();
        append_format(line_, "{XB%02d;%04d,%04d,P,%02d,%02d,%02d,%d,%04d", field, tenth(context, object.x),
                      tenth(context, object.y), clamp_to(object.narrow, 0, 99), clamp_to(object.width, 0, 99),
                      clamp_to(object.gap, 0, 99), quarter(object.rotation), tenth(context, object.height));
        w.command(line_);
        return;
      }
      case ObjectKind::PrinterText: define_text(context, w, object, step); return;
      case ObjectKind::Barcode:
        if (printer_draws(context, object)) {
          define_barcode(context, w, object, step);
          return;
        }
        break;
      default:
        if (!is_graphic_kind(object)) return;
        break;
    }
    // Fixed graphics are drawn here with no earlier extent; variable ones wait for data_pass.
    if (fixed_graphic(object)) send_graphic(context, w, object, {0, 0});
  });
}

void TpclGenerator::define_text(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step) {
  const int field = next_text_field();
  if (field < 0) return;
  const TypeData& t = type_data(context);
  const int font = std::clamp(object.font, 0, kFonts - 1);
  const std::string_view code = font_code(context, font);
  const char code_char = code.empty() ? 'A' : code.front();
  const int r = quarter(object.rotation);
  long long x = object.x, y = object.y;
  // Two-byte fonts anchor at a corner using the object's end extents, whose axes swap for
  // directions 1 and 3.
  if (two_byte_font(code)) {
    const bool odd = context.label.header.direction == 1 || context.label.header.direction == 3;
    const int width = odd ? object.y_end : object.x_end;
    const int height = odd ? object.x_end : object.y_end;
    if (r == 1 || r == 2) x -= width;
    if (r == 2 || r == 3) y -= height;
  } else {
    const int h = object.height;
    // Other fonts move by one text height in the direction of the turn: rotation 0 adds it to y,
    // rotation 3 adds it to x.
    if (r == 0) y += h;
    if (r == 1) x -= h;
    if (r == 2) y -= h;
    if (r == 3) x += h;
  }
  std::string increment;
  append_increment(increment, step);
  // Bitmap and two-byte fonts take a two-digit gap and outline fonts three digits.
  const SignedValue gap = signed_value(object.gap, font < kFirstOutlineFont || two_byte_font(code) ? 99 : 999);
  const char colour = object.reverse ? 'W' : 'B';
  line_.clear();
  if (font < kFirstOutlineFont || two_byte_font(code)) {
    const int wide = t.font_widths[static_cast<std::size_t>(font)];
    const int high = t.font_heights[static_cast<std::size_t>(font)];
    // Magnification is the object size over the font cell, 1 when the cell size is missing: width
    // 60 on a 20-dot font sends the text for 3.
    const std::string_view across = magnification_text(wide > 0 ? object.width / wide : 1);
    const std::string_view down = magnification_text(high > 0 ? object.height / high : 1);
    // Bitmap fonts send their code character, and two-byte outline fonts send 51 in its place.
    if (font < kFirstOutlineFont)
      append_format(line_, "{PC%03d;%04d,%04d,%.2s,%.2s,%c,%c%02lld,%d%d,%c,%s", field, tenth(context, x),
                    tenth(context, y), across.data(), down.data(), code_char, gap.sign, gap.magnitude, r, r, colour,
                    increment.c_str());
    else
      append_format(line_, "{PC%03d;%04d,%04d,%.2s,%.2s,51,%c%02lld,%d%d,%c,%s", field, tenth(context, x),
                    tenth(context, y), across.data(), down.data(), gap.sign, gap.magnitude, r, r, colour,
                    increment.c_str());
  } else {
    // Outline sizes below 20 tenths are raised to 20 and capped at 9999.
    const int width = std::max(20, tenth(context, object.width));
    const int height = std::max(20, tenth(context, object.height));
    append_format(line_, "{PV%02d;%04d,%04d,%04d,%04d,%c,%c%03lld,%d%d,%c,%s", field, tenth(context, x),
                  tenth(context, y), std::min(width, 9999), std::min(height, 9999), code_char, gap.sign, gap.magnitude,
                  r, r, colour, increment.c_str());
  }
  w.command(line_);
}

void TpclGenerator::define_barcode(GeneratorContext& context, TpclWriter& w, const LabelObject& object,
                                   long long step) {
  const int field = next_barcode_field();
  if (field < 0) return;
  const int type = object.font;
  const std::string code = barcode_code(context, object);
  const int r = quarter(object.rotation);
  std::string increment;
  append_increment(increment, step);
  long long x = object.x;
  // Types 6 to 14 with a readable line start 20 dots further right.
  if (type >= 6 && type <= 14 && object.readable) x += 20;
  const int height = tenth(context, object.height);
  line_.clear();
  // A nonzero Bpit value for the type selects the form with separate narrow and wide bar and space
  // widths; otherwise a single module width is sent with the guard value.
  if (type_data(context).bar_space_form[static_cast<std::size_t>(type - 3)] != 0) {
    const int narrow = clamp_to(object.narrow, 0, 99);
    const int wide = clamp_to(object.width, 0, 99);
    append_format(line_, "{XB%02d;%04d,%04d,%s,1,%02d,%02d,%02d,%02d,%02d,%d,%04d,%s,%d,00,N", field, tenth(context, x),
                  tenth(context, object.y), code.c_str(), narrow, narrow, wide, wide,
                  clamp_to(static_cast<long long>(object.gap) + 1, 0, 99), r, height, increment.c_str(),
                  object.readable && object.readable_position == 1 ? 1 : 0);
  } else {
    append_format(line_, "{XB%02d;%04d,%04d,%s,3,%02d,%d,%04d,%s,%03d,%d,00", field, tenth(context, x),
                  tenth(context, object.y), code.c_str(), clamp_to(object.width, 0, 99), r, height, increment.c_str(),
                  clamp_to(object.guard, 0, 999), object.readable && !separate_readable_line(object) ? 1 : 0);
  }
  w.command(line_);
  if (!separate_readable_line(object)) return;
  const int text = next_text_field();
  if (text < 0) return;
  // The separate readable line sits the barcode height plus 32 dots away on the side the turn
  // points to: height 100 at rotation 0 puts it 132 dots below.
  const long long d = static_cast<long long>(object.height) + 32;
  const long long dx[] = {0, -d, 0, d};
  const long long dy[] = {d, 0, -d, 0};
  line_.clear();
  append_format(line_, "{PC%03d;%04d,%04d,10,10,H,+00,%d%d,B,%s", text, tenth(context, object.x + dx[r]),
                tenth(context, object.y + dy[r]), r, r, increment.c_str());
  w.command(line_);
}

void TpclGenerator::data_pass(GeneratorContext& context) {
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  text_field_ = 0;
  barcode_field_ = 0;
  // extent_index_ restarts so each variable graphic meets its own slot from the previous record.
  extent_index_ = 0;
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    switch (object.object_kind()) {
      case ObjectKind::PrinterText: send_text_data(context, w, object, walked.value); return;
      case ObjectKind::Pdf417: {
        const int field = next_barcode_field();
        if (field < 0) return;
        prepare_pdf417(object, context.label.objects, context.label.count, context.geometry.program_directory);
        line_.clear();
        append_format(line_, "{RB%02d;", field);
        w.open(line_);
        // The opening must reach the sink before send_file writes the PDF417 data straight to it.
        w.flush();
        send_file(context.out, context.geometry.program_directory / kPdf417ScratchFile,
                  DataFileCoding::kControlsEscaped);
        w.close();
        return;
      }
      case ObjectKind::Barcode:
        if (printer_draws(context, object)) {
          send_barcode_data(context, w, object, walked.value);
          return;
        }
        break;
      default:
        if (!is_graphic_kind(object)) return;
        break;
    }
    // Fixed graphics were drawn by the format pass and keep no extent slot.
    if (fixed_graphic(object)) return;
    const std::size_t at = extent_index_++;
    // On the first record, a graphic has no slot yet and gets {0,0}, so nothing is erased.
    const std::pair<int, int> before = at < extents_.size() ? extents_[at] : std::pair<int, int>{0, 0};
    // When nothing is drawn, {0,0} is stored, so the next record erases nothing.
    const std::pair<int, int> drawn = send_graphic(context, w, object, before).value_or(std::pair<int, int>{0, 0});
    if (at < extents_.size())
      extents_[at] = drawn;
    else
      extents_.push_back(drawn);
  });
}

void TpclGenerator::send_text_data(GeneratorContext& context, TpclWriter& w, const LabelObject& object,
                                   const std::string& value) {
  const int field = next_text_field();
  if (field < 0) return;
  const int font = std::clamp(object.font, 0, kFonts - 1);
  // Two-byte fonts get the value converted to full width and always use {RC}.
  const bool full_width = two_byte_font(font_code(context, font));
  line_.clear();
  if (full_width)
    append_format(line_, "{RC%02d;", field);
  else
    append_format(line_, "{R%c%02d;", font < kFirstOutlineFont ? 'C' : 'V', field);
  append_field_data(line_, full_width ? to_full_width(value) : value, w.esc_framing());
  w.command(line_);
}

void TpclGenerator::send_barcode_data(GeneratorContext& context, TpclWriter& w, const LabelObject& object,
                                      const std::string& value) {
  const int field = next_barcode_field();
  if (field < 0) return;
  const int type = object.font;
  const std::string conversion(field_text(object.template_));
  std::string check = check_digit(type - 3, value);
  line_.clear();
  append_format(line_, "{RB%02d;", field);
  if (type == 15 || type == 16 || type == 27) {
    line_ += '*';
    append_field_data(line_, value, w.esc_framing());
    line_ += check;
    line_ += '*';
  } else {
    data_.clear();
    // With a ">>" template the value goes as written and no check characters follow.
    if (type == 18 && conversion.starts_with(">>")) {
      data_ = value;
      check.clear();
    } else if ((type == 18 && !value.starts_with(">")) || type == 19) {
      data_ = code128_plan(value, type, conversion, kMarkers);
    } else if (type == 22 && !context.dialect.type22_without_check) {
      // Type 22 is padded to an odd length: a four-digit value gets a leading '0', while five
      // digits stay as they are. The check characters follow.
      data_.assign(value.size() % 2 == 0 ? 1 : 0, '0');
      data_ += value;
    } else {
      data_ = value;
      check.clear();
    }
    append_field_data(line_, data_, w.esc_framing());
    line_ += check;
  }
  w.command(line_);
  // The separate readable line shows the plain value followed by its check characters.
  if (!separate_readable_line(object)) return;
  const int text = next_text_field();
  if (text < 0) return;
  line_.clear();
  append_format(line_, "{RC%02d;", text);
  append_field_data(line_, value, w.esc_framing());
  line_ += check;
  w.command(line_);
}

std::optional<std::pair<int, int>> TpclGenerator::send_graphic(GeneratorContext& context, TpclWriter& w,
                                                               const LabelObject& object, std::pair<int, int> before) {
  std::optional<Bitmap> bitmap = render(context, object);
  // Without a bitmap, the earlier size places the corner so the erase covers the area drawn
  // before.
  const int width = bitmap ? bitmap->width : before.first;
  const int height = bitmap ? bitmap->height : before.second;
  const auto [x, y] = bitmap_corner(object, width, height);
  // The area drawn before is erased, also when nothing is drawn now.
  if (before.first > 0 && before.second > 0 && !context.geometry.reverse_page) {
    line_.clear();
    append_format(line_, "{XR;%04d,%04d,%04d,%04d,A", tenth(context, x), tenth(context, y),
                  tenth(context, static_cast<long long>(x) + before.first),
                  tenth(context, static_cast<long long>(y) + before.second));
    w.command(line_);
  }
  if (!bitmap) return std::nullopt;
  // Settings byte 10 chooses uncompressed nibble rows (form 1); otherwise the bitmap goes
  // TOPIX-coded.
  if (context.label.header.settings[10] != 0) {
    line_.clear();
    append_format(line_, "{SG;%04d,%04d,%04d,%04d,1,", tenth(context, x), tenth(context, y),
                  clamp_to(bitmap->width, 0, 9999), clamp_to(bitmap->height, 0, 9999));
    w.open(line_);
    const int row_bytes = (bitmap->width + 7) / 8;
    data_.resize(static_cast<std::size_t>(row_bytes) * 2);
    for (int r = 0; r < bitmap->height; ++r) {
      const std::uint8_t* row = bitmap->row(r);
      for (int i = 0; i < row_bytes; ++i) {
        // Each nibble becomes 0x30 plus its value: 0x3C is sent as '3' and '<'.
        data_[static_cast<std::size_t>(2 * i)] = static_cast<char>(0x30 + (row[i] >> 4));
        data_[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(0x30 + (row[i] & 0x0F));
      }
      w.raw(data_);
    }
    w.close();
  } else {
    send_topix(context, w, *bitmap, x, y);
  }
  return std::pair<int, int>{bitmap->width, bitmap->height};
}

// One SG command per band of rows whose coded data fits the two count bytes
// and per strip of at most 512 bytes across: the level structure of a row
// covers no more.
void TpclGenerator::send_topix(GeneratorContext& context, TpclWriter& w, const Bitmap& bitmap, int x, int y) {
  // Any resolution other than 600 dpi is declared as 300.
  const int resolution = context.geometry.dpi == 600 ? 600 : 300;
  const int row_bytes = (bitmap.width + 7) / 8;
  // With 512 bytes per strip, rows of 1200 bytes give strips starting at bytes 0, 512 and 1024,
  // the last 176 bytes wide.
  for (int strip = 0; strip * kTopixMaxRowBytes < row_bytes; ++strip) {
    const int first_byte = strip * kTopixMaxRowBytes;
    const int strip_bytes = std::min(kTopixMaxRowBytes, row_bytes - first_byte);
    const int strip_x = x + strip * kTopixStripDots;
    const int strip_width = std::min(kTopixStripDots, bitmap.width - strip * kTopixStripDots);
    // Rows of a strip start first_byte into each bitmap row and step by the full stride.
    const std::uint8_t* rows = bitmap.bytes.data() + first_byte;
    for (const TopixBand& band : topix_bands(rows, strip_bytes, bitmap.stride, bitmap.height)) {
      line_.clear();
      append_format(line_, "{SG;%04d,%04d,%04d,%04d,3,", tenth(context, strip_x),
                    tenth(context, static_cast<long long>(y) + band.first_row), strip_width, resolution);
      w.open(line_);
      // The band's coded length goes first as two bytes, high byte first.
      w.byte(static_cast<unsigned char>(band.count >> 8));
      w.byte(static_cast<unsigned char>(band.count & 0xFF));
      // A new coder for every band, so each SG command is coded from its own first row.
      TopixCoder coder(strip_bytes);
      for (int r = band.first_row; r < band.first_row + band.rows; ++r) {
        data_.clear();
        coder.code(rows + static_cast<std::size_t>(r) * static_cast<std::size_t>(bitmap.stride), data_);
        w.raw(data_);
      }
      w.close();
    }
  }
}

void TpclGenerator::issue(GeneratorContext& context, int quantity) {
  const LabelHeader& header = context.label.header;
  const TpclSettings s = TpclSettings::from(header);
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  // Speed settings 0 to 2 go as 3, 6 and 9, and the last digit is 1 for directions 2 and 3.
  append_format(line_, "{XS;I,%04d,%03d%c%c%d%c%d0", clamp_to(quantity, 0, 9999), s.cut_interval(), s.sensor_char(),
                s.issue_mode_char(), (std::clamp(s.speed, 0, 2) + 1) * 3, kRibbons[std::clamp(s.ribbon, 0, 2)],
                header.direction == 2 || header.direction == 3 ? 1 : 0);
  w.command(line_);
}

void TpclGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  const LabelHeader& header = context.label.header;
  if (header.reverse_page) {
    TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
                 context.geometry.line_end);
    line_.clear();
    append_format(line_, "{XR;0000,0000,%04d,%04d,B", tenth_of_mm(context.geometry.sheet_width_mm),
                  tenth_of_mm(context.geometry.sheet_height_mm));
    w.command(line_);
  }
  // Ungrouped jobs issue the whole quantity in one command, and the printer counts the fields.
  if (!grouped_ || copies <= 1) {
    issue(context, quantity);
    return;
  }
  // Exactly quantity labels, copies of each number: one issue per group,
  // the data of every later group sent with its own values.
  issue(context, std::min(quantity, copies));
  // A reused copy of the label is advanced for each group, so context.label itself never moves.
  if (!group_label_) group_label_ = std::make_unique<Label>();
  *group_label_ = context.label;
  for (long long done = copies; done < quantity; done += copies) {
    advance_after_print(*group_label_, 1);
    GeneratorContext group{context.config, *group_label_,      context.geometry, context.out,
                           context.render, context.print_mode, context.dialect};
    data_pass(group);
    if (header.reverse_page) {
      TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
                   context.geometry.line_end);
      line_.clear();
      append_format(line_, "{XR;0000,0000,%04d,%04d,B", tenth_of_mm(context.geometry.sheet_width_mm),
                    tenth_of_mm(context.geometry.sheet_height_mm));
      w.command(line_);
    }
    issue(context, static_cast<int>(std::min<long long>(copies, quantity - done)));
  }
}

void TpclGenerator::feed_blank(GeneratorContext& context) {
  const TpclSettings s = TpclSettings::from(context.label.header);
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  // Same speed and ribbon mapping as issue: speed 1 gives 6.
  append_format(line_, "{T%c%d%c%d%c", s.sensor_char(), s.cut > 0 ? 1 : 0, s.issue_mode_char(),
                std::clamp(s.speed, 0, 2) * 3 + 3, kRibbons[std::clamp(s.ribbon, 0, 2)]);
  w.command(line_, false);
}

PrinterStatus TpclGenerator::query_status(GeneratorContext& context) {
  // Whatever is still waiting answers an earlier request: drop it.
  for (int dropped = 0; dropped < 4096 && context.out.read_byte() >= 0; ++dropped) {}
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  w.command("{WS", false);
  // The request has to be on the wire before the reply is read.
  w.flush();
  return decode_tpcl_status(read_tpcl_status_reply(context.out));
}

}  // namespace lbl
