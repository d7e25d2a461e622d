/*
 * Edits a working copy of a SheetLayout whose counts and gaps pass through fixed ranges, and whose
 * order falls back to 0 when invalid. The group-numbering tick is kept apart in numbering_ and
 * folded into the copy only by write_back. The preview number is asked for only while numbering is
 * on.
 */
#include "forms/sheet_layout_form.h"

#include <algorithm>

#include "values/serial_number.h"

namespace lbl {

namespace {
// These four are the only fields set_value accepts.
bool is_count_or_gap(SheetLayout::Index field) {
  return field == SheetLayout::kAcross || field == SheetLayout::kAcrossGap || field == SheetLayout::kDown ||
         field == SheetLayout::kDownGap;
}
}  // namespace

LayoutRange SheetLayoutForm::range(SheetLayout::Index field) {
  switch (field) {
    case SheetLayout::kAcross: return {1, 20};
    case SheetLayout::kDown: return {1, 50};
    case SheetLayout::kAcrossGap:
    case SheetLayout::kDownGap: return {-500, 500};
    case SheetLayout::kOrder: return {0, kSheetOrderCount - 1};
    // kSerialPerLabel falls through to the {0, 1} range.
    case SheetLayout::kSerialPerLabel: break;
  }
  return {0, 1};
}

SheetLayoutForm::SheetLayoutForm(SheetLayout& layout, bool offer_numbering, const std::vector<std::string>& order_names)
    : layout_(layout), working_(layout), offered_(offer_numbering) {
  // Passing stored values through set_value clamps them: 25 across becomes 20, and a gap of -600
  // becomes -500.
  for (SheetLayout::Index field :
       {SheetLayout::kAcross, SheetLayout::kAcrossGap, SheetLayout::kDown, SheetLayout::kDownGap})
    set_value(field, layout[field]);
  // Ticked only when numbering is offered and the stored value is exactly 1.
  numbering_ = offered_ && layout[SheetLayout::kSerialPerLabel] == 1;
  // An order the list does not hold starts as the first one.
  const int order = layout[SheetLayout::kOrder];
  working_[SheetLayout::kOrder] = order >= 0 && order < kSheetOrderCount ? order : 0;
  // Exactly kSheetOrderCount names are made; names {"A","","C"} give "A", "1", "C", "3" … "7".
  for (int i = 0; i < kSheetOrderCount; ++i)
    order_names_.push_back(i < static_cast<int>(order_names.size()) && !order_names[std::size_t(i)].empty()
                               ? order_names[std::size_t(i)]
                               : std::to_string(i));
}

void SheetLayoutForm::set_value(SheetLayout::Index field, int value) {
  if (!is_count_or_gap(field)) return;
  const LayoutRange r = range(field);
  working_[field] = std::clamp(value, r.minimum, r.maximum);
}

void SheetLayoutForm::set_numbering(bool on) { numbering_ = offered_ && on; }

bool SheetLayoutForm::set_order(int order) {
  if (order < 0 || order >= kSheetOrderCount) return false;
  working_[SheetLayout::kOrder] = order;
  return true;
}

std::optional<int> SheetLayoutForm::preview_number(int row, int column) const {
  if (!numbering_) return std::nullopt;
  return group_number_preview(order(), rows(), columns(), row, column);
}

void SheetLayoutForm::write_back() {
  working_[SheetLayout::kSerialPerLabel] = numbering_ ? 1 : 0;
  // The whole working copy is assigned, so any layout field changed elsewhere since construction
  // is overwritten with its value from then.
  layout_ = working_;
}

}  // namespace lbl
