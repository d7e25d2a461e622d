/*
 * Works on a copy of the target's link items and writes them to the target only in finish; unlink
 * clears the target's items instead. A double click picks the target first, loading its items when
 * it is already multi-linked; later clicks pick the source whose selection chain appends or
 * updates. Both finish and unlink rerun resolve_links over the whole list and then reset, so every
 * linked value is recomputed before the tab starts over.
 */
#include "forms/multi_link_editor.h"

#include <algorithm>
#include <cstring>

#include "values/field_values.h"

namespace lbl {

void MultiLinkEditor::reset() {
  prompt_ = LinkPrompt::kChooseTarget;
  target_ = source_ = -1;
  items_.clear();
  selected_item_ = -1;
  source_selection_ = TextSpan{};
}

bool MultiLinkEditor::double_click(int index) {
  if (!list_.linkable(index)) return false;
  if (target_ < 0) {
    target_ = index;
    prompt_ = LinkPrompt::kChooseSource;
    const LabelObject& t = list_[index];
    if (t.link == kMultiLink && t.item_count > 0) {
      // At most kMaxLinkItems are copied from the stored array, whatever item_count holds.
      const int n = std::clamp(t.item_count, 0, kMaxLinkItems);
      items_.assign(t.items, t.items + n);
      prompt_ = LinkPrompt::kAlreadyLinked;
    }
    return true;
  }
  // Clicking the target again does nothing; any other linkable object becomes the source, with its
  // selection cleared and any selected item dropped.
  if (index == target_) return false;
  source_ = index;
  selected_item_ = -1;
  source_selection_ = TextSpan{};
  prompt_ = LinkPrompt::kReadyToLink;
  return true;
}

bool MultiLinkEditor::item_broken(int k) const {
  return k >= 0 && k < static_cast<int>(items_.size()) && !list_.exists(items_[static_cast<std::size_t>(k)].source);
}

void MultiLinkEditor::select_item(int k) {
  if (k < 0 || k >= static_cast<int>(items_.size())) return;
  selected_item_ = k;
  const LinkItem& item = items_[static_cast<std::size_t>(k)];
  // A broken item's source is never shown as the current source.
  source_ = list_.exists(item.source) ? item.source : -1;
  source_selection_ = TextSpan{item.start, item.count};
  if (source_ >= 0) set_source_selection(source_selection_);
}

TextSpan MultiLinkEditor::item_piece(int k) const {
  TextSpan span;
  // Pieces sit end to end, so item k starts at the sum of the earlier counts; counts 3, 5, 2 give
  // item 2 start 8 and length 2. Negative counts add 0.
  for (int i = 0; i < k && i < static_cast<int>(items_.size()); ++i)
    span.start += std::max(0, static_cast<int>(items_[static_cast<std::size_t>(i)].count));
  if (k >= 0 && k < static_cast<int>(items_.size()))
    span.length = std::max(0, static_cast<int>(items_[static_cast<std::size_t>(k)].count));
  return span;
}

std::string MultiLinkEditor::combined_text() const {
  std::string text;
  for (const LinkItem& item : items_) text += link_piece(list_.value(item.source), item.start, item.count);
  return text;
}

void MultiLinkEditor::set_source_selection(TextSpan span) {
  if (source_ < 0) return;
  const int size = static_cast<int>(list_.value(source_).size());
  span.start = std::clamp(span.start, 0, size);
  // Start is clamped first so the limit size - start is never negative; size 10, start 12, length
  // 4 gives start 10, length 0.
  span.length = std::clamp(span.length, 0, size - span.start);
  source_selection_ = span;
}

bool MultiLinkEditor::chain_enabled() const {
  if (target_ < 0 || source_ < 0 || source_selection_.length <= 0) return false;
  if (selected_item_ >= 0) return source_selection_.length != items_[static_cast<std::size_t>(selected_item_)].count;
  return true;
}

MultiLinkEditor::ChainResult MultiLinkEditor::chain() {
  if (!chain_enabled()) return ChainResult::kNotReady;
  // The item limit applies only to appending; replacing a selected item keeps the count.
  if (selected_item_ < 0 && static_cast<int>(items_.size()) >= kMaxLinkItems) return ChainResult::kTooManyItems;
  // Each value must fit an item's one-byte fields, checked before the int8 casts below.
  if (source_ > kItemByteMaximum || source_selection_.start > kItemByteMaximum ||
      source_selection_.length > kItemByteMaximum)
    return ChainResult::kOutOfRange;
  LinkItem item{static_cast<std::int8_t>(source_), static_cast<std::int8_t>(source_selection_.start),
                static_cast<std::int8_t>(source_selection_.length)};
  if (selected_item_ >= 0) {
    // The item keeps its own source; only start and count are replaced.
    LinkItem& chosen = items_[static_cast<std::size_t>(selected_item_)];
    chosen.start = item.start;
    chosen.count = item.count;
  } else {
    items_.push_back(item);
  }
  return ChainResult::kChained;
}

void MultiLinkEditor::remove_item() {
  if (!remove_enabled()) return;
  items_.erase(items_.begin() + selected_item_);
  selected_item_ = -1;
}

bool MultiLinkEditor::unlink_enabled() const { return list_.exists(target_) && list_[target_].link == kMultiLink; }

void MultiLinkEditor::unlink() {
  if (!unlink_enabled()) return;
  LabelObject& t = list_[target_];
  t.link = kNoLink;
  t.item_count = 0;
  std::memset(t.items, 0, sizeof t.items);
  recompute_and_reset();
}

void MultiLinkEditor::finish() {
  if (!finish_enabled() || !list_.exists(target_)) return;
  LabelObject& t = list_[target_];
  t.link = kMultiLink;
  // The whole array is zeroed first so slots past n hold no earlier items.
  std::memset(t.items, 0, sizeof t.items);
  const int n = std::min(static_cast<int>(items_.size()), kMaxLinkItems);
  std::copy_n(items_.begin(), n, t.items);
  t.item_count = n;
  recompute_and_reset();
}

void MultiLinkEditor::recompute_and_reset() {
  resolve_links(list_.objects, list_.count);
  reset();
}

}  // namespace lbl
