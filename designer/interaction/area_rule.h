#pragma once
// Which objects an area selection takes, and which group object lies under
// a point.

#include <optional>
#include <vector>

#include "document/object_geometry.h"
#include "model/label_model.h"

namespace lbl::design {

// The object's bounds with left <= right and top <= bottom (a line keeps its
// direction in its bounds).
Bounds normalised(const Bounds& bounds);
Bounds object_box(const LabelObject& object);

// An object is taken when its bounds and the area overlap, edges included,
// unless its bounds enclose the area strictly on all four sides (an area
// drawn inside a large box does not take the box). area is normalised.
bool area_selects(const Bounds& object, const Bounds& area);
// The objects the area takes, in array order.
std::vector<int> objects_in_area(const LabelObject* objects, int count, const Bounds& area);

// The first object of the group, in group order, that is a line passing
// within 6 dots of (x, y) or whose bounds hold it (left and top included).
std::optional<int> group_object_at(const LabelObject* objects, int count, const std::vector<int>& group, int x, int y);

// The objects under (x, y) (the hit rule of a click), in array order.
std::vector<int> objects_at(const LabelObject* objects, int count, int x, int y);
// The next object to select when a click at the same place does not move:
// the first object under the point with an index above current, else the
// first under the point other than current. None when only current is there.
std::optional<int> next_object_at(const LabelObject* objects, int count, int current, int x, int y);

}  // namespace lbl::design
