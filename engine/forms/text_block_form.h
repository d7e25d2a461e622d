#pragma once
// The rules of the text block dialog (TForm18): the text file the block
// prints, the Windows font with its sizes, character and line gaps, the style
// flags and the alignment of the lines.
//
// The font and the style flags reach the object at each choice; the sizes
// when a size box is left with a size (0 or anything else that is not a size
// brings the stored one back); the gaps, the alignment and the name box's
// file name when the dialog closes, with OK or cancel alike. The data file
// follows DataFileField; the save button leaves the object's file name to
// the close.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forms/data_file_field.h"
#include "forms/font_choice.h"
#include "model/label_model.h"

namespace lbl {

namespace raster {
struct WindowsFontTable;
}

// Character and line gaps, dots.
inline constexpr int kTextBlockGapMinimum = -100;
inline constexpr int kTextBlockGapMaximum = 999;
// The size boxes take at most four characters.
inline constexpr int kSizeBoxCharacters = 4;

enum class TextBlockStyle { kItalic, kBold, kUnderline, kStrikeOut, kFixedPitch };
enum TextBlockAlignment : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

class TextBlockForm {
 public:
  // fonts: the caller's Windows font table; directory: the program
  // directory, where relative file names are taken.
  TextBlockForm(LabelObject& object, const raster::WindowsFontTable& fonts, const std::filesystem::path& directory);

  // Activation: the stored face found again in the font table (its position
  // becomes the font index), the size lists of that font, the name box and
  // memo from the object's file name.
  void open();

  // ---- Font box: the Windows fonts sorted as the box shows them.
  const std::vector<SortedChoice>& font_choices() const { return font_choices_; }
  // The display row of the object's font; -1 with an empty table.
  int font_row() const;
  // A font picked from the box: its face name (without the prefix) and its
  // table position are stored, and the size lists rebuilt.
  void choose_font_row(int row);
  // The face the memo is shown in: the object's face name, or the face of
  // its font index when it has none.
  std::string face_name() const;

  // ---- Sizes.
  const std::vector<std::string>& width_list() const { return widths_; }
  const std::vector<std::string>& height_list() const { return heights_; }
  int width() const { return object_.width; }
  int height() const { return object_.height; }
  // A size box left with text: a size from 1 to 9999 is stored; anything
  // else keeps the stored size. Returns the size the box shows then.
  int leave_width_box(std::string_view text);
  int leave_height_box(std::string_view text);
  // The size lists again (after browsing, or a font change).
  void rebuild_size_lists();

  // ---- Gaps and alignment, stored when the dialog closes.
  int character_gap() const { return character_gap_; }
  int line_gap() const { return line_gap_; }
  void set_character_gap(int gap);
  void set_line_gap(int gap);
  int alignment() const { return alignment_; }
  void set_alignment(int alignment);

  // ---- Style flags, stored at once.
  bool style(TextBlockStyle style) const;
  void set_style(TextBlockStyle style, bool on);

  DataFileField& data_file() { return data_file_; }
  const DataFileField& data_file() const { return data_file_; }

  // Closing (OK and cancel alike): the sizes shown in the size boxes, the
  // file name in the name box, both gaps and the alignment.
  void close(std::string_view width_text, std::string_view height_text);

  const LabelObject& object() const { return object_; }

 private:
  LabelObject& object_;
  const raster::WindowsFontTable& fonts_;
  DataFileField data_file_;
  std::vector<SortedChoice> font_choices_;
  std::vector<std::string> widths_, heights_;
  int character_gap_ = 0;
  int line_gap_ = 0;
  int alignment_ = kAlignLeft;
};

}  // namespace lbl
