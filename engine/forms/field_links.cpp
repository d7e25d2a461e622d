/*
 * Link helpers over the caller's object array: which kinds of object can link, a list view whose
 * count is bounded, the test for links that point at objects outside the list, and the
 * blank-padded piece of a value that a multi-link item takes.
 */
#include "forms/field_links.h"

#include <algorithm>

#include "text/text_util.h"

namespace lbl {

bool can_take_part_in_link(const LabelObject& object) {
  return object.is(ObjectKind::PrinterText) || object.is(ObjectKind::WindowsText) || object.is(ObjectKind::Barcode);
}

// Because the count is clamped to 0..kMaxObjects, and is 0 for a null array, exists() is what
// keeps every index inside the array.
ObjectList::ObjectList(LabelObject* array, int n) : objects(array), count(array ? std::clamp(n, 0, kMaxObjects) : 0) {}

std::string_view ObjectList::value(int index) const {
  return exists(index) ? field_text(objects[index].value) : std::string_view();
}

bool has_broken_link(const ObjectList& list, int index) {
  if (!list.exists(index)) return false;
  const LabelObject& o = list[index];
  if (o.link == kNoLink) return false;
  if (o.link != kMultiLink) return !list.exists(o.link);
  // A stored item_count outside 0..kMaxLinkItems is clamped, so the loop reads only slots that
  // exist in items.
  const int items = std::clamp(o.item_count, 0, kMaxLinkItems);
  for (int k = 0; k < items; ++k)
    if (!list.exists(o.items[k].source)) return true;
  return false;
}

std::string link_piece(std::string_view source, int start, int length) {
  length = std::clamp(length, 0, static_cast<int>(sizeof(LabelObject::value)));
  std::string piece(static_cast<std::size_t>(length), ' ');
  // The piece is always exactly length bytes. Source "ABCD" with start 2 and length 5 gives "CD
  // "; a start outside the source gives blanks only.
  if (start < 0 || static_cast<std::size_t>(start) >= source.size()) return piece;
  std::string_view from = source.substr(static_cast<std::size_t>(start));
  std::copy_n(from.begin(), std::min(from.size(), piece.size()), piece.begin());
  return piece;
}

}  // namespace lbl
