/*
 * Holds the font, size, spacing, alignment and style controls of a Windows text object. The font
 * list, sizes and spacing are loaded on open. Font, sizes and styles go to the object as they
 * change; the two gaps and the alignment stay in the form until close writes them. The data file
 * name is stored only by close.
 */
#include "forms/text_block_form.h"

#include <algorithm>

#include "rasterlib/text/windows_font_table.h"
#include "text/text_util.h"

namespace lbl {

namespace {
// Both gaps share one range, kTextBlockGapMinimum to kTextBlockGapMaximum.
int clamp_gap(int gap) { return std::clamp(gap, kTextBlockGapMinimum, kTextBlockGapMaximum); }

// The field of a Windows text object that holds a style flag.
template <typename Object>
auto& style_field(Object& o, TextBlockStyle style) {
  switch (style) {
    case TextBlockStyle::kItalic: return o.readable_position;
    case TextBlockStyle::kBold: return o.bold;
    case TextBlockStyle::kUnderline: return o.readable;
    case TextBlockStyle::kStrikeOut: return o.guard;
    case TextBlockStyle::kFixedPitch: break;
  }
  // kFixedPitch, and any value not listed, uses the narrow field.
  return o.narrow;
}
}  // namespace

TextBlockForm::TextBlockForm(LabelObject& object, const raster::WindowsFontTable& fonts,
                             const std::filesystem::path& directory)
    : object_(object),
      fonts_(fonts),
      data_file_(object, directory, std::string(kTextBlockNoFileText), DataFileField::SaveStoresName::kNo) {}

void TextBlockForm::open() {
  // The list is rebuilt and sorted on every open; rows map back to table entries through
  // source_index.
  font_choices_ = sorted_choices(windows_font_entries(fonts_));
  // The index is derived again from the stored face name, so the name decides the font.
  object_.font = find_windows_face(fonts_, field_text(object_.font_name));
  rebuild_size_lists();
  character_gap_ = clamp_gap(object_.gap);
  line_gap_ = clamp_gap(object_.line_spacing);
  // An alignment outside kAlignLeft to kAlignRight opens as left.
  alignment_ = object_.centred >= kAlignLeft && object_.centred <= kAlignRight ? object_.centred : kAlignLeft;
  data_file_.open();
}

int TextBlockForm::font_row() const { return display_row_of(font_choices_, object_.font); }

void TextBlockForm::choose_font_row(int row) {
  if (row < 0 || row >= static_cast<int>(font_choices_.size())) return;
  const SortedChoice& choice = font_choices_[static_cast<std::size_t>(row)];
  // Index and name are set together, then the size lists follow the new font.
  object_.font = choice.source_index;
  set_field(object_.font_name, face_name_of_entry(choice.text));
  rebuild_size_lists();
}

std::string TextBlockForm::face_name() const {
  const std::string_view stored = field_text(object_.font_name);
  // A stored name wins; when it is empty, the table's name for the current index is used.
  return stored.empty() ? windows_face_name(fonts_, object_.font) : std::string(stored);
}

void TextBlockForm::rebuild_size_lists() {
  widths_ = windows_width_list(fonts_, object_.font);
  heights_ = windows_height_list(fonts_, object_.font);
}

int TextBlockForm::leave_width_box(std::string_view text) {
  // The box text and the old width go through size_after_edit; the result is both stored and
  // returned for the box to show.
  object_.width = size_after_edit(text, object_.width);
  return object_.width;
}

int TextBlockForm::leave_height_box(std::string_view text) {
  object_.height = size_after_edit(text, object_.height);
  return object_.height;
}

void TextBlockForm::set_character_gap(int gap) { character_gap_ = clamp_gap(gap); }
void TextBlockForm::set_line_gap(int gap) { line_gap_ = clamp_gap(gap); }

void TextBlockForm::set_alignment(int alignment) {
  if (alignment >= kAlignLeft && alignment <= kAlignRight) alignment_ = alignment;
}

// On only when the field is exactly 1; any other value reads as off.
bool TextBlockForm::style(TextBlockStyle style) const { return style_field(object_, style) == 1; }

void TextBlockForm::set_style(TextBlockStyle style, bool on) { style_field(object_, style) = on ? 1 : 0; }

void TextBlockForm::close(std::string_view width_text, std::string_view height_text) {
  // Both size boxes are read at close even if the caret never left them.
  leave_width_box(width_text);
  leave_height_box(height_text);
  // The field was built with SaveStoresName::kNo, so the name reaches the object only here.
  data_file_.store_name();
  object_.gap = character_gap_;
  object_.line_spacing = line_gap_;
  object_.centred = alignment_;
}

}  // namespace lbl
