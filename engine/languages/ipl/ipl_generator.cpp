/*
 * Turns a label record into IPL commands. send_pass sends the set-up, then one of two paths. In
 * the first, it stores the fixed-data graphics and emits a format of numbered fields for each
 * sheet position. In the second, for a reversed page, each label becomes one inverted graphic
 * placed by U fields. The print command follows either way. Graphic numbers are shared state:
 * store_graphics hands out 1, 2, … and records first_free_graphic, and store_label_graphics
 * continues from there. emit_format replays the same numbers through graphic_counter in the same
 * walk order. sizes_ keeps each stored graphic's size for placing, and type_ caches BarC codes and
 * fonts.
 */
#include "languages/ipl/ipl_generator.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "languages/common/command_format.h"
#include "languages/common/label_walk.h"
#include "languages/ipl/ipl_field_data.h"
#include "languages/ipl/ipl_graphics.h"
#include "languages/ipl/ipl_settings.h"
#include "languages/ipl/ipl_status.h"
#include "languages/ipl/ipl_transform.h"
#include "model/label_picture.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// Every command is framed by STX and ETX. ESC and SI serve as command prefixes, and US, RS and ETB
// frame the print quantity.
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEsc = 0x1B;
constexpr char kSi = 0x0F;
constexpr char kUs = 0x1F;
constexpr char kRs = 0x1E;
constexpr char kEtb = 0x17;
constexpr char kFormFeed = 0x0C;
// Magnification characters of the H field's h and w.
constexpr char kMultipliers[] = "1123456789ABCDEFGHIO";
// The printer's wide:narrow ratios (wide × 10 ÷ narrow) by ratio index.
constexpr int kRatios[] = {25, 30, 20, 23};
// The readable line of a barcode printed as a field of its own: 17 dots a
// character, 5 dots off the bars.
constexpr int kReadableCharWidth = 17;
constexpr int kReadableGap = 5;
// The format number that begin_format writes and end_format names again.
constexpr int kFormat = 4;

// Reduces a rotation to 0..3, negative values included: -1 gives ((-1 % 4) + 4) % 4 = 3.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }

// Positions and extents far beyond any label (a damaged label file) are
// held within a range whose sums stay inside int.
constexpr long long kLimit = 100'000'000;
// Clamps to ±100,000,000, so the sum of two bounded values stays far below INT_MAX (about 2.1 ×
// 10^9).
int bounded(long long value) { return static_cast<int>(std::clamp(value, -kLimit, kLimit)); }

// Applied to each walked object before sheet offsets and the transform add to its coordinates.
void bound_geometry(LabelObject& o) {
  for (std::int32_t* field : {&o.x, &o.y, &o.width, &o.height, &o.x_end, &o.y_end, &o.gap, &o.narrow})
    *field = bounded(*field);
}

// The offset of a sheet position: (gap + pitch) × index.
int sheet_offset(int gap, int pitch, int index) { return bounded((static_cast<long long>(gap) + pitch) * index); }

// Only the anchor is tested, edges included; the object's extent is not checked.
bool inside_label(const LabelObject& object, const JobGeometry& geometry) {
  return object.x >= 0 && object.y >= 0 && object.x <= geometry.label_width_dots &&
         object.y <= geometry.label_height_dots;
}

// Fixed for the record: stored once with the record's first pass.
bool fixed_data(const LabelObject& object) { return object.link == kNoLink && !object.serial_on; }

// size ÷ base picks the character, clamped to index 0..19, and a base of 0 or less counts as 1.
// Example: height 48 with font High 24 gives index 2, character '2'; indexes 0 and 1 both give
// '1'.
char multiplier(int size, int base) {
  if (base <= 0) base = 1;
  return kMultipliers[std::clamp(size / base, 0, 19)];
}

// The barcode types sent as main part, ".", add-on, with the main part's
// length; 0 for the others.
int add_on_main_digits(int type) {
  switch (type) {
    case 4:
    case 5: return 7;
    case 7:
    case 8: return 12;
    case 10:
    case 11: return 11;
    case 13:
    case 14: return 6;
    default: return 0;
  }
}

// The ratio index of the bar/space symbologies: the place of the wide bar's
// ratio to the narrow one (wide × 10 ÷ narrow) in the printer's table, 0
// when it is not there; 1 for the other symbologies.
int ratio_index(int type, int wide, int narrow) {
  // Example: wide 7, narrow 3 gives 70 ÷ 3 = 23 after integer division, index 3. wide 3, narrow 1
  // gives 30, index 1. An exact 25 and any ratio not in the table both give 0.
  switch (type) {
    case 15:
    case 16:
    case 21:
    case 22:
    case 23:
    case 27: break;
    default: return 1;
  }
  // A zero or negative narrow bar returns before the division.
  if (narrow <= 0) return 0;
  const long long ratio = static_cast<long long>(wide) * 10 / narrow;
  for (int i = 0; i < 4; ++i)
    if (ratio == kRatios[i]) return i;
  return 0;
}

// Rejects a missing or empty bitmap, a stride with fewer bits than the width, or pixel storage
// shorter than stride × height. Every bitmap is checked here before it is sent or inverted.
bool usable(const std::optional<Bitmap>& bitmap) {
  return bitmap && bitmap->width > 0 && bitmap->height > 0 && bitmap->stride * 8 >= bitmap->width &&
         bitmap->bytes.size() >= static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height);
}

// Direction and bounded sheet size, as ipl_transform takes them.
IplSheet sheet_of(const GeneratorContext& context) {
  return {context.label.header.direction, bounded(context.geometry.sheet_width_dots),
          bounded(context.geometry.sheet_height_dots)};
}

// Every object of every sheet position, with its value as printed, reference
// data and objects outside the label left out. Unlike the common walk,
// nothing is turned here: the IPL transform does that.
template <typename Emit>
void walk_positions(GeneratorContext& context, Emit&& emit) {
  walk_sheet_unturned(context, [&](WalkedObject& walked) {
    // Bounding happens here, before the emit callbacks add sheet offsets.
    bound_geometry(walked.object);
    emit(walked.object, walked.value, walked.column, walked.row);
  });
}

}  // namespace

// A cache keyed by the configuration object's address and the printer type; a change in either
// clears every entry, fonts included. Each BarC value is cut to 7 characters, then at the first
// ';'. Example: 'AB;xyz12' becomes 'AB;xyz1', then 'AB'.
IplGenerator::TypeData& IplGenerator::type_data(const GeneratorContext& context) {
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  for (std::size_t i = 0; i < type_.barcode_codes.size(); ++i) {
    std::string code = context.type_value("BarC", static_cast<int>(i));
    code = code.substr(0, std::min<std::size_t>(code.size(), 7));
    // Without a ';', find returns npos and substr keeps the whole cut code.
    type_.barcode_codes[i] = code.substr(0, code.find(';'));
  }
  return type_;
}

// Font numbers 0..31 are read once into type_.fonts. Any other number is read from the
// configuration on every call and is never cached.
IplGenerator::Font IplGenerator::font(const GeneratorContext& context, int number) {
  auto read = [&] {
    Font f;
    f.read = true;
    f.wide = parse_int(context.type_value("Wide", number));
    f.high = parse_int(context.type_value("High", number));
    f.shift = parse_int(context.type_value("Mv", number));
    f.code = parse_int(context.type_value("Fcode", number));
    return f;
  };
  TypeData& t = type_data(context);
  if (number < 0 || number >= static_cast<int>(t.fonts.size())) return read();
  Font& f = t.fonts[static_cast<std::size_t>(number)];
  // read marks an entry as filled, so a font whose values all parse to 0 is still not read again.
  if (!f.read) f = read();
  return f;
}

// Barcodes the printer has no code for go as pictures, as do MSI and the
// eleven-digit POSTNET always.
bool IplGenerator::barcode_as_picture(const GeneratorContext& context, const LabelObject& object) {
  // The barcode type is held in the font field.
  const int type = object.font;
  if (type == 25 || type == 26) return true;
  // Guards the index type - 3: types 3..27 map to entries 0..24 of the 25 barcode codes.
  if (type < 3 || type > 27) return true;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)];
  // An empty code or "-" means the printer type has no code for this barcode.
  return code.empty() || code == "-";
}

bool IplGenerator::stored_as_graphic(const GeneratorContext& context, const LabelObject& object) {
  // These four kinds always go as graphics; a barcode goes as a graphic only when the printer type
  // lacks a code for it.
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: return barcode_as_picture(context, object);
    default: return false;
  }
}

bool IplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return stored_as_graphic(context, object);
}

void IplGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // A repeat pass resends neither the set-up nor the fixed graphics. emit_label still stores the
  // variable graphics and rebuilds the format.
  if (!pass.repeat_pass) begin_job(context);
  if (context.label.header.reverse_page) {
    emit_whole_label(context);
  } else {
    if (!pass.repeat_pass) store_graphics(context, true);
    emit_label(context);
  }
  emit_print(context, pass.quantity, pass.copies);
}

void IplGenerator::begin_job(GeneratorContext& context) {
  // Drops the cached codes and fonts when the configuration or printer type differs from the one
  // they were read for.
  if (type_.config != &context.config || type_.printer_type != context.label.header.printer_type) type_ = TypeData{};
  const IplSettings settings = IplSettings::from(context.label.header);
  // le points into geometry.line_end, so that string must stay unchanged while these appends run.
  const char* le = context.geometry.line_end.c_str();
  line_.clear();
  // Each command is appended to line_ and the set-up goes out in a single write at the end; the C1
  // command is added only above 300 dpi.
  append_format(line_, "%c%c%c%s", kStx, 0x04, kEtx, le);
  append_format(line_, "%c%c%c%s", kStx, 0x01, kEtx, le);
  append_format(line_, "%c%cI%d%c%s", kStx, kSi, settings.label_rest, kEtx, le);
  if (context.geometry.dpi > 300) append_format(line_, "%c%cC1%c%s", kStx, kEsc, kEtx, le);
  // A stored speed of 3 goes out as S50; the long long product keeps a large stored value from
  // overflowing int.
  append_format(line_, "%c%cS%lld%c%s", kStx, kSi, static_cast<long long>(settings.speed) * 10 + 20, kEtx, le);
  append_format(line_, "%c%cd%d%c%s", kStx, kSi, settings.darkness, kEtx, le);
  context.out.write_text(line_);
}

void IplGenerator::store(GeneratorContext& context, const LabelObject& object, int number) {
  // sizes_ grows to hold this number and its entry is zeroed first. A graphic that is not drawn
  // thus leaves 0 × 0, and send_graphic_field falls back to x_end/y_end.
  if (sizes_.size() <= static_cast<std::size_t>(number)) sizes_.resize(static_cast<std::size_t>(number) + 1);
  sizes_[static_cast<std::size_t>(number)] = {0, 0};
  // With no renderer, or a value that is empty or all spaces, nothing is sent, but the caller has
  // already used the number.
  if (!context.render || field_text(object.value).find_first_not_of(" ") == std::string_view::npos) return;
  // The printer turns the graphic by its field's rotation.
  LabelObject upright = object;
  upright.rotation = 0;
  // A barcode is also drawn without reverse before it is stored.
  if (upright.is(ObjectKind::Barcode)) upright.reverse = 0;
  std::optional<Bitmap> bitmap = context.render(upright);
  if (!usable(bitmap)) return;
  send_ipl_graphic(context.out, number, *bitmap, context.geometry.line_end);
  // The size is recorded only after the graphic has been sent.
  sizes_[static_cast<std::size_t>(number)] = {bitmap->width, bitmap->height};
}

void IplGenerator::store_graphics(GeneratorContext& context, bool) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Numbering restarts at 1 for every record, and sizes_ keeps only the unused slot 0.
  geometry.graphic_counter = 1;
  sizes_.assign(1, {0, 0});
  std::string value;
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& original = label.objects[i];
    if (original.is(DataKind::Reference)) continue;
    ObjectJobState& state = context.object_state[static_cast<std::size_t>(i)];
    // -1 marks an object as not stored; store_label_graphics looks for exactly this mark.
    state.graphic_number = -1;
    if (!inside_label(original, geometry) || !fixed_data(original)) continue;
    // PDF417 is never stored here, even with fixed data; store_label_graphics stores it for each
    // label after prepare_pdf417.
    if (original.is(ObjectKind::Pdf417) || !stored_as_graphic(context, original)) continue;
    LabelObject object = original;
    // The value is composed before drawing, so the picture shows the printed text.
    prepare_value(object, value);
    set_value(object, value);
    store(context, object, geometry.graphic_counter);
    // The counter advances once per stored object, whether or not drawing succeeded.
    state.graphic_number = geometry.graphic_counter++;
  }
  // Graphics stored for each label start numbering here.
  geometry.first_free_graphic = geometry.graphic_counter;
}

void IplGenerator::store_label_graphics(GeneratorContext& context) {
  JobGeometry& geometry = context.geometry;
  // Counting restarts at first_free_graphic, and sizes_ is cut back so the previous label's
  // variable entries are dropped; max keeps slot 0.
  geometry.graphic_counter = geometry.first_free_graphic;
  sizes_.resize(static_cast<std::size_t>(std::max(geometry.first_free_graphic, 1)));
  bool any = false;
  // A quick scan of the record: if no object is an unstored graphic, the whole sheet walk is
  // skipped.
  for (int i = 0; i < context.label.count && !any; ++i)
    any = context.object_state[static_cast<std::size_t>(i)].graphic_number == -1 &&
          stored_as_graphic(context, context.label.objects[i]);
  if (!any) return;
  // This walk must visit objects in the same order as emit_format's walk. Both take numbers from
  // graphic_counter in turn, so the n-th graphic stored here is the n-th one recalled there.
  walk_positions(context, [&](LabelObject& object, const std::string&, int, int) {
    if (object.graphic_number != -1 || !stored_as_graphic(context, object)) return;
    if (object.is(ObjectKind::Pdf417))
      prepare_pdf417(object, context.label.objects, context.label.count, geometry.program_directory);
    store(context, object, geometry.graphic_counter++);
  });
}

void IplGenerator::emit_label(GeneratorContext& context) {
  store_label_graphics(context);
  emit_format(context);
}

void IplGenerator::begin_format(GeneratorContext& context) {
  const char* le = context.geometry.line_end.c_str();
  // Appends without writing: program mode, the format commands for format 4 and a default H0
  // field. The fields then accumulate in line_ until end_format.
  append_format(line_, "%c%cP%c%s", kStx, kEsc, kEtx, le);
  append_format(line_, "%cE%d;F%d%c%s", kStx, kFormat, kFormat, kEtx, le);
  append_format(line_, "%cH0;o0,0;f0;c0;h1;w1;d3, ;%c%s", kStx, kEtx, le);
}

void IplGenerator::end_format(GeneratorContext& context) {
  const char* le = context.geometry.line_end.c_str();
  // Closes the format, writes all of line_ in one write, and clears it for the next command.
  append_format(line_, "%cR;%c%s", kStx, kEtx, le);
  append_format(line_, "%c%cE%d%c%s", kStx, kEsc, kFormat, kEtx, le);
  context.out.write_text(line_);
  line_.clear();
}

void IplGenerator::emit_format(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Restarting the counter here replays the numbers store_label_graphics handed out.
  geometry.graphic_counter = geometry.first_free_graphic;
  // The format goes out as one write.
  line_.clear();
  begin_format(context);
  // Field numbers rise by one for every walked object, including kinds that send nothing, so gaps
  // can occur. A barcode with a separate readable line uses two numbers.
  int field = 1;
  walk_positions(context, [&](LabelObject& object, const std::string& value, int column, int row) {
    // Example: column 2 with gap 16 and pitch 400 moves x by (16 + 400) × 2 = 832 dots, before the
    // transform.
    object.x += sheet_offset(label.layout[SheetLayout::kAcrossGap], geometry.pitch_across, column);
    object.y += sheet_offset(label.layout[SheetLayout::kDownGap], geometry.pitch_down, row);
    // A barcode the printer cannot draw becomes a Picture, so it is recalled as a graphic field.
    if (object.is(ObjectKind::Barcode) && barcode_as_picture(context, object))
      object.kind = static_cast<int>(ObjectKind::Picture);
    switch (object.object_kind()) {
      case ObjectKind::PrinterText: send_text(context, object, value, field); break;
      case ObjectKind::Barcode: field = send_barcode(context, object, value, field); break;
      case ObjectKind::Line:
      case ObjectKind::Box: send_shape(context, object, field); break;
      case ObjectKind::Pdf417:
      case ObjectKind::WindowsText:
      case ObjectKind::Picture:
      case ObjectKind::TextBlock: send_graphic_field(context, object, field); break;
      default: break;
    }
    ++field;
  });
  end_format(context);
}

void IplGenerator::send_text(GeneratorContext& context, LabelObject& object, const std::string& value, int field) {
  const Font f = font(context, object.font);
  // Example: font High 40 with Mv 1 at rotation 0 gives move = -10, so y rises 10 dots; at
  // rotation 1 x grows by 10 instead.
  if (f.shift != 0) {
    // The anchor moves a quarter of the font's height along the text's
    // down direction: up for Mv 1, down for any other value.
    const int move = (f.shift == 1 ? -1 : 1) * (f.high / 4);
    switch (quarter(object.rotation)) {
      case 0: object.y += move; break;
      case 1: object.x -= move; break;
      case 2: object.y -= move; break;
      default: object.x += move; break;
    }
  }
  const IplSheet sheet = sheet_of(context);
  ipl_transform(object, sheet, object.x_end, object.y_end);
  // Height and width become magnification characters relative to the font's High and Wide. b is 1
  // only when reverse is exactly 1, and the data is cut by ipl_field_data.
  append_format(line_, "%cH%d;o%d,%d;f%d;c%d,%d;h%c;w%c;b%d;d%d,%s;%c%s", kStx, field, object.x, object.y,
                object.rotation, f.code, object.gap, multiplier(object.height, f.high),
                multiplier(object.width, f.wide), object.reverse == 1 ? 1 : 0, 3, ipl_field_data(value).c_str(), kEtx,
                context.geometry.line_end.c_str());
}

// Returns the last field number used: field itself, or field + 1 when a readable line follows as
// its own field.
int IplGenerator::send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int field) {
  const int type = object.font;
  const int index = type - 3;
  const std::string data_value = ipl_field_data(value);
  // The check digit comes from the cut data, before any add-on dot is inserted; only the readable
  // line uses it.
  const std::string check = check_digit(index, data_value);
  std::string data = data_value;
  // Example: type 7 with 14 digits '12345678901234' becomes '123456789012.34'. Data no longer than
  // the main part stays as it is.
  if (int main = add_on_main_digits(type); main > 0 && data.size() > static_cast<std::size_t>(main))
    data = data.substr(0, static_cast<std::size_t>(main)) + "." + data.substr(static_cast<std::size_t>(main));
  // The readable line is placed from these coordinates, so they are copied before the transform
  // changes the object.
  const LabelObject before = object;  // on its sheet position, not yet turned
  const int direction = quarter(context.label.header.direction);
  const IplSheet sheet = sheet_of(context);
  ipl_transform(object, sheet, object.x_end, object.y_end);
  const char* le = context.geometry.line_end.c_str();
  const bool start_stop = type == 15 || type == 16 || type == 27;
  append_format(line_, "%cB%d;o%d,%d;f%d;%s;%sr%d;i%d;", kStx, field, object.x, object.y, object.rotation,
                type_data(context).barcode_codes[static_cast<std::size_t>(index)].c_str(), start_stop ? "p@;" : "",
                ratio_index(type, object.width, object.narrow), object.readable && type < 15 ? 1 : 0);
  // Type 24 takes fixed h2;w2 instead of the object's height and narrow bar.
  if (type == 24)
    append_format(line_, "h2;w2;d3,%s;%c%s", data.c_str(), kEtx, le);
  else
    append_format(line_, "h%d;w%d;d%d,%s;%c%s", object.height, object.narrow, 3, data.c_str(), kEtx, le);
  if (!object.readable || type <= 14) return field;

  // The readable line as a field of its own, 17 dots a character, placed
  // along the bars as the object asks.
  LabelObject text = before;
  // readable_position 1 centres the line on the drawn bars and 2 aligns it to their end; any other
  // value keeps the barcode's anchor.
  if (text.readable_position == 1 || text.readable_position == 2) {
    int width = 0;
    if (context.render) {
      LabelObject upright = before;
      upright.rotation = 0;
      upright.reverse = 0;
      if (std::optional<Bitmap> bitmap = context.render(upright)) width = bitmap->width;
    }
    const long long m = static_cast<long long>(kReadableCharWidth) * static_cast<long long>(data_value.size());
    // Example: bars drawn 300 dots wide with 10 characters give m = 170, a centred shift of (300 -
    // 170) / 2 = 65 and an end shift of 130. Without a renderer the width is 0 and the shift is
    // negative.
    const long long shift = text.readable_position == 1 ? (width - m) / 2 : width - m;
    const int r = quarter(text.rotation);
    // The shift runs along the bars: positive for rotations 0 and 1, negative for 2 and 3. It
    // applies to x at even rotations and to y at odd ones, clamped to ±1,000,000.
    const int signed_shift = static_cast<int>(std::clamp<long long>(r < 2 ? shift : -shift, -1'000'000, 1'000'000));
    if (r % 2 == 0)
      text.x += signed_shift;
    else
      text.y += signed_shift;
  }
  ipl_transform(text, sheet, 0, 0);
  // The line sits bar height + 5 dots off the anchor, in a direction set by the sheet direction:
  // direction 0 moves x by -h, 1 moves y by +h, 2 moves x by +h and 3 moves y by -h.
  const int h = before.height + kReadableGap;
  const int dx[] = {-h, 0, h, 0};
  const int dy[] = {0, h, 0, -h};
  append_format(line_, "%cH%d;o%d,%d;f%d;c0,0;h1;w1;d3,%s%s;%c%s", kStx, field + 1, text.x + dx[direction],
                text.y + dy[direction], text.rotation, data_value.c_str(), ipl_field_data(check).c_str(), kEtx, le);
  return field + 1;
}

void IplGenerator::send_shape(GeneratorContext& context, LabelObject& object, int field) {
  // A line or box drawn leftwards or upwards is sent from its other corner:
  // the printer takes no negative lengths.
  if (object.width < 0) {
    // Example: width -50 at x 200 becomes width 50 at x 150.
    object.x += object.width;
    object.width = -object.width;
  }
  if (object.height < 0) {
    object.y += object.height;
    object.height = -object.height;
  }
  const IplSheet sheet = sheet_of(context);
  ipl_transform(object, sheet, 0, 0);
  const char* le = context.geometry.line_end.c_str();
  // A box goes as W with gap as w. A line with nonzero height goes as f3 with the height as its
  // length, otherwise as f0 with the width.
  if (object.is(ObjectKind::Box))
    append_format(line_, "%cW%d;o%d,%d;w%d;l%d;h%d;%c%s", kStx, field, object.x, object.y, object.gap, object.width,
                  object.height, kEtx, le);
  else if (object.height != 0)
    append_format(line_, "%cL%d;o%d,%d;f3;l%d;w%d;%c%s", kStx, field, object.x, object.y, object.height, object.gap,
                  kEtx, le);
  else
    append_format(line_, "%cL%d;o%d,%d;f0;l%d;w%d;%c%s", kStx, field, object.x, object.y, object.width, object.gap,
                  kEtx, le);
}

void IplGenerator::send_graphic_field(GeneratorContext& context, LabelObject& object, int field) {
  // Graphics stored with the record keep their own number; any other graphic takes the next number
  // from graphic_counter, in store_label_graphics' order.
  const int number = object.graphic_number != -1 ? object.graphic_number : context.geometry.graphic_counter++;
  int width = object.x_end, height = object.y_end;
  // The stored size is used when known. If drawing failed or the number is out of range, x_end and
  // y_end size the transform instead.
  if (number >= 0 && static_cast<std::size_t>(number) < sizes_.size() &&
      sizes_[static_cast<std::size_t>(number)].first > 0)
    std::tie(width, height) = sizes_[static_cast<std::size_t>(number)];
  const IplSheet sheet = sheet_of(context);
  ipl_transform(object, sheet, width, height);
  append_format(line_, "%cU%d;o%d,%d;f%d;c%d;h1;w1;%c%s", kStx, field, object.x, object.y, object.rotation, number,
                kEtx, context.geometry.line_end.c_str());
}

void IplGenerator::emit_whole_label(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Works in two passes over the sheet. First each position's label is composed, inverted and
  // stored as graphic 1, 2, …; then one U field per position recalls them.
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  const int p = bounded(geometry.pitch_across);  // one label as drawn: swapped for directions 1 and 3
  const int q = bounded(geometry.pitch_down);
  const bool per_position = context.print_mode != 0;
  std::vector<LabelObject>& work = context.walk_objects;
  // Sized for count + 1 objects and kept in the context, so the same buffer serves every label.
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  std::string& value = context.walk_value;
  int number = 1;
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      // With print_mode 0 only one graphic is drawn; every later position breaks at once, and the
      // second loop recalls graphic 1 everywhere.
      if (!per_position && number > 1) break;
      position_values(label, column, row, work.data());
      for (int i = 0; i < label.count; ++i) {
        LabelObject& object = work[static_cast<std::size_t>(i)];
        prepare_value(object, value);
        set_value(object, value);
      }
      std::optional<Bitmap> bitmap = compose_label(context.render, work.data(), label.count, p, q, false);
      if (usable(bitmap)) {
        bitmap->invert();  // the page prints reversed: white on black
        // An unusable bitmap sends nothing, but number still advances, so the positions match the
        // second loop.
        send_ipl_graphic(context.out, number, *bitmap, geometry.line_end);
      }
      ++number;
    }
  }
  line_.clear();
  begin_format(context);
  const int d = quarter(label.header.direction);
  // Example: direction 0, column 1, row 0, across gap 10, p 400 gives x = 410 and y = 0, so the
  // field is o400,410 with f3.
  const int ox[] = {p, q, p, 0};
  const int oy[] = {0, q, p, 0};
  const int rotation[] = {3, 2, 1, 0};
  int field = 1;
  number = 1;
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      const int x = sheet_offset(label.layout[SheetLayout::kAcrossGap], p, column);
      const int y = sheet_offset(label.layout[SheetLayout::kDownGap], q, row);
      append_format(line_, "%cU%d;o%d,%d;f%d;c%d;%c%s", kStx, field++, y + ox[d], x + oy[d], rotation[d], number, kEtx,
                    geometry.line_end.c_str());
      if (per_position) ++number;
    }
  }
  end_format(context);
}

void IplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  line_.clear();
  // Copies of a group must divide the quantity; otherwise every label is
  // printed as one group, so that exactly the quantity comes out.
  if (copies < 1 || quantity % copies != 0)
    append_format(line_, "%c%c%d%c%d%c%c%s", kStx, kUs, quantity, kRs, 1, kEtb, kEtx,
                  context.geometry.line_end.c_str());
  else
    append_format(line_, "%c%c%d%c%d%c%c%s", kStx, kUs, copies, kRs, quantity / copies, kEtb, kEtx,
                  context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

void IplGenerator::feed_blank(GeneratorContext& context) {
  // Nothing goes to the FILE port. Otherwise the four bytes are written with the length taken from
  // the array, so no terminator goes out.
  if (context.label.header.port == kPortFile) return;
  const char feed[] = {kStx, kEsc, kFormFeed, kEtx};
  context.out.write_text(std::string_view(feed, sizeof feed));
}

// Drops stale input (at most 4096 bytes), sends the request and waits up to a second for one byte,
// which decode_ipl_status maps to a status.
PrinterStatus IplGenerator::query_status(GeneratorContext& context) { return query_ipl_status(context.out); }

}  // namespace lbl
