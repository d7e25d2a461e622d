#pragma once
// The single-link tab of the field editor: one object (the target) takes its
// data, whole or in part, from another (the source).
//
// The tab runs through three states: 0 nothing chosen, 1 target chosen,
// 2 source chosen. Linking and unlinking change the objects at once,
// recompute every linked value and start the tab over.

#include "forms/field_links.h"

namespace lbl {

class SingleLinkEditor {
 public:
  enum class State { kNothingChosen = 0, kTargetChosen = 1, kSourceChosen = 2 };
  enum class LinkResult {
    kLinked,
    kLengthsDiffer,  // the two selections differ in length (message 412)
    kLengthNotSet,   // the selections are empty (message 413)
    kNotReady,       // no target and source chosen yet
  };

  explicit SingleLinkEditor(ObjectList list) : list_(list) {}

  // Starts over: nothing chosen, the prompt to choose a target.
  void reset();
  // A double click on an object of the list: chooses the target, then the
  // source. False when the click chose nothing.
  bool double_click(int index);

  State state() const { return state_; }
  LinkPrompt prompt() const { return prompt_; }
  int target() const { return target_; }
  int source() const { return source_; }
  // The target links to an object that does not exist.
  bool target_link_broken() const { return target_broken_; }

  bool partial() const { return partial_; }
  bool mode_enabled() const { return state_ == State::kSourceChosen; }
  void set_partial(bool partial);
  const TextSpan& target_selection() const { return target_selection_; }
  const TextSpan& source_selection() const { return source_selection_; }
  // Selections are kept within the value they are made in.
  void set_target_selection(TextSpan span);
  void set_source_selection(TextSpan span);

  // "建立連結": a source is chosen and, for a partial link, the source
  // selection is not empty and as long as the target selection.
  bool link_enabled() const;
  // "取消連結": the target has a single link.
  bool unlink_enabled() const;

  // The target takes the source's data (whole), or the selected piece of it
  // at the target selection (partial). Any result other than kLinked leaves
  // the objects unchanged and the tab as it is.
  LinkResult link();
  void unlink();

 private:
  TextSpan within_value(int index, TextSpan span) const;
  void finish();

  ObjectList list_;
  State state_ = State::kNothingChosen;
  LinkPrompt prompt_ = LinkPrompt::kChooseTarget;
  int target_ = -1;
  int source_ = -1;
  bool target_broken_ = false;
  bool partial_ = false;
  TextSpan target_selection_;
  TextSpan source_selection_;
};

}  // namespace lbl
