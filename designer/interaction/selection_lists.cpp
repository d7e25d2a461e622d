/*
 * Works out what the selection tool bar's font, width and height lists and its value field show,
 * and turns an edit in them into a change of the working record. fill dispatches by object kind to
 * fill_windows, fill_printer_font or fill_barcode. Items come from the configuration file and the
 * Windows font table named in ListSource. Group lists run the same fill on a copy of the merged
 * record. The edit functions change only the record passed in; storing it is the caller's task.
 */
#include "interaction/selection_lists.h"

#include <cstdio>

#include "document/object_edits.h"
#include "forms/config_lists.h"
#include "forms/font_choice.h"
#include "interaction/design_modes.h"
#include "rasterlib/text/windows_font_table.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"

namespace lbl::design {

namespace {

// Barcode types 24 and 26 get no size lists; types 18 and 19 lose their template when another type
// is chosen.
constexpr int kPostalA = 24, kPostalB = 26;
constexpr int kConversionA = 18, kConversionB = 19;

// A negative size, the mixed value of a group, shows empty. Otherwise the number is left-aligned
// in at least 4 places, for example 12 gives "12  ".
std::string size_text(int size) {
  if (size < 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%-4d", size);
  return text;
}

std::string ratio_text(int wide, int narrow, const char* format) {
  char text[48];
  std::snprintf(text, sizeof text, format, wide, narrow);
  return text;
}

// An index outside the items gives -1, meaning no row is selected.
int row_of(const std::vector<std::string>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
}

// The row is found by comparing right-trimmed texts; the last match wins, and the list is enabled
// even when nothing matches.
ToolList size_list_of(std::vector<std::string> items, int current) {
  ToolList list;
  list.items = std::move(items);
  list.text = size_text(current);
  const std::string trimmed = trim_right(list.text);
  for (std::size_t i = 0; i < list.items.size(); ++i)
    if (trim_right(list.items[i]) == trimmed) list.row = static_cast<int>(i);
  list.enabled = true;
  return list;
}

// Without a configuration file every font item reads as an empty string.
std::string font_item(const ListSource& s, std::string_view key, int font) {
  return s.config ? type_item(*s.config, s.printer_type, key, font) : std::string{};
}

// The Windows font lists: the faces, the face selected, its size steps (none
// when the face is not in the table).
void fill_windows(const LabelObject& o, const ListSource& s, SelectionLists& lists) {
  if (!s.fonts) return;
  lists.font.items = windows_font_entries(*s.fonts);
  lists.font.enabled = true;
  const std::string_view name = field_text(o.font_name);
  int face = -1;
  if (!name.empty())
    for (int i = 0; i < windows_font_count(*s.fonts); ++i)
      if (windows_face_name(*s.fonts, i).starts_with(name)) face = i;
  lists.font.row = face;
  if (face < 0) return;
  lists.width = size_list_of(windows_width_list(*s.fonts, face), o.width);
  lists.height = size_list_of(windows_height_list(*s.fonts, face), o.height);
}

void fill_printer_font(LabelObject& o, const ListSource& s, SelectionLists& lists, bool group) {
  lists.font.items = s.config ? type_list(*s.config, s.printer_type, "Font") : std::vector<std::string>{};
  lists.font.row = row_of(lists.font.items, o.font);
  lists.font.enabled = true;
  // A font whose Fix item is "1" has its sizes rounded by printer_font_size. A group skips this
  // and keeps its mixed values.
  const bool fixed = font_item(s, "Fix", o.font) == "1";
  const int steps = parse_int(font_item(s, "Max", o.font));
  const int wide = parse_int(font_item(s, "Wide", o.font));
  const int high = parse_int(font_item(s, "High", o.font));
  if (!group) {
    if (fixed) {
      o.width = printer_font_size(o.width, wide, true);
      o.height = printer_font_size(o.height, high, true);
    }
    // A size of 0 takes the font's base Wide or High size.
    if (o.width == 0) o.width = wide;
    if (o.height == 0) o.height = high;
  }
  lists.width = size_list_of(printer_size_list(wide, steps), o.width);
  lists.height = size_list_of(printer_size_list(high, steps), o.height);
}

void fill_barcode(LabelObject& o, const ListSource& s, SelectionLists& lists) {
  lists.font.items = s.config ? config_list(*s.config, kGlobalFirst, kGlobalLast, "CODE") : std::vector<std::string>{};
  lists.font.enabled = true;
  // A mixed group (font -1) gets the symbology list enabled, with no row selected and no size
  // lists.
  if (o.font < 0) return;  // a group of mixed types
  // List rows start at barcode type kFirstBarcodeType, so the type is shifted back to a row.
  lists.font.row = row_of(lists.font.items, o.font - kFirstBarcodeType);
  if (o.font == kPostalA || o.font == kPostalB) return;  // fixed bar geometry: no sizes
  lists.height = size_list_of(size_list(kBarHeightFirst, kBarHeightLast + 1, kBarHeightStep), o.height);
  if (s.config) {
    // A Rate item of "0" means one bar width, which offers the RATE0 list; any other value offers
    // RATE1.
    const bool one_width = global_item(*s.config, "Rate", o.font - kFirstBarcodeType) == "0";
    // A mixed width (-1) is left unchanged.
    if (o.width >= 0) apply_bar_rate(o, *s.config);
    lists.width.items = config_list(*s.config, kGlobalFirst, kGlobalLast, one_width ? "RATE0" : "RATE1");
  }
  // Example: width 5 and narrow 2 show as "5:2  ".
  lists.width.text = o.width < 0 ? std::string{} : ratio_text(o.width, o.narrow, "%d:%d  ");
  lists.width.enabled = true;
}

std::optional<SelectionLists> fill(LabelObject& o, const ListSource& s, bool group) {
  SelectionLists lists;
  lists.value = std::string(field_text(o.value));
  lists.keep_value = group;
  switch (o.object_kind()) {
    case ObjectKind::WindowsText:
    case ObjectKind::TextBlock:
      fill_windows(o, s, lists);
      // The value can be typed only for a Windows text, not a text block, and only when it is not
      // linked and not a date or time.
      lists.value_enabled = o.link == kNoLink && o.date_time == 0 && o.is(ObjectKind::WindowsText);
      return lists;
    case ObjectKind::PrinterText:
      fill_printer_font(o, s, lists, group);
      lists.value_enabled = o.link == kNoLink && o.date_time == 0;
      return lists;
    case ObjectKind::Barcode:
      fill_barcode(o, s, lists);
      lists.value_enabled = o.link == kNoLink;
      return lists;
    default: return std::nullopt;
  }
}

// A number typed or chosen (blanks around it allowed) within low..high, or
// nothing.
std::optional<int> number_of(std::string_view text, int low, int high) {
  // Only spaces are trimmed. Example: " 120 " gives 120, while "12a" gives nothing because a
  // character other than a digit is left over.
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  long long n = 0;
  std::size_t digits = 0;
  // At most 9 digits are read, so n cannot overflow. A tenth digit is left unread, which makes i
  // != end and refuses the text.
  for (; i < end && text[i] >= '0' && text[i] <= '9' && digits < 9; ++i, ++digits) n = n * 10 + (text[i] - '0');
  if (digits == 0 || i != end || n < low || n > high) return std::nullopt;
  return static_cast<int>(n);
}

SizeEditResult edit_size(LabelObject& o, int LabelObject::*size, std::string_view text, bool chosen,
                         const ListSource& s) {
  char restore[32];
  // The old size, left-aligned in 6 places, is what the list shows again on a refusal.
  std::snprintf(restore, sizeof restore, "%-6d", o.*size);
  // On a printer-font text whose Fix item is not "0" (an empty item included), a typed size is
  // refused; an item chosen from the list still goes through.
  if (!chosen && o.is(ObjectKind::PrinterText) && font_item(s, "Fix", o.font) != "0")
    return {SizeEdit::Restored, restore};
  const std::optional<int> n = number_of(text, kSmallestTypedSize, kLargestTypedSize);
  if (!n) return {SizeEdit::Restored, restore};
  // The same size as before returns Unchanged.
  if (*n == o.*size) return {};
  o.*size = *n;
  return {SizeEdit::Changed, {}};
}

}  // namespace

std::optional<SelectionLists> fill_lists(LabelObject& record, const ListSource& source) {
  return fill(record, source, false);
}

SelectionLists fill_group_lists(const LabelObject& record, bool editable, const ListSource& source) {
  SelectionLists lists;
  lists.keep_value = true;
  if (!editable) return lists;
  // Works on a copy, so the caller's merged record keeps its values.
  LabelObject shown = record;
  // The kinds that fill does not handle get the base lists with keep_value set.
  if (std::optional<SelectionLists> filled = fill(shown, source, true)) return *filled;
  return lists;
}

SelectionLists empty_lists() { return SelectionLists{}; }

void apply_bar_rate(LabelObject& o, const KeyedRecordFile& config) {
  if (global_item(config, "Rate", o.font - kFirstBarcodeType) == "0") {
    // Example: under one width, 5:2 becomes 2:2. Under two widths, 2:2 becomes 5:2, and unequal
    // pairs are kept.
    if (o.width != o.narrow) o.width = o.narrow = 2;
  } else if (o.width == o.narrow) {
    o.width = 5;
    o.narrow = 2;
  }
}

bool choose_font(LabelObject& o, int index, std::string_view entry, const ListSource& s) {
  if (index < 0) return false;
  if (o.is(ObjectKind::Barcode)) {
    // The list row plus kFirstBarcodeType gives the barcode type.
    const int type = index + kFirstBarcodeType;
    if ((o.font == kConversionA || o.font == kConversionB) && type != o.font) set_field(o.template_, "");
    o.font = type;
    // The entry's first two bytes are dropped before it is stored as the font name.
    set_field(o.font_name, entry.size() > 2 ? entry.substr(2) : std::string_view{});
    if (s.config) apply_bar_rate(o, *s.config);
    // An Angl item of "6" for the chosen row sets guard to 6; other values leave guard as it is.
    if (font_item(s, "Angl", index) == "6") o.guard = 6;
    return true;
  }
  if (!o.is_bitmap_object() || o.is(ObjectKind::Barcode) || o.is(ObjectKind::Picture)) return false;
  o.font = index;
  // A printer text stores the whole entry; other text kinds drop its first two bytes.
  const bool prefixed = !o.is(ObjectKind::PrinterText);
  set_field(o.font_name, prefixed ? (entry.size() > 2 ? entry.substr(2) : std::string_view{}) : entry);
  return true;
}

SizeEditResult edit_width(LabelObject& o, std::string_view text, bool chosen, const ListSource& s) {
  if (o.is(ObjectKind::Barcode)) {
    if (o.font < 0) return {SizeEdit::Cleared, {}};
    // The width is typed as "wide:narrow", for example "3:1", which gives width 3 and narrow 1.
    // Text without a colon, or a part outside 1 to 99, shows the old ratio again.
    const std::string restore = ratio_text(o.width, o.narrow, "%d:%d   ");
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {SizeEdit::Restored, restore};
    const std::optional<int> wide = number_of(text.substr(0, colon), 1, kLargestRatioPart);
    const std::optional<int> narrow = number_of(text.substr(colon + 1), 1, kLargestRatioPart);
    if (!wide || !narrow) return {SizeEdit::Restored, restore};
    if (*wide == o.width && *narrow == o.narrow) return {};
    o.width = *wide;
    o.narrow = *narrow;
    return {SizeEdit::Changed, {}};
  }
  if (!o.is_bitmap_object() || o.is(ObjectKind::Picture)) return {};
  return edit_size(o, &LabelObject::width, text, chosen, s);
}

SizeEditResult edit_height(LabelObject& o, std::string_view text, bool chosen, const ListSource& s) {
  if (!o.is_bitmap_object() || o.is(ObjectKind::Picture)) return {};
  // A barcode group of mixed types has its height list emptied.
  if (o.is(ObjectKind::Barcode) && o.font < 0) return {SizeEdit::Cleared, {}};
  return edit_size(o, &LabelObject::height, text, chosen, s);
}

void toggle_style_field(LabelObject& o, int command) {
  // A nonzero field becomes 0, and 0 becomes 1.
  auto flip = [](std::int32_t& field) { field = field == 0 ? 1 : 0; };
  switch (command) {
    case kCmdBold: flip(o.bold); break;
    // The style flags are kept in these fields: italic in readable_position, underline in
    // readable, strike-out in guard.
    case kCmdItalic: flip(o.readable_position); break;
    case kCmdUnderline: flip(o.readable); break;
    case kCmdStrikeOut: flip(o.guard); break;
    case kCmdCentred:
      flip(o.centred);
      // Example: rotation 1 with bounds top 10 and bottom 70 gives a centring width of 60.
      o.centring_width = (o.rotation & 1) ? o.bounds[3] - o.bounds[1] : o.bounds[2] - o.bounds[0];
      break;
    default: break;
  }
}

int style_group_code(int command) {
  switch (command) {
    case kCmdBold: return kGroupBold;
    case kCmdItalic: return kGroupItalic;
    case kCmdUnderline: return kGroupUnderline;
    case kCmdStrikeOut: return kGroupStrikeOut;
    default: return -1;
  }
}

// The text is cut to kValueFieldBytes first, then stored as the value field.
void set_value_text(LabelObject& o, std::string_view text) { set_field(o.value, cut_to_bytes(text, kValueFieldBytes)); }

}  // namespace lbl::design
