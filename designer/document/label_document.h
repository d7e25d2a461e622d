#pragma once
// The label the designer edits: header, sheet layout, up to 200 objects with
// their bitmaps, the selection, and the undo stack. Only commands on the
// stack change the label, so every change can be undone and the document is
// dirty exactly when the stack is away from its clean state.
//
// Everything here runs without a window (a QGuiApplication is needed for
// text, as for every rendering).

#include <QObject>
#include <QUndoStack>
#include <array>
#include <filesystem>
#include <vector>

#include "base/result.h"
#include "document/design_environment.h"
#include "document/document_state.h"
#include "document/object_builder.h"
#include "document/object_edits.h"
#include "model/label_model.h"

namespace lbl::design {

class LabelChangeCommand;

// A save writes the label and then its preview bitmap; the label is saved
// (and the document clean) even when the preview cannot be written.
struct SaveOutcome {
  Status label = done();
  Status preview = done();
};

class LabelDocument : public QObject {
  Q_OBJECT

 public:
  explicit LabelDocument(DesignEnvironment environment, QObject* parent = nullptr);
  ~LabelDocument() override;

  // ---- the label, read only ----
  const LabelHeader& header() const { return label_.header; }
  const SheetLayout& layout() const { return label_.layout; }
  int count() const { return label_.count; }
  const LabelObject* objects() const { return label_.objects; }
  const LabelObject& object(int index) const { return label_.objects[index]; }
  // The object's bitmap in dots, turned and reversed as it prints; null for
  // lines and boxes and for objects that give no bitmap (drawn as "Error").
  const Bitmap* bitmap(int index) const;
  // The label as it is stored (the bytes Save writes).
  std::string file_text() const;

  const DesignEnvironment& environment() const { return environment_; }
  const PrinterGeometry& printer() const { return printer_; }
  int anchor_rule() const { return printer_.anchor_rule; }

  bool loaded() const { return loaded_; }
  bool dirty() const { return !stack_.isClean(); }
  // The label file: the header's directory and name.
  std::filesystem::path file_path() const { return path_; }
  QUndoStack* undo_stack() { return &stack_; }

  // ---- files ----
  // Reads a label (read_label_file); a bare file name is taken from the
  // program directory. On success (100) the document holds
  // it, refreshed (dates, links, bitmaps, bounds), clean, with an empty undo
  // stack. Any other result (0 cannot open, 1 not a label, 2 model not in
  // the model list) leaves no label: no objects, loaded() false. problem
  // receives the reader's reason when asked for.
  int open(const std::filesystem::path& path, std::string* problem = nullptr);
  // A new empty label with the header the format dialog confirmed, in
  // directory: layout 0, 0, 1, 0, 1, 0, clean, nothing to undo.
  void start_new(const LabelHeader& header, const std::filesystem::path& directory);
  // Writes the label to its file, atomically (a failure leaves the old file
  // whole and the document dirty), then the preview bitmap beside it.
  SaveOutcome save();
  // Takes path as the label's directory and name, then saves.
  SaveOutcome save_as(const std::filesystem::path& path);
  // Closes the label: no objects, nothing to undo, not loaded.
  void close();

  // ---- edits (each one undo step) ----
  // A new object at the end: rebuilt, selected and current. -1 at 200.
  int append_object(const LabelObject& record);
  // A new object placed at index (0 to count); the objects from there on
  // move up and every link follows them. -1 at 200 or outside.
  int insert_object(int index, const LabelObject& record);
  // Stores record as object index, rebuilt, and renews the values (dates,
  // links) and bitmaps that depend on it. False for an index outside.
  bool store_object(int index, const LabelObject& record);
  // Deletes the objects (any order, duplicates ignored). Links follow the
  // objects that stay; a single link to a deleted object becomes 99 and keeps
  // its last value; multi-link items taken from it go. False when none of
  // the indexes names an object.
  bool remove_objects(const std::vector<int>& indexes);
  // Deletes the selection (current object or group).
  bool remove_selection();
  // Moves object from to place to; links keep naming the same objects.
  bool reorder_object(int from, int to);
  // Copies the selection: one object 20 dots right and down, becoming the
  // current object; a group in place, the copies becoming the group. The
  // copies keep their links. Returns the number of copies made (none at 200).
  int copy_selection();
  // Rotate, reverse, data kind on the selection (one object: kinds 0 to 6;
  // group members: kinds 0 and 2 to 6), or on one object.
  bool step_edit_selection(StepEdit edit);
  bool step_edit_object(int index, StepEdit edit);
  // One property of record into every group object (GroupProperty codes).
  bool apply_to_group(const LabelObject& record, int code);
  // Moves the objects by dx, dy dots (lines and boxes with their end points);
  // positions stay within the bounds a label file holds. Successive moves of
  // the same objects merge into one undo step until end_move_run().
  bool move_objects(const std::vector<int>& indexes, int dx, int dy);
  bool move_selection(int dx, int dy);
  void end_move_run() { ++move_run_; }
  // The whole object array as an editor that changes many objects at once
  // (the field editor) left it: one step, then refreshed.
  bool replace_objects(const std::vector<LabelObject>& objects);
  bool change_header(const LabelHeader& header);
  bool change_layout(const SheetLayout& layout);

  // Renews every date/time value, linked value and bitmap without making a
  // step (after printing, which may have changed the clock's reading).
  void refresh_all();
  // After printing from the designer: the print dialogs worked on copies of
  // the objects (serial numbers advanced, values of the last record) and of
  // the header (port, delimiter, blank labels). The copies are taken back
  // and everything renewed, without a step: the label does not count as
  // changed. objects holds count() objects; the header's directory and name
  // stay the file's.
  void take_printed(const LabelObject* objects, const LabelHeader& header);

  // ---- selection (never a change of the label) ----
  int current() const { return selection_.current; }
  const std::vector<int>& group() const { return selection_.group; }
  bool is_selected(int index) const;
  bool group_editable() const { return group_editable_; }
  // The working copy of the selection: the current object, the merged
  // properties of a group, or kind 100 when nothing is selected.
  const LabelObject& selection_record() const { return selection_record_; }
  void select_object(int index);
  void select_group(std::vector<int> indexes);
  void select_all();
  void clear_selection();
  std::optional<int> hit_object(int x, int y) const;

 signals:
  void objectsChanged();
  void headerChanged();
  void layoutChanged();
  void selectionChanged();
  void dirtyChanged(bool dirty);
  void fileChanged();

 private:
  friend class LabelChangeCommand;
  void restore_objects(const ObjectsState& state);
  void restore_header(const LabelHeader& header);
  void restore_layout(const SheetLayout& layout);

  ObjectsState objects_state() const;
  void set_selection(SelectionState selection);
  void apply_printer();
  // Rebuilds object i of the draft.
  void rebuild(ObjectsState& draft, int i);
  // Dates and links renewed; objects whose value changed rebuilt, and PDF417
  // objects, whose data may take other objects' values.
  void propagate(ObjectsState& draft);
  void rebuild_all(ObjectsState& draft);
  bool push_objects(ChangeKind kind, ObjectsState after);
  void reset_objects();

  DesignEnvironment environment_;
  ObjectBuilder builder_;
  PrinterGeometry printer_;
  Label label_;
  std::array<BitmapRef, kMaxObjects> bitmaps_;
  std::filesystem::path path_;
  bool loaded_ = false;
  SelectionState selection_;
  bool group_editable_ = false;
  LabelObject selection_record_{};
  long long move_run_ = 0;
  QUndoStack stack_;
};

}  // namespace lbl::design
