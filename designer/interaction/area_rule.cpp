/*
 * Decides which objects an area selection takes, and which object lies under a point. objects_at
 * reuses the click hit rule one object at a time, and next_object_at builds on it to cycle through
 * stacked objects.
 */
#include "interaction/area_rule.h"

#include <algorithm>

#include "interaction/handle_rules.h"

namespace lbl::design {

Bounds normalised(const Bounds& b) {
  return {std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right), std::max(b.top, b.bottom)};
}

// Normalised because a line keeps its direction in its stored bounds.
Bounds object_box(const LabelObject& o) { return normalised({o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]}); }

bool area_selects(const Bounds& b, const Bounds& area) {
  const bool overlap = b.left <= area.right && area.left <= b.right && b.top <= area.bottom && area.top <= b.bottom;
  // For example, area (10, 10, 20, 20) inside box (0, 0, 100, 100) is enclosed strictly and is not
  // taken. Box (10, 0, 100, 100) shares the left edge, so it does not enclose strictly and is
  // taken.
  const bool encloses = b.left < area.left && b.right > area.right && b.top < area.top && b.bottom > area.bottom;
  return overlap && !encloses;
}

std::vector<int> objects_in_area(const LabelObject* objects, int count, const Bounds& area) {
  std::vector<int> taken;
  if (!objects) return taken;
  count = std::clamp(count, 0, kMaxObjects);
  const Bounds a = normalised(area);
  for (int i = 0; i < count; ++i)
    if (area_selects(object_box(objects[i]), a)) taken.push_back(i);
  return taken;
}

std::optional<int> group_object_at(const LabelObject* objects, int count, const std::vector<int>& group, int x, int y) {
  if (!objects) return std::nullopt;
  for (int i : group) {
    // Group entries outside the array are passed over rather than read.
    if (i < 0 || i >= std::min(count, kMaxObjects)) continue;
    const LabelObject& o = objects[i];
    if (o.is(ObjectKind::Line)) {
      if (near_line(x, y, o.x, o.y, o.x_end, o.y_end, kLineReach)) return i;
      continue;
    }
    const Bounds b = object_box(o);
    if (b.left <= x && x < b.right && b.top <= y && y < b.bottom) return i;
  }
  return std::nullopt;
}

std::vector<int> objects_at(const LabelObject* objects, int count, int x, int y) {
  std::vector<int> under;
  if (!objects) return under;
  count = std::clamp(count, 0, kMaxObjects);
  for (int i = 0; i < count; ++i)
    if (hit_object(objects + i, 1, x, y)) under.push_back(i);
  return under;
}

std::optional<int> next_object_at(const LabelObject* objects, int count, int current, int x, int y) {
  std::optional<int> first;
  for (int i : objects_at(objects, count, x, y)) {
    if (i == current) continue;
    // For example, with objects {2, 5, 7} under the point: current 5 gives 7, current 7 gives 2,
    // and current 3 gives 5.
    if (i > current) return i;
    if (!first) first = i;
  }
  return first;
}

}  // namespace lbl::design
