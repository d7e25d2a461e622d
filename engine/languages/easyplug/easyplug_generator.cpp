/*
 * Turns a label into Easy Plug commands for each sheet position of a pass. send_pass sets the
 * order: begin_job writes the set-up, and store_graphics downloads fixed-data graphics from number
 * 1 and records their numbers. emit_label then downloads the variable graphics of every position
 * from first_free_graphic on, and emit_body writes one command per object, recalling graphics by
 * those numbers. type_ caches barcode codes and font cells until the configuration or printer type
 * changes. sizes_ keeps each graphic's size so send_graphic can place it. A reversed page instead
 * sends each label as one inverted inline image.
 */
#include "languages/easyplug/easyplug_generator.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/label_walk.h"
#include "languages/easyplug/easyplug_field_data.h"
#include "languages/easyplug/easyplug_graphics.h"
#include "languages/easyplug/easyplug_settings.h"
#include "languages/easyplug/easyplug_status.h"
#include "model/label_picture.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// Indexed by the settings' sensor and print method; the chosen letters follow "#IM" in begin_job.
constexpr char kSensors[] = "NSX";
constexpr char kMethods[] = "EBR";
// Fonts from this number on are scalable (#YN).
constexpr int kFirstScalableFont = 17;

// Brings any rotation, negative ones too, into 0..3: for -1, -1 % 4 is -1, plus 4 is 3, and 3 % 4
// stays 3.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }

// Positions and extents far beyond any label (a damaged label file) are
// held within a range whose sums stay inside int.
constexpr long long kLimit = 100'000'000;
// For example, 5'000'000'000 becomes 100'000'000, and a sum of two bounded values, at most 2e8,
// still fits an int.
int bounded(long long value) { return static_cast<int>(std::clamp(value, -kLimit, kLimit)); }

// Clamps every coordinate and extent that the turning and offset arithmetic adds or subtracts.
void bound_geometry(LabelObject& o) {
  for (std::int32_t* field : {&o.x, &o.y, &o.width, &o.height, &o.x_end, &o.y_end, &o.gap, &o.narrow})
    *field = bounded(*field);
}

// One label (P across, Q down, swapped for directions 1 and 3) and the
// sheet (S across, T down) in dots, and a sheet position's offset.
struct Extents {
  int p, q, s, t;
  explicit Extents(const JobGeometry& g)
      : p(bounded(g.pitch_across)),
        q(bounded(g.pitch_down)),
        s(bounded(g.sheet_width_dots)),
        t(bounded(g.sheet_height_dots)) {}
};

// The offset of the index-th position is (gap + pitch) per step, worked out in long long and then
// clamped. With gap 16, pitch 400 and index 2 it is 832 dots.
int sheet_offset(int gap, int pitch, int index) { return bounded((static_cast<long long>(gap) + pitch) * index); }

// Texts and printer-drawn barcodes: turned by the direction, then moved to
// their sheet position.
void turn_and_place(LabelObject& o, const Extents& e, const SheetLayout& layout, int direction, int column, int row) {
  // The old x and y are copied because each case writes one while reading the other. For direction
  // 1 with p 400, a point at (10, 50) goes to (350, 10).
  const int x = o.x, y = o.y;
  switch (quarter(direction)) {
    case 1: o.x = e.p - y, o.y = x; break;
    case 2: o.x = e.p - x, o.y = e.q - y; break;
    case 3: o.x = y, o.y = e.q - x; break;
    default: break;
  }
  o.x += sheet_offset(layout[SheetLayout::kAcrossGap], e.p, column);
  o.y += sheet_offset(layout[SheetLayout::kDownGap], e.q, row);
}

// Rotation code of texts and barcodes: (direction - rotation) mod 4.
int rotation_code(int direction, int rotation) { return quarter(quarter(direction) - quarter(rotation)); }

// An anchor lying exactly on the label's edge still counts as inside; only negative anchors and
// anchors beyond the label's width or height are left out.
bool inside_label(const LabelObject& object, const JobGeometry& geometry) {
  return object.x >= 0 && object.y >= 0 && object.x <= geometry.label_width_dots &&
         object.y <= geometry.label_height_dots;
}

// Fixed for the record: downloaded once with the record's first pass.
bool fixed_data(const LabelObject& object) { return object.link == kNoLink && !object.serial_on; }

// Also true for an empty value, since find_first_not_of then finds nothing; such values get no
// bitmap.
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

// Rejects a missing bitmap, zero extents, rows too short for the width at 8 pixels a byte, or
// fewer bytes than stride times height. A width of 100 needs a stride of at least 13.
bool usable(const std::optional<Bitmap>& bitmap) {
  return bitmap && bitmap->width > 0 && bitmap->height > 0 && bitmap->stride * 8 >= bitmap->width &&
         bitmap->bytes.size() >= static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height);
}

// A magnification of the font's cell: at least 1 (a cell of 0 in the
// configuration counts as 1 dot).
int magnification(int size, int cell) { return std::max(1, cell > 0 ? size / cell : size); }

// Every object of every sheet position, with its value as printed, reference
// data and objects outside the label left out, serial flags of linked
// objects taken over in print mode 1. Nothing is turned or moved here: each
// kind of command turns its object for the direction itself.
template <typename Emit>
void walk_positions(GeneratorContext& context, Emit&& emit) {
  // Each walked object is bounded before emit sees it, so every sender works on clamped
  // coordinates.
  walk_sheet_unturned(context, [&](WalkedObject& walked) {
    bound_geometry(walked.object);
    emit(walked.object, walked.value, walked.column, walked.row, walked.counter_step);
  });
}

}  // namespace

EasyPlugGenerator::TypeData& EasyPlugGenerator::type_data(const GeneratorContext& context) {
  // On a hit the cached codes are returned. A miss also forgets every font cell read so far and
  // rereads BarC.
  if (type_.config == &context.config && type_.printer_type == context.label.header.printer_type) return type_;
  type_ = TypeData{};
  type_.config = &context.config;
  type_.printer_type = context.label.header.printer_type;
  // Slot i holds BarC for barcode type i + 3, so types 3 to 27 use slots 0 to 24.
  for (std::size_t i = 0; i < type_.barcode_codes.size(); ++i)
    type_.barcode_codes[i] = context.type_value("BarC", static_cast<int>(i));
  return type_;
}

// Wide and High of a font. Fonts 0 to 31 are read once and kept in type_; any other number is read
// from the configuration on every call.
std::pair<int, int> EasyPlugGenerator::font_cell(const GeneratorContext& context, int font) {
  auto read = [&] {
    return std::pair{parse_int(context.type_value("Wide", font)), parse_int(context.type_value("High", font))};
  };
  TypeData& t = type_data(context);
  if (font < 0 || font >= static_cast<int>(t.font_cells.size())) return read();
  const auto f = static_cast<std::size_t>(font);
  // font_read marks the read separately, because a cell of (0, 0) is a cached answer too.
  if (!t.font_read[f]) {
    t.font_cells[f] = read();
    t.font_read[f] = true;
  }
  return t.font_cells[f];
}

// The printer draws a barcode it has a code for, unless its readable line is
// on at the left or right for the types from 15 on.
bool EasyPlugGenerator::printer_draws(const GeneratorContext& context, const LabelObject& object) {
  const int type = object.font;
  // Types outside 3..27 have no BarC slot and are always rendered.
  if (type < 3 || type > 27) return false;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)];
  // An empty code or "-" means the printer type has no command for this barcode.
  if (code.empty() || code == "-") return false;
  // A type of 15 or above with its readable line on and readable_position other than 1 gives
  // false, so the barcode is rendered.
  return !object.readable || object.readable_position == 1 || type < 15;
}

// Pdf417, Windows texts, pictures and text blocks are always rendered, and barcodes are rendered
// when printer_draws refuses them; every other kind is not.
bool EasyPlugGenerator::is_graphic(const GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: return !printer_draws(context, object);
    default: return false;
  }
}

bool EasyPlugGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return is_graphic(context, object);
}

// Both values go through dots_to_mm at dpi_, so dpi_ must already hold the job's resolution;
// begin_job, store_graphics, emit_label and emit_whole_label each set it first.
void EasyPlugGenerator::append_mm(const char* format, int dots_x, int dots_y) {
  append_format(line_, format, dots_to_mm(dots_x, dpi_), dots_to_mm(dots_y, dpi_));
}

// A step of 0 writes only "/", which, together with the caller's "/", leaves the field empty. A
// step of -3 with copies_ 2 writes "-3/2". llabs in long long keeps the lowest int from
// overflowing.
void EasyPlugGenerator::append_counter(int step) {
  if (step == 0) {
    line_ += '/';
    return;
  }
  const long long magnitude = std::llabs(static_cast<long long>(step));
  append_format(line_, "%c%lld/%d", step < 0 ? '-' : '+', magnitude, copies_);
}

void EasyPlugGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // Stored first, because append_counter reads it for every counted field of this pass.
  copies_ = pass.copies;
  // A reversed page sends the set-up and every label image on each pass, whether or not it is a
  // repeat.
  if (context.label.header.reverse_page) {
    begin_job(context);
    emit_whole_label(context);
  } else {
    // A repeat pass relies on the set-up and fixed graphics already sent; store_graphics would
    // renumber them from 1.
    if (!pass.repeat_pass) {
      begin_job(context);
      store_graphics(context, true);
    }
    emit_label(context);
  }
  emit_print(context, pass.quantity, pass.copies);
}

void EasyPlugGenerator::begin_job(GeneratorContext& context) {
  // Drops the cache when the configuration or printer type has changed, so the next type_data or
  // font_cell call reads afresh.
  if (type_.config != &context.config || type_.printer_type != context.label.header.printer_type) type_ = TypeData{};
  dpi_ = context.geometry.dpi;
  const EasyPlugSettings s = EasyPlugSettings::from(context.label.header);
  const char* le = context.geometry.line_end.c_str();
  auto sign = [](int v) { return v < 0 ? '-' : '+'; };
  auto magnitude = [](int v) { return std::llabs(static_cast<long long>(v)); };
  line_.clear();
  // The sheet size comes from its millimetre values with one decimal, not converted from dots.
  append_format(line_, "#!A1#IM%c%c%.1f/%.1f%s", kSensors[s.sensor], kMethods[s.print_method],
                static_cast<double>(context.geometry.sheet_width_mm),
                static_cast<double>(context.geometry.sheet_height_mm), le);
  // The speed setting plus 2, in long long; a setting of 3 sends "#PR5/5/".
  const long long speed = static_cast<long long>(s.print_speed) + 2;
  append_format(line_, "#PR%lld/%lld/%s", speed, speed, le);
  // Left out when both offsets are 0. Otherwise each offset carries its own sign: -5 and 12 give
  // "#R-5/+12".
  if (s.offset_across != 0 || s.offset_down != 0)
    append_format(line_, "#R%c%lld/%c%lld%s", sign(s.offset_across), magnitude(s.offset_across), sign(s.offset_down),
                  magnitude(s.offset_down), le);
  append_format(line_, "#RX%d%s", s.ribbon_save, le);
  append_format(line_, "#!H%d%s#DC%s", s.heat, le, le);
  // The peel position is sent only when it is non-zero, with its sign.
  if (s.peel_position != 0) append_format(line_, "#PO%c%lld%s", sign(s.peel_position), magnitude(s.peel_position), le);
  context.out.write_text(line_);
}

void EasyPlugGenerator::download(GeneratorContext& context, LabelObject& object, int number) {
  // sizes_ grows to hold the number, and the slot is zeroed first. A skipped or failed download
  // then leaves 0 x 0, which send_graphic treats as having no downloaded size.
  if (sizes_.size() <= static_cast<std::size_t>(number)) sizes_.resize(static_cast<std::size_t>(number) + 1);
  sizes_[static_cast<std::size_t>(number)] = {0, 0};
  // Without a renderer, or for a value of spaces only, nothing is sent. The caller still uses up
  // the number, so later numbers keep their order.
  if (!context.render || blank(field_text(object.value))) return;
  std::optional<Bitmap> bitmap = context.render(object);
  if (!usable(bitmap)) return;
  send_easyplug_graphic(context.out, number, *bitmap, context.geometry.line_end);
  sizes_[static_cast<std::size_t>(number)] = {bitmap->width, bitmap->height};
}

void EasyPlugGenerator::store_graphics(GeneratorContext& context, bool) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  dpi_ = geometry.dpi;
  const int direction = label.header.direction;
  // Every object's job state is reset before numbering, so graphic numbers from an earlier record
  // do not survive.
  std::fill_n(context.object_state.begin(), label.count, ObjectJobState{});
  geometry.graphic_counter = 1;
  // Slot 0 is kept so that graphic numbers index sizes_ directly.
  sizes_.assign(1, {0, 0});
  std::string value;
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& original = label.objects[i];
    // Reference data and objects whose anchor is off the label get no graphic, as in the walk.
    if (original.is(DataKind::Reference) || !inside_label(original, geometry)) continue;
    // Only fixed-data objects that are rendered are downloaded here; variable ones follow with
    // every label.
    if (!fixed_data(original) || !is_graphic(context, original)) continue;
    LabelObject object = original;
    prepare_value(object, value);
    set_value(object, value);
    // Rendered already turned: the direction is added to the object's own rotation. Rotation 3
    // with direction 2 renders at 1.
    object.rotation = quarter(quarter(object.rotation) + quarter(direction));
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, label.objects, label.count, geometry.program_directory);
    download(context, object, geometry.graphic_counter);
    // Three such objects get 1, 2 and 3, and first_free_graphic becomes 4.
    context.object_state[static_cast<std::size_t>(i)].graphic_number = geometry.graphic_counter++;
  }
  geometry.first_free_graphic = geometry.graphic_counter;
}

void EasyPlugGenerator::store_label_graphics(GeneratorContext& context) {
  JobGeometry& geometry = context.geometry;
  // Variable graphics start at the first number after the fixed ones on every label, so the same
  // numbers are used again label after label.
  geometry.graphic_counter = geometry.first_free_graphic;
  // Drops the sizes of earlier variable graphics; the max with 1 keeps slot 0 when there are no
  // fixed graphics.
  sizes_.resize(static_cast<std::size_t>(std::max(geometry.first_free_graphic, 1)));
  bool any = false;
  // Stops at the first object with a variable graphic; if there is none, the walk over every sheet
  // position is skipped.
  for (int i = 0; i < context.label.count && !any; ++i)
    any = !fixed_data(context.label.objects[i]) && is_graphic(context, context.label.objects[i]);
  if (!any) return;
  const int direction = context.label.header.direction;
  walk_positions(context, [&](LabelObject& object, const std::string&, int, int, int) {
    // Downloads in the same walk order in which emit_body later recalls, one number per variable
    // graphic object, blank values included.
    if (fixed_data(object) || !is_graphic(context, object)) return;
    object.rotation = quarter(quarter(object.rotation) + quarter(direction));
    if (object.is(ObjectKind::Pdf417))
      prepare_pdf417(object, context.label.objects, context.label.count, geometry.program_directory);
    download(context, object, geometry.graphic_counter++);
  });
}

void EasyPlugGenerator::emit_label(GeneratorContext& context) {
  dpi_ = context.geometry.dpi;
  store_label_graphics(context);
  emit_body(context);
}

void EasyPlugGenerator::emit_body(GeneratorContext& context) {
  JobGeometry& geometry = context.geometry;
  line_.clear();
  // The label-end setting goes before the objects of every label.
  append_format(line_, "#ER%d%s", EasyPlugSettings::from(context.label.header).label_end, geometry.line_end.c_str());
  context.out.write_text(line_);
  // Rewound so that send_graphic hands out the numbers store_label_graphics has just used.
  geometry.graphic_counter = geometry.first_free_graphic;
  walk_positions(context, [&](LabelObject& object, const std::string& value, int column, int row, int step) {
    line_.clear();
    switch (object.object_kind()) {
      case ObjectKind::Line:
      case ObjectKind::Bar:
      case ObjectKind::Box: send_shape(context, object, column, row); break;
      case ObjectKind::PrinterText: send_text(context, object, value, step, column, row); break;
      case ObjectKind::Barcode:
        if (printer_draws(context, object))
          send_barcode(context, object, value, step, column, row);
        else
          send_graphic(context, object, value, column, row);
        break;
      case ObjectKind::Pdf417:
      case ObjectKind::WindowsText:
      case ObjectKind::Picture:
      case ObjectKind::TextBlock: send_graphic(context, object, value, column, row); break;
      default: break;
    }
    // Kinds without a command leave line_ empty, and nothing is written.
    if (!line_.empty()) context.out.write_text(line_);
  });
}

void EasyPlugGenerator::send_shape(GeneratorContext& context, LabelObject& o, int column, int row) {
  const JobGeometry& g = context.geometry;
  const SheetLayout& layout = context.label.layout;
  // A line or bar of no extent across is as wide as its thickness; one drawn
  // leftwards or upwards is sent from its other corner.
  if (!o.is(ObjectKind::Box)) {
    // A line or bar with width 0 and thickness 3 becomes 3 dots wide; a box keeps its zero
    // extents.
    if (o.width == 0) o.width = o.gap;
    if (o.height == 0) o.height = o.gap;
  }
  // x 100 with width -40 becomes x 60 with width 40, so x and y name the top-left corner.
  if (o.width < 0) o.x += o.width, o.width = -o.width;
  if (o.height < 0) o.y += o.height, o.height = -o.height;
  const Extents e(g);
  const int p = e.p, q = e.q;
  const int x = o.x, y = o.y;
  switch (quarter(context.label.header.direction)) {
    case 1:
      // Direction 1 turns the whole rectangle, so the corner comes from the far y edge, p - y -
      // height, and width and height swap.
      o.x = p - y - o.height;
      o.y = x;
      std::swap(o.width, o.height);
      break;
    case 2:
      o.x = p - x - o.width;
      o.y = q - y - o.height;
      break;
    case 3:
      o.y = q - x - o.width;
      o.x = y;
      std::swap(o.width, o.height);
      break;
    default: break;
  }
  o.x += sheet_offset(layout[SheetLayout::kAcrossGap], p, column);
  o.y += sheet_offset(layout[SheetLayout::kDownGap], q, row);
  // Counted from the far edge of the sheet and naming the lower edge: with t 1000, y 100 and
  // height 50, y becomes 850.
  o.y = e.t - o.y - o.height;
  const char* le = g.line_end.c_str();
  append_mm("#T%.1f#J%.1f", o.x, o.y);
  // A box sends thickness, width and height. A line or bar sends height and then width.
  if (o.is(ObjectKind::Box))
    append_format(line_, "#YR0/0/%.1f/%.1f/%.1f%s", dots_to_mm(o.gap, dpi_), dots_to_mm(o.width, dpi_),
                  dots_to_mm(o.height, dpi_), le);
  else
    append_format(line_, "#YL0/0/%.1f/%.1f%s", dots_to_mm(o.height, dpi_), dots_to_mm(o.width, dpi_), le);
}

void EasyPlugGenerator::send_graphic(GeneratorContext& context, LabelObject& o, const std::string& value, int column,
                                     int row) {
  const JobGeometry& g = context.geometry;
  // A graphic is recalled as fixed only if it carries a number above 0; otherwise it takes the
  // next variable number.
  const bool fixed = fixed_data(o) && o.graphic_number > 0;
  const bool nothing = blank(value);
  int number = 0;
  if (fixed)
    number = o.graphic_number;
  else
    number = context.geometry.graphic_counter++;
  // The number is used up before the blank check, so it stays in step with the downloads, which
  // also numbered blank values.
  if (nothing) return;
  // Without a downloaded size, x_end and y_end are taken as the image's width and height.
  int bw = o.x_end, bh = o.y_end;
  if (number >= 0 && static_cast<std::size_t>(number) < sizes_.size() &&
      sizes_[static_cast<std::size_t>(number)].first > 0) {
    bw = sizes_[static_cast<std::size_t>(number)].first;
    bh = sizes_[static_cast<std::size_t>(number)].second;
  }
  // The image's corner: its lower left.
  if (o.keeps_corner_when_turned()) {
    // Moves the anchor down by the image's height to its lower edge.
    o.y += bh;
  } else {
    const int r = quarter(o.rotation);
    // Rotation 0 moves nothing, 1 moves down by the height, 2 moves down and left, and 3 moves
    // left by the width.
    if (r == 1 || r == 2) o.y += bh;
    if (r == 2 || r == 3) o.x -= bw;
  }
  const int direction = quarter(context.label.header.direction);
  const Extents e(g);
  const int offset_x = sheet_offset(context.label.layout[SheetLayout::kAcrossGap], e.p, column);
  const int offset_y = sheet_offset(context.label.layout[SheetLayout::kDownGap], e.q, row);
  // Turned within its own label, as texts are, then moved to its sheet
  // position; y is then the image's lower edge.
  const int x = o.x, y = o.y;
  switch (direction) {
    // Direction 1 with p 400 and a 60 x 30 image at (10, 50): x becomes 350 and y becomes 70.
    case 1: o.y = x + bw, o.x = e.p - y; break;
    case 2: o.x = e.p - x - bw, o.y = e.q - y + bh; break;
    case 3: o.x = y - bh, o.y = e.q + x; break;
    default: break;
  }
  o.x += offset_x;
  o.y += offset_y;
  // The distance from the far edge is taken as a magnitude, so a y beyond t gives y - t.
  o.y = std::abs(e.t - o.y);
  append_mm("#T%.1f#J%.1f", o.x, o.y);
  append_format(line_, "#M1/1#YK%d/0%s", number, g.line_end.c_str());
}

void EasyPlugGenerator::send_text(GeneratorContext& context, LabelObject& o, const std::string& value, int step,
                                  int column, int row) {
  const JobGeometry& g = context.geometry;
  const int direction = context.label.header.direction;
  const Extents e(g);
  turn_and_place(o, e, context.label.layout, direction, column, row);
  const int code = rotation_code(direction, o.rotation);
  // Texts and barcodes use two decimals, shapes and graphics one; y counts from the far edge as t
  // - y.
  append_mm("#T%.2f#J%.2f", o.x, e.t - o.y);
  const int font = o.font;
  // Fonts below 17 have a cell: the command number is font + 100, and the size is a magnification,
  // so a width of 48 on a 16-dot cell gives 3.
  if (font < kFirstScalableFont) {
    const auto [wide, high] = font_cell(context, font);
    append_format(line_, "#M%d/%d#YT%lld/%d/", magnification(o.width, wide), magnification(o.height, high),
                  static_cast<long long>(font) + 100, code);
    append_counter(step);
    line_ += '/';
    line_ += easyplug_field_data(value);
    line_ += g.line_end;
  } else {
    // Scalable fonts send font + 83, so 17 becomes 100, and width times 7 / 3 as the size: 30 dots
    // sends 70.
    append_format(line_, "#YN%lld/%d/%lld/", static_cast<long long>(font) + 83, code,
                  static_cast<long long>(o.width) * 7 / 3);
    append_counter(step);
    line_ += '/';
    line_ += easyplug_field_data(value);
    line_ += "#G";
    line_ += g.line_end;
  }
}

void EasyPlugGenerator::send_barcode(GeneratorContext& context, LabelObject& o, const std::string& value, int step,
                                     int column, int row) {
  const JobGeometry& g = context.geometry;
  const int direction = context.label.header.direction;
  const int type = o.font;
  // Only reached when printer_draws accepted the object, so the type lies in 3..27 and its BarC
  // slot exists.
  int code = parse_int(type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)]);
  // The code 7 stands for a family whose wide:narrow ratio picks the member.
  if (code == 7 && o.narrow > 0) {
    const double ratio = static_cast<double>(o.width) / o.narrow;
    if (ratio > 2.8)
      code = 16;
    else if (ratio > 2.3)
      code = 19;
  }
  const Extents e(g);
  turn_and_place(o, e, context.label.layout, direction, column, row);
  append_mm("#T%.2f#J%.2f", o.x, e.t - o.y);
  // M or O depends on whether the readable line is on, and C is added for types below 15. The
  // height goes in whole millimetres, while narrow stays in dots.
  append_format(line_, "#YB%d/%d%c%s/%.f/%d/", code, rotation_code(direction, o.rotation), o.readable ? 'M' : 'O',
                type < 15 ? "C" : "", dots_to_mm(o.height, dpi_), o.narrow);
  append_counter(step);
  line_ += '/';
  line_ += easyplug_field_data(value);
  line_ += "#G";
  line_ += g.line_end;
}

void EasyPlugGenerator::emit_whole_label(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  dpi_ = geometry.dpi;
  line_.clear();
  // The same label-end command as emit_body, then every label of the sheet as an image, row by
  // row.
  append_format(line_, "#ER%d%s", EasyPlugSettings::from(label.header).label_end, geometry.line_end.c_str());
  context.out.write_text(line_);
  geometry.graphic_counter = 1;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  const int direction = quarter(label.header.direction);
  std::vector<LabelObject>& work = context.walk_objects;
  // Sized for at least count + 1 objects and kept in the context between calls.
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  std::string& value = context.walk_value;
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      position_values(label, column, row, work.data());
      for (int i = 0; i < label.count; ++i) {
        LabelObject& o = work[static_cast<std::size_t>(i)];
        prepare_value(o, value);
        set_value(o, value);
        bound_geometry(o);
        // Texts and barcodes stand on their lower corner; the picture of the
        // label has them by their upper one.
        if (o.kind <= static_cast<int>(ObjectKind::Barcode)) {
          // Rotation 0 lifts by the height, so an upright text 20 high at y 100 is composed at y
          // 80.
          switch (quarter(o.rotation)) {
            case 0: o.y -= o.height; break;
            case 1: o.x += o.height; break;
            case 2: o.y += o.height; break;
            default: o.x -= o.height; break;
          }
        }
      }
      std::optional<Bitmap> bitmap = compose_label(context.render, work.data(), label.count, geometry.label_width_dots,
                                                   geometry.label_height_dots, false);
      if (!usable(bitmap)) return;  // the rest of the sheet is not sent
      bitmap->invert();             // the page prints reversed: white on black
      // Turned after composing, so the composition itself stays in label coordinates.
      if (direction != 0) *bitmap = rotated(*bitmap, direction);
      const Extents e(geometry);
      // With t 1000, q 300, gap 10 and row 1, y is 310 and the lower edge sits at 1000 - 310 - 300
      // = 390.
      const int x = sheet_offset(label.layout[SheetLayout::kAcrossGap], e.p, column);
      const int y = sheet_offset(label.layout[SheetLayout::kDownGap], e.q, row);
      line_.clear();
      // The image's lower left corner, counted from the far edge as every
      // other position.
      append_mm("#T%.2f#J%.2f#YI", x, e.t - y - e.q);
      context.out.write_text(line_);
      send_easyplug_image_rows(context.out, *bitmap, geometry.line_end);
      line_.clear();
      append_format(line_, "#G%s", geometry.line_end.c_str());
      context.out.write_text(line_);
      ++geometry.graphic_counter;
    }
  }
}

void EasyPlugGenerator::emit_print(GeneratorContext& context, int quantity, int) {
  line_.clear();
  // Only the quantity is sent here; copies go into each counted field through copies_.
  append_format(line_, "#Q%d/#G", quantity);
  context.out.write_text(line_);
}

void EasyPlugGenerator::feed_blank(GeneratorContext& context) {
  line_.clear();
  // A non-zero label-end setting feeds with "#FC", and a setting of zero with "#FF".
  append_format(line_, "#F%c%s", EasyPlugSettings::from(context.label.header).label_end != 0 ? 'C' : 'F',
                context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

PrinterStatus EasyPlugGenerator::query_status(GeneratorContext& context) { return query_easyplug_status(context.out); }

}  // namespace lbl
