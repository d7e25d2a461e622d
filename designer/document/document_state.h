#pragma once
// The parts of a LabelDocument that its undo steps take and give back.

#include <vector>

#include "document/object_builder.h"
#include "model/label_model.h"

namespace lbl::design {

// What a step did; the window names the step after it.
enum class ChangeKind {
  AddObject,
  InsertObject,
  EditObject,
  RemoveObjects,
  ReorderObject,
  CopyObjects,
  MoveObjects,
  Rotate,
  Reverse,
  DataKind,
  GroupProperty,
  FieldEdit,
  Header,
  Layout,
};

// Which objects are selected: one current object, or a group (indexes in
// array order), or neither.
struct SelectionState {
  int current = -1;        // the selected object, -1 when none
  std::vector<int> group;  // the objects of a group selection
  bool operator==(const SelectionState&) const = default;
};

// The object list with its bitmaps, and the selection that goes with it.
struct ObjectsState {
  std::vector<LabelObject> objects;  // at most kMaxObjects
  std::vector<BitmapRef> bitmaps;    // one per object; null for lines and boxes and for failures
  SelectionState selection;

  int count() const { return static_cast<int>(objects.size()); }
};

}  // namespace lbl::design
