/*
 * Edits label objects, either one at a time or across a group. apply_step_edit checks
 * step_edit_applies and then cycles one field. copy_group_property writes one property of a group
 * record into one member. merge_group builds that record from the group members, marking
 * properties the members disagree on, and decides whether the group may be edited together.
 */
#include "document/object_edits.h"

#include <cstring>

#include "text/text_util.h"

namespace lbl::design {

namespace {

bool group_editable_kind(int kind) {
  return kind == static_cast<int>(ObjectKind::PrinterText) || kind == static_cast<int>(ObjectKind::WindowsText) ||
         kind == static_cast<int>(ObjectKind::Barcode) || kind == static_cast<int>(ObjectKind::TextBlock);
}

}  // namespace

bool step_edit_applies(const LabelObject& o, StepEdit, bool in_group) {
  if (!o.is_data_object()) return false;
  return !(in_group && o.is(ObjectKind::Pdf417));
}

bool apply_step_edit(LabelObject& o, StepEdit edit, bool in_group) {
  if (!step_edit_applies(o, edit, in_group)) return false;
  switch (edit) {
    // Rotation runs 0, 1, 2, 3, then back to 0; any value outside 0 to 3 also starts again at 0.
    case StepEdit::Rotate: o.rotation = o.rotation >= 0 && o.rotation < 3 ? o.rotation + 1 : 0; break;
    // Any non-zero reverse becomes 0, and 0 becomes 1.
    case StepEdit::Reverse: o.reverse = o.reverse == 0 ? 1 : 0; break;
    // Data kind runs 0, 1, 2, then back to 0, so 2 becomes 0, as does any value outside 0 to 2.
    case StepEdit::DataKind: o.data_kind = o.data_kind >= 0 && o.data_kind < 2 ? o.data_kind + 1 : 0; break;
  }
  return true;
}

bool copy_group_property(const LabelObject& r, int code, LabelObject& o) {
  switch (code) {
    case kGroupFont:
      o.font = r.font;
      // The whole fixed array is copied, including any bytes after the terminator.
      std::memcpy(o.font_name, r.font_name, sizeof o.font_name);
      return true;
    case kGroupWidth:
      o.width = r.width;
      // Only barcodes take narrow, matching merge_group, which fills narrow only for a barcode
      // group.
      if (o.is(ObjectKind::Barcode)) o.narrow = r.narrow;
      return true;
    case kGroupHeight: o.height = r.height; return true;
    case kGroupStrikeOut: o.guard = r.guard; return true;
    case kGroupUnderline: o.readable = r.readable; return true;
    case kGroupItalic: o.readable_position = r.readable_position; return true;
    case kGroupBold: o.bold = r.bold; return true;
    // A code outside the listed ones leaves o unchanged and returns false.
    default: return false;
  }
}

GroupMerge merge_group(const LabelObject* objects, int count, const std::vector<int>& group) {
  GroupMerge m;
  m.record.kind = kNothingSelected;
  std::vector<int> members;
  for (int i : group)
    if (objects && i >= 0 && i < count) members.push_back(i);
  if (members.empty()) return m;

  const LabelObject& first = objects[members.front()];
  LabelObject& r = m.record;
  r.kind = first.kind;
  r.font = first.font;
  r.width = first.width;
  r.height = first.height;
  std::memcpy(r.font_name, first.font_name, sizeof r.font_name);
  r.guard = first.guard;
  r.readable = first.readable;
  r.readable_position = first.readable_position;
  r.bold = first.bold;
  if (first.is(ObjectKind::Barcode)) r.narrow = first.narrow;
  // A single member is never editable. Two or more members need the first to be printer text,
  // Windows text, barcode or text block.
  m.editable = members.size() > 1 && group_editable_kind(first.kind);

  // The first member of another kind turns editing off and ends the loop, leaving the record only
  // partly merged.
  for (std::size_t k = 1; k < members.size() && m.editable; ++k) {
    const LabelObject& o = objects[members[k]];
    if (o.kind != r.kind) {
      m.editable = false;
      break;
    }
    // Differing numbers become -1 and differing flags become 0; for example, widths 3, 3 and 5
    // give a width of -1.
    if (o.width != first.width) r.width = -1;
    if (o.height != first.height) r.height = -1;
    if (o.font != first.font) r.font = -1;
    if (field_text(o.font_name) != field_text(first.font_name)) set_field(r.font_name, "AAA");
    if (o.guard != first.guard) r.guard = 0;
    if (o.readable != first.readable) r.readable = 0;
    if (o.readable_position != first.readable_position) r.readable_position = 0;
    if (o.bold != first.bold) r.bold = 0;
    if (o.is(ObjectKind::Barcode) && o.narrow != first.narrow) r.narrow = -1;
  }
  return m;
}

}  // namespace lbl::design
