/*
 * Reads and writes the label text format: a header line opened by byte 0x03, a settings line, then
 * object lines beginning with ";" and name lines that carry each object's strings.
 * parse_label_text zeroes the Label, splits the bytes into lines and fills the header from the
 * first line. It takes the printer type from the caller's lookup rather than from the file, then
 * reads object lines in file order and name lines that refer back to objects already read.
 * label_out_of_bounds finally refuses numbers beyond the header's limits, clearing the label
 * again. label_file_text writes the same layout back, all object lines before all name lines, and
 * the reader's field order must match it.
 */
#include "model/label_file.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "base/file_io.h"
#include "config/keyed_record_file.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// Splits at ";" from pos; the last field runs to the end of the line.
class FieldReader {
 public:
  // pos is where the first field starts: object and name lines pass 1 to skip their leading ";" or
  // ":", and the header passes 2 to skip 0x03 and ";".
  explicit FieldReader(std::string_view line, std::size_t pos = 0) : line_(line), pos_(pos) {}
  bool at_end() const { return pos_ >= line_.size(); }
  // Returns the text up to the next ";" and steps past it; once the line is used up it returns an
  // empty view each time, so fields missing from a short line read as empty. On "a;b" from 0 it
  // gives "a", then "b" (pos becomes 4), then empty.
  std::string_view next() {
    if (pos_ >= line_.size()) {
      pos_ = line_.size() + 1;
      return {};
    }
    std::size_t end = line_.find(';', pos_);
    if (end == std::string_view::npos) end = line_.size();
    std::string_view field = line_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return field;
  }
  int number() { return parse_int(next()); }
  // Unlike next, takes everything left including any ";", so a last string field may itself hold
  // semicolons.
  std::string_view rest() {
    if (pos_ >= line_.size()) return {};
    std::string_view r = line_.substr(pos_);
    pos_ = line_.size() + 1;
    return r;
  }

 private:
  std::string_view line_;
  std::size_t pos_;
};

// The order here is the file's order, not the struct's (x_end and y_end come right after y), and
// must stay in step with the appends in label_file_text.
void read_object_line(std::string_view line, LabelObject& o) {
  FieldReader f(line, 1);
  f.next();  // the index: objects are numbered by their order
  int* const first_part[] = {&o.link, &o.kind,         &o.font,   &o.width,    &o.height,  &o.x,
                             &o.y,    &o.x_end,        &o.y_end,  &o.rotation, &o.reverse, &o.data_kind,
                             &o.gap,  &o.line_spacing, &o.narrow, &o.guard};
  for (int* field : first_part) *field = f.number();
  int* const second_part[] = {&o.readable,         &o.readable_position, &o.bold,          &o.length_rule,
                              &o.length,           &o.serial_on,         &o.serial_step,   &o.window_start,
                              &o.window_length,    &o.link_start,        &o.link_position, &o.link_length,
                              &o.zero_suppression, &o.date_time,         &o.item_count};
  for (int* field : second_part) *field = f.number();
  // item_count is clamped to 0..kMaxLinkItems before it indexes items, so a bad count cannot write
  // past the array.
  o.item_count = std::clamp(o.item_count, 0, kMaxLinkItems);
  // With no items the writer puts no items field, so centred follows the item count directly; with
  // items, one field holds them all.
  if (o.item_count > 0) {
    std::string_view items = f.next();
    // Item i takes characters 6i to 6i+5 as three two-character numbers, so item 2 starts at
    // character 12; a piece past the field's end reads as 0, and each is clamped to the int8
    // range.
    auto piece = [&](std::size_t at) -> std::int8_t {
      if (at >= items.size()) return 0;
      return static_cast<std::int8_t>(std::clamp(parse_int(items.substr(at, 2)), -128, 127));
    };
    for (int i = 0; i < o.item_count; ++i) {
      std::size_t at = static_cast<std::size_t>(i) * 6;
      o.items[i] = LinkItem{piece(at), piece(at + 2), piece(at + 4)};
    }
  }
  o.centred = f.number();
  o.centring_width = f.number();
}

// The object index comes from the line itself; an index outside 0..count-1, including a name line
// that comes before its object line, is ignored.
void read_name_line(std::string_view line, Label& label) {
  FieldReader f(line, 1);
  int index = f.number();
  if (index < 0 || index >= label.count) return;  // only objects already read
  LabelObject& o = label.objects[index];
  set_field(o.field_name, f.next());
  set_field(o.font_name, f.next());
  set_field(o.serial_alphabet, f.next());
  set_field(o.template_, f.next());
  // value is last and taken with rest, so it keeps any ";" it contains.
  set_field(o.value, f.rest());
}

}  // namespace

// Reports only the first value out of range: header sizes in mm, then the sheet, then each counted
// object. Integer bounds are symmetric, so for x = 1000001 it returns "object 0: x 1000001 is
// beyond 1000000".
std::string label_out_of_bounds(const Label& label) {
  const LabelHeader& h = label.header;
  const struct {
    const char* name;
    float value;
  } sizes[] = {{"width", h.width}, {"height", h.height}, {"gap", h.gap}};
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  for (const auto& size : sizes)
    if (!(size.value >= 0 && size.value <= kMaxLabelMillimetres))  // also NaN
      return std::string("label ") + size.name + " " + std::to_string(size.value) + " mm is not within 0 to " +
             std::to_string(static_cast<int>(kMaxLabelMillimetres));
  auto beyond = [](const std::string& what, long long value, long long bound) {
    return what + " " + std::to_string(value) + " is beyond " + std::to_string(bound);
  };
  const struct {
    const char* name;
    int value;
    int bound;
  } sheet[] = {{"labels across", label.layout[SheetLayout::kAcross], kMaxSheetLabels},
               {"labels down", label.layout[SheetLayout::kDown], kMaxSheetLabels},
               {"gap across", label.layout[SheetLayout::kAcrossGap], kMaxDots},
               {"gap down", label.layout[SheetLayout::kDownGap], kMaxDots}};
  // Only the counts and gaps of the sheet are checked; the serial and order entries are not.
  for (const auto& s : sheet)
    if (s.value > s.bound || s.value < -s.bound) return beyond(std::string("sheet: ") + s.name, s.value, s.bound);
  for (int i = 0; i < label.count; ++i) {
    const LabelObject& o = label.objects[i];
    const struct {
      const char* name;
      int value;
      int bound;
    } fields[] = {{"x", o.x, kMaxDots},
                  {"y", o.y, kMaxDots},
                  {"x_end", o.x_end, kMaxDots},
                  {"y_end", o.y_end, kMaxDots},
                  {"width", o.width, kMaxDots},
                  {"height", o.height, kMaxDots},
                  {"gap", o.gap, kMaxDots},
                  {"line_spacing", o.line_spacing, kMaxDots},
                  {"narrow", o.narrow, kMaxDots},
                  {"guard", o.guard, kMaxDots},
                  {"centring_width", o.centring_width, kMaxDots},
                  {"serial_step", o.serial_step, kMaxDots},
                  {"font", o.font, kMaxValueOffset},
                  {"length", o.length, kMaxValueOffset},
                  {"window_start", o.window_start, kMaxValueOffset},
                  {"window_length", o.window_length, kMaxValueOffset},
                  {"link_start", o.link_start, kMaxValueOffset},
                  {"link_position", o.link_position, kMaxValueOffset},
                  {"link_length", o.link_length, kMaxValueOffset}};
    for (const auto& f : fields)
      if (f.value > f.bound || f.value < -f.bound)
        return beyond("object " + std::to_string(i) + ": " + f.name, f.value, f.bound);
  }
  return {};
}

// Zeroing first means every early return leaves an empty label, and fields the file never stores
// (directory, runtime-only object fields) start at zero.
int parse_label_text(std::string_view bytes, const std::function<int(std::string_view)>& lookup_type, Label& label,
                     std::string* stored_name, std::string* problem) {
  std::memset(static_cast<void*>(&label), 0, sizeof label);
  if (stored_name) stored_name->clear();
  if (bytes.empty() || bytes[0] != '\x03') return kLabelNotALabel;

  std::vector<std::string_view> lines;
  for_each_line(bytes, [&](std::string_view line) { lines.push_back(line); });

  LabelHeader& h = label.header;
  // The type field is skipped and stored_name is handed back rather than kept in the header.
  FieldReader header(lines[0], 2);
  h.width = static_cast<float>(parse_double(header.next()));
  h.height = static_cast<float>(parse_double(header.next()));
  set_field(h.model, header.next());
  std::string_view name = header.next();
  if (stored_name) *stored_name = std::string(name);
  // Recomputing the type from the model means a model no longer in the list gives
  // kLabelUnsupported even if the file names a type.
  header.next();  // the printer type is looked up again below
  h.gap = static_cast<float>(parse_double(header.next()));
  h.direction = header.number();
  h.port = header.number();
  h.delimiter = header.number();
  h.blank_label = header.number();
  // Six values in SheetLayout index order, matching the writer's loop.
  for (int i = 0; i < 6; ++i) label.layout[i] = header.number();
  h.reverse_page = header.number();

  h.printer_type = lookup_type(trim_right(field_text(h.model)));
  if (h.printer_type < 0) return kLabelUnsupported;

  // The settings line may be absent; the settings then stay zero.
  if (lines.size() > 1) {
    FieldReader settings(lines[1]);
    for (int& setting : h.settings) setting = settings.number();
  }

  // Lines from the third on: ";" marks an object line, and any other non-empty line goes to
  // read_name_line, whose index check drops it if it names no object read so far.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty()) continue;
    if (line[0] == ';') {
      // A 201st object line refuses the whole file rather than printing with objects missing.
      if (label.count == kMaxObjects) {
        if (problem) *problem = "more than " + std::to_string(kMaxObjects) + " objects";
        return kLabelNotALabel;
      }
      read_object_line(line, label.objects[label.count]);
      ++label.count;
    } else {
      read_name_line(line, label);
    }
  }
  // Checked once everything is read; on failure the label is cleared again so the caller never
  // holds a half-checked label.
  if (std::string beyond = label_out_of_bounds(label); !beyond.empty()) {
    if (problem) *problem = std::move(beyond);
    std::memset(static_cast<void*>(&label), 0, sizeof label);
    return kLabelNotALabel;
  }
  return kLabelRead;
}

int read_label_file(const std::filesystem::path& label_path, const std::filesystem::path& config_path,
                    const std::filesystem::path& model_list_path, Label& label, std::string* stored_name,
                    std::string* problem) {
  // Asking for one byte beyond the cap lets a file over the cap be told from one exactly at it.
  Result<std::string> file = read_file(label_path, kMaxLabelFileBytes + 1);
  if (!file) {
    if (problem) *problem = file.failure().reason;
    std::memset(static_cast<void*>(&label), 0, sizeof label);
    return kLabelCannotOpen;
  }
  const std::string& bytes = *file;
  if (bytes.size() > kMaxLabelFileBytes) {
    if (problem) *problem = "larger than " + std::to_string(kMaxLabelFileBytes) + " bytes";
    std::memset(static_cast<void*>(&label), 0, sizeof label);
    return kLabelNotALabel;
  }
  // The lookup binds both configuration paths, so parse_label_text itself needs no files.
  return parse_label_text(
      bytes, [&](std::string_view model) { return model_type_lookup(config_path, model_list_path, model); }, label,
      stored_name, problem);
}

namespace {

// snprintf returns the length it wanted, so n is capped at 255 to append only what the buffer
// holds; a negative n appends nothing.
void append(std::string& out, const char* format, auto... args) {
  char buffer[256];
  int n = std::snprintf(buffer, sizeof buffer, format, args...);
  if (n > 0) out.append(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
}

// Strings go into ";"-separated lines: a line break inside one would split
// the line and corrupt the file, so it is stored as a blank.
std::string line_safe(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

constexpr const char* kLineEnd = "\r\n";

}  // namespace

// count is clamped to 0..kMaxObjects, so at most 200 objects are written whatever the caller
// passes.
std::string label_file_text(const LabelHeader& h, const SheetLayout& layout, const LabelObject* objects, int count) {
  count = std::clamp(count, 0, kMaxObjects);
  std::string out;
  out.reserve(512 + static_cast<std::size_t>(count) * 300);
  out += '\x03';
  // 0x03 then ";" puts width at the reader's start position 2; sizes keep one decimal, so 100 mm
  // is written as 100.0.
  out += ';' + format_fixed(h.width, 1) + ';' + format_fixed(h.height, 1) + ';';
  out += line_safe(field_text(h.model)) + ';' + line_safe(field_text(h.name)) + ';';
  append(out, "%d;", h.printer_type);
  out += format_fixed(h.gap, 1) + ';';
  append(out, "%d;%d;%d;%d;", h.direction, h.port, h.delimiter, h.blank_label);
  for (int i = 0; i < 6; ++i) append(out, "%d;", layout[i]);
  append(out, "%d;", h.reverse_page);
  out += kLineEnd;

  for (int setting : h.settings) append(out, "%d;", setting);
  out += kLineEnd;

  for (int i = 0; i < count; ++i) {
    const LabelObject& o = objects[i];
    // Every object line starts with ";" and its index; the reader skips the index and numbers
    // objects by order. The %2d and %4d widths only pad with blanks.
    append(out, ";%2d;%2d;%2d;%2d;%4d;%4d;", i, o.link, o.kind, o.font, o.width, o.height);
    append(out, "%4d;%4d;%4d;%4d;%d;%d;", o.x, o.y, o.x_end, o.y_end, o.rotation, o.reverse);
    append(out, "%d;%3d;%2d;%d;%d;", o.data_kind, o.gap, o.line_spacing, o.narrow, o.guard);
    append(out, "%d;%d;%d;%d;%3d;%d;%4d;", o.readable, o.readable_position, o.bold, o.length_rule, o.length,
           o.serial_on, o.serial_step);
    append(out, "%2d;%2d;%2d;%2d;%2d;", o.window_start, o.window_length, o.link_start, o.link_position, o.link_length);
    // Clamped exactly as the reader does, so the count written always matches the items written.
    int items = std::clamp(o.item_count, 0, kMaxLinkItems);
    // No ";" follows the count when there are no items, so the reader meets centred next; with
    // items, ";" and the items field come first.
    append(out, "%2d;%2d;%2d", o.zero_suppression, o.date_time, items);
    if (items > 0) {
      out += ';';
      // Each item number takes exactly two characters: keep it within 0 to 99.
      for (int k = 0; k < items; ++k)
        append(out, "%2d%2d%2d", std::clamp<int>(o.items[k].source, 0, 99), std::clamp<int>(o.items[k].start, 0, 99),
               std::clamp<int>(o.items[k].count, 0, 99));
    }
    append(out, ";%d;%d;", o.centred, o.centring_width);
    out += kLineEnd;
  }

  // Name lines start with ":" and the object's index, and come only after all object lines so the
  // reader has every object before their names.
  for (int i = 0; i < count; ++i) {
    const LabelObject& o = objects[i];
    append(out, ":%2d;", i);
    out += line_safe(field_text(o.field_name)) + ';' + line_safe(field_text(o.font_name)) + ';' +
           line_safe(field_text(o.serial_alphabet)) + ';' + line_safe(field_text(o.template_)) + ';' +
           line_safe(field_text(o.value));
    out += kLineEnd;
  }
  return out;
}

bool write_label_file(const std::filesystem::path& path, const LabelHeader& header, const SheetLayout& layout,
                      const LabelObject* objects, int count) {
  return static_cast<bool>(save_file(path, label_file_text(header, layout, objects, count)));
}

}  // namespace lbl
