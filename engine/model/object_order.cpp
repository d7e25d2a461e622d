/*
 * Moves, inserts and removes label objects so that every link still names the same object
 * afterwards. Each operation builds new_index, mapping each old index to its new one.
 * renumber_link_sources rewrites single links and multi-link item sources through it before the
 * array itself is changed. A source outside the map, or mapped to a negative or too-high index, is
 * left as it was.
 */
#include "model/object_order.h"

#include <algorithm>

namespace lbl {

namespace {

// Returns false and leaves index alone when it is outside the map or maps below 0 or above
// highest.
bool renumbered(int& index, const std::vector<int>& new_index, int highest) {
  if (index < 0 || index >= static_cast<int>(new_index.size())) return false;
  const int to = new_index[static_cast<std::size_t>(index)];
  if (to < 0 || to > highest) return false;
  index = to;
  return true;
}

}  // namespace

void renumber_link_sources(LabelObject* objects, int count, const std::vector<int>& new_index) {
  if (!objects) return;
  count = std::clamp(count, 0, kMaxObjects);
  for (int i = 0; i < count; ++i) {
    LabelObject& o = objects[i];
    if (o.link == kNoLink) continue;
    if (o.link == kMultiLink) {
      const int items = std::clamp(o.item_count, 0, kMaxLinkItems);
      for (int k = 0; k < items; ++k) {
        int source = o.items[k].source;
        // An item byte holds 0 to 99.
        if (renumbered(source, new_index, 99)) o.items[k].source = static_cast<std::int8_t>(source);
      }
      continue;
    }
    int source = o.link;
    if (renumbered(source, new_index, kMaxObjects - 1)) o.link = source;
  }
}

// Moving from 1 to 3 maps 1 to 3, 2 to 1 and 3 to 2; links are renumbered first, while new_index
// still describes the old order, then one rotate shifts the objects in between.
bool move_object_keeping_links(LabelObject* objects, int count, int from, int to) {
  if (!objects || count <= 0 || count > kMaxObjects) return false;
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  if (from == to) return true;
  std::vector<int> new_index(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    int n = i;
    if (i == from)
      n = to;
    else if (from < to && i > from && i <= to)
      n = i - 1;
    else if (to < from && i >= to && i < from)
      n = i + 1;
    new_index[static_cast<std::size_t>(i)] = n;
  }
  renumber_link_sources(objects, count, new_index);
  if (from < to)
    std::rotate(objects + from, objects + from + 1, objects + to + 1);
  else
    std::rotate(objects + to, objects + from, objects + from + 1);
  return true;
}

// Returns count unchanged when there is no room or at is out of range, so the caller sees failure
// by the result.
int insert_object_keeping_links(LabelObject* objects, int count, int capacity, int at, const LabelObject& object) {
  capacity = std::min(capacity, kMaxObjects);
  if (!objects || count < 0 || count >= capacity || at < 0 || at > count) return count;
  std::vector<int> new_index(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) new_index[static_cast<std::size_t>(i)] = i < at ? i : i + 1;
  LabelObject inserted = object;
  // The new object's own links name objects by their old indexes, so they are shifted like
  // everyone else's.
  renumber_link_sources(&inserted, 1, new_index);
  renumber_link_sources(objects, count, new_index);
  std::move_backward(objects + at, objects + count, objects + count + 1);
  objects[at] = inserted;
  return count + 1;
}

// Links to the removed object are cleared before renumbering: single links become kNoLink, and
// multi-link items from it are dropped, the rest closed up and the freed tail zeroed.
int remove_object_keeping_links(LabelObject* objects, int count, int at) {
  if (!objects || count <= 0 || count > kMaxObjects || at < 0 || at >= count) return count;
  for (int i = 0; i < count; ++i) {
    LabelObject& o = objects[i];
    if (o.link == at) o.link = kNoLink;
    if (o.link != kMultiLink) continue;
    const int items = std::clamp(o.item_count, 0, kMaxLinkItems);
    int kept = 0;
    for (int k = 0; k < items; ++k)
      if (o.items[k].source != at) o.items[kept++] = o.items[k];
    if (kept == items) continue;
    for (int k = kept; k < items; ++k) o.items[k] = LinkItem{};
    o.item_count = kept;
  }
  std::vector<int> new_index(static_cast<std::size_t>(count));
  // The removed index maps to -1, which renumbered refuses; no link still names it by now.
  for (int i = 0; i < count; ++i) new_index[static_cast<std::size_t>(i)] = i < at ? i : (i == at ? -1 : i - 1);
  renumber_link_sources(objects, count, new_index);
  std::move(objects + at + 1, objects + count, objects + at);
  // The freed last slot is reset so no stale copy of the last object stays behind.
  objects[count - 1] = LabelObject{};
  return count - 1;
}

}  // namespace lbl
