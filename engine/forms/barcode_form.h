#pragma once
// The rules of the barcode dialog (TForm6) over one barcode object: the
// symbology list (CODE), the fixed-geometry postal codes with their presets
// by resolution, the wide:narrow ratio choices (Rate, RATE0, RATE1), the
// height list, character gap (Bpit), guard-bar extension (Angl), the
// human-readable line and its position (Bfont, Posit), the conversion text of
// the Code 128 variants, serial numbers, the data as the symbology checks it
// and the checks of OK. The object is edited in place; the boxes' texts
// reach it when the dialog closes (write_back). Every text is Big5 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "forms/serial_setup.h"
#include "model/label_model.h"

namespace lbl {

// Bytes the data box takes, and the conversion text.
constexpr std::size_t kBarcodeDataEditBytes = 60;
constexpr std::size_t kConversionTextBytes = 10;
constexpr int kRatioEditBytes = 5;
constexpr int kBarHeightEditBytes = 4;
// Ranges of the numbers the dialog stores.
constexpr int kMaxBarHeight = 9999;
constexpr int kMaxBarGap = 999;
constexpr int kMaxGuardExtension = 999;
constexpr int kMaxRatioPart = 99;
constexpr int kBarcodeStepMinimum = -1000;
constexpr int kBarcodeStepMaximum = 1000;

// Wide and narrow read from a ratio text "wide:narrow": split at the first
// ":"; no ":" gives narrow 0. Each part bounded to 0..kMaxRatioPart.
struct BarRatio {
  int wide = 0;
  int narrow = 0;
};
BarRatio parse_bar_ratio(std::string_view text);
std::string bar_ratio_text(int wide, int narrow);

class BarcodeForm {
 public:
  // What OK finds wrong, first failing check first; each has its message.
  enum class Problem {
    kNone,
    kDataNotValid,           // 329
    kSerialStep,             // 330
    kRatioNotSingleWidth,    // 331: a single-width symbology with wide != narrow
    kRatioNotWideAndNarrow,  // 332: wide = narrow where they must differ
    kNoConversion,           // 333: Code 128 that requires a conversion text
  };
  // The boxes whose texts the object takes only when the dialog closes.
  struct Controls {
    std::string ratio_text;
    std::string height_text;
    int gap = 0;
    int guard = 0;
    int step = 0;
    bool remove_leading_zeros = false;
    std::string alphabet_text;
    SerialWindow selection;
  };

  BarcodeForm(LabelObject& object, const KeyedRecordFile& config, int resolution, int type);

  LabelObject& object() { return object_; }
  const LabelObject& object() const { return object_; }

  // ---- Symbology.
  const std::vector<std::string>& symbology_names() const { return symbology_names_; }
  // The list index of the object's code (code - 3); -1 when outside the list.
  int symbology() const;
  // A choice clears the conversion text when leaving code 18 or 19, then
  // applies the symbology's geometry, ratio, gap and guard rules.
  void choose_symbology(int index);
  // Codes 24 and 26: the postal codes of fixed bar geometry.
  bool fixed_geometry() const;
  // Codes 18 and 19: the Code 128 variants with a conversion text.
  bool conversion_shown() const;
  std::string conversion_text() const;
  void set_conversion_text(std::string_view text);

  // ---- Geometry.
  bool geometry_enabled() const { return !fixed_geometry(); }  // ratio, height
  const std::vector<std::string>& ratio_items() const { return ratio_items_; }
  const std::vector<std::string>& height_items() const { return height_items_; }
  std::string ratio_text() const;
  std::string height_text() const;
  bool single_width() const;  // Rate begins with "0": ratio n:n
  bool gap_enabled() const { return gap_enabled_; }
  void set_gap(int gap);
  bool guard_enabled() const { return guard_enabled_; }
  void set_guard(int guard);

  // ---- Human-readable line.
  void set_readable(bool on);
  bool position_enabled() const { return position_enabled_; }
  void set_position(int position);

  // ---- Data.
  void set_data(std::string_view data);
  // The data through the object's content template (not while it prints a
  // date or time); for codes 18 and 19 the template holds the conversion text.
  std::string composed_data() const;
  // barcode_check of the composed data: valid or not, and the check text.
  bool check(std::string* check_text) const;
  // The object as the preview draws it: ratio 1:1 or 3:1 and height 50
  // (postal codes as they are). Only meaningful when check() is true.
  LabelObject preview_object() const;

  SerialSetup& serial() { return serial_; }
  const SerialSetup& serial() const { return serial_; }

  // OK: the first failing check; on none the alphabet is stored.
  Problem confirm(const Controls& controls);
  static int message_number(Problem problem);
  // Every close (OK or cancel).
  void write_back(const Controls& controls);

 private:
  void apply_symbology();
  void apply_readable();
  std::string type_value(std::string_view key) const;

  LabelObject& object_;
  const KeyedRecordFile& config_;
  int resolution_;
  int type_;
  std::vector<std::string> symbology_names_;
  std::vector<std::string> ratio_items_;
  std::vector<std::string> height_items_;
  bool gap_enabled_ = true;
  bool guard_enabled_ = true;
  bool position_enabled_ = false;
  SerialSetup serial_;
};

}  // namespace lbl
