/*
 * Records one undoable change of a LabelDocument as optional before and after copies of its
 * objects, header and sheet layout. Redo writes back every part that is set using its after copy,
 * and undo uses the before copies. Both go through the document's restore functions, in the order
 * header, layout, objects. Move steps that carry a run key report a shared id. QUndoStack then
 * merges consecutive moves of the same objects into one step.
 */
#include "commands/label_change_command.h"

#include "document/label_document.h"

namespace lbl::design {

LabelChangeCommand::LabelChangeCommand(LabelDocument* document, ChangeKind kind) : document_(document), kind_(kind) {}

void LabelChangeCommand::set_objects(ObjectsState before, ObjectsState after) {
  objects_ = Change<ObjectsState>{std::move(before), std::move(after)};
}

void LabelChangeCommand::set_header(const LabelHeader& before, const LabelHeader& after) {
  header_ = Change<LabelHeader>{before, after};
}

void LabelChangeCommand::set_layout(const SheetLayout& before, const SheetLayout& after) {
  layout_ = Change<SheetLayout>{before, after};
}

void LabelChangeCommand::set_move_run(long long run, std::vector<int> objects) {
  move_run_ = run;
  moved_ = std::move(objects);
}

void LabelChangeCommand::redo() {
  // The header first: it chooses how the objects are drawn.
  if (header_) document_->restore_header(header_->after);
  // The same header, layout, objects order holds for undo, so that the objects are always restored
  // under the printer their header names.
  if (layout_) document_->restore_layout(layout_->after);
  if (objects_) document_->restore_objects(objects_->after);
}

void LabelChangeCommand::undo() {
  if (header_) document_->restore_header(header_->before);
  if (layout_) document_->restore_layout(layout_->before);
  if (objects_) document_->restore_objects(objects_->before);
}

// Only commands given a move run merge; the id -1 tells QUndoStack never to try.
int LabelChangeCommand::id() const { return move_run_ >= 0 ? kMoveRunId : -1; }

bool LabelChangeCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = dynamic_cast<const LabelChangeCommand*>(other);
  // A merge needs the same document, the same run key and the same list of moved indexes, in the
  // same order.
  if (!next || next->document_ != document_ || next->move_run_ != move_run_ || next->moved_ != moved_) return false;
  if (!objects_ || !next->objects_) return false;
  // The first step keeps its own before state and takes the newer after state, so one undo returns
  // to where the run began.
  objects_->after = next->objects_->after;
  // Moved back to where the run began: nothing left to undo.
  const ObjectsState& a = objects_->before;
  const ObjectsState& b = objects_->after;
  // Only the x, y, x_end and y_end of each object are compared. setObsolete(true) makes QUndoStack
  // drop the merged step.
  bool same = a.count() == b.count();
  for (int i = 0; same && i < a.count(); ++i) {
    const LabelObject &x = a.objects[static_cast<std::size_t>(i)], &y = b.objects[static_cast<std::size_t>(i)];
    same = x.x == y.x && x.y == y.y && x.x_end == y.x_end && x.y_end == y.y_end;
  }
  setObsolete(same);
  return true;
}

}  // namespace lbl::design
