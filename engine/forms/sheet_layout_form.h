#pragma once
// The rules of the label layout dialog (TForm5): labels across and down on
// the printer's media, the gaps between them, whether group serial numbers
// advance from one label position to the next and in which order, with a
// preview of the numbers.
//
// The form edits a working copy of the caller's SheetLayout; write_back puts
// it into the caller's record and is called on every close, OK or cancel.
// Every number stays in its range: a value from the record or a control
// outside it is brought to the nearest bound.

#include <optional>
#include <string>
#include <vector>

#include "model/label_model.h"

namespace lbl {

struct LayoutRange {
  int minimum;
  int maximum;
};

// Numbering orders 0 to 7 (the LABEL list of the configuration).
constexpr int kSheetOrderCount = 8;
// The gap editors take four characters: "-500".
constexpr int kSheetGapEditBytes = 4;

class SheetLayoutForm {
 public:
  // offer_numbering: the label has serial objects, so group numbering can be
  // switched on. order_names: the LABEL list; orders it does not name show
  // their number.
  SheetLayoutForm(SheetLayout& layout, bool offer_numbering, const std::vector<std::string>& order_names);

  // The range of a count or gap field (kAcross, kAcrossGap, kDown, kDownGap).
  static LayoutRange range(SheetLayout::Index field);
  int value(SheetLayout::Index field) const { return working_[field]; }
  // Counts and gaps only; the value is brought into the field's range.
  void set_value(SheetLayout::Index field, int value);

  bool numbering_offered() const { return offered_; }
  // Group numbering is on: the check box is ticked.
  bool numbering() const { return numbering_; }
  void set_numbering(bool on);
  // The order list shows while numbering is offered and on.
  bool order_list_shown() const { return offered_ && numbering_; }
  int order() const { return working_[SheetLayout::kOrder]; }
  // False (nothing changes) for an order outside 0 to 7.
  bool set_order(int order);
  const std::vector<std::string>& order_names() const { return order_names_; }

  int rows() const { return working_[SheetLayout::kDown]; }
  int columns() const { return working_[SheetLayout::kAcross]; }
  // The number the preview shows in a cell: none while numbering is off or
  // for a cell outside the sheet.
  std::optional<int> preview_number(int row, int column) const;

  // Closing (OK and cancel alike): the caller's layout takes the counts, the
  // gaps, the order and the tick (0 when numbering is not offered).
  void write_back();

 private:
  SheetLayout& layout_;
  SheetLayout working_;
  bool offered_;
  bool numbering_ = false;
  std::vector<std::string> order_names_;
};

}  // namespace lbl
