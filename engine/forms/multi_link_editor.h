#pragma once
// The multi-link tab of the field editor: one object (the target) takes as
// its data pieces of other objects' data, joined in the order of its items.
//
// The item list is worked on here and reaches the target only when the link
// is completed ("連結完成"); completing or removing the link recomputes every
// linked value and starts the tab over.

#include <string>
#include <vector>

#include "forms/field_links.h"

namespace lbl {

class MultiLinkEditor {
 public:
  enum class ChainResult {
    kChained,
    kTooManyItems,  // the list holds its 13 items already
    kOutOfRange,    // the piece starts or runs beyond what an item holds (99)
    kNotReady,      // no source or an empty selection
  };
  // An item holds its source, start and length in one byte each, 0 to 99.
  static constexpr int kItemByteMaximum = 99;

  explicit MultiLinkEditor(ObjectList list) : list_(list) {}

  // Starts over: no target, the list and its buttons hidden.
  void reset();
  // A double click on an object: the target first, then the current source.
  // False when the click chose nothing.
  bool double_click(int index);

  LinkPrompt prompt() const { return prompt_; }
  int target() const { return target_; }
  int source() const { return source_; }
  bool list_shown() const { return target_ >= 0; }
  bool source_shown() const { return source_ >= 0; }

  const std::vector<LinkItem>& items() const { return items_; }
  int selected_item() const { return selected_item_; }
  // The source of item k does not exist.
  bool item_broken(int k) const;
  // Clicking a listed item: its source becomes the current source with the
  // item's piece selected.
  void select_item(int k);
  // The stretch of the combined text that item k fills.
  TextSpan item_piece(int k) const;
  // Every item's piece joined, each exactly its length wide.
  std::string combined_text() const;

  const TextSpan& source_selection() const { return source_selection_; }
  // Kept within the source's value.
  void set_source_selection(TextSpan span);

  // "鏈入": appends the selection as an item, or with an item selected
  // replaces its start and length (when the length differs).
  bool chain_enabled() const;
  ChainResult chain();
  // "拿掉": an item is selected.
  bool remove_enabled() const { return selected_item_ >= 0; }
  void remove_item();
  // "取消連結": the target is multi-linked.
  bool unlink_enabled() const;
  void unlink();
  // "連結完成": the list holds items.
  bool finish_enabled() const { return target_ >= 0 && !items_.empty(); }
  void finish();

 private:
  void recompute_and_reset();

  ObjectList list_;
  LinkPrompt prompt_ = LinkPrompt::kChooseTarget;
  int target_ = -1;
  int source_ = -1;
  std::vector<LinkItem> items_;
  int selected_item_ = -1;
  TextSpan source_selection_;
};

}  // namespace lbl
