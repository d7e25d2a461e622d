/*
 * Walks every sheet position row by row, and every object in label order, composing each value and
 * passing a WalkedObject to the caller's emit function. Working copies and the value string live
 * in the context, so each walk reuses their storage. Each object's job state is loaded before its
 * value is prepared, and emit receives that state to update for later positions.
 */
#include "languages/common/label_walk.h"

#include <algorithm>
#include <vector>

#include "values/field_values.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

namespace {

void walk(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit, bool turn_and_place) {
  const Label& label = context.label;
  const JobGeometry& geometry = context.geometry;
  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  const int direction = label.header.direction;
  const int per_pass = positions_per_pass(label.layout);
  std::vector<LabelObject>& work = context.walk_objects;
  // One element more than the object count; the vector only grows, so later labels allocate
  // nothing.
  if (work.size() < static_cast<std::size_t>(label.count) + 1) work.resize(static_cast<std::size_t>(label.count) + 1);
  std::string& value = context.walk_value;

  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      position_values(label, column, row, work.data());
      for (int i = 0; i < label.count; ++i) {
        LabelObject& object = work[static_cast<std::size_t>(i)];
        // Graphic numbers and areas grow through the sheet: the job's state.
        ObjectJobState& state = context.object_state[static_cast<std::size_t>(i)];
        object.graphic_number = state.graphic_number;
        object.runtime = state.runtime;
        prepare_value(object, value);
        set_value(object, value);
        if (object.data_kind == static_cast<int>(DataKind::Reference)) continue;
        // Bounds use the unturned label extent, as they are tested before turning; an object
        // exactly on the far edge is kept.
        if (object.x < 0 || object.y < 0 || object.x > geometry.label_width_dots ||
            object.y > geometry.label_height_dots)
          continue;
        // In print mode 1 a linked object takes its serial flag and step from the working copy of
        // the object it links to.
        if (context.print_mode == 1 && object.link >= 0 && object.link < label.count && object.link != kNoLink) {
          object.serial_on = work[static_cast<std::size_t>(object.link)].serial_on;
          object.serial_step = work[static_cast<std::size_t>(object.link)].serial_step;
        }
        if (turn_and_place) {
          object.rotation = map_rotation(direction, object.rotation);
          turn_object(object, direction, geometry.pitch_across);
          // Each column moves by the across gap plus the pitch across: gap 16 and pitch 400 put
          // column 2 at x + 832.
          object.x += (label.layout[SheetLayout::kAcrossGap] + geometry.pitch_across) * column;
          object.y += (label.layout[SheetLayout::kDownGap] + geometry.pitch_down) * row;
        }
        // The printer's step spans a whole pass: 6 positions with serial step 1 give 6. It is
        // computed wide and clamped so that a huge step cannot overflow.
        const long long wide_step =
            (context.print_mode == 1 && object.serial_on) ? static_cast<long long>(per_pass) * object.serial_step : 0;
        const int step = static_cast<int>(std::clamp<long long>(wide_step, -1'000'000'000, 1'000'000'000));
        WalkedObject walked{object, label.objects[i], state, value, i, column, row, step};
        emit(walked);
      }
    }
  }
}

}  // namespace

void walk_sheet(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit) {
  walk(context, emit, true);
}

void walk_sheet_unturned(GeneratorContext& context, const std::function<void(WalkedObject&)>& emit) {
  walk(context, emit, false);
}

}  // namespace lbl
