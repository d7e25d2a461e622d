#pragma once
// What the field editor's two link tabs share: which objects can take part
// in a link, the prompts they show, a selected stretch of a value, and how
// a link to an object that does not exist is told apart.
//
// Values are Big5 bytes; every start and length here counts bytes.

#include <string>
#include <string_view>

#include "model/label_model.h"

namespace lbl {

// A selected stretch of a value.
struct TextSpan {
  int start = 0;
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};

// The prompt a link tab shows.
enum class LinkPrompt {
  kChooseTarget,   // double-click the object that takes the data
  kChooseSource,   // choose the object the data comes from
  kAlreadyLinked,  // the target is linked already; unlink to remove the link
  kReadyToLink,    // the link can be set
};

// Texts and one-dimensional barcodes take part in links, as target or source.
bool can_take_part_in_link(const LabelObject& object);

// The objects an editor works on: the caller's array and its count (taken as
// 0 to 200; none without an array).
struct ObjectList {
  LabelObject* objects = nullptr;
  int count = 0;

  ObjectList() = default;
  ObjectList(LabelObject* array, int n);
  bool exists(int index) const { return index >= 0 && index < count; }
  bool linkable(int index) const { return exists(index) && can_take_part_in_link(objects[index]); }
  LabelObject& operator[](int index) const { return objects[index]; }
  // The value of an existing object; empty for any other index.
  std::string_view value(int index) const;
};

// Object i links to an object that does not exist: a single link whose
// source is outside the label, a link number that is neither 99 nor -1 nor
// an index, or a multi-link item whose source is outside the label.
bool has_broken_link(const ObjectList& list, int index);

// A multi-link piece as it is composed: length characters of the source
// value from start, padded with blanks ("%-*.*s").
std::string link_piece(std::string_view source, int start, int length);

// The number an object is shown with in the editor's lists.
inline int object_number(int index) { return index + 1; }

}  // namespace lbl
