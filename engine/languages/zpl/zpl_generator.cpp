/*
 * Generates ZPL for a label job. begin_job writes the printer settings and clears the type cache;
 * store_graphics renders the objects that are to be graphics and stores each one under a number
 * taken from geometry.graphic_counter, the fixed ones once per job in fixed_ (by object index) and
 * the others on every label in per_label_ (by sheet position and object). emit_label then picks
 * the field by graphic_number, recalling fixed_ above 0 and per_label_ at 0, and sends every other
 * object as a text, barcode, line or box field. emit_print turns a reversed sheet back, then sets
 * the orientation and quantity and ends the format. type_data keeps the printer type's barcode and
 * font codes and font cells, read once per configuration and printer type.
 */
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
// pick clamps its index to the table without its terminating zero. Example: a speed of 9 gives '8'
// and -1 gives '2'.
constexpr char kSpeeds[] = "234568";
constexpr char kMediaModes[] = "TPRAC";
constexpr char kTracking[] = "YNM";
// Base cell (width, height) of the bitmap fonts 0 to 6 and of the scalable
// font; Fcode names them, these letters stand in when it is missing.
constexpr int kCells[8][2] = {{5, 9}, {7, 11}, {10, 18}, {15, 28}, {13, 26}, {40, 60}, {13, 21}, {12, 15}};
// One letter for each bitmap font 0 to 6, used when the type's Fcode is empty.
constexpr char kFontLetters[] = "ABDEFGH";
// The same characters as kZplMarkerA/B/C, so the planned text can go straight to zpl_code128_data.
constexpr Code128Markers kMarkers{{"~", "@", "#"}, {"~", "@", "#"}};
constexpr int kSeparateLineHeight = 20;  // the readable line printed as a field of its own

// Wraps negative rotations. Example: -1 gives 3.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }
char orientation(int rotation) { return kOrientations[quarter(rotation)]; }
// For these directions, stored widths and heights are swapped against the label's axes.
bool odd_direction(const LabelHeader& header) { return header.direction == 1 || header.direction == 3; }

template <std::size_t N>
char pick(const char (&table)[N], int index) {
  return table[std::clamp(index, 0, static_cast<int>(N) - 2)];
}

bool inside_label(const LabelObject& object, const JobGeometry& geometry) {
  return object.x >= 0 && object.y >= 0 && object.x <= geometry.label_width_dots &&
         object.y <= geometry.label_height_dots;
}

// Fixed data is the same on every label of the job: its graphic is stored
// once. A date or time stamp changes with the clock and is stored per label.
bool fixed_data(const LabelObject& object) {
  return object.link == kNoLink && !object.serial_on && object.data_kind == static_cast<int>(DataKind::Fixed) &&
         object.date_time != 1;
}

// What goes to the printer as a stored graphic: Windows-font text, pictures,
// text blocks, reversed printer-font text (rendered in Arial) and barcodes
// the printer cannot draw as the object asks.
enum GraphicForm { kNotAGraphic, kRender, kReversedText };

// True for an empty value and for one made of spaces only.
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

std::optional<Bitmap> render_graphic(GeneratorContext& context, const LabelObject& object, int form) {
  // No graphic is made without a renderer or for a blank value.
  if (!context.render || blank(field_text(object.value))) return std::nullopt;
  LabelObject copy = object;
  if (form == kReversedText) {
    // Reversed printer-font text is rendered as Windows text in Arial from a copy, so the object
    // itself stays unchanged.
    copy.kind = static_cast<int>(ObjectKind::WindowsText);
    set_field(copy.font_name, "Arial");
  }
  std::optional<Bitmap> bitmap = context.render(copy);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return std::nullopt;
  const std::size_t row_bytes = static_cast<std::size_t>(zpl_row_bytes(*bitmap));
  // A bitmap whose stride is narrower than a coded row, or whose buffer is shorter than stride
  // times height, is dropped instead of being sent.
  if (static_cast<std::size_t>(bitmap->stride) < row_bytes ||
      bitmap->bytes.size() < static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height))
    return std::nullopt;
  return bitmap;
}

// An object as the walk would give it for graphics stored once per job: its
// value as printed, turned for the direction, without sheet offsets.
LabelObject as_printed(const LabelObject& original, const LabelHeader& header, const JobGeometry& geometry) {
  LabelObject object = original;
  std::string value;
  prepare_value(object, value);
  set_value(object, value);
  object.rotation = map_rotation(header.direction, object.rotation);
  turn_object(object, header.direction, geometry.pitch_across);
  return object;
}

// Magnification of a bitmap font: the object's size over the font's base
// cell; a cell missing from the configuration gives 1.
int magnification(int size, int cell) { return cell > 0 ? std::max(1, size / cell) : 1; }

}  // namespace

const ZplGenerator::TypeData& ZplGenerator::type_data(const GeneratorContext& context) {
  // The cache is kept while the configuration object and printer type stay the same; a change of
  // either rebuilds every entry.
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  for (std::size_t i = 0; i < type_.barcode_codes.size(); ++i)
    type_.barcode_codes[i] = context.type_value("BarC", static_cast<int>(i));
  for (std::size_t f = 0; f < type_.font_codes.size(); ++f) {
    type_.font_codes[f] = context.type_value("Fcode", static_cast<int>(f));
    // An empty Fcode falls back to the letter of kFontLetters for that font.
    if (type_.font_codes[f].empty()) type_.font_codes[f] = std::string(1, kFontLetters[f]);
    // A Wide or High of 0 makes magnification return 1 for that font.
    type_.font_widths[f] = parse_int(context.type_value("Wide", static_cast<int>(f)));
    type_.font_heights[f] = parse_int(context.type_value("High", static_cast<int>(f)));
  }
  return type_;
}

bool ZplGenerator::printer_cannot_draw(const GeneratorContext& context, const LabelObject& object) {
  const int index = object.font - 3;
  // A type below 3, or one past the table, cannot be drawn by the printer and becomes a graphic.
  if (index < 0 || index >= static_cast<int>(type_.barcode_codes.size())) return true;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(index)];
  if (code.empty() || code == "-") return true;
  // On types from 15 on, a readable line at position 2 makes the whole barcode a graphic.
  return object.readable && object.font >= 15 && object.readable_position == 2;
}

int ZplGenerator::graphic_form(const GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return kRender;
    // Only printer text with reverse equal to 1 becomes a graphic; other printer text stays a text
    // field.
    case ObjectKind::PrinterText: return object.reverse == 1 ? kReversedText : kNotAGraphic;
    case ObjectKind::Barcode: return printer_cannot_draw(context, object) ? kRender : kNotAGraphic;
    default: return kNotAGraphic;
  }
}

bool ZplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return graphic_form(context, object) != kNotAGraphic;
}

void ZplGenerator::begin_job(GeneratorContext& context) {
  // Forces type_data to read the configuration again for this job.
  type_ = TypeData{};  // read again for the new job
  const ZplSettings settings = ZplSettings::from(context.label.header);
  const std::string& line_end = context.geometry.line_end;
  line_.clear();
  append_format(line_, "~JO%s", line_end.c_str());
  context.out.write_text(line_);
  if (settings.tear_off_adjust != 0) {
    line_.clear();
    const long long adjust = settings.tear_off_adjust;
    // The sign is written on its own, and the size is given at least two digits. Example: -5 gives
    // ~TA-05 and 12 gives ~TA12.
    append_format(line_, "~TA%s%02lld%s", adjust < 0 ? "-" : "", adjust < 0 ? -adjust : adjust, line_end.c_str());
    context.out.write_text(line_);
  }
  line_.clear();
  // Sent as a format of its own, ahead of the settings format.
  append_format(line_, "^XA^EG^XZ%s", line_end.c_str());
  context.out.write_text(line_);
  line_.clear();
  // Speed and tracking go through pick, so values outside their tables are clamped to the first or
  // last letter.
  append_format(line_, "^XA%s^PMN%s^PR%c%s^MD%d%s^MT%c%s^MN%c%s", line_end.c_str(), line_end.c_str(),
                pick(kSpeeds, settings.speed), line_end.c_str(), settings.darkness, line_end.c_str(),
                settings.direct_thermal == 0 ? 'T' : 'D', line_end.c_str(), pick(kTracking, settings.media_tracking),
                line_end.c_str());
  context.out.write_text(line_);
  line_.clear();
  // Example: mode 1 gives ^MMP,Y; mode 0 gives ^MMT with a tear-off adjust and ^MMR without one;
  // mode 3 gives ^MMA.
  const int media = std::clamp(settings.media_mode, 0, 4);
  if (media == 1)
    append_format(line_, "^MM%c,Y%s", 'P', line_end.c_str());
  else if (media == 0 && settings.tear_off_adjust != 0)
    append_format(line_, "^MM%c%s", 'T', line_end.c_str());
  else if (media == 0)
    append_format(line_, "^MMR%s", line_end.c_str());
  else
    append_format(line_, "^MM%c%s", pick(kMediaModes, media), line_end.c_str());
  context.out.write_text(line_);
  line_.clear();
  append_format(line_, "^JMA%s^XZ%s", line_end.c_str(), line_end.c_str());
  context.out.write_text(line_);
}

void ZplGenerator::preload_graphics(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Numbers start at 1 each job, because emit_label treats 0 and negative values as not naming a
  // job-wide graphic.
  geometry.graphic_counter = 1;
  fixed_.fill(Stored{});
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& original = label.objects[i];
    ObjectJobState& state = context.object_state[static_cast<std::size_t>(i)];
    // Objects outside the label, or with reference data, keep whatever state they had.
    if (!inside_label(original, geometry) || original.data_kind == static_cast<int>(DataKind::Reference)) continue;
    // -1 marks the object as having no job-wide graphic; only fixed graphics that render get a
    // number here.
    state.graphic_number = -1;
    if (!fixed_data(original) || original.is_shape()) continue;
    // The object is rendered as it will print, with its value prepared and its rotation turned for
    // the direction.
    LabelObject object = as_printed(original, label.header, geometry);
    int form = graphic_form(context, object);
    if (form == kNotAGraphic) continue;
    std::optional<Bitmap> bitmap = render_graphic(context, object, form);
    if (!bitmap) continue;
    send_zpl_graphic(context.out, geometry.graphic_counter, *bitmap, geometry.line_end);
    state.graphic_number = geometry.graphic_counter;
    // fixed_ is indexed by the object's index in the label and keeps the number with the bitmap
    // size that send_graphic_field needs.
    fixed_[static_cast<std::size_t>(i)] = {geometry.graphic_counter, bitmap->width, bitmap->height};
    ++geometry.graphic_counter;
  }
  // Numbers from here on are reused on every label; those below stay stored for the whole job.
  geometry.first_free_graphic = geometry.graphic_counter;
}

void ZplGenerator::store_graphics(GeneratorContext& context, bool job_start) {
  // Fixed graphics are stored only at the start of the job, and the per-label ones on every call.
  if (job_start) preload_graphics(context);
  store_label_graphics(context);
}

void ZplGenerator::store_label_graphics(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Per-label numbers start again at first_free_graphic, so each label overwrites the previous
  // label's graphics.
  geometry.graphic_counter = geometry.first_free_graphic;
  const int across = sheet_across(label.layout);
  // One slot for each object at each sheet position. Example: 2 across, 3 down and 5 objects give
  // 30 slots, and object 2 at row 1, column 0 uses (1*2+0)*5+2 = 12.
  const std::size_t slots = static_cast<std::size_t>(across) * static_cast<std::size_t>(sheet_down(label.layout)) *
                            static_cast<std::size_t>(label.count);
  per_label_.assign(slots, Stored{});
  bool any = false;
  // The walk is skipped when no object could need a per-label graphic; per_label_ then stays all
  // empty.
  for (int i = 0; i < label.count && !any; ++i)
    any = !fixed_data(label.objects[i]) && graphic_form(context, label.objects[i]) != kNotAGraphic;
  if (!any) return;
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    if (object.is_shape() || fixed_data(object)) return;
    int form = graphic_form(context, object);
    if (form == kNotAGraphic) return;
    std::optional<Bitmap> bitmap = render_graphic(context, object, form);
    if (!bitmap) return;
    send_zpl_graphic(context.out, geometry.graphic_counter, *bitmap, geometry.line_end);
    const auto index = static_cast<std::size_t>(walked.index);
    const auto position = static_cast<std::size_t>(walked.row * across + walked.column);
    per_label_[position * static_cast<std::size_t>(label.count) + index] = {geometry.graphic_counter, bitmap->width,
                                                                            bitmap->height};
    // 0 tells emit_label to look the graphic up in per_label_ at this position.
    walked.state.graphic_number = 0;
    ++geometry.graphic_counter;
  });
}

void ZplGenerator::send_graphic_field(GeneratorContext& context, const LabelObject& object, const std::string& value,
                                      const Stored& stored) {
  // Nothing is sent when nothing was stored (number 0 or below) or when the value is blank.
  if (stored.number <= 0 || blank(value)) return;
  int x = object.x, y = object.y;
  if (!object.keeps_corner_when_turned()) {
    const bool odd = odd_direction(context.label.header);
    // For odd directions, the stored width lies along the label's height. Example: direction 1,
    // rotation 1 and a 120x40 graphic move x back by 40.
    const int across = odd ? stored.height : stored.width;
    const int down = odd ? stored.width : stored.height;
    const int r = quarter(object.rotation);
    if (r == 1 || r == 2) x -= across;
    if (r == 2 || r == 3) y -= down;
  }
  line_.clear();
  // Recalls the stored LOGOn.GRF at scale 1,1 at the object's corner.
  append_format(line_, "^FO%d,%d^XGLOGO%d.GRF,1,1^FS%s", x, y, stored.number, context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

void ZplGenerator::send_text(GeneratorContext& context, const LabelObject& object, const std::string& value, int step) {
  // A negative font is treated as font 0; fonts from 7 on use the scalable font 0.
  const int font = std::max(0, object.font);
  const int r = quarter(object.rotation);
  line_.clear();
  if (font >= 7) {
    const int header = object.height;
    // ^FT places the baseline, so the point moves by the height less a sixth of it. Example:
    // height 60 at rotation 0 puts the baseline 50 dots below y; a width of 12 gives 24 + 8 = 32.
    const int dx[] = {0, header / 6 - header, 0, header - header / 6};
    const int dy[] = {header - header / 6, 0, header / 6 - header, 0};
    append_format(line_, "^FT%d,%d^A0%c,%d,%d", object.x + dx[r], object.y + dy[r], orientation(r), header,
                  2 * object.width + (2 * object.width) / 3);
  } else {
    const bool odd = odd_direction(context.label.header);
    // Bitmap fonts move by the object's x_end and y_end, swapped for odd directions.
    const int a = odd ? object.y_end : object.x_end;
    const int b = odd ? object.x_end : object.y_end;
    const int dx[] = {0, -a, 0, a};
    const int dy[] = {b, 0, -b, 0};
    const TypeData& t = type_data(context);
    const auto f = static_cast<std::size_t>(font);
    // Example: font 2 with a height of 36 and a configured High of 18 gives 2 times 18 = 36 dots;
    // a width of 20 with Wide 10 gives 2 times 10 = 20.
    const int height = magnification(object.height, t.font_heights[f]) * kCells[font][1];
    const int width = magnification(object.width, t.font_widths[f]) * kCells[font][0];
    append_format(line_, "^FT%d,%d^A%s%c,%d,%d", object.x + dx[r], object.y + dy[r], t.font_codes[f].c_str(),
                  orientation(r), height, width);
  }
  append_zpl_field_data(line_, value, step, object.zero_suppression == 1, context.geometry.line_end);
  context.out.write_text(line_);
}

void ZplGenerator::send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int step) {
  // PDF417 objects also come here, and they skip the barcode code lookup.
  const bool pdf417 = object.kind == static_cast<int>(ObjectKind::Pdf417);
  const int type = object.font;
  std::string_view code;
  if (!pdf417) {
    // Barcodes the printer cannot draw were stored as graphics, so no field is sent for them here.
    if (printer_cannot_draw(context, object)) return;
    code = type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)];
  }
  const std::string& line_end = context.geometry.line_end;
  const int header = object.height;
  const int r = quarter(object.rotation);
  const char o_char = orientation(r);
  // Types 6, 9 and 12 move 15 dots along the bars on top of the height offset.
  const bool guarded = !pdf417 && (type == 6 || type == 9 || type == 12);
  const int dx[] = {guarded ? 15 : 0, -header, guarded ? -15 : 0, header};
  const int dy[] = {header, guarded ? 15 : 0, -header, guarded ? -15 : 0};
  // A readable line at position 0 on types from 15 on is printed as a text field of its own below
  // the bars.
  const bool separate_line = !pdf417 && object.readable && type >= 15 && object.readable_position == 0;
  line_.clear();
  append_format(line_, "^FT%d,%d", object.x + dx[r], object.y + dy[r]);
  if (pdf417) {
    // Row height is the object's height, security is narrow, and columns are gap.
    append_zpl_pdf417(line_, o_char, header, object.narrow, object.gap);
    line_ += "^FD";
    // ^FD must be written before the file's data, which follows it directly, and ^FS comes after
    // it.
    context.out.write_text(line_);
    prepare_pdf417(object, context.label.objects, context.label.count, context.geometry.program_directory);
    send_file(context.out, context.geometry.program_directory / kPdf417ScratchFile, DataFileCoding::kLineBreaksEscaped);
    line_.clear();
    append_format(line_, "^FS%s", line_end.c_str());
    context.out.write_text(line_);
    return;
  }
  ZplBarcode b;
  b.type = type;
  b.code = code;
  b.orientation = o_char;
  b.height = header;
  b.interpretation = zpl_interpretation_flag(type, object.readable, object.readable_position);
  b.narrow = object.narrow;
  b.wide = object.width;
  b.value = value;
  append_zpl_symbology(line_, b);
  // Code 128 types are planned with the ZPL markers and then turned into invocation codes; the
  // separate readable line still shows the raw value.
  if (type == 18 || type == 19) {
    std::string planned = code128_plan(value, type, field_text(object.template_), kMarkers);
    append_zpl_field_data(line_, zpl_code128_data(planned), step, object.zero_suppression == 1, line_end);
  } else {
    append_zpl_field_data(line_, value, step, object.zero_suppression == 1, line_end);
  }
  if (separate_line) {
    // Example: height 100 at rotation 0 puts the line's baseline 120 dots below y, in font 0 at 20
    // by 20 dots.
    const int d = header + kSeparateLineHeight;
    const int lx[] = {0, -d, 0, d};
    const int ly[] = {d, 0, -d, 0};
    append_format(line_, "^FT%d,%d^A0%c,%d,%d", object.x + lx[r], object.y + ly[r], o_char, kSeparateLineHeight,
                  kSeparateLineHeight);
    append_zpl_field_data(line_, value, step, object.zero_suppression == 1, line_end);
  }
  context.out.write_text(line_);
}

void ZplGenerator::emit_label(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  const std::string& line_end = geometry.line_end;
  const ZplSettings settings = ZplSettings::from(label.header);
  line_.clear();
  // ^LL takes the sheet height in dots and ^LH takes the home position from the settings.
  append_format(line_, "^XA%s^LL%d^FS%s^LH%d,%d^FS%s", line_end.c_str(), geometry.sheet_height_dots, line_end.c_str(),
                settings.home_x, settings.home_y, line_end.c_str());
  // Everything after ^LRY prints reversed against what is under it; the
  // filled box of emit_print then turns the whole sheet over.
  if (label.header.reverse_page) append_format(line_, "^LRY^FS%s", line_end.c_str());
  context.out.write_text(line_);
  // Numbering matches store_label_graphics, which also starts from first_free_graphic.
  geometry.graphic_counter = geometry.first_free_graphic;
  const int across = sheet_across(label.layout);
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    const auto index = static_cast<std::size_t>(walked.index);
    if (object.graphic_number > 0) {
      send_graphic_field(context, object, walked.value, fixed_[index]);
      return;
    }
    if (object.graphic_number == 0) {
      const auto position = static_cast<std::size_t>(walked.row * across + walked.column);
      const std::size_t slot = position * static_cast<std::size_t>(label.count) + index;
      // A slot outside per_label_ sends nothing.
      if (slot < per_label_.size()) send_graphic_field(context, object, walked.value, per_label_[slot]);
      return;
    }
    switch (object.object_kind()) {
      case ObjectKind::PrinterText: send_text(context, object, walked.value, walked.counter_step); break;
      case ObjectKind::Pdf417:
      case ObjectKind::Barcode: send_barcode(context, object, walked.value, walked.counter_step); break;
      case ObjectKind::Line:
        line_.clear();
        // A line with zero width and non-zero height goes as a vertical ^GB, and one with zero
        // height goes as a horizontal ^GB, even when its width is also 0.
        if (object.width == 0 && object.height != 0)
          append_format(line_, "^FO%d,%d^GB0,%d,%d^FS%s", object.x, object.y, object.height, object.gap,
                        line_end.c_str());
        else if (object.height == 0)
          append_format(line_, "^FO%d,%d^GB%d,0,%d^FS%s", object.x, object.y, object.width, object.gap,
                        line_end.c_str());
        if (!line_.empty()) context.out.write_text(line_);  // a slanting line sends nothing
        break;
      case ObjectKind::Box:
        line_.clear();
        append_format(line_, "^FO%d,%d^GB%d,%d,%d^FS%s", object.x, object.y, object.width, object.height, object.gap,
                      line_end.c_str());
        context.out.write_text(line_);
        break;
      default: break;
    }
  });
}

void ZplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  const LabelHeader& header = context.label.header;
  const JobGeometry& geometry = context.geometry;
  const std::string& line_end = geometry.line_end;
  line_.clear();
  // The box's thickness equals the sheet height, so it fills the sheet; ^LRN then ends reversed
  // printing.
  if (header.reverse_page)
    append_format(line_, "^FO0,0^GB%d,%d,%d^FS%s^LRN^FS%s", geometry.sheet_width_dots, geometry.sheet_height_dots,
                  geometry.sheet_height_dots, line_end.c_str(), line_end.c_str());
  // Directions 2 and 3 print inverted.
  append_format(line_, "^PO%c^FS%s", (header.direction == 2 || header.direction == 3) ? 'I' : 'N', line_end.c_str());
  const ZplSettings settings = ZplSettings::from(header);
  // A copies value below 1 is sent as 1.
  append_format(line_, "^PQ%d,%d,%d,Y^FS%s", quantity, settings.pause_count, copies < 1 ? 1 : copies, line_end.c_str());
  // ^XB is added only when backfeed is 0.
  if (settings.backfeed == 0) append_format(line_, "^XB^FS%s", line_end.c_str());
  append_format(line_, "^XZ%s", line_end.c_str());
  context.out.write_text(line_);
}

void ZplGenerator::feed_blank(GeneratorContext& context) { context.out.write_text("^XA^PH^XZ"); }

PrinterStatus ZplGenerator::query_status(GeneratorContext& context) {
  // Whatever is still waiting answers an earlier request: drop it.
  for (int dropped = 0; dropped < 4096 && context.out.read_byte() >= 0; ++dropped) {}
  // Sent only after the stale bytes above have been dropped, so that the reply read next answers
  // this request.
  context.out.write_text("~HS");
  return decode_zpl_status(read_zpl_status_reply(context.out));
}

}  // namespace lbl
