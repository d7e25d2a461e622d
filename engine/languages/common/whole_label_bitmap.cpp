/*
 * Draws one sheet position of a label as a single bitmap. It fills the working copies with that
 * position's values, composes each object's value and prepares PDF417 objects, then has
 * compose_label draw the label upright and turns the result a quarter for directions 1 and 3.
 */
#include "languages/common/whole_label_bitmap.h"

#include <string>

#include "model/label_picture.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"
#include "values/sheet_values.h"

namespace lbl {

std::optional<Bitmap> whole_label_bitmap(GeneratorContext& context, int column, int row) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  std::vector<LabelObject>& work = context.walk_objects;
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  position_values(label, column, row, work.data());
  std::string value;
  for (int i = 0; i < label.count; ++i) {
    LabelObject& object = work[static_cast<std::size_t>(i)];
    if (object.is(DataKind::Reference)) continue;
    prepare_value(object, value);
    set_value(object, value);
    // Each PDF417 object is prepared with the whole working array once its own value is set;
    // objects after it in the array are not yet composed.
    if (object.is(ObjectKind::Pdf417)) prepare_pdf417(object, work.data(), label.count, geometry.program_directory);
  }
  std::optional<Bitmap> sheet = compose_label(context.render, work.data(), label.count, geometry.label_width_dots,
                                              geometry.label_height_dots, false);
  const int direction = label.header.direction;
  // A failed compose is passed on as none without turning.
  if (sheet && (direction == 1 || direction == 3)) return rotated(*sheet, 1);
  return sheet;
}

}  // namespace lbl
