#pragma once
// The serial number controls of the text and barcode dialogs: whether serial
// numbers can be switched on, the alphabet box filled from the printer type's
// JP list, the step's range, and what reaches the object when the dialog
// closes (flag, step, leading-zero removal, alphabet and the window: the part
// of the data selected in the data box). Every text is Big5 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl {

// The text the alphabet box holds before anything was chosen in it: a stored
// alphabet that is the beginning of it counts as none.
inline constexpr std::string_view kUnchosenAlphabetText = "ComboBox5";

// The alphabet box: its items and the row shown.
struct SerialAlphabetChoices {
  std::vector<std::string> items;
  int selected = 0;
};

// Row 0 when the stored alphabet is empty or the beginning of
// kUnchosenAlphabetText; else the first item that begins with it; else the
// stored alphabet added as a new last item, and that row.
SerialAlphabetChoices serial_alphabet_choices(std::vector<std::string> jp_items, std::string_view stored);

// The JP list of printer type t ("No Use" alone when the type has none).
std::vector<std::string> serial_alphabet_list(const KeyedRecordFile& config, int type);

// A selection of the data box, in bytes of the Big5 data.
struct SerialWindow {
  int start = 0;
  int length = 0;
};

// The stored window as a selection of the data: start and length kept inside
// the data (a start past its end gives the caret at the end).
SerialWindow window_in_data(std::string_view data, int start, int length);

class SerialSetup {
 public:
  // step_minimum and step_maximum: the range of the dialog's step box.
  // date_time_excludes: a date or time in the data rules serial numbers out
  // (texts); barcodes have no such restriction.
  SerialSetup(LabelObject& object, const KeyedRecordFile& config, int type, int step_minimum, int step_maximum,
              bool date_time_excludes = true);

  const LabelObject& object() const { return object_; }

  // Serial numbers cannot be switched on while the object prints a date or
  // time; setting the date/time flag switches them off.
  bool available() const { return !date_time_excludes_ || object_.date_time == 0; }
  bool on() const { return object_.serial_on != 0 && available(); }
  // Switching off clears the window; switching on (when available) fills
  // the alphabet box again.
  void set_on(bool on);

  const SerialAlphabetChoices& alphabets() const { return alphabets_; }
  int step_minimum() const { return step_minimum_; }
  int step_maximum() const { return step_maximum_; }
  int bounded_step(long long step) const;
  // Serial numbers on with step 0 cannot be confirmed.
  bool step_valid(int step) const { return !on() || step != 0; }

  // The window the data box selects when the controls are shown.
  SerialWindow stored_window() const;

  // On every close: flag, step (bounded), leading-zero removal, the
  // alphabet (cut to its field) and, with serial numbers on, the selection
  // as the window; off gives window 0, 0.
  void write_back(std::string_view alphabet_text, int step, bool remove_leading_zeros, SerialWindow selection);
  // The alphabet alone, as OK of the barcode dialog stores it.
  void store_alphabet(std::string_view alphabet_text);

 private:
  void fill_alphabets();

  LabelObject& object_;
  std::vector<std::string> jp_items_;
  int step_minimum_;
  int step_maximum_;
  bool date_time_excludes_;
  SerialAlphabetChoices alphabets_;
};

}  // namespace lbl
