#pragma once
// The rules of the designer's one-step edits and of group editing, on plain
// objects: the document applies them and rebuilds what they change.

#include <vector>

#include "model/label_model.h"

namespace lbl::design {

// The one-click edits. Each gives false (and leaves the object as it is)
// where it does not apply: rotate, reverse and data kind on one object apply
// to kinds 0 to 6; on a group member PDF417 is passed over as well.
enum class StepEdit { Rotate, Reverse, DataKind };
bool step_edit_applies(const LabelObject& object, StepEdit edit, bool in_group);
// rotation 0 -> 1 -> 2 -> 3 -> 0 (a quarter turn clockwise); reverse 0 <-> 1
// (any value but 0 becomes 0); data kind 0 -> 1 -> 2 -> 0.
bool apply_step_edit(LabelObject& object, StepEdit edit, bool in_group);

// Group properties as the tool bar edits them (apply_to_group codes).
enum GroupProperty : int {
  kGroupFont = 0,   // font and font name
  kGroupWidth = 1,  // width; for barcodes also the narrow bar
  kGroupHeight = 2,
  kGroupStrikeOut = 3,
  kGroupUnderline = 4,
  kGroupItalic = 5,
  kGroupBold = 6,
};
// Copies one property of record into object; an unknown code copies nothing
// and gives false.
bool copy_group_property(const LabelObject& record, int code, LabelObject& object);

struct GroupMerge {
  LabelObject record{};   // the common properties; kind 100 for an empty group
  bool editable = false;  // more than one object, all of one kind, that kind 0, 2, 3 or 5
};

// The properties the group's objects share: a width, height, font or narrow
// bar width that differs becomes -1, a font name that differs "AAA", a style
// field that differs 0; objects of different kinds make the group not
// editable.
GroupMerge merge_group(const LabelObject* objects, int count, const std::vector<int>& group);

// Kind of a SelectionRecord when nothing is selected.
constexpr int kNothingSelected = 100;

}  // namespace lbl::design
