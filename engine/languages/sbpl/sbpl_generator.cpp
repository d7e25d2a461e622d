/*
 * Turns a label into SBPL printer commands. begin_job sends the printer set-up and stores the
 * fixed objects into the form overlay. Each pass then sends the label start, the variable objects
 * and the print command, which recalls the overlay when one was stored; a reversed page instead
 * renders each whole label into the overlay. walk yields every object of every sheet position with
 * its value and sheet offset. emit_object converts label coordinates to the head origin and routes
 * each object to text, barcode, graphic, line or box output. x0_, y0_, overlay_ and fill_ are
 * shared state, so set_up must run before any object is emitted.
 */
#include "languages/sbpl/sbpl_generator.h"

#include <algorithm>
#include <optional>

#include "languages/common/command_format.h"
#include "languages/common/whole_label_bitmap.h"
#include "languages/sbpl/sbpl_barcode.h"
#include "languages/sbpl/sbpl_graphics.h"
#include "languages/sbpl/sbpl_settings.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
// The language's rotation digit, by direction and object rotation.
constexpr int kRotations[4][4] = {{2, 1, 0, 3}, {1, 0, 3, 2}, {0, 3, 2, 1}, {3, 2, 1, 0}};
// Labels wider or taller than this, in millimetres, get 'X' instead of 'R' in label_start.
constexpr double kWideLabelMm = 177.0;

// Maps any turn count to 0 to 3; for example -1 gives 3 and 5 gives 1.
int quarter(int value) { return ((value % 4) + 4) % 4; }
// SBPL takes no negative positions.
int dots(int value) { return std::max(0, value); }
// Clamps to a two-digit field, 0 to 99.
int two_digits(int v) { return std::clamp(v, 0, 99); }
// A magnification of the printer's fonts: at least 1, two digits at most.
int magnification(int size, int base) { return std::clamp(base > 0 ? size / base : 1, 1, 99); }

// Also true for an empty value, so send_graphic skips both empty and all-space values.
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

// Control bytes in a value would start a command of their own (ESC) or end
// the job's frame (STX, ETX): they are left out.
std::string sbpl_data(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  // Every byte below 0x20 is dropped, tabs and line ends included; bytes from 0x80 up are kept.
  for (char c : value)
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  return out;
}

// Bounds are inclusive and are checked on the label's own coordinates, before walk adds the sheet
// offset.
bool inside_label(const LabelObject& object, const JobGeometry& geometry) {
  return object.x >= 0 && object.y >= 0 && object.x <= geometry.label_width_dots &&
         object.y <= geometry.label_height_dots;
}

// Drawn once per job into the overlay: fixed data, not linked, not numbered,
// not a date or time stamp (which changes with the clock).
bool fixed_object(const LabelObject& object) {
  // Objects failing this test are sent with every label by emit_label, so no object is sent by
  // both walks.
  return object.is(DataKind::Fixed) && object.link == kNoLink && !object.serial_on && object.date_time != 1;
}

}  // namespace

// The tables are refreshed from the context on every call before the member is returned.
const SbplGenerator::TypeData& SbplGenerator::type_data(const GeneratorContext& context) {
  type_.refresh(context);
  return type_;
}

// The printer draws a barcode it has a code and a command for, when no
// readable line is asked for, or when the line goes left under a code from
// type 15 on.
bool SbplGenerator::printer_draws(const GeneratorContext& context, const LabelObject& object) {
  // The barcode type is held in font. The code table has 25 entries for types 3 to 27, and an
  // empty or "-" entry means the printer has no code for that type.
  const int index = object.font - 3;
  if (index < 0 || index >= 25 || !sbpl_has_barcode_command(object.font)) return false;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(index)];
  if (code.empty() || code == "-") return false;
  return !object.readable || (object.font > 14 && object.readable_position == 0);
}

// Must route objects the same way emit_object does: reversed printer text and barcodes the printer
// cannot draw become graphics there too.
bool SbplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::PrinterText: return object.reverse != 0;
    case ObjectKind::Barcode: return !printer_draws(context, object);
    default: return false;
  }
}

bool SbplGenerator::on_com_port(const GeneratorContext& context) const {
  // Only the two COM ports get the STX and ETX frame bytes.
  return context.label.header.port == kPortCom1 || context.label.header.port == kPortCom2;
}

void SbplGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // A reversed page rebuilds the overlay on every pass; otherwise set-up and the overlay are sent
  // only for a pass that starts the job.
  if (context.label.header.reverse_page) {
    emit_reversed_sheet(context);
  } else {
    if (pass.job_start) begin_job(context);
    emit_label(context);
  }
  emit_print(context, pass.quantity, pass.copies);
}

void SbplGenerator::set_up(GeneratorContext& context) {
  const LabelHeader& header = context.label.header;
  const SbplSettings settings = SbplSettings::from(header);
  const int direction = quarter(header.direction);
  // For example, 300 dpi, origin across 0 and direction 0 give x0_ = 1536; direction 2 also
  // subtracts the sheet width.
  x0_ = settings.origin_across + head_width(context.geometry.dpi) -
        (direction == 2 ? context.geometry.sheet_width_dots : 0);
  // Negated for direction 0, where emit_object measures y back from the sheet height.
  y0_ = direction == 0 ? -settings.origin_down : settings.origin_down;
  // Cleared so that store_fixed_objects opens a new overlay and emit_print does not recall one
  // that was never stored.
  overlay_ = false;
  // Each setting goes out as its own ESC A … ESC Z frame.
  const auto write = [&](auto... args) {
    line_.clear();
    append_format(line_, args...);
    context.out.write_text(line_);
  };
  write("%cA%c*X%cZ", kEsc, kEsc, kEsc);
  write("%cA%c#E%d%cZ", kEsc, kEsc, settings.darkness, kEsc);
  write("%cA%c#D1%cZ", kEsc, kEsc, kEsc);
  // The speed setting is sent one higher; for example 0 goes as CS1.
  write("%cA%cCS%lld%cZ", kEsc, kEsc, static_cast<long long>(settings.speed) + 1, kEsc);
}

void SbplGenerator::begin_job(GeneratorContext& context) {
  // set_up must come first, because it resets overlay_ and sets the origins that emit_object uses.
  set_up(context);
  store_fixed_objects(context);
}

void SbplGenerator::overlay_start(GeneratorContext& context) {
  line_.assign({kEsc, 'A', kEsc, '*', '&', kEsc, 'Z'});
  // The STX here is matched by the ETX in overlay_end.
  if (on_com_port(context)) line_ += kStx;
  line_ += {kEsc, 'A'};
  context.out.write_text(line_);
}

void SbplGenerator::overlay_end(GeneratorContext& context) {
  line_.assign({kEsc, '&', kEsc, 'Z'});
  if (on_com_port(context)) line_ += kEtx;
  // Twenty NUL bytes follow the frame.
  line_.append(20, '\0');
  context.out.write_text(line_);
}

void SbplGenerator::walk(GeneratorContext& context, bool advance, const std::function<bool(const LabelObject&)>& wanted,
                         const std::function<void(LabelObject&)>& emit) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  const bool odd = quarter(label.header.direction) % 2 == 1;
  // The work buffer only grows, never shrinks, and is reused across positions and calls.
  if (work_.size() < static_cast<std::size_t>(label.count) + 1) work_.resize(static_cast<std::size_t>(label.count) + 1);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      // work_ is refilled at every position, so the offsets added below never build up from one
      // position to the next.
      if (advance)
        position_values(label, column, row, work_.data());
      else
        std::copy(label.objects, label.objects + label.count, work_.begin());
      // The sheet's columns run across the head, its rows along the feed:
      // for directions 1 and 3 the label's own axes are turned to them.
      const int offset_across = (label.layout[SheetLayout::kAcrossGap] + geometry.pitch_across) * column;
      // For example, a down gap of 16 and a pitch down of 400 put row 2 at 832 dots.
      const int offset_down = (label.layout[SheetLayout::kDownGap] + geometry.pitch_down) * row;
      for (int i = 0; i < label.count; ++i) {
        LabelObject& object = work_[static_cast<std::size_t>(i)];
        // value_ is a shared scratch buffer for each object's value.
        prepare_value(object, value_);
        set_value(object, value_);
        // References are never emitted themselves, but a PDF417 object is still prepared from the
        // full label.objects list below.
        if (object.is(DataKind::Reference) || !inside_label(object, geometry) || !wanted(object)) continue;
        if (odd) {
          object.y += offset_across;
          object.x += offset_down;
        } else {
          object.x += offset_across;
          object.y += offset_down;
        }
        if (object.is(ObjectKind::Pdf417))
          prepare_pdf417(object, label.objects, label.count, geometry.program_directory);
        emit(object);
      }
    }
  }
}

void SbplGenerator::store_fixed_objects(GeneratorContext& context) {
  // Without advance, the objects keep their stored values at every position.
  walk(context, false, fixed_object, [&](LabelObject& object) {
    // The overlay is opened only for the first fixed object; a label without one sends no overlay
    // and leaves overlay_ false.
    if (!overlay_) {
      overlay_start(context);
      overlay_ = true;
    }
    emit_object(context, object);
  });
  if (overlay_) overlay_end(context);
}

void SbplGenerator::label_start(GeneratorContext& context) {
  const LabelHeader& header = context.label.header;
  line_.assign({kEsc, 'A', kEsc, '*', kEsc, 'Z'});
  if (on_com_port(context)) line_ += kStx;
  line_ += {kEsc, 'A', kEsc, 'A'};
  line_ += (header.width > kWideLabelMm || header.height > kWideLabelMm) ? 'X' : 'R';
  append_format(line_, "%c%%0%cV%d%cU %s", kEsc, kEsc, context.geometry.sheet_height_dots, kEsc,
                context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

void SbplGenerator::emit_label(GeneratorContext& context) {
  // label_start opens the frame that emit_print closes with ESC Z.
  label_start(context);
  walk(
      context, true, [](const LabelObject& object) { return !fixed_object(object); },
      [&](LabelObject& object) { emit_object(context, object); });
}

void SbplGenerator::emit_object(GeneratorContext& context, LabelObject& object) {
  const JobGeometry& geometry = context.geometry;
  const int direction = quarter(context.label.header.direction);
  // The rotation digit combines the page direction with the object's own quarter turn.
  const int rotation = kRotations[direction][quarter(object.rotation)];
  const int w = geometry.sheet_width_dots, h = geometry.sheet_height_dots;
  const int ox = object.x, oy = object.y;
  int x = 0, y = 0;
  // For example, direction 0 with x0_ 1536, y0_ 0, sheet height 600 and an object at (100, 50)
  // gives x 1436 and y 550.
  switch (direction) {
    case 0: x = x0_ - ox, y = h + y0_ - oy; break;
    case 1: x = x0_ + oy - w, y = h - ox - y0_; break;
    case 2: x = ox + x0_, y = oy + y0_; break;
    default: x = x0_ - oy, y = ox + y0_; break;
  }
  // fill_ also pads the graphic sent for this object, so a reversed one is padded with 0xFF bytes.
  fill_ = object.reverse ? 0xFF : 0x00;
  const char* le = geometry.line_end.c_str();
  line_.clear();
  // Text, graphics and barcodes write their own commands and return; only lines and boxes reach
  // the write at the end.
  switch (object.object_kind()) {
    case ObjectKind::PrinterText:
      if (object.reverse) {
        // Reversed printer text goes as Windows-font text; the label keeps its own.
        LabelObject drawn = object;
        // Only the copy changes kind and font, so the label's own object is left unchanged.
        drawn.kind = static_cast<int>(ObjectKind::WindowsText);
        set_field(drawn.font_name, "Arial");
        send_graphic(context, drawn, x, y, rotation);
      } else {
        send_text(context, object, x, y, rotation);
      }
      return;
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: send_graphic(context, object, x, y, rotation); return;
    case ObjectKind::Barcode: send_barcode(context, object, x, y, rotation); return;
    case ObjectKind::Line:
      // Zero width with a height sends a vertical line; zero height sends a horizontal one, even
      // when the width is also zero. gap fills the two-digit FW field, clamped to 99.
      if (object.width == 0 && object.height != 0)
        append_format(line_, "%c%%%d%cH%d%cV%d%cFW%02dV%d%s", kEsc, rotation, kEsc, dots(x), kEsc, dots(y), kEsc,
                      two_digits(object.gap), object.height, le);
      else if (object.height == 0)
        append_format(line_, "%c%%%d%cH%d%cV%d%cFW%02dH%d%s", kEsc, rotation, kEsc, dots(x), kEsc, dots(y), kEsc,
                      two_digits(object.gap), object.width, le);
      break;  // a slanting line sends nothing
    case ObjectKind::Box:
      // A box sends gap in both two-digit fields of FW, before its width and height.
      append_format(line_, "%c%%%d%cH%d%cV%d%cFW%02d%02dH%dV%d%s", kEsc, rotation, kEsc, dots(x), kEsc, dots(y), kEsc,
                    two_digits(object.gap), two_digits(object.gap), object.width, object.height, le);
      break;
    default: break;
  }
  if (!line_.empty()) context.out.write_text(line_);
}

void SbplGenerator::send_text(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation) {
  const TypeData& t = type_data(context);
  // Fonts outside 0 to 9 fall back to font 0.
  const int font = object.font >= 0 && object.font < 10 ? object.font : 0;
  const auto f = static_cast<std::size_t>(font);
  const std::string value = sbpl_data(field_text(object.value));
  const char* le = context.geometry.line_end.c_str();
  line_.clear();
  append_format(line_, "%c%%%d%cH%d%cV%d", kEsc, rotation, kEsc, dots(x), kEsc, dots(y));
  // Fonts 0 to 6 use magnifications: a width of 48 on a base width of 16 gives 03. Fonts 5 and 6
  // put a 1 before the value.
  if (font <= 6) {
    append_format(line_, "%cP%02d%cL%02d%02d%c%s%s%s%s", kEsc, two_digits(object.gap), kEsc,
                  magnification(object.width, t.font_widths[f]), magnification(object.height, t.font_heights[f]), kEsc,
                  t.font_codes[f].c_str(), font >= 5 ? "1" : "", value.c_str(), le);
  } else {
    // Fonts 7 to 9 go as ESC $A with the width tripled and the gap divided by three; for example,
    // gap 9 gives P03.
    append_format(line_, "%cP%02d%c$A,%d,%d,%s%c$=%s%s", kEsc, two_digits(object.gap / 3), kEsc, object.width * 3,
                  object.height, t.font_codes[f].c_str(), kEsc, value.c_str(), le);
  }
  context.out.write_text(line_);
}

void SbplGenerator::send_barcode(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation) {
  if (!printer_draws(context, object)) {
    send_graphic(context, object, x, y, rotation);
    return;
  }
  const int type = object.font;
  const std::string value = sbpl_data(field_text(object.value));
  // Check characters come from check_digit using a type index 3 less than the type.
  const std::string check = check_digit(type - 3, value);
  const int h = object.height;
  // Rotations 1 and 3 lose a fifth of the bar height; for example, 100 dots become 80.
  const bool across_bars = rotation == 1 || rotation == 3;
  SbplBarcode barcode;
  barcode.type = type;
  barcode.code = type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)];
  barcode.narrow = object.narrow;
  barcode.wide = object.width;
  barcode.height = across_bars ? h - h / 5 : h;
  barcode.value = value;
  barcode.check = check;
  // The value, check and conversion strings are locals because SbplBarcode holds only views of
  // them, so they must outlive append_sbpl_barcode.
  const std::string conversion(field_text(object.template_));
  barcode.conversion = conversion;
  const std::string& le = context.geometry.line_end;
  line_.clear();
  append_format(line_, "%c%%%d%cH%d%cV%d%cP00", kEsc, rotation, kEsc, dots(x), kEsc, dots(y), kEsc);
  append_sbpl_barcode(line_, barcode, le);
  if (object.readable) {
    // The readable line starts h + 5 dots from the barcode origin in the rotation's direction,
    // using the full height even where the bars were shortened.
    const int d = h + 5;
    const int dx[] = {0, d, 0, -d};
    const int dy[] = {d, 0, -d, 0};
    append_format(line_, "%c%%%d%cH%d%cV%d", kEsc, rotation, kEsc, dots(x + dx[rotation]), kEsc,
                  dots(y + dy[rotation]));
    append_format(line_, "%cP02%cL0101%cM%s%s", kEsc, kEsc, kEsc, value.c_str(), le.c_str());
  }
  context.out.write_text(line_);
}

void SbplGenerator::send_graphic(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation) {
  // Without a renderer, or with a blank value, nothing is sent.
  if (!context.render || blank(field_text(object.value))) return;
  LabelObject drawn = object;
  // The printer turns counter-clockwise, the renderer clockwise. A half turn
  // of what the renderer turns is drawn upright and turned here, a row at a
  // time.
  const bool half = rotation == 2 && !object.keeps_corner_when_turned();
  // Quarter turns 1 and 3 are swapped to match the renderer's direction. A half turn of an object
  // that does not keep its corner is rendered at 0.
  drawn.rotation = rotation == 1 ? 3 : rotation == 3 ? 1 : half ? 0 : rotation;
  std::optional<Bitmap> bitmap = context.render(drawn);
  if (!bitmap || bitmap->empty()) return;
  if (half) *bitmap = half_turned(*bitmap);
  // An object that keeps its corner is moved by the bitmap size according to page direction;
  // others move by rotation, so rotation 2 subtracts both the width and the height.
  if (object.keeps_corner_when_turned()) {
    switch (quarter(context.label.header.direction)) {
      case 0: x -= bitmap->width, y -= bitmap->height; break;
      case 1: y -= bitmap->height; break;
      case 3: x -= bitmap->width; break;
      default: break;
    }
  } else {
    if (rotation == 2 || rotation == 3) x -= bitmap->width;
    if (rotation == 1 || rotation == 2) y -= bitmap->height;
  }
  // fill_ is the value emit_object last set for this object.
  send_sbpl_graphic(context.out, dots(x), dots(y), *bitmap, fill_, line_);
}

void SbplGenerator::emit_reversed_sheet(GeneratorContext& context) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  const SbplSettings settings = SbplSettings::from(label.header);
  const int direction = quarter(label.header.direction);
  // set_up's origins are replaced: the reversed page always uses the direction-2 geometry, with
  // x0_ less the sheet width and y0_ not negated.
  set_up(context);
  x0_ = settings.origin_across + head_width(geometry.dpi) - geometry.sheet_width_dots;
  y0_ = settings.origin_down;
  overlay_start(context);
  // 0xFF pads the inverted bitmaps.
  fill_ = 0xFF;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      // The label as the printer's own origin sees it: upside down in
      // directions 0 and 1 (turned three quarters in all for direction 1).
      std::optional<Bitmap> bitmap = whole_label_bitmap(context, column, row);
      if (!bitmap || bitmap->empty()) continue;
      if (direction == 0 || direction == 1) *bitmap = half_turned(*bitmap);
      bitmap->invert();  // white on black
      // Positions use the grid offsets without the axis swap that walk applies for directions 1
      // and 3.
      const int x = x0_ + column * (label.layout[SheetLayout::kAcrossGap] + geometry.pitch_across);
      const int y = y0_ + row * (label.layout[SheetLayout::kDownGap] + geometry.pitch_down);
      send_sbpl_graphic(context.out, dots(x), dots(y), *bitmap, fill_, line_);
    }
  }
  overlay_end(context);
  // After the overlay, the label frame is opened with no variable objects; overlay_ is set so that
  // emit_print recalls the overlay.
  label_start(context);
  overlay_ = true;
}

void SbplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  (void)copies;  // every label's values are sent: the runner's copies are whole passes
  const char* le = context.geometry.line_end.c_str();
  line_.clear();
  // ESC / recalls the overlay only when one was stored for this job.
  if (overlay_) append_format(line_, "%c/%s", kEsc, le);
  append_format(line_, "%cQ%d%s", kEsc, quantity, le);
  // An additional command (setting 2 above 0) has no command letter defined
  // for these printers: nothing is sent rather than a lone ESC.
  line_ += {kEsc, 'Z'};
  // The ETX closes the STX sent by label_start on the COM ports.
  if (on_com_port(context)) line_ += kEtx;
  // Fifty NUL bytes follow the job.
  line_.append(50, '\0');
  context.out.write_text(line_);
}

void SbplGenerator::feed_blank(GeneratorContext& context) {
  line_.clear();
  // An empty frame with only a space between ESC A and ESC Z.
  append_format(line_, "%cA %cZ", kEsc, kEsc);
  context.out.write_text(line_);
}

}  // namespace lbl
