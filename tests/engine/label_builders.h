#pragma once
// Building labels object by object in tests.

#include "model/label_model.h"
#include "text/text_util.h"

namespace lbl::test {

inline LabelObject& add(Label& label, int kind, int x, int y, const char* value = "") {
  LabelObject& o = label.objects[label.count++];
  o = LabelObject{};
  o.link = kNoLink;
  o.kind = kind;
  o.x = x;
  o.y = y;
  set_field(o.value, value);
  return o;
}

}  // namespace lbl::test
