#pragma once
// The rules of the field editor (TForm8): every object of a label in one
// list, the field-edit tab of the selected object, the single- and
// multi-link tabs and the order tab. Every change is written into the
// caller's objects at once; there is no cancel.
//
// Texts are Big5 bytes; lengths count bytes.

#include <string>
#include <string_view>

#include "forms/field_links.h"
#include "forms/multi_link_editor.h"
#include "forms/single_link_editor.h"

namespace lbl {

// Ranges of the number boxes.
constexpr int kFieldPositionMinimum = -1000;
constexpr int kFieldPositionMaximum = 3000;
constexpr int kFieldExtentMinimum = 0;
constexpr int kFieldExtentMaximum = 1000;
constexpr int kLineGapMinimum = -100;
constexpr int kLineGapMaximum = 1000;
// The scale factor typed, and the percent it gives (factor x 100.2).
constexpr double kScaleFactorMaximum = 99.99;
constexpr int kScalePercentMaximum = 10019;
// Byte sizes of the text boxes.
constexpr std::size_t kFieldNameBytes = sizeof(LabelObject::field_name) - 1;
constexpr std::size_t kTemplateBytes = sizeof(LabelObject::template_) - 1;

// Blank-removal bits of the length parameter.
constexpr int kRemoveLeadingBlanks = 1;
constexpr int kRemoveAllBlanks = 2;
constexpr int kRemoveTrailingBlanks = 4;

class FieldEditorForm {
 public:
  enum class Tab { kFieldEdit = 0, kSingleLink = 1, kMultiLink = 2, kOrder = 3 };
  enum class RowLink { kNone, kSingle, kMulti };
  enum class Move { kUp, kDown, kFirst, kLast };

  // count is taken as 0 to 200 (0 without an array).
  FieldEditorForm(LabelObject* objects, int count);

  // ---- The object list.
  int count() const { return list_.count; }
  const LabelObject& object(int index) const { return list_[index]; }
  RowLink row_link(int index) const;
  bool link_broken(int index) const { return has_broken_link(list_, index); }
  // The mark column: "v" the link target, "+" the link source of the link
  // tab on show, "!" an object whose link points at nothing.
  std::string mark(int index) const;

  // ---- Tabs.
  Tab tab() const { return tab_; }
  // Entering a link tab starts it over.
  void enter_tab(Tab tab);
  SingleLinkEditor& single_link() { return single_; }
  MultiLinkEditor& multi_link() { return multi_; }
  // A double click on a row goes to the link tab on show.
  bool double_click(int index);

  // ---- The selected object and its field-edit tab.
  int selected() const { return selected_; }
  // Selecting a row: a line or box gets fixed data; a fixed length of 0 on
  // show becomes the data's length.
  void select(int index);
  const LabelObject* current() const { return list_.exists(selected_) ? &list_[selected_] : nullptr; }

  bool is_shape() const;
  bool name_editable() const;
  bool data_kind_enabled() const { return !is_shape(); }
  bool data_enabled() const { return !is_shape(); }
  bool end_point_shown() const { return is_shape(); }
  bool is_picture() const;
  bool scale_shown() const { return is_picture(); }
  bool picture_size_shown() const;
  bool scale_factor_shown() const;
  bool length_panel_shown() const;
  bool template_shown() const;
  bool line_gap_shown() const;

  // The numbers of the up-down boxes: end x and y of lines and boxes, the
  // width and height of pictures.
  int extent_x() const;
  int extent_y() const;
  // "%d.%02d" of the scale percent.
  std::string scale_factor_text() const;

  // Each stores its field at once, bounded; false when nothing was stored.
  bool set_name(std::string_view name);
  bool set_x(int x);
  bool set_y(int y);
  bool set_extent_x(int value);
  bool set_extent_y(int value);
  bool set_data(std::string_view data);
  bool set_data_kind(int kind);
  bool set_template(std::string_view text);
  // 0 none, 1 fixed length, 2 blank removal.
  bool set_length_rule(int rule);
  // The integer of the text, 0 to 120.
  bool set_fixed_length_text(std::string_view text);
  bool set_blank_bit(int bit, bool on);
  bool set_scale_on(bool on);
  // The typed factor (0 to 99.99) stores the integer part of factor x 100.2;
  // text that is not such a number stores nothing.
  bool set_scale_factor_text(std::string_view text);
  bool set_line_gap(int gap);

  // ---- The order tab.
  bool move_enabled(Move move) const;
  // Moves the selected object, keeping every link on the same objects; the
  // selection follows it.
  bool move(Move move);

 private:
  LabelObject* editable();
  void show_fixed_length();

  ObjectList list_;
  Tab tab_ = Tab::kFieldEdit;
  int selected_ = -1;
  SingleLinkEditor single_;
  MultiLinkEditor multi_;
};

}  // namespace lbl
