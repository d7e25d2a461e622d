/*
 * Applies the field editor's rules straight to the caller's object array, reached through list_.
 * Each setter gets the selected object from editable(), which is null when nothing is selected,
 * and then checks the same predicate that decides whether its box is shown, so a setter stores
 * only what the current object's tab offers. The single- and multi-link editors keep indexes into
 * the same list, so they start over when their tab is entered and after every move. select() and
 * set_length_rule() both end in show_fixed_length(), which turns a fixed length of 0 into the
 * data's byte length.
 */
#include "forms/field_editor_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "forms/bounded_number.h"
#include "model/object_order.h"
#include "text/text_util.h"
#include "values/field_values.h"

namespace lbl {

// list_ is declared before single_ and multi_, so it is already built (with its count bounded)
// when both editors are handed it.
FieldEditorForm::FieldEditorForm(LabelObject* objects, int count)
    : list_(objects, count), single_(list_), multi_(list_) {
  single_.reset();
  multi_.reset();
  // With no objects selected_ stays -1: current() is null and every setter returns false.
  if (list_.count > 0) select(0);
}

FieldEditorForm::RowLink FieldEditorForm::row_link(int index) const {
  // Any link number other than kNoLink and kMultiLink counts as a single link here, even one that
  // has_broken_link reports as broken.
  if (!list_.exists(index) || list_[index].link == kNoLink) return RowLink::kNone;
  return list_[index].link == kMultiLink ? RowLink::kMulti : RowLink::kSingle;
}

std::string FieldEditorForm::mark(int index) const {
  // The marks of the link tab on show come before "!". The target is tested before the source, so
  // a row that is both shows "v".
  if (tab_ == Tab::kSingleLink) {
    if (index == single_.target()) return "v";
    if (index == single_.source()) return "+";
  }
  if (tab_ == Tab::kMultiLink) {
    if (index == multi_.target()) return "v";
    if (index == multi_.source()) return "+";
  }
  return link_broken(index) ? "!" : "";
}

void FieldEditorForm::enter_tab(Tab tab) {
  tab_ = tab;
  // Only the tab being entered is reset; a link tab that is left keeps its choices until it is
  // entered again.
  if (tab == Tab::kSingleLink) single_.reset();
  if (tab == Tab::kMultiLink) multi_.reset();
}

bool FieldEditorForm::double_click(int index) {
  if (tab_ == Tab::kSingleLink) return single_.double_click(index);
  if (tab_ == Tab::kMultiLink) return multi_.double_click(index);
  // On the field-edit and order tabs a double click does nothing.
  return false;
}

void FieldEditorForm::select(int index) {
  if (!list_.exists(index)) return;
  selected_ = index;
  LabelObject& o = list_[index];
  // This writes into the caller's object on selection alone: a line or box has its data kind set
  // to Fixed even if nothing is edited.
  if (o.is_shape()) o.data_kind = static_cast<int>(DataKind::Fixed);
  show_fixed_length();
}

void FieldEditorForm::show_fixed_length() {
  LabelObject* o = editable();
  // Only under rule 1 with length 0, and only for objects that show the length panel. For a value
  // "ABC" the length becomes 3.
  if (o && length_panel_shown() && o->length_rule == 1 && o->length == 0)
    o->length = static_cast<int>(field_text(o->value).size());
}

LabelObject* FieldEditorForm::editable() { return list_.exists(selected_) ? &list_[selected_] : nullptr; }

bool FieldEditorForm::is_shape() const { return current() && current()->is_shape(); }
bool FieldEditorForm::name_editable() const { return current() && !is_shape(); }
bool FieldEditorForm::is_picture() const { return current() && current()->is(ObjectKind::Picture); }
// For pictures the bold field works as the scale switch: 1 shows the scale factor box, and any
// other value shows the width and height boxes.
bool FieldEditorForm::picture_size_shown() const { return is_picture() && current()->bold != 1; }
bool FieldEditorForm::scale_factor_shown() const { return is_picture() && current()->bold == 1; }
bool FieldEditorForm::length_panel_shown() const { return current() && !is_shape() && !is_picture(); }

bool FieldEditorForm::template_shown() const {
  const LabelObject* o = current();
  // Any object with a nonzero date_time hides the template. Among barcodes, those with font 18 or
  // 19 also hide it.
  if (!o || o->date_time != 0) return false;
  if (o->is(ObjectKind::PrinterText) || o->is(ObjectKind::WindowsText)) return true;
  return o->is(ObjectKind::Barcode) && o->font != 18 && o->font != 19;
}

bool FieldEditorForm::line_gap_shown() const {
  // The search is for the two bytes backslash and n, not for a newline character.
  return template_shown() && current()->is(ObjectKind::WindowsText) &&
         field_text(current()->template_).find("\\n") != std::string_view::npos;
}

int FieldEditorForm::extent_x() const {
  if (!current()) return 0;
  return is_shape() ? current()->x_end : current()->width;
}

int FieldEditorForm::extent_y() const {
  if (!current()) return 0;
  return is_shape() ? current()->y_end : current()->height;
}

std::string FieldEditorForm::scale_factor_text() const {
  // For pictures readable_position holds the scale percent. 250 shows "2.50" and 10019 shows
  // "100.19"; a negative value is clamped and shows "0.00".
  const int percent = current() ? std::clamp(current()->readable_position, 0, kScalePercentMaximum) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", percent / 100, percent % 100);
  return text;
}

bool FieldEditorForm::set_name(std::string_view name) {
  LabelObject* o = editable();
  if (!o || !name_editable()) return false;
  // The name is cut to kFieldNameBytes, one byte less than the field's size.
  set_field(o->field_name, cut_to_bytes(name, kFieldNameBytes));
  return true;
}

bool FieldEditorForm::set_x(int x) {
  LabelObject* o = editable();
  if (!o) return false;
  o->x = std::clamp(x, kFieldPositionMinimum, kFieldPositionMaximum);
  return true;
}

bool FieldEditorForm::set_y(int y) {
  LabelObject* o = editable();
  if (!o) return false;
  o->y = std::clamp(y, kFieldPositionMinimum, kFieldPositionMaximum);
  return true;
}

bool FieldEditorForm::set_extent_x(int value) {
  LabelObject* o = editable();
  // Lines and boxes get their end point, and pictures with scale off get their width or height.
  // Any other object, or a picture with scale on, stores nothing.
  if (!o || !(is_shape() || picture_size_shown())) return false;
  (is_shape() ? o->x_end : o->width) = std::clamp(value, kFieldExtentMinimum, kFieldExtentMaximum);
  return true;
}

bool FieldEditorForm::set_extent_y(int value) {
  LabelObject* o = editable();
  if (!o || !(is_shape() || picture_size_shown())) return false;
  (is_shape() ? o->y_end : o->height) = std::clamp(value, kFieldExtentMinimum, kFieldExtentMaximum);
  return true;
}

bool FieldEditorForm::set_data(std::string_view data) {
  LabelObject* o = editable();
  if (!o || !data_enabled()) return false;
  set_value(*o, data);
  return true;
}

bool FieldEditorForm::set_data_kind(int kind) {
  LabelObject* o = editable();
  if (!o || !data_kind_enabled() || kind < 0 || kind > 2) return false;
  o->data_kind = kind;
  return true;
}

bool FieldEditorForm::set_template(std::string_view text) {
  LabelObject* o = editable();
  if (!o || !template_shown()) return false;
  set_field(o->template_, text);
  return true;
}

bool FieldEditorForm::set_length_rule(int rule) {
  LabelObject* o = editable();
  if (!o || !length_panel_shown() || rule < 0 || rule > 2) return false;
  // The parameter means a length under one rule and blank bits under the
  // other: blank removal chosen anew starts with no bits, and fixed length
  // chosen after blank removal with the data's length.
  if ((rule == 2 && o->length_rule != 2) || (rule == 1 && o->length_rule == 2)) o->length = 0;
  o->length_rule = rule;
  show_fixed_length();
  return true;
}

bool FieldEditorForm::set_fixed_length_text(std::string_view text) {
  LabelObject* o = editable();
  if (!o || !length_panel_shown() || o->length_rule != 1) return false;
  // The length is clamped to 0..kMaxValueBytes.
  o->length = std::clamp(parse_int(text), 0, static_cast<int>(kMaxValueBytes));
  return true;
}

bool FieldEditorForm::set_blank_bit(int bit, bool on) {
  LabelObject* o = editable();
  if (!o || !length_panel_shown() || o->length_rule != 2) return false;
  // Only one bit is accepted per call; a combined value such as 3 is refused.
  if (bit != kRemoveLeadingBlanks && bit != kRemoveAllBlanks && bit != kRemoveTrailingBlanks) return false;
  // The other bits are kept: with length 5 (leading and trailing), clearing 4 leaves 1.
  o->length = on ? (o->length | bit) : (o->length & ~bit);
  return true;
}

bool FieldEditorForm::set_scale_on(bool on) {
  LabelObject* o = editable();
  if (!o || !is_picture()) return false;
  o->bold = on ? 1 : 0;
  return true;
}

bool FieldEditorForm::set_scale_factor_text(std::string_view text) {
  LabelObject* o = editable();
  if (!o || !scale_factor_shown()) return false;
  const NumberCheck check = check_decimal(text, 0, kScaleFactorMaximum);
  if (!check.ok()) return false;
  // The typed factor is multiplied by 100.2 and floored. "1.5" gives 150.3 and stores 150, and
  // "99.99" gives 10018.998 and stores 10018. With 100.2, "0.29" gives 29.058 and stores 29,
  // whereas 0.29 × 100 comes out just under 29 as a double.
  o->readable_position = std::clamp(static_cast<int>(std::floor(check.value * 100.2)), 0, kScalePercentMaximum);
  return true;
}

bool FieldEditorForm::set_line_gap(int gap) {
  LabelObject* o = editable();
  if (!o || !line_gap_shown()) return false;
  o->line_spacing = std::clamp(gap, kLineGapMinimum, kLineGapMaximum);
  return true;
}

bool FieldEditorForm::move_enabled(Move move) const {
  if (!list_.exists(selected_)) return false;
  // With nothing selected every move is disabled. Up and First need a row above, and Down and Last
  // need a row below.
  if (move == Move::kUp || move == Move::kFirst) return selected_ > 0;
  return selected_ < list_.count - 1;
}

bool FieldEditorForm::move(Move move) {
  if (!move_enabled(move)) return false;
  int to = selected_;
  switch (move) {
    case Move::kUp: to = selected_ - 1; break;
    case Move::kDown: to = selected_ + 1; break;
    case Move::kFirst: to = 0; break;
    case Move::kLast: to = list_.count - 1; break;
  }
  // If the move fails, the selection and both link tabs stay as they were.
  if (!move_object_keeping_links(list_.objects, list_.count, selected_, to)) return false;
  selected_ = to;
  // The link tabs' choices were indexes: they start over.
  single_.reset();
  multi_.reset();
  return true;
}

}  // namespace lbl
