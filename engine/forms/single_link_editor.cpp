/*
 * Steps through choosing a target and a source by double click, keeping the two selections clamped
 * to their objects' values. link or unlink writes the target's link fields and recomputes every
 * link with resolve_links. It then resets to the first state. The link and unlink enablers read
 * the live objects, not only the state.
 */
#include "forms/single_link_editor.h"

#include <algorithm>

#include "text/text_util.h"
#include "values/field_values.h"

namespace lbl {

void SingleLinkEditor::reset() {
  state_ = State::kNothingChosen;
  prompt_ = LinkPrompt::kChooseTarget;
  // -1 marks no object chosen, so the setters of the selections ignore input until a choice is
  // made.
  target_ = source_ = -1;
  target_broken_ = false;
  partial_ = false;
  target_selection_ = source_selection_ = TextSpan{};
}

bool SingleLinkEditor::double_click(int index) {
  if (!list_.linkable(index)) return false;
  if (state_ == State::kNothingChosen) {
    target_ = index;
    state_ = State::kTargetChosen;
    prompt_ = LinkPrompt::kChooseSource;
    const LabelObject& t = list_[index];
    // Neither kNoLink nor kMultiLink means the target already has a single link, so its source is
    // shown as chosen.
    if (t.link != kNoLink && t.link != kMultiLink) {
      prompt_ = LinkPrompt::kAlreadyLinked;
      if (!list_.exists(t.link)) {
        // A link to an object that does not exist: shown as broken, never
        // followed; a new source may be chosen or the link removed.
        target_broken_ = true;
        // The state stays kTargetChosen with source -1, so the next double click on another object
        // picks a new source.
        return true;
      }
      source_ = t.link;
      state_ = State::kSourceChosen;
      // A stored length above 0 means a partial link; both stored windows are clamped to the
      // current values, so positions past a shortened value shrink.
      partial_ = t.link_length > 0;
      if (partial_) {
        target_selection_ = within_value(target_, {t.link_position, t.link_length});
        source_selection_ = within_value(source_, {t.link_start, t.link_length});
      }
    }
    return true;
  }
  // A click on the target itself, or any click once a source is chosen, changes nothing and
  // returns false.
  if (state_ == State::kTargetChosen && index != target_) {
    source_ = index;
    state_ = State::kSourceChosen;
    prompt_ = LinkPrompt::kReadyToLink;
    partial_ = false;
    // Choosing a new source clears partial mode and the source selection but keeps the target
    // selection.
    source_selection_ = TextSpan{};
    return true;
  }
  return false;
}

void SingleLinkEditor::set_partial(bool partial) {
  if (mode_enabled()) partial_ = partial;
}

TextSpan SingleLinkEditor::within_value(int index, TextSpan span) const {
  const int size = static_cast<int>(list_.value(index).size());
  span.start = std::clamp(span.start, 0, size);
  // Value "ABCDEF" with span {4,5} gives {4,2}; a start of 9 gives {6,0}.
  span.length = std::clamp(span.length, 0, size - span.start);
  return span;
}

void SingleLinkEditor::set_target_selection(TextSpan span) {
  if (target_ >= 0) target_selection_ = within_value(target_, span);
}

void SingleLinkEditor::set_source_selection(TextSpan span) {
  if (source_ >= 0) source_selection_ = within_value(source_, span);
}

bool SingleLinkEditor::link_enabled() const {
  if (state_ != State::kSourceChosen || !list_.exists(source_)) return false;
  if (!partial_) return true;
  return source_selection_.length > 0 && source_selection_.length == target_selection_.length;
}

bool SingleLinkEditor::unlink_enabled() const {
  // Depends on the target's stored link, not on the state, so unlink works right after
  // double-clicking a linked target.
  if (!list_.exists(target_)) return false;
  const int link = list_[target_].link;
  return link != kNoLink && link != kMultiLink;
}

SingleLinkEditor::LinkResult SingleLinkEditor::link() {
  if (state_ != State::kSourceChosen || !list_.exists(target_) || !list_.exists(source_)) return LinkResult::kNotReady;
  LabelObject& t = list_[target_];
  if (!partial_) {
    t.link = source_;
    // A whole link clears all three window fields and copies the source value in full.
    t.link_start = t.link_position = t.link_length = 0;
    set_value(t, list_.value(source_));
  } else {
    // link repeats the enabler's tests, so a call made without checking link_enabled still leaves
    // the objects untouched.
    if (source_selection_.length != target_selection_.length) return LinkResult::kLengthsDiffer;
    if (source_selection_.length == 0) return LinkResult::kLengthNotSet;
    t.link = source_;
    t.link_start = source_selection_.start;
    t.link_position = target_selection_.start;
    t.link_length = source_selection_.length;
    // The target's current text is the base into which copy_window puts the source piece.
    std::string value(field_text(t.value));
    copy_window(list_.value(source_), value, t.link_start, t.link_position, t.link_length);
    set_value(t, value);
  }
  finish();
  return LinkResult::kLinked;
}

void SingleLinkEditor::unlink() {
  if (!unlink_enabled()) return;
  LabelObject& t = list_[target_];
  t.link = kNoLink;
  // Only link and link_length are cleared; link_start and link_position keep their old values.
  t.link_length = 0;
  finish();
}

void SingleLinkEditor::finish() {
  // Every object's links are recomputed after each change, before the tab starts over.
  resolve_links(list_.objects, list_.count);
  reset();
}

}  // namespace lbl
