#pragma once
// The selection tool bar without its widgets: what the font, width and
// height lists and the value field show for the selected object or group,
// and what a change in one of them does to the selection's working record.
// Every text is Big5 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl::raster {
struct WindowsFontTable;
}

namespace lbl::design {

// The value field takes this many bytes.
constexpr std::size_t kValueFieldBytes = 120;
// Typed sizes above this are refused like those below 2.
constexpr int kLargestTypedSize = 9999;
constexpr int kSmallestTypedSize = 2;
// Each part of a typed bar ratio "wide:narrow" is 1 to this.
constexpr int kLargestRatioPart = 99;
// Barcode bar heights offered: 20 to 600 in steps of 20.
constexpr int kBarHeightFirst = 20, kBarHeightLast = 600, kBarHeightStep = 20;

struct ToolList {
  std::vector<std::string> items;
  int row = -1;      // the selected item; -1 none
  std::string text;  // the edit text of the width and height lists
  bool enabled = false;
};

struct SelectionLists {
  ToolList font, width, height;
  std::string value;  // shown unless keep_value
  bool keep_value = false;
  bool value_enabled = false;
};

// Where the lists come from: the main configuration file, the Windows font
// table (may be null) and the label's printer type.
struct ListSource {
  const KeyedRecordFile* config = nullptr;
  const raster::WindowsFontTable* fonts = nullptr;
  int printer_type = 0;
};

// The lists for one selected object. record may change: a printer-font
// text takes its font's fixed sizes, a size of 0 its font's base size, a
// barcode the bar widths its symbology allows. None for the kinds whose
// lists stay as they are (PDF417, pictures, lines, bars and boxes).
std::optional<SelectionLists> fill_lists(LabelObject& record, const ListSource& source);
// The lists for a group's merged record: a group that is not editable has
// empty, disabled lists; otherwise as for one object, with the value kept,
// no fixed-size rounding, a mixed size (-1) shown empty and a barcode group
// of mixed types showing the symbologies only.
SelectionLists fill_group_lists(const LabelObject& record, bool editable, const ListSource& source);
// Every list empty and disabled (the end of a mode).
SelectionLists empty_lists();

// The bar widths a barcode's symbology allows: one width (wide = narrow,
// set to 2 when they differ) or two (set to 5:2 when they are equal).
void apply_bar_rate(LabelObject& barcode, const KeyedRecordFile& config);

// The font list's entry index chosen with text entry: false when nothing
// was chosen or the kind has no font list.
bool choose_font(LabelObject& record, int index, std::string_view entry, const ListSource& source);

// A width or height list left or chosen: the new size goes into record
// (Changed), or the list shows its old size again (Restored, with the text
// to show), or nothing happens (Unchanged; Cleared: the list is emptied).
enum class SizeEdit { Unchanged, Restored, Changed, Cleared };
struct SizeEditResult {
  SizeEdit edit = SizeEdit::Unchanged;
  std::string shown;
};
// chosen: an item of the list was selected (its text is text); otherwise
// text was typed.
SizeEditResult edit_width(LabelObject& record, std::string_view text, bool chosen, const ListSource& source);
SizeEditResult edit_height(LabelObject& record, std::string_view text, bool chosen, const ListSource& source);

// The style commands 139 bold, 140 italic, 141 underline, 142 strike-out
// and 143 centred: the field flips between 0 and 1; centring also takes the
// bounds' width (height when turned) as the centring width. The group
// property code of the style, or -1 for centring.
void toggle_style_field(LabelObject& record, int command);
int style_group_code(int command);

// The value field's text into the record (cut to 120 bytes on a character
// boundary).
void set_value_text(LabelObject& record, std::string_view text);

}  // namespace lbl::design
