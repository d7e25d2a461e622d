/*
 * Serial offsets turn one label into per-position and per-job values: a pass's base objects are
 * copied and advanced per sheet position, the stored label is advanced after each print command,
 * and links are resolved again after either change.
 */
#include "values/sheet_values.h"

#include <algorithm>
#include <cstring>

#include "values/field_values.h"
#include "values/serial_number.h"

namespace lbl {

void position_values(const Label& base, int column, int row, LabelObject* out) {
  // The whole object array is copied first, so out must have room for base.count objects, and
  // positions with no offset, or a layout whose per-label setting is not 1, keep the base values
  // unchanged.
  std::memcpy(static_cast<void*>(out), base.objects, sizeof(LabelObject) * static_cast<std::size_t>(base.count));
  if (base.layout[SheetLayout::kSerialPerLabel] != 1) return;
  int offset = sheet_position_offset(base.layout, column, row);
  if (offset == 0) return;
  for (int i = 0; i < base.count; ++i)
    if (takes_sheet_offsets(out[i])) advance_serial(out[i], offset);
  resolve_links(out, base.count);
}

void advance_after_print(Label& label, long long labels) {
  long long amount = job_advance_amount(label.layout, labels);
  for (int i = 0; i < label.count; ++i)
    if (label.objects[i].serial_on) advance_serial(label.objects[i], amount);
  resolve_links(label.objects, label.count);
}

void keep_printed_values(const Label& printed, Label& label) {
  const int count = std::min(printed.count, label.count);
  for (int i = 0; i < count; ++i)
    std::memcpy(label.objects[i].value, printed.objects[i].value, sizeof label.objects[i].value);
}

}  // namespace lbl
