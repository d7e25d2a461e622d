/*
 * Enforces the text object dialog's rules on one LabelObject that it edits in place. The
 * constructor settles the font kind and gap, then builds the font list, size lists and date
 * formats in that order. Each font or kind change reruns font_setup or size_setup, so the lists,
 * font index, face name and gap switch always follow the chosen font. The date/time flag and the
 * serial settings in serial_ exclude each other. write_back stores the size box texts and the
 * serial controls when the dialog closes.
 */
#include "forms/text_form.h"

#include <algorithm>

#include "forms/config_lists.h"
#include "text/text_util.h"

namespace lbl {

namespace {

constexpr int kPreviewWidth = 24;
constexpr int kPreviewHeight = 46;
constexpr int kDefaultPreviewFontWidth = 32;
constexpr int kDefaultPreviewFontHeight = 56;

constexpr int kPrinterKind = static_cast<int>(ObjectKind::PrinterText);
constexpr int kWindowsKind = static_cast<int>(ObjectKind::WindowsText);

// Date and time only for objects without a link; the flag is cleared
// before the serial controls look at it.
LabelObject& without_linked_date(LabelObject& object) {
  // This runs in object_'s initializer, and object_ is declared before serial_, so the flag is
  // already cleared when SerialSetup is built.
  if (object.link != kNoLink) object.date_time = 0;
  return object;
}

// Maps each style to the object field that holds it. Several fields are shared with other object
// kinds; the preview's bold italic also sets readable_position. The final return only covers
// values outside the enum.
int* style_field(LabelObject& o, TextForm::Style style) {
  switch (style) {
    case TextForm::Style::kItalic: return &o.readable_position;
    case TextForm::Style::kBold: return &o.bold;
    case TextForm::Style::kUnderline: return &o.readable;
    case TextForm::Style::kStrikeOut: return &o.guard;
    case TextForm::Style::kFixedPitch: return &o.narrow;
  }
  return &o.bold;
}

}  // namespace

TextForm::TextForm(LabelObject& object, const KeyedRecordFile& config, const raster::WindowsFontTable* fonts, int type,
                   Clock clock)
    : object_(without_linked_date(object)),
      config_(config),
      fonts_(fonts),
      type_(type),
      clock_(std::move(clock)),
      serial_(object, config, type, kTextStepMinimum, kTextStepMaximum) {
  // After these two lines the kind is either PrinterText or WindowsText: a driver-only type, or
  // any other stored kind, becomes WindowsText.
  windows_only_ = type_prints_through_driver(config_, type_);
  if (windows_only_ || object_.kind != kPrinterKind) object_.kind = kWindowsKind;
  // A stored gap of 1500 is clamped to 999, and -300 to -100.
  object_.gap = std::clamp(object_.gap, kTextGapMinimum, kTextGapMaximum);
  // font_setup must run first: date_setup reads date_time, and the size lists depend on the font
  // index it sets.
  font_setup();
  date_setup();
}

std::string TextForm::font_item(std::string_view key) const { return type_item(config_, type_, key, object_.font); }

void TextForm::font_setup() {
  if (windows_font()) {
    gap_enabled_ = true;
    font_entries_ = fonts_ ? windows_font_entries(*fonts_) : std::vector<std::string>{};
    // Without a font table the index falls back to 0 and every list stays empty.
    object_.font = fonts_ ? find_windows_face(*fonts_, field_text(object_.font_name)) : 0;
  } else {
    font_entries_ = type_list(config_, type_, "Font", true);
    int index = 0;
    // Takes the first printer font entry whose text starts with the stored name; with no match the
    // index is 0.
    for (std::size_t i = 0; i < font_entries_.size(); ++i) {
      if (font_entries_[i].starts_with(field_text(object_.font_name))) {
        index = static_cast<int>(i);
        break;
      }
    }
    object_.font = index;
    // For printer fonts the gap box is enabled by the font's Upit value, with any nonzero number
    // turning it on.
    gap_enabled_ = parse_int(font_item("Upit")) != 0;
  }
  font_choices_ = sorted_choices(font_entries_);
  font_row_ = display_row_of(font_choices_, object_.font);
  size_setup();
}

void TextForm::size_setup() {
  if (windows_font()) {
    width_items_ = fonts_ ? windows_width_list(*fonts_, object_.font) : std::vector<std::string>{};
    height_items_ = fonts_ ? windows_height_list(*fonts_, object_.font) : std::vector<std::string>{};
    return;
  }
  const bool fixed = font_item("Fix") == "1";
  const int steps = parse_int(font_item("Max"));
  const int base_width = parse_int(font_item("Wide"));
  const int base_height = parse_int(font_item("High"));
  // Printer sizes are brought into line with the font's Wide and High base size and its Fix flag
  // before the lists are built from that base and Max steps.
  object_.width = printer_font_size(object_.width, base_width, fixed);
  object_.height = printer_font_size(object_.height, base_height, fixed);
  width_items_ = printer_size_list(base_width, steps);
  height_items_ = printer_size_list(base_height, steps);
}

void TextForm::set_windows_font(bool windows) {
  // Types that print through the driver cannot leave Windows fonts, so a request for a printer
  // font is ignored. An unchanged kind returns early and keeps the stored font name.
  if (windows_only_) windows = true;
  const int kind = windows ? kWindowsKind : kPrinterKind;
  if (kind == object_.kind) return;
  object_.kind = kind;
  font_setup();
  // The font box now shows another list: the name follows what it shows.
  if (font_row_ >= 0) choose_font_row(font_row_);
}

std::string TextForm::font_text() const {
  return font_row_ >= 0 ? font_choices_[static_cast<std::size_t>(font_row_)].text : std::string();
}

void TextForm::choose_font_row(int row) {
  // Rows outside the box are ignored and leave the font unchanged.
  if (row < 0 || row >= static_cast<int>(font_choices_.size())) return;
  const SortedChoice& choice = font_choices_[static_cast<std::size_t>(row)];
  font_row_ = row;
  object_.font = choice.source_index;
  // A Windows entry is reduced to its face name; the name is then cut to 23 bytes.
  const std::string name = windows_font() ? face_name_of_entry(choice.text) : choice.text;
  set_field(object_.font_name, cut_to_bytes(name, kFontNameBytes));
  if (!windows_font()) gap_enabled_ = parse_int(font_item("Upit")) != 0;
  size_setup();
}

void TextForm::set_gap(int gap) {
  // While the gap box is disabled, typed gaps are dropped.
  if (gap_enabled_) object_.gap = std::clamp(gap, kTextGapMinimum, kTextGapMaximum);
}

// The assignment's value is returned, so the box shows the size that was stored.
int TextForm::leave_width(std::string_view text) { return object_.width = size_after_edit(text, object_.width); }
int TextForm::leave_height(std::string_view text) { return object_.height = size_after_edit(text, object_.height); }

// The const_cast only lets the shared lookup be reused; the field is only read.
bool TextForm::style(Style style) const { return *style_field(const_cast<LabelObject&>(object_), style) != 0; }

void TextForm::set_style(Style style, bool on) {
  if (styles_enabled()) *style_field(object_, style) = on ? 1 : 0;
}

void TextForm::set_data(std::string_view data) { set_field(object_.value, cut_to_bytes(data, kTextDataBytes)); }

void TextForm::date_setup() {
  date_formats_.clear();
  date_format_row_ = -1;
  // Also runs when date/time is switched off: the lists are left empty and the row is -1.
  if (!date_time_shown() || object_.date_time == 0) return;
  for (const std::string& format : config_.values(kGlobalFirst, kGlobalLast, "DATE", true))
    date_formats_.push_back(trim_right(format));
  const std::string_view stored = field_text(object_.template_);
  int row = 0;
  for (std::size_t i = 0; i < date_formats_.size(); ++i) {
    // The first format that starts with the stored template is chosen, otherwise row 0. With no
    // DATE values, choose_date_format rejects row 0 and the row stays -1.
    if (date_formats_[i].starts_with(stored)) {
      row = static_cast<int>(i);
      break;
    }
  }
  choose_date_format(row);
}

void TextForm::set_date_time(bool on) {
  if (!date_time_shown()) return;
  object_.date_time = on ? 1 : 0;
  // Date/time data and serial numbers exclude each other, so switching on turns serial numbering
  // off.
  if (on) serial_.set_on(false);
  date_setup();
}

void TextForm::choose_date_format(int row) {
  if (object_.date_time == 0 || row < 0 || row >= static_cast<int>(date_formats_.size())) return;
  date_format_row_ = row;
  const std::string_view format = cut_to_bytes(date_formats_[static_cast<std::size_t>(row)], kDateFormatBytes);
  set_field(object_.template_, format);
  // The data becomes the clock's present time in the chosen format, which is why the data box is
  // read-only while the flag is set.
  set_data(format_date_time(format, clock_()));
}

TextPreview TextForm::preview() const {
  TextPreview preview;
  preview.object = object_;
  LabelObject& o = preview.object;
  o.width = kPreviewWidth;
  o.height = kPreviewHeight;
  // Windows fonts and the renderer's own font set keep the fixed 24 x 46 size.
  if (windows_font()) return preview;
  const std::string face = font_item("MFont");
  if (face.starts_with('0')) {
    preview.call = TextPreview::Call::kReadAllEgo;
    return preview;
  }
  set_field(o.font_name, face);
  const int width = parse_int(font_item("Wide"));
  const int height = parse_int(font_item("High"));
  o.width = width == 0 ? kDefaultPreviewFontWidth : width;
  o.height = height == 0 ? kDefaultPreviewFontHeight : height;
  const int type = parse_int(font_item("Type"));
  o.bold = type == 1 || type == 2 ? 1 : 0;
  o.readable_position = type == 2 ? 1 : 0;
  return preview;
}

TextForm::Problem TextForm::confirm(const Controls& controls) const {
  // Only the serial step is checked, against the -100 to 1000 range the SerialSetup was built
  // with.
  return serial_.step_valid(controls.step) ? Problem::kNone : Problem::kSerialStep;
}

void TextForm::write_back(const Controls& controls) {
  // Sizes are taken again from the boxes' texts, so text that is not a size keeps the stored size.
  object_.height = size_after_edit(controls.height_text, object_.height);
  object_.width = size_after_edit(controls.width_text, object_.width);
  serial_.write_back(cut_to_bytes(controls.alphabet_text, kAlphabetBytes), controls.step, controls.remove_leading_zeros,
                     controls.selection);
}

}  // namespace lbl
