#pragma once
// One undo step of the designer: the state of the parts of the document it
// changed, before and after. Redo puts the after state in place, undo the
// before state, so that undoing gives the document back byte for byte, links
// and derived values included.

#include <QUndoCommand>
#include <optional>

#include "document/document_state.h"
#include "model/label_model.h"

namespace lbl::design {

class LabelDocument;

class LabelChangeCommand : public QUndoCommand {
 public:
  // Steps that merge: a run of moves of the same objects.
  static constexpr int kMoveRunId = 1;

  LabelChangeCommand(LabelDocument* document, ChangeKind kind);

  void set_objects(ObjectsState before, ObjectsState after);
  void set_header(const LabelHeader& before, const LabelHeader& after);
  void set_layout(const SheetLayout& before, const SheetLayout& after);
  // Lets the next move step with the same key merge into this one.
  void set_move_run(long long run, std::vector<int> objects);

  ChangeKind kind() const { return kind_; }

  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  template <typename T>
  struct Change {
    T before, after;
  };

  LabelDocument* document_;
  ChangeKind kind_;
  std::optional<Change<ObjectsState>> objects_;
  std::optional<Change<LabelHeader>> header_;
  std::optional<Change<SheetLayout>> layout_;
  long long move_run_ = -1;
  std::vector<int> moved_;
};

}  // namespace lbl::design
