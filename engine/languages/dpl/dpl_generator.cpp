/*
 * DplGenerator writes a DPL job. read_job computes the per-job data once: the clamped settings,
 * fonts, barcode codes, the preamble and the command set-up text. job() reuses that data while the
 * same config and label objects are passed. store_graphics sends the preamble, downloads pictures
 * as PCX images, then sends the command set-up. emit_label writes the format records for every
 * position on the sheet, and emit_print ends the label with the quantity. download_graphics and
 * emit_label walk the objects in the same order and both use is_picture, so the image number given
 * in the download is the same one the counter reaches in emit_label. work_, value_ and line_ are
 * scratch buffers reused across walks.
 */
#include "languages/dpl/dpl_generator.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "languages/common/code128_plan.h"
#include "languages/common/command_format.h"
#include "languages/common/graphics_coding.h"
#include "languages/common/job_geometry.h"
#include "languages/dpl/dpl_status.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// Setting 11, clamped to 0..2, picks 'D', 'A' or 'B' as the module letter used in image downloads.
constexpr char kModules[] = "DAB";
constexpr Code128Markers kMarkers{{"&A", "&B", "&C"}, {"&A", "&B", "&C"}};
// The readable line that the program adds under a barcode the printer
// draws without one: printer font 9, 8 by 22 dots, moved 22 dots.
constexpr int kReadableFont = 9;
constexpr int kReadableWidth = 8;
constexpr int kReadableHeight = 22;
constexpr int kReadableCharacterWidth = 16;
constexpr int kReadableLeftOfTurnedBar = 6;

// An empty value also counts as blank.
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }

// The object's size over the font's cell; a cell missing from the
// configuration gives 1.
int magnification(int size, int cell) { return cell > 0 ? size / cell : 1; }

}  // namespace

void DplGenerator::read_job(GeneratorContext& context) {
  const KeyedRecordFile& config = context.config;
  const int first = context.type_first();
  const int last = context.type_last();
  // Everything is reset before the reread, so nothing from an earlier job carries over.
  job_ = JobData{};
  job_.config = &config;
  job_.label = &context.label;
  job_read_ = true;

  std::vector<SettingRow> rows;
  for (const std::string& row : config.values(first, last, "COMD")) {
    // At most kSettingCount rows are read, so later code indexing settings by row index stays in
    // range.
    if (rows.size() >= static_cast<std::size_t>(kSettingCount)) break;
    rows.push_back(parse_setting_row(row));
  }
  // Every setting, those of the preamble too, in range from the first pass on.
  job_.settings = dpl_settings_in_range(rows, context.label.header.settings);
  const DplSettings& s = job_.settings;

  // The number of fonts is the length of the longest of the three lists.
  const std::size_t fonts =
      std::max({config.values(first, last, "Fcode").size(), config.values(first, last, "Wide").size(),
                config.values(first, last, "High").size()});
  job_.fonts.assign(fonts, Font{});
  for (std::size_t f = 0; f < fonts; ++f) {
    Font& font = job_.fonts[f];
    const int item = static_cast<int>(f);
    font.wide = parse_int(context.type_value("Wide", item));
    font.high = parse_int(context.type_value("High", item));
    const std::string code = trim_left(context.type_value("Fcode", item));
    // An empty Fcode falls back to the last digit of the font's index: font 12 gets '2'.
    font.code = code.empty() ? static_cast<char>('0' + f % 10) : code[0];
    font.points = parse_int(context.type_value("Fint", item));
  }
  for (int t = 0; t < kBarcodeTypeCount; ++t) {
    const std::string with_line = context.type_value("BarC", t);
    const std::string without_line = context.type_value("BarD", t);
    // A missing code is stored as '-'; barcode_code passes it on, and is_picture then sends that
    // barcode as a picture.
    job_.with_line[static_cast<std::size_t>(t)] = with_line.empty() ? '-' : with_line[0];
    job_.without_line[static_cast<std::size_t>(t)] = without_line.empty() ? '-' : without_line[0];
  }
  job_.module = kModules[std::clamp(s[11], 0, 2)];

  const JobGeometry& g = context.geometry;
  std::string& p = job_.preamble;
  // The settings were clamped above, so these records use values that are already in their rows'
  // ranges. The "c" form also carries the sheet height, limited to four digits.
  append_format(p, "\x02V%c\r", s[2] > 0 ? '1' : '0');
  if (s[3] == 0)
    p += "\x02"
         "e\r";
  else if (s[3] == 1)
    append_format(p,
                  "\x02"
                  "c%04d\r",
                  std::clamp(g.sheet_height_hundredths, 0, 9999));
  else
    p += "\x02r\r";
  append_format(p, "\x02O%04d\r", std::clamp(s[9], 0, 9999));
  append_format(p,
                "\x02"
                "f%03d\r",
                std::clamp(s[10], 0, 999));
  p += "\x02s\r\x02m\r";

  std::vector<std::string> texts;
  // The callback reads the item for the list key from the configuration, in the printer type's key
  // range.
  const DplChoice choice = [&](const std::string& key, int item) { return config.value(first, last, key, item); };
  // The texts stay index-aligned with the rows, which dpl_expand_order relies on.
  for (std::size_t i = 0; i < rows.size(); ++i)
    texts.push_back(dpl_command_text(rows[i], s[i], g.sheet_height_hundredths, choice));
  job_.command_setup = dpl_expand_order(context.type_value("Order", 0), rows, texts);

  // A new DplUnits is made only when the resolution changes, so the dots cache survives between
  // jobs at the same dpi.
  if (units_.dpi() != g.dpi) units_ = DplUnits(g.dpi);
}

const DplGenerator::JobData& DplGenerator::job(GeneratorContext& context) {
  // The reread is triggered by a first call or by a different config or label object; begin_job
  // forces a reread in any case.
  if (!job_read_ || job_.config != &context.config || job_.label != &context.label) read_job(context);
  return job_;
}

char DplGenerator::barcode_code(const LabelObject& object) const {
  const int t = object.font - kFirstBarcodeType;
  // Barcode types are numbered from kFirstBarcodeType; a font outside that range has no printer
  // code.
  if (t < 0 || t >= kBarcodeTypeCount) return '-';
  return (object.readable ? job_.with_line : job_.without_line)[static_cast<std::size_t>(t)];
}

// The one rule by which both the graphics download and the label format
// decide what goes as a picture.
bool DplGenerator::is_picture(const LabelObject& object) const {
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode:
      // The printer reads "&A", "&B" and "&C" in Code 128 data as subset
      // changes: a value with its own "&" is drawn by the program.
      if ((object.font == 18 || object.font == 19) && field_text(object.value).find('&') != std::string_view::npos)
        return true;
      return barcode_code(object) == '-';
    default: return false;
  }
}

int DplGenerator::counter_factor(const GeneratorContext& context) const {
  const SheetLayout& layout = context.label.layout;
  // When the serial counts per label, each printed position advances it, so the step grows by the
  // number of positions per pass.
  return layout[SheetLayout::kSerialPerLabel] ? positions_per_pass(layout) : 1;
}

bool DplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  job(context);
  if (is_picture(object)) return true;
  // A step the two-digit counter record cannot carry is counted by the program.
  if (object.serial_on) {
    const long long step = static_cast<long long>(counter_factor(context)) * object.serial_step;
    // For example, a factor of 4 and a step of 30 give 120, which is over 99, so the object goes
    // as a graphic.
    if (std::llabs(step) > kDplLargestCounterStep) return true;
  }
  return false;
}

void DplGenerator::begin_job(GeneratorContext& context) { read_job(context); }

void DplGenerator::store_graphics(GeneratorContext& context, bool job_start) {
  (void)job_start;
  // The graphics are downloaded between the preamble and the command set-up.
  send_preamble(context);
  download_graphics(context);
  send_command_setup(context);
}

void DplGenerator::send_preamble(GeneratorContext& context) { context.out.write_text(job(context).preamble); }

void DplGenerator::send_command_setup(GeneratorContext& context) { context.out.write_text(job(context).command_setup); }

template <typename Visit>
void DplGenerator::walk(GeneratorContext& context, Visit&& visit) {
  const Label& label = context.label;
  const JobGeometry& g = context.geometry;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  // work_ keeps one spare slot and only grows, so its earlier contents can be reused across walks.
  if (work_.size() < static_cast<std::size_t>(label.count) + 1) work_.resize(static_cast<std::size_t>(label.count) + 1);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      position_values(label, column, row, work_.data());
      for (int i = 0; i < label.count; ++i) {
        LabelObject& object = work_[static_cast<std::size_t>(i)];
        prepare_value(object, value_);
        set_value(object, value_);
        // Reference objects and objects outside the label (bounds inclusive) are left out of both
        // walks alike, which keeps their picture numbering in step.
        if (object.data_kind == static_cast<int>(DataKind::Reference)) continue;
        if (object.x < 0 || object.y < 0 || object.x > g.label_width_dots || object.y > g.label_height_dots) continue;
        visit(object, column, row);
      }
    }
  }
}

void DplGenerator::download_graphics(GeneratorContext& context) {
  const JobData& data = job(context);
  const Label& label = context.label;
  JobGeometry& g = context.geometry;
  graphics_.clear();
  g.graphic_counter = 0;
  // Labels the printer draws whole need no walk: only the value of a Code
  // 128 barcode can make a picture of an object that is not one by kind.
  bool any = false;
  // This pre-scan lets labels without pictures skip the walk entirely; graphics_ then stays empty.
  for (int i = 0; i < label.count && !any; ++i) {
    const LabelObject& o = label.objects[i];
    any = is_picture(o) || (o.is(ObjectKind::Barcode) && (o.font == 18 || o.font == 19));
  }
  if (!any) return;
  bool module_cleared = false;
  walk(context, [&](LabelObject& object, int, int) {
    if (!is_picture(object)) return;
    // Every picture takes its number, drawn or not, so that the image
    // records of the label format find theirs.
    const int number = static_cast<int>(graphics_.size());
    // The slot is added before any check that can return, so an object that is not drawn still
    // takes its number, with `sent` left false.
    graphics_.push_back(Graphic{});
    // The object is rendered with its rotation already turned by the print direction, the same
    // turn dpl_turn gives in emit_label.
    object.rotation = dpl_rotation(label.header.direction, object.rotation);
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, work_.data(), label.count, g.program_directory);
    if (!context.render || blank(field_text(object.value))) return;
    object.reverse = object.reverse ? 0 : 1;  // the PCX download prints its 0 bits
    std::optional<Bitmap> bitmap = context.render(object);
    // A bitmap with no size, or with too few bytes for its stride and height, is skipped, and its
    // slot stays unsent.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
    const int row_bytes = (bitmap->width + 7) / 8;
    if (bitmap->stride < row_bytes ||
        bitmap->bytes.size() < static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height))
      return;
    // The module-clear command is sent once per download, and only when at least one image
    // follows.
    if (!module_cleared) {
      line_.clear();
      append_format(line_,
                    "\x01"
                    "D\r\x02q%c%s",
                    data.module, g.line_end.c_str());
      context.out.write_text(line_);
      module_cleared = true;
    }
    line_.clear();
    // Each image is stored under "LOGO" followed by its number, the name send_image recalls.
    append_format(line_, "\x02I%cP%s%d%s", data.module, "LOGO", number, g.line_end.c_str());
    context.out.write_text(line_);
    // Each image is a 128-byte PCX header followed by one RLE-coded row for each bitmap row.
    const std::array<std::uint8_t, 128> header = pcx_header(bitmap->width, bitmap->height);
    context.out.write_text(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));
    for (int r = 0; r < bitmap->height; ++r) context.out.write_text(pcx_rle_row(bitmap->row(r), row_bytes));
    graphics_[static_cast<std::size_t>(number)] = Graphic{bitmap->width, bitmap->height, true};
  });
  // Both walks set graphic_counter to the number of picture slots.
  g.graphic_counter = static_cast<int>(graphics_.size());
}

void DplGenerator::emit_label(GeneratorContext& context) {
  job(context);
  const Label& label = context.label;
  JobGeometry& g = context.geometry;
  const std::string& le = g.line_end;
  line_.clear();
  append_format(line_, "191100100000000 %s", le.c_str());
  // A reversed page adds a filled bar the size of the whole sheet, in the same record form
  // send_shape uses for a bar.
  if (label.header.reverse_page)
    append_format(line_, "1X1100000000000l%04d%04d%s", units_.four(g.sheet_width_dots),
                  units_.four(g.sheet_height_dots), le.c_str());
  context.out.write_text(line_);
  const int factor = counter_factor(context);
  const int direction = label.header.direction;
  // Counts pictures in walk order, so it meets the same numbers download_graphics gave them.
  int counter = 0;
  walk(context, [&](LabelObject& object, int column, int row) {
    // In print mode 1, a linked object takes its serial object's counting.
    if (context.print_mode == 1 && object.link >= 0 && object.link < label.count && object.link != kNoLink) {
      object.serial_on = work_[static_cast<std::size_t>(object.link)].serial_on;
      object.serial_step = work_[static_cast<std::size_t>(object.link)].serial_step;
      // The counter record needs an alphabet: a linked object without one
      // counts in its serial object's.
      if (field_text(object.serial_alphabet).empty())
        set_field(object.serial_alphabet, field_text(work_[static_cast<std::size_t>(object.link)].serial_alphabet));
    }
    const int graphic = is_picture(object) ? counter++ : -1;
    DplPictureSize picture;
    if (graphic >= 0 && graphic < static_cast<int>(graphics_.size()))
      picture = {graphics_[static_cast<std::size_t>(graphic)].width,
                 graphics_[static_cast<std::size_t>(graphic)].height};
    dpl_turn(object, direction, g.pitch_across, g.pitch_down, picture);
    // Each position is offset by its column and row times the pitch plus the gap.
    object.x += (label.layout[SheetLayout::kAcrossGap] + g.pitch_across) * column;
    object.y += (label.layout[SheetLayout::kDownGap] + g.pitch_down) * row;
    // Steps the counter record cannot carry are counted by the program (see
    // sends_as_graphic); the product is bounded before it is narrowed.
    const long long wide_step =
        (context.print_mode == 1 && object.serial_on) ? static_cast<long long>(factor) * object.serial_step : 0;
    // Steps over 99 already go as graphics through sends_as_graphic; the clamp keeps the int cast
    // in range.
    const int step =
        static_cast<int>(std::clamp<long long>(wide_step, -kDplLargestCounterStep, kDplLargestCounterStep));
    switch (object.object_kind()) {
      case ObjectKind::PrinterText: send_text(context, object, value_, step); break;
      case ObjectKind::Pdf417:
      case ObjectKind::WindowsText:
      case ObjectKind::Picture:
      case ObjectKind::TextBlock: send_image(context, object, graphic); break;
      case ObjectKind::Barcode: send_barcode(context, object, value_, step, graphic); break;
      case ObjectKind::Bar:
      case ObjectKind::Box: send_shape(context, object); break;
      default: break;  // free lines are not sent
    }
  });
  g.graphic_counter = counter;
}

void DplGenerator::send_text(GeneratorContext& context, LabelObject& object, const std::string& value, int step) {
  const JobGeometry& g = context.geometry;
  const Font font = object.font >= 0 && object.font < static_cast<int>(job_.fonts.size())
                        ? job_.fonts[static_cast<std::size_t>(object.font)]
                        : Font{};
  // A font without a cell size gives a magnification of 1, which the table maps to '1'.
  const char across = dpl_multiplier(magnification(object.width, font.wide));
  const char down = dpl_multiplier(magnification(object.height, font.high));
  const int r = quarter(object.rotation);
  int x = object.x;
  // The row is counted from the sheet's far edge: with a sheet of 800 dots, y = 100 gives 700.
  int y = g.sheet_height_dots - object.y;
  line_.clear();
  if (font.code == '9') {
    // A scalable font stands on its baseline: a sixth of its height lower.
    const int h = object.height / 6;
    if (r == 0) y -= h;
    if (r == 1) x -= h;
    if (r == 2) y += h;
    if (r == 3) x += h;
    x = std::max(x, 0);
    y = std::max(y, 0);
    // Record for the scalable font: rotation digit, '9', the two multipliers, three digits of
    // points, then row and column. Negative coordinates are clamped to 0 first.
    append_format(line_, "%c9%c%c%03d%04d%04d", dpl_rotation_digit(r), across, down, std::clamp(font.points, 0, 999),
                  units_.four(y), units_.four(x));
  } else {
    // Record for a fixed font: rotation digit, font code, the two multipliers, "000", then row and
    // column.
    append_format(line_, "%c%c%c%c000%04d%04d", dpl_rotation_digit(r), font.code, across, down, units_.four(y),
                  units_.four(x));
  }
  append_dpl_data(line_, value);
  line_ += g.line_end;
  // The counter record follows the field's own line end.
  if (object.serial_on) append_dpl_counter(line_, field_text(object.serial_alphabet), step, g.line_end);
  context.out.write_text(line_);
}

void DplGenerator::send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int step,
                                int graphic) {
  // A picture number means is_picture chose a picture, so send_image handles it.
  if (graphic >= 0) {  // a picture by the rule of both walks
    send_image(context, object, graphic);
    return;
  }
  char code = barcode_code(object);
  const JobGeometry& g = context.geometry;
  const int type = object.font;
  const int r = quarter(object.rotation);
  // The check digit is appended only in the branch where the printer draws the readable line.
  const std::string check = check_digit(type - kFirstBarcodeType, value);
  const std::string data =
      (type == 18 || type == 19) ? code128_plan(value, type, field_text(object.template_), kMarkers) : value;
  const char wide = dpl_multiplier(object.width);
  const char narrow = dpl_multiplier(object.narrow);
  const int height = units_.three(object.height);
  line_.clear();
  // Types up to 14, or a readable line at position 1, are drawn whole by the printer; its code
  // letter decides whether a line is printed.
  if (type <= 14 || (object.readable && object.readable_position == 1)) {
    // The printer draws the barcode with its readable line (or without,
    // by the code's case).
    append_format(line_, "%c%c%c%c%03d%04d%04d", dpl_rotation_digit(r), code, wide, narrow, height,
                  units_.four(g.sheet_height_dots - object.y), units_.four(object.x));
    append_dpl_data(line_, data);
    append_dpl_data(line_, check);
    line_ += g.line_end;
    if (object.serial_on) append_dpl_counter(line_, field_text(object.serial_alphabet), step, g.line_end);
    context.out.write_text(line_);
    return;
  }
  // The printer draws the bars only; the readable line, left or right, is a
  // text record of the program's.
  if (code >= 'A' && code <= 'Z') code = static_cast<char>(code - 'A' + 'a');
  const int x0 = object.x;
  const int y0 = object.y;
  int x = object.x;
  int y = g.sheet_height_dots - object.y;
  // With a readable line, the bars are moved by its 22-dot height, leaving room for the text
  // record.
  if (object.readable) {
    if (r == 0) y += kReadableHeight;
    if (r == 1) x += kReadableHeight;
    if (r == 2) y -= kReadableHeight;
    if (r == 3) x -= kReadableHeight;
  }
  append_format(line_, "%c%c%c%c%03d%04d%04d", dpl_rotation_digit(r), code, wide, narrow, height, units_.four(y),
                units_.four(x));
  append_dpl_data(line_, data);
  line_ += g.line_end;
  if (object.serial_on) append_dpl_counter(line_, field_text(object.serial_alphabet), step, g.line_end);
  context.out.write_text(line_);
  if (!object.readable) return;
  int bars = 0;
  // For position 2, the width of the rendered barcode is measured so that the text can be
  // right-aligned to the bars; without a renderer, that width stays 0.
  if (object.readable_position == 2 && context.render) {
    if (std::optional<Bitmap> bitmap = context.render(object)) bars = bitmap->width;
  }
  LabelObject text = object;
  text.kind = static_cast<int>(ObjectKind::PrinterText);
  text.font = kReadableFont;
  text.width = kReadableWidth;
  text.height = kReadableHeight;
  text.x = r == 2 ? x0 - kReadableLeftOfTurnedBar : x0;
  text.y = y0;
  if (object.readable_position == 2) {
    // With 16 dots per character, a 10-character value gives 160; with bars 300 dots wide and
    // rotation 0, the text moves 140 dots along.
    const int m = kReadableCharacterWidth * static_cast<int>(value.size());
    if (r == 0) text.x += bars - m;
    if (r == 1) text.y += bars - m;
    if (r == 2) text.x += m - bars;
    if (r == 3) text.y += m - bars;
  }
  // The readable text is given the same step, so it counts along with the barcode.
  send_text(context, text, value, step);
}

void DplGenerator::send_image(GeneratorContext& context, LabelObject& object, int graphic) {
  // A graphic that could not be drawn was not downloaded: no record recalls it.
  if (graphic < 0 || graphic >= static_cast<int>(graphics_.size()) ||
      !graphics_[static_cast<std::size_t>(graphic)].sent)
    return;
  const Graphic& picture = graphics_[static_cast<std::size_t>(graphic)];
  const JobGeometry& g = context.geometry;
  int x = object.x;
  int y = object.y;
  // Objects that keep their corner only have their row flipped; the others move to the corner that
  // matches their rotation before the row is flipped.
  if (object.keeps_corner_when_turned()) {
    y = g.sheet_height_dots - picture.height - y;
  } else {
    const int r = quarter(object.rotation);
    if (r == 1 || r == 2) y += picture.height;
    if (r == 2 || r == 3) x -= picture.width;
    y = g.sheet_height_dots - y;
  }
  line_.clear();
  // The record recalls the image by the same name download_graphics stored it under.
  append_format(line_, "1Y11000%04d%04d%s%d%s", units_.four(y), units_.four(x), "LOGO", graphic, g.line_end.c_str());
  context.out.write_text(line_);
}

void DplGenerator::send_shape(GeneratorContext& context, LabelObject& object) {
  const JobGeometry& g = context.geometry;
  // A negative extent runs from the other corner.
  if (object.width < 0) {
    object.x += object.width;
    object.width = -object.width;
  }
  if (object.height < 0) {
    object.y += object.height;
    object.height = -object.height;
  }
  // The row is the box's far edge counted from the sheet's end: sheet height minus y minus height.
  const int row = units_.four(g.sheet_height_dots - object.y - object.height);
  const int column = units_.four(object.x);
  line_.clear();
  if (object.is(ObjectKind::Bar)) {
    append_format(line_, "1X11000%04d%04dl%04d%04d%s", row, column, units_.four(object.width),
                  units_.four(object.height), g.line_end.c_str());
  } else {
    // A negative gap gives a thickness of 0; the outer size grows by the thickness.
    const int thickness = std::max(object.gap, 0);
    append_format(line_, "1X11000%04d%04db%04d%04d%04d%04d%s", row, column, units_.four(object.width + thickness),
                  units_.four(object.height + thickness), units_.four(thickness), units_.four(thickness),
                  g.line_end.c_str());
  }
  context.out.write_text(line_);
}

void DplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  line_.clear();
  // A negative quantity is sent as 0000.
  append_format(line_, "\x02Q%04d\r", std::max(quantity, 0));
  // A copies value of 0 leaves out the "^" record; other values are clamped to 0..99.
  if (copies != 0) append_format(line_, "^%02d\r", std::clamp(copies, 0, 99));
  line_ += "E\r";
  context.out.write_text(line_);
}

void DplGenerator::feed_blank(GeneratorContext& context) {
  context.out.write_text(
      "\x02"
      "F\r\n");
}

PrinterStatus DplGenerator::query_status(GeneratorContext& context) { return query_dpl_status(context.out); }

}  // namespace lbl
