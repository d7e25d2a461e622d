#pragma once
// The rules of the text object dialog (TForm3) over one text object: printer
// font or Windows font (a type whose DRIVE value begins with "1" prints
// Windows fonts only), the font box with its size lists, the character gap,
// the Windows style flags, the data, serial numbers and date/time data. The
// object is edited in place; the boxes' texts reach it when the dialog
// closes (write_back). Every text is Big5 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "forms/font_choice.h"
#include "forms/serial_setup.h"
#include "model/label_model.h"
#include "values/date_time.h"

namespace lbl {

// Bytes of the text fields.
constexpr std::size_t kTextDataBytes = 120;
constexpr std::size_t kFontNameBytes = 23;
constexpr std::size_t kAlphabetBytes = 40;
constexpr std::size_t kDateFormatBytes = 40;
// The gap box: from -100, at most three characters.
constexpr int kTextGapMinimum = -100;
constexpr int kTextGapMaximum = 999;
constexpr int kTextStepMinimum = -100;
constexpr int kTextStepMaximum = 1000;

// What the preview asks of the rendering library: ReadFont or ReadAllEgo
// with a working copy of the object.
struct TextPreview {
  enum class Call { kReadFont, kReadAllEgo };
  Call call = Call::kReadFont;
  LabelObject object{};
};

class TextForm {
 public:
  enum class Problem { kNone, kSerialStep };  // 267
  enum class Style { kItalic, kBold, kUnderline, kStrikeOut, kFixedPitch };
  struct Controls {
    std::string width_text;
    std::string height_text;
    int step = 0;
    bool remove_leading_zeros = false;
    std::string alphabet_text;
    SerialWindow selection;
  };

  // fonts may be null: no Windows fonts. clock gives the present time.
  TextForm(LabelObject& object, const KeyedRecordFile& config, const raster::WindowsFontTable* fonts, int type,
           Clock clock);

  LabelObject& object() { return object_; }
  const LabelObject& object() const { return object_; }

  // ---- Font kind.
  bool kind_choice_shown() const { return !windows_only_; }
  bool windows_font() const { return object_.kind == static_cast<int>(ObjectKind::WindowsText); }
  // A change of kind stores the font the box then shows.
  void set_windows_font(bool windows);

  // ---- Font box: the entries sorted, each with its source position.
  const std::vector<SortedChoice>& font_choices() const { return font_choices_; }
  int font_row() const { return font_row_; }
  std::string font_text() const;
  void choose_font_row(int row);
  bool gap_enabled() const { return gap_enabled_; }
  void set_gap(int gap);

  // ---- Sizes.
  const std::vector<std::string>& width_items() const { return width_items_; }
  const std::vector<std::string>& height_items() const { return height_items_; }
  // Leaving a size box: the value typed, or the current size restored.
  int leave_width(std::string_view text);
  int leave_height(std::string_view text);

  // ---- Style flags (Windows fonts only).
  bool styles_enabled() const { return windows_font(); }
  bool style(Style style) const;
  void set_style(Style style, bool on);

  // ---- Data, cut to its 120 bytes on a character boundary.
  void set_data(std::string_view data);
  bool data_read_only() const { return object_.date_time != 0; }

  // ---- Date and time.
  bool date_time_shown() const { return object_.link == kNoLink; }
  // Switching on disables serial numbers and puts the formatted present time
  // into the data.
  void set_date_time(bool on);
  const std::vector<std::string>& date_formats() const { return date_formats_; }
  int date_format_row() const { return date_format_row_; }
  void choose_date_format(int row);

  SerialSetup& serial() { return serial_; }
  const SerialSetup& serial() const { return serial_; }

  // ---- Preview: the object at width 24, height 46; a printer font drawn
  // by the renderer's own font set (MFont beginning "0") or as the font its
  // MFont value names, at Wide x High (32 x 56 when 0), bold for Type 1,
  // bold italic for Type 2.
  TextPreview preview() const;

  Problem confirm(const Controls& controls) const;
  static int message_number(Problem problem) { return problem == Problem::kSerialStep ? 267 : 0; }
  void write_back(const Controls& controls);

 private:
  void font_setup();
  void size_setup();
  void date_setup();
  std::string font_item(std::string_view key) const;

  LabelObject& object_;
  const KeyedRecordFile& config_;
  const raster::WindowsFontTable* fonts_;
  int type_;
  Clock clock_;
  bool windows_only_ = false;
  std::vector<std::string> font_entries_;  // source order
  std::vector<SortedChoice> font_choices_;
  int font_row_ = -1;
  bool gap_enabled_ = true;
  std::vector<std::string> width_items_;
  std::vector<std::string> height_items_;
  std::vector<std::string> date_formats_;
  int date_format_row_ = -1;
  SerialSetup serial_;
};

}  // namespace lbl
