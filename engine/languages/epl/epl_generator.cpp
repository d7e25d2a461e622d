/*
 * Turns a label job into EPL commands. send_pass sets the order: set-up on a record's first pass,
 * then either one picture per label (reverse page) or stored graphics followed by the label's
 * commands, and finally P. preload_graphics numbers fixed graphics from LOGO1 and records
 * first_free_graphic; store_label_graphics numbers each sheet position's variable graphics from
 * there. emit_label finds each graphic's Stored in fixed_ by object index or in per_label_ by
 * position and object. line_ is the shared buffer that the append_ methods fill.
 */
#include "languages/epl/epl_generator.h"

#include <algorithm>
#include <optional>

#include "languages/common/command_format.h"
#include "languages/common/conversions.h"
#include "languages/common/whole_label_bitmap.h"
#include "languages/epl/epl_data.h"
#include "languages/epl/epl_graphics.h"
#include "languages/epl/epl_settings.h"
#include "languages/epl/epl_status.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

// A character of the separate human-readable line counts this many dots; the
// line is printed this far below the bars.
constexpr int kReadableCharWidth = 16;
constexpr int kReadableGap = 5;

// Maps any rotation to 0–3, even a negative one: -1 gives ((-1 % 4) + 4) % 4 = 3.
int quarter(int rotation) { return ((rotation % 4) + 4) % 4; }

// EPL takes no negative positions: what would lie before the head's first dot
// starts at 0.
int dots(int value) { return std::max(0, value); }

// The edges count as inside. An object that fails keeps its object_state graphic_number at -1,
// which store_label_graphics looks for.
bool inside_label(const LabelObject& object, const JobGeometry& geometry) {
  return object.x >= 0 && object.y >= 0 && object.x <= geometry.label_width_dots &&
         object.y <= geometry.label_height_dots;
}

// Also true for an empty value, since no non-space character is found.
bool blank(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

bool is_serial_port(const LabelHeader& header) { return header.port == kPortCom1 || header.port == kPortCom2; }

}  // namespace

// Empty codes are filled in only when refresh returns true.
const EplGenerator::TypeData& EplGenerator::type_data(const GeneratorContext& context) {
  // A font without a code of its own prints in font 1.
  if (type_.refresh(context))
    for (std::string& code : type_.font_codes)
      if (code.empty()) code.assign(1, '1');
  return type_;
}

// Pictures, Windows-font text, text blocks, PDF417 and the barcodes the
// printer has no code for go as stored graphics.
bool EplGenerator::is_graphic(const GeneratorContext& context, const LabelObject& object) {
  switch (object.object_kind()) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: return true;
    case ObjectKind::Barcode: {
      // Barcode fonts 3 to 27 map to barcode_codes 0–24. A font outside that range, or one whose
      // code is empty or "-", is rendered. append_barcode relies on this check before it indexes.
      const int index = object.font - 3;
      if (index < 0 || index >= 25) return true;
      const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(index)];
      return code.empty() || code == "-";
    }
    default: return false;
  }
}

bool EplGenerator::sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
  return is_graphic(context, object);
}

int EplGenerator::head_x(const GeneratorContext& context, int x) const {
  const int direction = context.label.header.direction;
  // Shifts x so that the sheet's right edge meets the head's far end: with a sheet of 400 dots, x
  // 10 gives 10 - 400 + 832 = 442.
  if (direction == 2 || direction == 3) return x - context.geometry.sheet_width_dots + kHeadWidth;
  return x;
}

void EplGenerator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  // Repeat passes send no set-up and no fixed graphics and rely on what the record's first pass
  // sent.
  if (!pass.repeat_pass) begin_job(context);
  if (context.label.header.reverse_page) {
    emit_whole_label(context);
  } else {
    store_graphics(context, !pass.repeat_pass);
    emit_label(context);
  }
  emit_print(context, pass.quantity, pass.copies);
}

void EplGenerator::begin_job(GeneratorContext& context) {
  const LabelHeader& header = context.label.header;
  const JobGeometry& geometry = context.geometry;
  const EplSettings settings = EplSettings::from(header);
  const char* le = geometry.line_end.c_str();
  const auto write = [&](auto... args) {
    line_.clear();
    append_format(line_, args...);
    context.out.write_text(line_);
  };
  // q takes the sheet width in dots. Z is B for directions 0 and 1 and T for the others.
  write("N\nq%d\nZ%c%s", geometry.sheet_width_dots, (header.direction == 0 || header.direction == 1) ? 'B' : 'T', le);
  // GK with "*" clears the stored pictures before new LOGOn ones are sent.
  write("GK\"*\"%s", le);
  // Error reporting (US) is turned on only for the serial ports, whose NAK reports read_epl_report
  // then picks up.
  if (is_serial_port(header)) write("US%s", le);
  write("JB%s", le);
  const long long offset = mm_to_dots(static_cast<float>(settings.mark_offset_mm), geometry.dpi);
  // The format needs an explicit sign: -24 is sent as "-24", and 0 is sent as "-0".
  const char sign = offset > 0 ? '+' : '-';
  const long long magnitude = offset < 0 ? -offset : offset;
  if (settings.media == 1)
    write("Q%d,B%d%c%lld%s", geometry.sheet_height_dots, geometry.gap_dots, sign, magnitude, le);
  else if (settings.media == 2)
    write("Q%d,%d%c%lld%s", geometry.sheet_height_dots, geometry.gap_dots, sign, magnitude, le);
  else  // gap media, also for a media setting EPL has no form for
    write("Q%d,%d%s", geometry.sheet_height_dots, geometry.gap_dots, le);
  // density + 2 is computed in long long to match %lld.
  write("R%d,%d\nS%d\nI8,0,001\nD%lld%s", settings.reference_x, settings.reference_y, settings.speed,
        static_cast<long long>(settings.density) + 2, le);
  std::string options;
  // Letters are collected in the fixed order S, C, N, D and joined by commas: media 2 with copies
  // 1 gives "OS,C". With none set, no O line is sent.
  for (auto [on, letter] : {std::pair{settings.media == 2, 'S'}, std::pair{settings.copies == 1, 'C'},
                            std::pair{settings.option_n == 1, 'N'}, std::pair{settings.option_d == 1, 'D'}}) {
    if (!on) continue;
    if (!options.empty()) options += ',';
    options += letter;
  }
  if (!options.empty()) context.out.write_text("O" + options + geometry.line_end);
}

EplGenerator::Stored EplGenerator::store(GeneratorContext& context, LabelObject& object, int number) {
  // No renderer or a blank value gives number 0, which send_graphic skips.
  if (!context.render || blank(field_text(object.value))) return {};
  // The picture's 1 bits print white: the object is rendered reversed; a
  // barcode always is.
  object.reverse = object.is(ObjectKind::Barcode) ? 1 : (object.reverse ? 0 : 1);
  std::optional<Bitmap> bitmap = context.render(object);
  // A bitmap whose bytes don't cover its rows is not sent, and number 0 is returned.
  if (!bitmap || !epl_bitmap_usable(*bitmap)) return {};
  send_epl_graphic(context.out, number, *bitmap, context.geometry.line_end, line_);
  return {number, bitmap->width, bitmap->height};
}

void EplGenerator::store_graphics(GeneratorContext& context, bool first_pass) {
  if (first_pass) preload_graphics(context);
  store_label_graphics(context);
}

void EplGenerator::preload_graphics(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  // Numbering restarts at 1 for each record, and every object first counts as not preloaded (-1).
  geometry.graphic_counter = 1;
  fixed_.fill(Stored{});
  for (int i = 0; i < label.count; ++i) context.object_state[static_cast<std::size_t>(i)].graphic_number = -1;
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& original = label.objects[i];
    if (original.is(DataKind::Reference) || !inside_label(original, geometry)) continue;
    // Only unlinked, non-serial objects that go as graphics are stored once per record;
    // store_label_graphics handles the other graphics.
    if (original.link != kNoLink || original.serial_on || !is_graphic(context, original)) continue;
    // A copy: the label keeps its own rotation for the next record.
    LabelObject object = original;
    // value_ is a buffer that is reused from one object to the next.
    prepare_value(object, value_);
    set_value(object, value_);
    object.rotation = map_rotation(label.header.direction, object.rotation);
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, label.objects, label.count, geometry.program_directory);
    // The number is used up even when store returns nothing; fixed_ then holds number 0 for that
    // object, which send_graphic skips.
    fixed_[static_cast<std::size_t>(i)] = store(context, object, geometry.graphic_counter);
    context.object_state[static_cast<std::size_t>(i)].graphic_number = geometry.graphic_counter;
    ++geometry.graphic_counter;
  }
  // Per-label numbers start here, so they never replace a fixed LOGOn.
  geometry.first_free_graphic = geometry.graphic_counter;
}

void EplGenerator::store_label_graphics(GeneratorContext& context) {
  const Label& label = context.label;
  JobGeometry& geometry = context.geometry;
  context.out.write_text("N" + geometry.line_end);
  geometry.graphic_counter = geometry.first_free_graphic;
  const std::size_t positions =
      static_cast<std::size_t>(sheet_across(label.layout)) * static_cast<std::size_t>(sheet_down(label.layout));
  // One slot per sheet position and object: a 2×3 sheet with 5 objects gives 30 slots, indexed as
  // position × count + object index.
  per_label_.assign(positions * static_cast<std::size_t>(label.count), Stored{});
  bool any = false;
  // The loop stops at the first graphic that was not preloaded. If there is none, the sheet walk
  // is skipped.
  for (int i = 0; i < label.count && !any; ++i)
    any = context.object_state[static_cast<std::size_t>(i)].graphic_number == -1 &&
          !label.objects[i].is(DataKind::Reference) && is_graphic(context, label.objects[i]);
  if (!any) return;
  const int across = sheet_across(label.layout);
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    if (object.graphic_number != -1 || !is_graphic(context, object)) return;
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, label.objects, label.count, geometry.program_directory);
    Stored stored = store(context, object, geometry.graphic_counter);
    // A failed store leaves its slot at number 0 and does not advance the counter, so the next
    // graphic takes that number.
    if (stored.number == 0) return;
    const auto position = static_cast<std::size_t>(walked.row * across + walked.column);
    per_label_[position * static_cast<std::size_t>(label.count) + static_cast<std::size_t>(walked.index)] = stored;
    ++geometry.graphic_counter;
  });
}

void EplGenerator::send_graphic(GeneratorContext& context, const LabelObject& object, const Stored& stored) {
  // A graphic that could not be stored is not printed: its number may still
  // hold another label's picture.
  if (stored.number == 0) return;
  int x = object.x, y = object.y;
  // Rotations 1 and 2 subtract the picture's width, and 2 and 3 its height: rotation 2 with a
  // 100×40 picture at (300, 200) gives GG at (200, 160), before the head shift and the clamp to 0.
  if (!object.keeps_corner_when_turned()) {
    const int r = quarter(object.rotation);
    if (r == 1 || r == 2) x -= stored.width;
    if (r == 2 || r == 3) y -= stored.height;
  }
  append_format(line_, "GG%d,%d,\"%s%d\"%s", dots(head_x(context, x)), dots(y), "LOGO", stored.number,
                context.geometry.line_end.c_str());
}

void EplGenerator::append_text(GeneratorContext& context, const LabelObject& object, const std::string& value) {
  const TypeData& t = type_data(context);
  // Fonts outside 0–9 use table entry 0.
  const auto f = static_cast<std::size_t>(object.font >= 0 && object.font < 10 ? object.font : 0);
  // Width and height each get their own magnification against the font's base size. The last field
  // is R for reverse 1 and N otherwise.
  append_format(line_, "A%d,%d,%d,%s,%c,%c,%c,\"", dots(head_x(context, object.x)), dots(object.y),
                quarter(object.rotation), t.font_codes[f].c_str(), epl_magnification(object.width, t.font_widths[f]),
                epl_magnification(object.height, t.font_heights[f]), object.reverse == 1 ? 'R' : 'N');
  append_epl_quoted(line_, value);
  line_ += '"';
  line_ += context.geometry.line_end;
}

void EplGenerator::append_barcode(GeneratorContext& context, const LabelObject& object, const std::string& value) {
  const int type = object.font;
  const std::string& code = type_data(context).barcode_codes[static_cast<std::size_t>(type - 3)];
  const int r = quarter(object.rotation);
  const int x = head_x(context, object.x);
  const int y = object.y;
  const int h = object.height;
  // The printer's own line goes under the bars, left to right; anywhere
  // else, and for the 19-digit code, the line is a text of its own.
  const bool own_line = object.readable && !(object.readable_position != 0 && type >= 15) && type != 17;
  append_format(line_, "B%d,%d,%d,%s,%d,%d,%d,%c,\"", dots(x), dots(y), r, code.c_str(), object.narrow, object.width, h,
                own_line ? 'B' : 'N');
  append_epl_quoted(line_, value);
  line_ += '"';
  line_ += context.geometry.line_end;
  // POSTNET prints no line of its own whatever it is asked.
  if (!object.readable || (own_line && type != 24)) return;
  int along = 0;
  // Position 1 centres the text on the rendered bar length and position 2 aligns it to the end:
  // with bars of 200 and 5 characters (80 dots), along is 60 or 120. Other positions start at the
  // bars' origin.
  if (object.readable_position == 1 || object.readable_position == 2) {
    // The bars' length, measured upright and without a line of their own.
    int bars = 0;
    if (context.render) {
      LabelObject upright = object;
      upright.rotation = 0;
      upright.readable = 0;
      upright.reverse = 0;
      // If there is no renderer or no bitmap, bars stays 0 and along becomes negative.
      if (std::optional<Bitmap> bitmap = context.render(upright)) bars = bitmap->width;
    }
    const int text = kReadableCharWidth * static_cast<int>(value.size());
    along = object.readable_position == 1 ? (bars - text) / 2 : bars - text;
  }
  // along runs in the reading direction, and the text sits h + 5 dots below the bars, turning with
  // r: at r 2 with h 50 and along 60, the text goes to (x - 60, y - 55).
  const int sign = r < 2 ? 1 : -1;
  const int below = h + kReadableGap;
  const int dx[] = {0, -below, 0, below};
  const int dy[] = {below, 0, -below, 0};
  const int tx = x + (r % 2 == 0 ? sign * along : 0) + dx[r];
  const int ty = y + (r % 2 == 1 ? sign * along : 0) + dy[r];
  // Font 3, magnification 1 both ways, not reversed.
  append_format(line_, "A%d,%d,%d,3,1,1,N,\"", dots(tx), dots(ty), r);
  append_epl_quoted(line_, value);
  line_ += '"';
  line_ += context.geometry.line_end;
}

void EplGenerator::append_shape(GeneratorContext& context, const LabelObject& object) {
  const char* le = context.geometry.line_end.c_str();
  const int x = head_x(context, object.x);
  const int y = object.y;
  if (object.is(ObjectKind::Box)) {
    // gap fills X's line-thickness field, and the far corner is x + width, y + height.
    append_format(line_, "X%d,%d,%d,%d,%d%s", dots(x), dots(y), object.gap, dots(x + object.width),
                  dots(y + object.height), le);
    return;
  }
  // Fonts other than 1 draw an LS line to the far corner. Font 1 uses LE, which takes only a
  // horizontal and a vertical length, with gap as the other length.
  if (object.font != 1) {
    append_format(line_, "LS%d,%d,%d,%d,%d%s", dots(x), dots(y), object.gap, dots(x + object.width),
                  dots(y + object.height), le);
  } else if (object.width == 0 && object.height != 0) {
    append_format(line_, "LE%d,%d,%d,%d%s", dots(x), dots(y), object.gap, object.height, le);
  } else if (object.height == 0) {
    append_format(line_, "LE%d,%d,%d,%d%s", dots(x), dots(y), object.width, object.gap, le);
  }
  // A straight line with both extents is neither across nor down: nothing.
}

void EplGenerator::emit_label(GeneratorContext& context) {
  const Label& label = context.label;
  context.geometry.graphic_counter = context.geometry.first_free_graphic;
  const int across = sheet_across(label.layout);
  walk_sheet(context, [&](WalkedObject& walked) {
    LabelObject& object = walked.object;
    line_.clear();
    if (is_graphic(context, object)) {
      const auto index = static_cast<std::size_t>(walked.index);
      // A positive graphic_number marks a preloaded object, looked up by object index. Others use
      // the sheet-position slot, and a slot past per_label_ prints nothing.
      if (object.graphic_number > 0) {
        send_graphic(context, object, fixed_[index]);
      } else {
        const auto position = static_cast<std::size_t>(walked.row * across + walked.column);
        const std::size_t slot = position * static_cast<std::size_t>(label.count) + index;
        if (slot < per_label_.size()) send_graphic(context, object, per_label_[slot]);
      }
    } else {
      switch (object.object_kind()) {
        case ObjectKind::PrinterText: append_text(context, object, walked.value); break;
        case ObjectKind::Barcode: append_barcode(context, object, walked.value); break;
        case ObjectKind::Line:
        case ObjectKind::Box: append_shape(context, object); break;
        default: break;
      }
    }
    // Each object's commands go out in one write, and an object with no commands writes nothing.
    if (!line_.empty()) context.out.write_text(line_);
  });
}

void EplGenerator::emit_whole_label(GeneratorContext& context) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  const std::string& le = geometry.line_end;
  context.out.write_text("N" + le);
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  // Draws the label with the values of one sheet position and stores it.
  const auto store_position = [&](int column, int row, int number) {
    std::optional<Bitmap> bitmap = whole_label_bitmap(context, column, row);
    if (!bitmap || !epl_bitmap_usable(*bitmap)) return false;
    // Stored as it is drawn: its black dots print white, the page reversed.
    send_epl_graphic(context.out, number, *bitmap, le, line_);
    return true;
  };
  // print_mode 0 renders the label once and prints LOGO1 at every position. Otherwise each
  // position gets its own LOGOn, numbered row by row from 1.
  const bool per_position = context.print_mode != 0;
  std::vector<char> stored(per_position ? static_cast<std::size_t>(across) * static_cast<std::size_t>(down) : 1, 0);
  if (per_position) {
    int number = 1;
    for (int row = 0; row < down; ++row)
      for (int column = 0; column < across; ++column, ++number)
        stored[static_cast<std::size_t>(number - 1)] = store_position(column, row, number);
  } else {
    stored[0] = store_position(0, 0, 1);
  }
  int number = 1;
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      // A position whose picture could not be stored gets no GG.
      if (stored[static_cast<std::size_t>(number - 1)]) {
        // Position origin: column × (across gap + pitch across), and the same down the sheet.
        const int x = column * (label.layout[SheetLayout::kAcrossGap] + geometry.pitch_across);
        const int y = row * (label.layout[SheetLayout::kDownGap] + geometry.pitch_down);
        line_.clear();
        append_format(line_, "GG%d,%d,\"%s%d\"%s", dots(head_x(context, x)), dots(y), "LOGO", number, le.c_str());
        context.out.write_text(line_);
      }
      if (per_position) ++number;
    }
  }
}

void EplGenerator::emit_print(GeneratorContext& context, int quantity, int copies) {
  (void)copies;  // every label's values are sent: the runner's copies are whole passes
  const EplSettings settings = EplSettings::from(context.label.header);
  line_.clear();
  // A copies setting above 0 adds P's second value: quantity 3 with copies 2 gives "P3,2".
  if (settings.copies > 0)
    append_format(line_, "P%d,%d%s", quantity, settings.copies, context.geometry.line_end.c_str());
  else
    append_format(line_, "P%d%s", quantity, context.geometry.line_end.c_str());
  context.out.write_text(line_);
}

void EplGenerator::feed_blank(GeneratorContext& context) {
  // Clears the buffer and prints one label with nothing drawn on it.
  context.out.write_text("N\n");
  context.out.write_text("P1\n");
}

PrinterStatus EplGenerator::query_status(GeneratorContext& context) {
  // Reads whatever has arrived. Anything but a NAK report counts as ready.
  return decode_epl_status(read_epl_report(context.out));
}

}  // namespace lbl
