#pragma once
// Changing the order of a label's objects without breaking its links: a
// single link names its source object by index, and so does every item of a
// multi-link, so whenever objects change places those indexes follow them.

#include <vector>

#include "model/label_model.h"

namespace lbl {

// Renumbers the link sources of every linked object: new_index[i] is the
// index that object i takes. A source outside new_index (a link to an object
// that does not exist) is left as it is; so is the index of a source whose
// new index is negative or does not fit an item.
void renumber_link_sources(LabelObject* objects, int count, const std::vector<int>& new_index);

// Moves object from to place to (both 0 to count - 1); the objects between
// shift by one toward the place it left, and every link keeps pointing at
// the same object. Indexes outside the array leave everything as it was.
// Returns false then.
bool move_object_keeping_links(LabelObject* objects, int count, int from, int to);

}  // namespace lbl
