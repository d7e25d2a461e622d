/*
 * Generates the second TPCL dialect for a label job, each step writing through a TpclWriter into
 * the shared pending_ buffer. begin_job sends set-up, clear, the numbered lines and the fixed
 * graphics. store_graphics sends graphics that change with the record, format_pass defines the
 * text and barcode fields and sends serial-dependent graphics, data_pass sends the field values,
 * and emit_print issues. Both passes reset text_field_ and barcode_field_ and count the same
 * objects in walk order, which keeps each data command's number equal to its definition's number.
 * Per-object extents in object_state let a variable graphic erase its earlier area before it is
 * drawn again.
 */
#include "languages/tpcl/tpcl2_generator.h"

#include <algorithm>
#include <optional>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/label_walk.h"
#include "languages/tpcl/tpcl_settings.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/pdf417_template.h"

namespace lbl {

namespace {

// Field numbers run 00 to 99; past 99, further text, barcode and line fields are skipped.
constexpr int kFieldNumbers = 100;  // two digits
// Font indexes from 8 on are defined with {PV} and filled with {rV}; lower ones use {PC} and {rC}.
constexpr int kFirstOutlineFont = 8;
constexpr int kHeadDots = 600;
// Rows of one SG0 block: its block count has two digits, of 8 rows each.
constexpr int kMostRowsPerBlock = 99 * 8;
// Largest quantity one {r…}/{iN…} pair can carry in its three digits.
constexpr int kMostPerIssue = 999;
constexpr Code128Markers kMarkers{{">7", ">6", ">5"}, {">7", ">6", ">5"}};

// Normalises any rotation to 0 to 3, also for negative values: -1 gives 3, 5 gives 1.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }
int clamp_to(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

// Fixed data, drawn once with the fixed part of the job.
bool fixed_data(const LabelObject& object) {
  return object.link == kNoLink && !object.serial_on && object.is(DataKind::Fixed);
}
// Changes with the serial numbers of the sheet: drawn with every label.
bool counted_data(const LabelObject& object) { return object.link != kNoLink || object.serial_on; }

// Line thickness as one character: "0" to "9", then "A" for 10 on.
char thickness_char(int dots) {
  // Thickness is capped at 35: 7 dots give '7', 12 give 'C', 40 give 'Z'.
  const int t = std::clamp(dots, 0, 35);
  return static_cast<char>(t < 10 ? '0' + t : 'A' + (t - 10));
}

// "I00000", or the step with "I" (up) or "D" (down) in five digits.
void append_step(std::string& out, long long step) {
  // A step beyond ±99999 is sent as 99999: -3 gives "D00003", 0 gives "I00000".
  const SignedValue v = signed_value(step, 99999, 'I', 'D');
  append_format(out, "%c%05lld", v.sign, v.magnitude);
}

}  // namespace

const Tpcl2Generator::TypeData& Tpcl2Generator::type_data(const GeneratorContext& context) {
  type_.refresh(context);
  return type_;
}

// The printer draws a barcode it has a code for whose readable line is off,
// centred, or belongs to a type below 15.
bool Tpcl2Generator::printer_draws(const GeneratorContext& context, const LabelObject& object) {
  // Barcode types 3 to 27 map to table entries 0 to 24; any other type has no printer code.
  const int index = object.font - 3;
  if (index < 0 || index >= 25) return false;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(index)];
  if (code.empty() || code == "-") return false;
  return !object.readable || object.readable_position == 1 || object.font < 15;
}

bool Tpcl2Generator::is_graphic(const GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: return !printer_draws(context, object);
    default: return false;
  }
}

bool Tpcl2Generator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return is_graphic(context, object);
}

// Braces only: this dialect has no ESC framing.
bool Tpcl2Generator::esc_framing(const GeneratorContext&) const { return false; }

int Tpcl2Generator::tenth(const GeneratorContext& context, long long dots) const {
  // Dots are clamped to 0..99999 before scaling, and the result is clamped to the four digits of a
  // position field.
  return clamp_to(dots_to_tenth_mm(clamp_to(dots, 0, 99999) * 10, context.geometry.dpi), 0, 9999);
}

long long Tpcl2Generator::head_shift(const GeneratorContext& context) const {
  switch (context.label.header.direction) {
    // Direction 1 moves positions by sheet width minus 600 dots; for a 400-dot sheet that is -200.
    // Directions 2 and 3 move by the opposite amount.
    case 1: return static_cast<long long>(context.geometry.sheet_width_dots) - kHeadDots;
    case 2:
    case 3: return kHeadDots - static_cast<long long>(context.geometry.sheet_width_dots);
    default: return 0;
  }
}

void Tpcl2Generator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  const bool reverse = context.label.header.reverse_page != 0;
  // A reversed page repeats the whole fixed part and the stored graphics on every pass, not only
  // at job start.
  if (pass.job_start || reverse) begin_job(context);
  if (!pass.repeat_pass || reverse) store_graphics(context, pass.job_start);
  emit_label(context);
  emit_print(context, pass.quantity, pass.copies);
}

void Tpcl2Generator::begin_job(GeneratorContext& context) {
  const JobGeometry& g = context.geometry;
  const TpclSettings s = TpclSettings::from(context.label.header);
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  // The pitch is sheet height plus gap, and the print length is the sheet height alone.
  append_format(line_, "{D%04d", tenth(context, static_cast<long long>(g.sheet_height_dots) + g.gap_dots));
  w.command(line_, false);
  line_.clear();
  append_format(line_, "{E%04d", tenth(context, g.sheet_height_dots));
  w.command(line_);
  // Fine adjusts take four digits and the density adjust takes two; larger values are capped at
  // 9999 and 99.
  const SignedValue a8 = signed_value(s.adjust_8, 9999, 'I', 'D');
  const SignedValue a6 = signed_value(s.adjust_6, 9999, 'I', 'D');
  line_.clear();
  append_format(line_, "{AX;%c%04lld,%c%04lld", a8.sign, a8.magnitude, a6.sign, a6.magnitude);
  w.command(line_);
  const SignedValue density = signed_value(s.density_adjust, 99, 'I', 'D');
  line_.clear();
  append_format(line_, "{AY;%c%02lld", density.sign, density.magnitude);
  w.command(line_);
  w.command("{C", false);
  // Clears the remembered graphic extents of every object, so no {XR} erase follows a job start.
  std::fill_n(context.object_state.begin(), std::clamp(context.label.count, 0, kMaxObjects), ObjectJobState{});
  int line_number = 0;
  const long long shift = head_shift(context);
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    if (object.is_shape()) {
      // Shape kinds below Line are not drawn, and after 100 numbered lines the rest are dropped.
      if (object.kind < static_cast<int>(ObjectKind::Line) || line_number >= kFieldNumbers) return;
      const long long x = object.x + shift;
      const long long y = object.y;
      long long x2 = x, y2 = y;
      int type = 1;
      // A box gives type 3, a shape with both width and height gives 2, width alone gives 0
      // (across), and otherwise type 1 with only the height.
      if (object.is(ObjectKind::Box) || (object.width != 0 && object.height != 0)) {
        x2 = x + object.width, y2 = y + object.height;
        type = object.is(ObjectKind::Box) ? 3 : 2;
      } else if (object.width != 0) {
        x2 = x + object.width, type = 0;
      } else {
        y2 = y + object.height;
      }
      line_.clear();
      append_format(line_, "{LC%02d;%04d,%04d,%04d,%04d,%d,%c", line_number++, tenth(context, x), tenth(context, y),
                    tenth(context, x2), tenth(context, y2), type, thickness_char(object.gap));
      w.command(line_);
      return;
    }
    // Only fixed-data graphics are sent here; the others go with store_graphics or the format
    // pass.
    if (is_graphic(context, object) && fixed_data(object)) send_graphic(context, w, walked);
  });
}

void Tpcl2Generator::store_graphics(GeneratorContext& context, bool) {
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  walk_sheet(context, [&](WalkedObject& walked) {
    const LabelObject& object = walked.object;
    // Graphics neither fixed nor tied to links or serial numbers; counted ones wait for
    // format_pass.
    if (!object.is_shape() && is_graphic(context, object) && !fixed_data(object) && !counted_data(object))
      send_graphic(context, w, walked);
  });
}

void Tpcl2Generator::emit_label(GeneratorContext& context) {
  format_pass(context);
  data_pass(context);
}

void Tpcl2Generator::format_pass(GeneratorContext& context) {
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  // Field numbering restarts for each label; data_pass restarts it too and must meet the fields in
  // the same order.
  text_field_ = 0;
  barcode_field_ = 0;
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    if (object.is_shape()) return;
    if (is_graphic(context, object)) {
      // Graphics tied to links or serial numbers change with every label, so they are sent on each
      // pass; other graphics were sent earlier.
      if (counted_data(object)) send_graphic(context, w, walked);
      return;
    }
    if (object.is(ObjectKind::PrinterText))
      define_text(context, w, object, walked.counter_step);
    else if (object.is(ObjectKind::Barcode))
      define_barcode(context, w, object, walked.counter_step);
  });
}

void Tpcl2Generator::define_text(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step) {
  if (text_field_ >= kFieldNumbers) return;
  const int field = text_field_++;
  const TypeData& t = type_data(context);
  const int font = std::clamp(object.font, 0, static_cast<int>(t.font_codes.size()) - 1);
  const std::string& code = t.font_codes[static_cast<std::size_t>(font)];
  const char code_char = code.empty() ? 'A' : code.front();
  const int r = quarter(object.rotation);
  long long x = object.x, y = object.y;
  // Moves the anchor to the corner the printer measures from for each quarter turn; rotation 0
  // keeps the object's own x and y.
  if (r == 1) x -= object.height;
  if (r == 2) x -= object.width, y -= object.height;
  if (r == 3) y -= object.width;
  x += head_shift(context);
  std::string increment;
  append_step(increment, step);
  const char colour = object.reverse ? 'W' : 'B';
  line_.clear();
  if (font >= kFirstOutlineFont) {
    const long long across =
        font == 10 ? static_cast<long long>(object.width) * 20 : static_cast<long long>(object.width) * 140 / 100 * 10;
    const int width =
        std::max(16, clamp_to(dots_to_tenth_mm(clamp_to(across, 0, 999999), context.geometry.dpi), 0, 9999));
    const int height = std::max(16, tenth(context, object.height));
    append_format(line_, "{PV%02d;%04d,%04d,%04d,%04d,%c,A00,%d%d,%c,%s", field, tenth(context, x), tenth(context, y),
                  width, height, code_char, r, r, colour, increment.c_str());
  } else {
    const int wide = t.font_widths[static_cast<std::size_t>(font)];
    const int high = t.font_heights[static_cast<std::size_t>(font)];
    // Magnification is the object size over the font cell, 1 to 9: width 48 with a 16-dot font
    // gives 3, and a zero cell size gives 1.
    const int across = std::clamp(wide > 0 ? object.width / wide : 1, 1, 9);
    const int down = std::clamp(high > 0 ? object.height / high : 1, 1, 9);
    append_format(line_, "{PC%02d;%04d,%04d,%d,%d,%c,%d%d,%c,%s", field, tenth(context, x), tenth(context, y), across,
                  down, code_char, r, r, colour, increment.c_str());
  }
  w.command(line_);
}

void Tpcl2Generator::define_barcode(GeneratorContext& context, TpclWriter& w, const LabelObject& object,
                                    long long step) {
  if (barcode_field_ >= kFieldNumbers) return;
  const int field = barcode_field_++;
  // Only reached for barcodes printer_draws accepted, so the index is 0 to 24 and the code is
  // neither empty nor "-".
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(object.font - 3)];
  const int r = quarter(object.rotation);
  long long x = object.x, y = object.y;
  if (r == 1) x -= object.height;
  // Only quarter turns 1 and 2 move the anchor; the rest keep the object's y.
  if (r == 2) y -= object.height;
  x += head_shift(context);
  std::string increment;
  append_step(increment, step);
  line_.clear();
  // U1 asks the printer to print the readable line, U0 leaves it off.
  append_format(line_, "{PNB%02d;%04d,%04d,%c,%03d,%03d,%d,%04d,%s,%s", field, tenth(context, x), tenth(context, y),
                code.front(), clamp_to(object.narrow, 0, 999), clamp_to(object.width, 0, 999), r,
                tenth(context, object.height), increment.c_str(), object.readable ? "U1" : "U0");
  w.command(line_);
}

void Tpcl2Generator::data_pass(GeneratorContext& context) {
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  text_field_ = 0;
  barcode_field_ = 0;
  walk_sheet(context, [&](WalkedObject& walked) {
    const LabelObject& object = walked.object;
    const std::string& value = walked.value;
    if (object.is(ObjectKind::PrinterText)) {
      if (text_field_ >= kFieldNumbers) return;
      line_.clear();
      // The letter follows the font split of define_text, so a field filled with {rV} was defined
      // with {PV}.
      append_format(line_, "{r%c%02d;", object.font < kFirstOutlineFont ? 'C' : 'V', text_field_++);
      append_field_data(line_, value, false);
      w.command(line_);
      return;
    }
    // Barcodes drawn as graphics took no field number in the format pass, so they take none here.
    if (!object.is(ObjectKind::Barcode) || !printer_draws(context, object) || barcode_field_ >= kFieldNumbers) return;
    const int type = object.font;
    const std::string check = check_digit(type - 3, value);
    line_.clear();
    append_format(line_, "{rB%02d;", barcode_field_++);
    // These types are framed in asterisks, with the check characters placed inside the closing
    // one.
    if (type == 15 || type == 16 || type == 27) {
      line_ += '*';
      append_field_data(line_, value, false);
      line_ += check;
      line_ += '*';
    } else if (type == 18 || type == 19) {
      // Types 18 and 19 send the planned Code 128 text with the markers of kMarkers, then the
      // check characters.
      append_field_data(line_, code128_plan(value, type, field_text(object.template_), kMarkers), false);
      line_ += check;
    } else {
      append_field_data(line_, value, false);
    }
    w.command(line_);
  });
}

void Tpcl2Generator::send_graphic(GeneratorContext& context, TpclWriter& w, WalkedObject& walked) {
  LabelObject& object = walked.object;
  // PDF417 objects are prepared before rendering, so the renderer draws from the current data.
  if (object.is(ObjectKind::Pdf417))
    prepare_pdf417(object, context.label.objects, context.label.count, context.geometry.program_directory);
  // Without a renderer, or with a blank value, nothing is sent and the remembered extents stay as
  // they were.
  if (!context.render || blank(field_text(object.value))) return;
  std::optional<Bitmap> bitmap = context.render(object);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
  // Bytes per packed row, rounded up: a 100-dot-wide bitmap has 13.
  const int row_bytes = (bitmap->width + 7) / 8;
  // A bitmap whose stride or buffer is too small for its height is dropped rather than read past
  // its end.
  if (bitmap->stride < row_bytes ||
      bitmap->bytes.size() < static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height))
    return;
  long long x = object.x + head_shift(context), y = object.y;
  if (!object.keeps_corner_when_turned()) {
    const int r = quarter(object.rotation);
    if (r == 1 || r == 2) x -= bitmap->width;
    if (r == 2 || r == 3) y -= bitmap->height;
  }
  ObjectJobState& state = walked.state;
  // graphic_number and runtime hold the largest width and height drawn so far; that area is
  // cleared before the new bitmap goes over it. A reversed page skips this because emit_print
  // clears the whole sheet.
  if (state.graphic_number > 0 && state.runtime > 0 && !context.geometry.reverse_page) {
    line_.clear();
    append_format(line_, "{XR;%04d,%04d,%04d,%04d,A", tenth(context, x), tenth(context, y),
                  tenth(context, x + state.graphic_number), tenth(context, y + state.runtime));
    w.command(line_);
  }
  // Blocks of at most 792 rows, each an SG0 command and an SG1 per later row.
  data_.resize(static_cast<std::size_t>(row_bytes) * 2);
  // A 1000-row bitmap goes as one block of 792 rows and one of 208.
  for (int first = 0; first < bitmap->height; first += kMostRowsPerBlock) {
    const int rows = std::min(kMostRowsPerBlock, bitmap->height - first);
    for (int r = first; r < first + rows; ++r) {
      const std::uint8_t* row = bitmap->row(r);
      for (int i = 0; i < row_bytes; ++i) {
        // Each nibble becomes 0x30 plus its value, so the byte 0xA5 is sent as ':' and '5'.
        data_[static_cast<std::size_t>(2 * i)] = static_cast<char>(0x30 + (row[i] >> 4));
        data_[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(0x30 + (row[i] & 0x0F));
      }
      line_.clear();
      if (r == first)
        append_format(line_, "{SG0;%04d,%04d,%02d,%03d,", tenth(context, x), tenth(context, y + first), (rows + 7) / 8,
                      clamp_to(row_bytes, 0, 999));
      else
        line_ = "{SG1;";
      w.open(line_);
      w.raw(data_);
      w.close();
    }
  }
  // Fixed graphics are never redrawn, so their size is not remembered for erasing.
  if (!fixed_data(object)) {
    state.graphic_number = std::max(state.graphic_number, bitmap->width);
    state.runtime = std::max(state.runtime, bitmap->height);
  }
}

void Tpcl2Generator::send_issue(GeneratorContext& context, int quantity, int copies) {
  const LabelHeader& header = context.label.header;
  const TpclSettings s = TpclSettings::from(header);
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  // The speed index 0 to 7 is sent as 2 to 9; ribbon 0 sends 1, and directions 2 and 3 send 1 in
  // the last digit.
  append_format(line_, "{r%03d,%03d,%c%03d%c%d%d%d", quantity, clamp_to(copies, 0, 999), s.cut > 0 ? '1' : '0',
                s.cut_interval(), s.issue_mode_char(), std::clamp(s.speed, 0, 7) + 2, s.ribbon == 0 ? 1 : 0,
                header.direction == 2 || header.direction == 3 ? 1 : 0);
  w.command(line_);
  // With the cutter on, {Q1} and {Q2} enclose the issue command.
  if (s.cut > 0) w.command("{Q1", false);
  line_.clear();
  append_format(line_, "{iN%03d", quantity);
  w.command(line_);
  if (s.cut > 0) w.command("{Q2", false);
}

void Tpcl2Generator::emit_print(GeneratorContext& context, int quantity, int copies) {
  if (context.label.header.reverse_page) {
    TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
                 context.geometry.line_end);
    line_.clear();
    append_format(line_, "{XR;0000,0000,%04d,%04d,B", tenth_of_mm(context.geometry.sheet_width_mm),
                  tenth_of_mm(context.geometry.sheet_height_mm));
    w.command(line_);
  }
  // The quantity has three digits: larger quantities are issued in parts.
  int left = std::max(quantity, 0);
  // The do-while issues at least once, even for quantity 0; 2500 labels go as 999, 999 and 502.
  do {
    const int part = std::min(left, kMostPerIssue);
    send_issue(context, part, copies);
    left -= part;
  } while (left > 0);
}

void Tpcl2Generator::feed_blank(GeneratorContext& context) {
  const TpclSettings s = TpclSettings::from(context.label.header);
  TpclWriter w(context.out, pending_, esc_framing(context), context.label.header.port == kPortFile,
               context.geometry.line_end);
  line_.clear();
  // Feeds one blank label using the same sensor, cut, mode, speed and ribbon settings as an issue.
  append_format(line_, "{T%c%d%c%d%d", s.sensor_char(), s.cut != 0 ? 1 : 0, s.issue_mode_char(),
                std::clamp(s.speed, 0, 7) + 2, s.ribbon == 0 ? 1 : 0);
  w.command(line_, false);
}

}  // namespace lbl
