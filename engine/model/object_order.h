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

// Puts object into place at (0 to count) of an array of capacity places
// holding count objects: the objects from at on move up one place and every
// link follows them, so each still names the object it named before. The
// inserted object's own link is left as given (it names objects by their
// indexes before the insertion and is renumbered with the others). Returns
// the new count, or count itself when the array is full or at is outside it.
int insert_object_keeping_links(LabelObject* objects, int count, int capacity, int at, const LabelObject& object);

// Takes object at out of the array: the objects after it move down one place
// and their links follow them. Links to the removed object cannot follow it:
// a single link to it becomes "no link" (99) and keeps the value it had; a
// multi-link loses the items taken from it, the items after them moving down
// one place. Returns the new count, or count itself when at is outside the
// array.
int remove_object_keeping_links(LabelObject* objects, int count, int at);

}  // namespace lbl
