/*
 * Sets up a new label's header and sheet layout, and picks out the objects whose values come from
 * records.
 */
#include "model/label_model.h"

#include <cstring>

namespace lbl {

void reset_to_new_label(LabelHeader& header, SheetLayout& layout) {
  std::memset(&header, 0, sizeof header);
  header.width = 100.0f;
  header.height = 60.0f;
  header.gap = 3.0f;
  // Entries 2 and 4 (across, down) are 1, so one label per sheet; the rest are 0.
  layout = SheetLayout{{0, 0, 1, 0, 1, 0}};
}

bool is_input_object(const LabelObject& object) {
  return object.link != kMultiLink && !object.is_shape() && object.date_time != 1 &&
         object.data_kind != static_cast<int>(DataKind::Fixed);
}

std::vector<int> input_list(const LabelObject* objects, int count) {
  std::vector<int> list;
  for (int i = 0; i < count; ++i)
    if (is_input_object(objects[i])) list.push_back(i);
  return list;
}

}  // namespace lbl
