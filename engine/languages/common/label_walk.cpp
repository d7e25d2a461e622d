#include "languages/common/label_walk.h"

#include <vector>

#include "values/field_values.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

void walk_sheet(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit) {
  const Label& label = context.label;
  const JobGeometry& g = context.geometry;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  const int direction = label.header.direction;
  const int per_pass = positions_per_pass(label.layout);
  std::vector<LabelObject>& work = context.walk_objects;
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  std::string& value = context.walk_value;

  for (int j = 0; j < down; ++j) {
    for (int k = 0; k < across; ++k) {
      position_values(label, k, j, work.data());
      for (int i = 0; i < label.count; ++i) {
        LabelObject& o = work[static_cast<std::size_t>(i)];
        // Graphic numbers and areas grow through the sheet: the job's state.
        ObjectJobState& state = context.object_state[static_cast<std::size_t>(i)];
        o.graphic_number = state.graphic_number;
        o.runtime = state.runtime;
        prepare_value(o, value);
        set_value(o, value);
        if (o.data_kind == static_cast<int>(DataKind::Reference)) continue;
        if (o.x < 0 || o.y < 0 || o.x > g.label_width_dots || o.y > g.label_height_dots) continue;
        if (context.print_mode == 1 && o.link >= 0 && o.link < label.count && o.link != kNoLink) {
          o.serial_on = work[static_cast<std::size_t>(o.link)].serial_on;
          o.serial_step = work[static_cast<std::size_t>(o.link)].serial_step;
        }
        o.rotation = map_rotation(direction, o.rotation);
        turn_object(o, direction, g.pitch_across);
        o.x += (label.layout[SheetLayout::kAcrossGap] + g.pitch_across) * k;
        o.y += (label.layout[SheetLayout::kDownGap] + g.pitch_down) * j;
        int step = (context.print_mode == 1 && o.serial_on) ? per_pass * o.serial_step : 0;
        WalkedObject walked{o, label.objects[i], state, value, i, k, j, step};
        emit(walked);
      }
    }
  }
}

}  // namespace lbl
