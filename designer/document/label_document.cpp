/*
 * LabelDocument holds one label (header, sheet layout, a fixed array of objects and one bitmap per
 * object), the current selection and a QUndoStack. Each edit copies the objects into an
 * ObjectsState draft and changes the draft. It then refreshes the derived values: dates, links,
 * and the bitmaps whose values changed. Last, it pushes a LabelChangeCommand. QUndoStack::push
 * runs the command's redo, which writes the draft back through restore_objects, so edits reach the
 * label only through that path. open, start_new, close and the refresh functions write state
 * directly and leave no undo step. set_selection normalises every selection and keeps a record
 * that merges the selected objects.
 */
#include "document/label_document.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/file_io.h"
#include "commands/label_change_command.h"
#include "document/label_files.h"
#include "document/object_geometry.h"
#include "model/label_file.h"
#include "model/object_order.h"
#include "text/text_util.h"
#include "values/field_values.h"

namespace lbl::design {

namespace {

constexpr int kCopyOffset = 20;  // a copied object lands this many dots right and down
// Each step keeps the object list before and after it (at most about 180 kB
// for 200 objects); the oldest steps go beyond this many.
constexpr int kUndoSteps = 200;

bool same_value(const LabelObject& a, const LabelObject& b) { return field_text(a.value) == field_text(b.value); }

// The largest part of d that keeps every coordinate within what a label
// file holds.
int bounded_step(long long d, const std::vector<int>& coordinates) {
  // Each coordinate c allows steps from -kMaxDots - c to kMaxDots - c. The step is clamped to
  // where all these ranges meet. For example, with coordinates kMaxDots - 5 and 0, a step of 20
  // becomes 5.
  long long low = -2LL * kMaxDots, high = 2LL * kMaxDots;
  for (int c : coordinates) {
    low = std::max(low, -static_cast<long long>(kMaxDots) - c);
    high = std::min(high, static_cast<long long>(kMaxDots) - c);
  }
  // The ranges fail to meet only when a coordinate is already out of range; then nothing moves.
  if (low > high) return 0;
  return static_cast<int>(std::clamp(d, low, high));
}

}  // namespace

LabelDocument::LabelDocument(DesignEnvironment environment, QObject* parent)
    : QObject(parent), environment_(std::move(environment)), builder_(environment_) {
  stack_.setUndoLimit(kUndoSteps);
  // A clean stack means the label matches what was last saved or opened, so the signal reports the
  // opposite.
  connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit dirtyChanged(!clean); });
  selection_record_.kind = kNothingSelected;
}

LabelDocument::~LabelDocument() = default;

const Bitmap* LabelDocument::bitmap(int index) const {
  // Out-of-range indexes give null, and so do objects that have no bitmap.
  if (index < 0 || index >= label_.count) return nullptr;
  return bitmaps_[static_cast<std::size_t>(index)].get();
}

std::string LabelDocument::file_text() const {
  return label_file_text(label_.header, label_.layout, label_.objects, label_.count);
}

// ---- state the commands take and give back ----

ObjectsState LabelDocument::objects_state() const {
  ObjectsState s;
  // Only the first count entries are taken, so the state's two vectors stay the same length.
  s.objects.assign(label_.objects, label_.objects + label_.count);
  s.bitmaps.assign(bitmaps_.begin(), bitmaps_.begin() + label_.count);
  s.selection = selection_;
  return s;
}

void LabelDocument::restore_objects(const ObjectsState& state) {
  // Entries past the new count are reset, and a state with fewer bitmaps than objects leaves the
  // rest null. objectsChanged is emitted before set_selection, so the selection is checked against
  // the new count.
  const int n = std::min(state.count(), kMaxObjects);
  std::copy(state.objects.begin(), state.objects.begin() + n, label_.objects);
  std::fill(label_.objects + n, label_.objects + kMaxObjects, LabelObject{});
  for (int i = 0; i < kMaxObjects; ++i)
    bitmaps_[static_cast<std::size_t>(i)] =
        i < n && i < static_cast<int>(state.bitmaps.size()) ? state.bitmaps[static_cast<std::size_t>(i)] : nullptr;
  label_.count = n;
  emit objectsChanged();
  set_selection(state.selection);
}

void LabelDocument::restore_header(const LabelHeader& header) {
  // The directory and name belong to the file, not to the step.
  LabelHeader h = header;
  std::memcpy(h.directory, label_.header.directory, sizeof h.directory);
  std::memcpy(h.name, label_.header.name, sizeof h.name);
  label_.header = h;
  // The restored header may name another printer type, so the printer values and the builder
  // follow it.
  apply_printer();
  emit headerChanged();
}

void LabelDocument::restore_layout(const SheetLayout& layout) {
  label_.layout = layout;
  emit layoutChanged();
}

void LabelDocument::apply_printer() {
  printer_ = printer_geometry(environment_, label_.header.printer_type);
  builder_.set_printer(label_.header.printer_type, printer_.anchor_rule);
}

// ---- derived values ----

void LabelDocument::rebuild(ObjectsState& draft, int i) {
  draft.bitmaps[static_cast<std::size_t>(i)] =
      builder_.rebuild(draft.objects[static_cast<std::size_t>(i)], draft.objects.data(), draft.count());
}

void LabelDocument::propagate(ObjectsState& draft) {
  // Dates are refreshed, then links resolved. Only objects whose value text changed are rebuilt,
  // plus every PDF417, which is rebuilt each time.
  const std::vector<LabelObject> before = draft.objects;
  refresh_dates(draft.objects.data(), draft.count(), environment_.clock());
  resolve_links(draft.objects.data(), draft.count());
  for (int i = 0; i < draft.count(); ++i) {
    const LabelObject& o = draft.objects[static_cast<std::size_t>(i)];
    if (!same_value(o, before[static_cast<std::size_t>(i)]) || o.is(ObjectKind::Pdf417)) rebuild(draft, i);
  }
}

void LabelDocument::rebuild_all(ObjectsState& draft) {
  refresh_dates(draft.objects.data(), draft.count(), environment_.clock());
  resolve_links(draft.objects.data(), draft.count());
  // Unlike propagate, this rebuilds every object whatever its value did.
  for (int i = 0; i < draft.count(); ++i) rebuild(draft, i);
}

void LabelDocument::refresh_all() {
  // Writes straight back, so the refresh is not an undo step.
  ObjectsState s = objects_state();
  rebuild_all(s);
  restore_objects(s);
}

void LabelDocument::take_printed(const LabelObject* objects, const LabelHeader& header) {
  ObjectsState s = objects_state();
  // The caller's array must hold at least count objects. The header is restored before the rebuild
  // so the bitmaps follow its printer.
  std::copy(objects, objects + s.count(), s.objects.begin());
  restore_header(header);
  rebuild_all(s);
  restore_objects(s);
}

bool LabelDocument::push_objects(ChangeKind kind, ObjectsState after) {
  auto* command = new LabelChangeCommand(this, kind);
  // The current state becomes the before half; push then runs redo, which puts the after state in
  // place.
  command->set_objects(objects_state(), std::move(after));
  stack_.push(command);
  return true;
}

// ---- files ----

void LabelDocument::reset_objects() {
  // Nothing is emitted here; callers send the signals.
  label_.count = 0;
  std::fill(std::begin(label_.objects), std::end(label_.objects), LabelObject{});
  bitmaps_.fill(nullptr);
  selection_ = {};
  group_editable_ = false;
  selection_record_ = LabelObject{};
  selection_record_.kind = kNothingSelected;
}

void LabelDocument::close() {
  // The stack goes first, so no step is left that refers to the old label.
  stack_.clear();
  reset_objects();
  label_.header = LabelHeader{};
  reset_to_new_label(label_.header, label_.layout);
  path_.clear();
  loaded_ = false;
  apply_printer();
  emit fileChanged();
  emit headerChanged();
  emit layoutChanged();
  emit objectsChanged();
  emit selectionChanged();
}

int LabelDocument::open(const std::filesystem::path& named, std::string* problem) {
  // The old label goes first: a label that cannot be read leaves none.
  close();
  // A bare file name is looked for in the program directory.
  const std::filesystem::path path = named.has_parent_path() ? named : environment_.program_directory / named;
  Label read;
  const int result =
      read_label_file(path, environment_.config_path(), environment_.model_list_path(), read, nullptr, problem);
  // On failure the document is left closed and the reader's code is returned.
  if (result != kLabelRead) return result;

  path_ = path;
  label_.header = read.header;
  label_.layout = read.layout;
  set_field(label_.header.directory, path.parent_path().string());
  set_field(label_.header.name, path.filename().string());
  // The printer must be set before the bitmaps are built.
  apply_printer();
  ObjectsState s;
  s.objects.assign(read.objects, read.objects + read.count);
  // rebuild writes the bitmap at an object's index, so the vector needs one slot per object.
  s.bitmaps.resize(s.objects.size());
  rebuild_all(s);
  // Opening is not an undo step; setClean marks the label as unchanged.
  restore_objects(s);
  loaded_ = true;
  stack_.setClean();
  emit fileChanged();
  emit headerChanged();
  emit layoutChanged();
  return result;
}

void LabelDocument::start_new(const LabelHeader& header, const std::filesystem::path& directory) {
  close();
  label_.header = header;
  label_.layout = SheetLayout{{0, 0, 1, 0, 1, 0}};
  set_field(label_.header.directory, directory.string());
  // The path joins the directory with the name from the given header.
  path_ = directory / std::string(field_text(label_.header.name));
  apply_printer();
  loaded_ = true;
  emit fileChanged();
  emit headerChanged();
  emit layoutChanged();
}

SaveOutcome LabelDocument::save() {
  SaveOutcome outcome;
  // If the label cannot be written, the stack stays dirty and no preview is made.
  outcome.label = save_file(path_, file_text());
  if (!outcome.label) return outcome;
  stack_.setClean();
  outcome.preview = write_label_preview(label_, environment_, path_);
  return outcome;
}

SaveOutcome LabelDocument::save_as(const std::filesystem::path& path) {
  // The path and header fields change before the write, whether or not it then succeeds.
  path_ = path;
  set_field(label_.header.directory, path.parent_path().string());
  set_field(label_.header.name, path.filename().string());
  emit fileChanged();
  return save();
}

// ---- edits ----

int LabelDocument::append_object(const LabelObject& record) { return insert_object(label_.count, record); }

int LabelDocument::insert_object(int index, const LabelObject& record) {
  // An index equal to count appends.
  if (label_.count >= kMaxObjects || index < 0 || index > label_.count) return -1;
  ObjectsState s = objects_state();
  // The extra slot gives the insert room; any returned count other than count + 1 means it did not
  // insert, and nothing is pushed.
  s.objects.resize(s.objects.size() + 1);
  const int n = insert_object_keeping_links(s.objects.data(), label_.count, kMaxObjects, index, record);
  if (n != label_.count + 1) return -1;
  s.bitmaps.insert(s.bitmaps.begin() + index, nullptr);
  // The new object is built first; propagate then rebuilds the others whose linked values changed
  // when the indexes shifted.
  rebuild(s, index);
  propagate(s);
  s.selection = SelectionState{index, {}};
  push_objects(index == label_.count ? ChangeKind::AddObject : ChangeKind::InsertObject, std::move(s));
  return index;
}

bool LabelDocument::store_object(int index, const LabelObject& record) {
  if (index < 0 || index >= label_.count) return false;
  ObjectsState s = objects_state();
  s.objects[static_cast<std::size_t>(index)] = record;
  rebuild(s, index);
  propagate(s);
  // A group selection is kept; otherwise the edited object becomes the current one.
  if (s.selection.group.empty()) s.selection.current = index;
  return push_objects(ChangeKind::EditObject, std::move(s));
}

bool LabelDocument::remove_objects(const std::vector<int>& indexes) {
  // The set drops duplicates and out-of-range indexes and keeps them sorted for the removal below.
  std::set<int> doomed;
  for (int i : indexes)
    if (i >= 0 && i < label_.count) doomed.insert(i);
  if (doomed.empty()) return false;
  ObjectsState s = objects_state();
  int n = s.count();
  // From the last one down, so that the indexes still to go stay valid.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    n = remove_object_keeping_links(s.objects.data(), n, *it);
    s.bitmaps.erase(s.bitmaps.begin() + *it);
  }
  s.objects.resize(static_cast<std::size_t>(n));
  propagate(s);
  s.selection = {};
  return push_objects(ChangeKind::RemoveObjects, std::move(s));
}

bool LabelDocument::remove_selection() {
  if (!selection_.group.empty()) return remove_objects(selection_.group);
  if (selection_.current >= 0) return remove_objects({selection_.current});
  return false;
}

bool LabelDocument::reorder_object(int from, int to) {
  if (from < 0 || from >= label_.count || to < 0 || to >= label_.count || from == to) return false;
  ObjectsState s = objects_state();
  if (!move_object_keeping_links(s.objects.data(), s.count(), from, to)) return false;
  // The bitmap moves with its object, keeping one bitmap per object at the same index.
  BitmapRef moved = s.bitmaps[static_cast<std::size_t>(from)];
  s.bitmaps.erase(s.bitmaps.begin() + from);
  s.bitmaps.insert(s.bitmaps.begin() + to, moved);
  propagate(s);
  s.selection = SelectionState{to, {}};
  return push_objects(ChangeKind::ReorderObject, std::move(s));
}

int LabelDocument::copy_selection() {
  ObjectsState s = objects_state();
  int copies = 0;
  // Appends the copy with its own bitmap and returns its new index.
  auto append_copy = [&](LabelObject copy) {
    s.objects.push_back(copy);
    s.bitmaps.push_back(nullptr);
    rebuild(s, s.count() - 1);
    ++copies;
    return s.count() - 1;
  };
  // Group copies keep their places. Copying stops at kMaxObjects, so fewer copies than selected
  // objects may be made.
  if (!selection_.group.empty()) {
    std::vector<int> group;
    for (int i : selection_.group) {
      if (s.count() >= kMaxObjects) break;
      group.push_back(append_copy(label_.objects[i]));
    }
    s.selection = SelectionState{-1, group};
  } else if (selection_.current >= 0 && s.count() < kMaxObjects) {
    LabelObject copy = label_.objects[selection_.current];
    // The single copy moves up to 20 dots on each axis, ends included for shapes. Non-shapes pass
    // 0 as the second coordinate, which does not narrow the step. For example, x 100 becomes 120.
    const int dx = bounded_step(kCopyOffset, {copy.x, copy.is_shape() ? copy.x_end : 0});
    const int dy = bounded_step(kCopyOffset, {copy.y, copy.is_shape() ? copy.y_end : 0});
    copy.x += dx;
    copy.y += dy;
    if (copy.is_shape()) {
      copy.x_end += dx;
      copy.y_end += dy;
    }
    s.selection = SelectionState{append_copy(copy), {}};
  }
  // Zero copies push nothing.
  if (copies == 0) return 0;
  propagate(s);
  push_objects(ChangeKind::CopyObjects, std::move(s));
  return copies;
}

bool LabelDocument::step_edit_object(int index, StepEdit edit) {
  if (index < 0 || index >= label_.count) return false;
  LabelObject o = label_.objects[index];
  // The edit is tried on a copy; if it does not apply, nothing is pushed.
  if (!apply_step_edit(o, edit, false)) return false;
  ObjectsState s = objects_state();
  s.objects[static_cast<std::size_t>(index)] = o;
  rebuild(s, index);
  propagate(s);
  // Any edit other than Rotate and Reverse is named DataKind.
  const ChangeKind kind = edit == StepEdit::Rotate    ? ChangeKind::Rotate
                          : edit == StepEdit::Reverse ? ChangeKind::Reverse
                                                      : ChangeKind::DataKind;
  return push_objects(kind, std::move(s));
}

bool LabelDocument::step_edit_selection(StepEdit edit) {
  // Without a group, a current index of -1 is rejected by step_edit_object.
  if (selection_.group.empty()) return step_edit_object(selection_.current, edit);
  ObjectsState s = objects_state();
  bool changed = false;
  for (int i : selection_.group) {
    // Objects the edit does not apply to are skipped; the step is pushed only if at least one
    // changed.
    if (!apply_step_edit(s.objects[static_cast<std::size_t>(i)], edit, true)) continue;
    rebuild(s, i);
    changed = true;
  }
  if (!changed) return false;
  propagate(s);
  const ChangeKind kind = edit == StepEdit::Rotate    ? ChangeKind::Rotate
                          : edit == StepEdit::Reverse ? ChangeKind::Reverse
                                                      : ChangeKind::DataKind;
  return push_objects(kind, std::move(s));
}

bool LabelDocument::apply_to_group(const LabelObject& record, int code) {
  if (selection_.group.empty()) return false;
  ObjectsState s = objects_state();
  for (int i : selection_.group)
    if (!copy_group_property(record, code, s.objects[static_cast<std::size_t>(i)])) return false;
  for (int i : selection_.group) rebuild(s, i);
  propagate(s);
  return push_objects(ChangeKind::GroupProperty, std::move(s));
}

bool LabelDocument::move_objects(const std::vector<int>& indexes, int dx, int dy) {
  std::set<int> moving;
  for (int i : indexes)
    if (i >= 0 && i < label_.count) moving.insert(i);
  if (moving.empty()) return false;
  std::vector<int> xs, ys;
  for (int i : moving) {
    const LabelObject& o = label_.objects[i];
    xs.push_back(o.x);
    ys.push_back(o.y);
    // A shape's end point moves too, so it also bounds the step.
    if (o.is_shape()) {
      xs.push_back(o.x_end);
      ys.push_back(o.y_end);
    }
  }
  dx = bounded_step(dx, xs);
  dy = bounded_step(dy, ys);
  // A step bounded to nothing on both axes pushes no command.
  if (dx == 0 && dy == 0) return false;
  ObjectsState s = objects_state();
  for (int i : moving) {
    LabelObject& o = s.objects[static_cast<std::size_t>(i)];
    o.x += dx;
    o.y += dy;
    if (o.is_shape()) {
      o.x_end += dx;
      o.y_end += dy;
    }
    // The bitmap does not change with the place: only the bounds follow.
    const Bitmap* b = s.bitmaps[static_cast<std::size_t>(i)].get();
    // Objects without a bitmap pass x_end and y_end as their size.
    const Bounds bounds = object_bounds(o, printer_.anchor_rule, b ? b->width : o.x_end, b ? b->height : o.y_end);
    o.bounds[0] = bounds.left, o.bounds[1] = bounds.top, o.bounds[2] = bounds.right, o.bounds[3] = bounds.bottom;
  }
  auto* command = new LabelChangeCommand(this, ChangeKind::MoveObjects);
  command->set_objects(objects_state(), std::move(s));
  // The run key and the sorted indexes let the next move of the same objects merge into this step.
  command->set_move_run(move_run_, std::vector<int>(moving.begin(), moving.end()));
  stack_.push(command);
  return true;
}

bool LabelDocument::move_selection(int dx, int dy) {
  if (!selection_.group.empty()) return move_objects(selection_.group, dx, dy);
  if (selection_.current >= 0) return move_objects({selection_.current}, dx, dy);
  return false;
}

bool LabelDocument::replace_objects(const std::vector<LabelObject>& objects) {
  if (objects.size() > static_cast<std::size_t>(kMaxObjects)) return false;
  ObjectsState s = objects_state();
  s.objects = objects;
  // Every bitmap is rebuilt from the new list.
  s.bitmaps.assign(objects.size(), nullptr);
  rebuild_all(s);
  s.selection = {};
  return push_objects(ChangeKind::FieldEdit, std::move(s));
}

bool LabelDocument::change_header(const LabelHeader& header) {
  auto* command = new LabelChangeCommand(this, ChangeKind::Header);
  command->set_header(label_.header, header);
  if (header.printer_type != label_.header.printer_type) {
    // Another printer type draws printer fonts and some barcodes differently
    // and may place objects by the other anchor rule: the objects follow.
    const PrinterGeometry next = printer_geometry(environment_, header.printer_type);
    // The builder draws for the new printer only while the after state is built, and is then set
    // back. The document's printer changes when redo restores the header, which comes before the
    // objects.
    builder_.set_printer(header.printer_type, next.anchor_rule);
    ObjectsState s = objects_state();
    rebuild_all(s);
    builder_.set_printer(label_.header.printer_type, printer_.anchor_rule);
    command->set_objects(objects_state(), std::move(s));
  }
  stack_.push(command);
  return true;
}

bool LabelDocument::change_layout(const SheetLayout& layout) {
  auto* command = new LabelChangeCommand(this, ChangeKind::Layout);
  command->set_layout(label_.layout, layout);
  stack_.push(command);
  return true;
}

// ---- selection ----

bool LabelDocument::is_selected(int index) const {
  // A match with current counts only when it is not -1. The binary search relies on set_selection
  // keeping the group sorted.
  if (index == selection_.current) return index >= 0;
  return std::binary_search(selection_.group.begin(), selection_.group.end(), index);
}

void LabelDocument::set_selection(SelectionState selection) {
  // The selection is normalised: a current index at or past count becomes -1, and the group is
  // sorted, deduplicated and cut to valid indexes. A non-empty group clears current.
  if (selection.current >= label_.count) selection.current = -1;
  std::sort(selection.group.begin(), selection.group.end());
  selection.group.erase(std::unique(selection.group.begin(), selection.group.end()), selection.group.end());
  std::erase_if(selection.group, [this](int i) { return i < 0 || i >= label_.count; });
  if (!selection.group.empty()) selection.current = -1;
  selection_ = std::move(selection);
  group_editable_ = false;
  selection_record_ = LabelObject{};
  selection_record_.kind = kNothingSelected;
  // A group gets the merged record and its editable flag; a single object gets a copy of itself;
  // otherwise the record stays marked as nothing selected.
  if (!selection_.group.empty()) {
    GroupMerge merged = merge_group(label_.objects, label_.count, selection_.group);
    selection_record_ = merged.record;
    group_editable_ = merged.editable;
  } else if (selection_.current >= 0) {
    selection_record_ = label_.objects[selection_.current];
  }
  emit selectionChanged();
}

void LabelDocument::select_object(int index) { set_selection(SelectionState{index, {}}); }

void LabelDocument::select_group(std::vector<int> indexes) { set_selection(SelectionState{-1, std::move(indexes)}); }

void LabelDocument::select_all() {
  // With no objects the group is empty, which clears the selection.
  std::vector<int> all(static_cast<std::size_t>(label_.count));
  for (int i = 0; i < label_.count; ++i) all[static_cast<std::size_t>(i)] = i;
  select_group(std::move(all));
}

void LabelDocument::clear_selection() { set_selection({}); }

std::optional<int> LabelDocument::hit_object(int x, int y) const {
  return design::hit_object(label_.objects, label_.count, x, y);
}

}  // namespace lbl::design
