/*
 * Holds the serial-number choices of one label object and decides what of them reaches the object.
 * The alphabet box is rebuilt from the printer type's JP list plus the stored alphabet. The window
 * is clamped to the object's current data each time it is read or written.
 */
#include "forms/serial_setup.h"

#include <algorithm>

#include "forms/config_lists.h"
#include "text/text_util.h"

namespace lbl {

SerialAlphabetChoices serial_alphabet_choices(std::vector<std::string> jp_items, std::string_view stored) {
  SerialAlphabetChoices choices{std::move(jp_items), 0};
  // starts_with is applied to kUnchosenAlphabetText, so any prefix of it, e.g. "Combo", also
  // counts as nothing chosen.
  if (stored.empty() || kUnchosenAlphabetText.starts_with(stored)) return choices;
  for (std::size_t i = 0; i < choices.items.size(); ++i) {
    // The first item that begins with the stored text wins: stored "AB" with items {"ABC","AB"}
    // selects row 0.
    if (choices.items[i].starts_with(stored)) {
      choices.selected = static_cast<int>(i);
      return choices;
    }
  }
  // Stored "Z" with items {"X","Y"} gives items X, Y, Z and row 2.
  choices.items.emplace_back(stored);
  choices.selected = static_cast<int>(choices.items.size()) - 1;
  return choices;
}

std::vector<std::string> serial_alphabet_list(const KeyedRecordFile& config, int type) {
  return type_list(config, type, "JP", true);
}

SerialWindow window_in_data(std::string_view data, int start, int length) {
  const int size = static_cast<int>(data.size());
  SerialWindow window;
  // Data "12345" with start 7 and length 4 gives 5, 0; start 2 with length 9 gives 2, 3.
  window.start = std::clamp(start, 0, size);
  window.length = std::clamp(length, 0, size - window.start);
  return window;
}

SerialSetup::SerialSetup(LabelObject& object, const KeyedRecordFile& config, int type, int step_minimum,
                         int step_maximum, bool date_time_excludes)
    : object_(object),
      jp_items_(serial_alphabet_list(config, type)),
      step_minimum_(step_minimum),
      step_maximum_(step_maximum),
      date_time_excludes_(date_time_excludes) {
  // A stored flag on an object that now excludes serial numbers is cleared before the dialog shows
  // it.
  if (!available()) object_.serial_on = 0;
  fill_alphabets();
}

void SerialSetup::fill_alphabets() {
  // Builds from a copy of jp_items_, so a stored alphabet added as an extra row never accumulates
  // across refills.
  alphabets_ = serial_alphabet_choices(jp_items_, field_text(object_.serial_alphabet));
}

void SerialSetup::set_on(bool on) {
  object_.serial_on = on && available() ? 1 : 0;
  if (object_.serial_on) {
    fill_alphabets();
  } else {
    object_.window_start = 0;
    object_.window_length = 0;
  }
}

int SerialSetup::bounded_step(long long step) const {
  // Clamping in long long keeps a large typed step from overflowing before it is bounded.
  return static_cast<int>(std::clamp<long long>(step, step_minimum_, step_maximum_));
}

SerialWindow SerialSetup::stored_window() const {
  return window_in_data(field_text(object_.value), object_.window_start, object_.window_length);
}

void SerialSetup::store_alphabet(std::string_view alphabet_text) { set_field(object_.serial_alphabet, alphabet_text); }

void SerialSetup::write_back(std::string_view alphabet_text, int step, bool remove_leading_zeros,
                             SerialWindow selection) {
  store_alphabet(alphabet_text);
  object_.zero_suppression = remove_leading_zeros ? 1 : 0;
  object_.serial_step = bounded_step(step);
  // on() re-checks availability, so a date/time flag set since opening stores the flag as 0 and
  // zeroes the window.
  object_.serial_on = on() ? 1 : 0;
  if (object_.serial_on) {
    // The selection is clamped against the data as it stands at close, not against the data when
    // it opened.
    const SerialWindow window = window_in_data(field_text(object_.value), selection.start, selection.length);
    object_.window_start = window.start;
    object_.window_length = window.length;
  } else {
    object_.window_start = 0;
    object_.window_length = 0;
  }
}

}  // namespace lbl
