/*
 * Tests the serial-number helpers used by object forms. They choose the alphabet box entry from a
 * stored text, fetch a type's alphabet list from the config, and clamp a stored selection window
 * to the data. SerialSetup reads and writes these fields on one LabelObject, given the config, a
 * type index and step bounds. Its set_on state decides whether write_back stores the selection or
 * clears it. A date/time object forces numbering off unless the last constructor argument is
 * false.
 */
#include "forms/serial_setup.h"

#include <gtest/gtest.h>

#include "tests/engine/forms/object_form_test_config.h"
#include "text/text_util.h"

namespace lbl {
namespace {

TEST(SerialSetup, AlphabetBoxFromTheJpList) {
  const std::vector<std::string> jp = {"(0-9)", "(0-9,A-Z)", "(A-Z)"};
  struct Row {
    const char* stored;
    int selected;
    std::size_t items;
  };
  // Stored text that matches the start of a list item selects that item, so "(0-9," selects 1 and
  // "(A" selects 2. Text that matches no item is appended as a fourth item and selected at index
  // 3.
  const Row rows[] = {
      {"", 0, 3},           {"ComboBox5", 0, 3}, {"Combo", 0, 3},                 // the box's text before a choice
      {"(0-9,", 1, 3},      {"(A", 2, 3},        {"(0-9)", 0, 3}, {"XYZ", 3, 4},  // added as a new item
      {"ComboBox56", 3, 4},
  };
  for (const Row& row : rows) {
    const SerialAlphabetChoices choices = serial_alphabet_choices(jp, row.stored);
    EXPECT_EQ(choices.selected, row.selected) << row.stored;
    ASSERT_EQ(choices.items.size(), row.items) << row.stored;
    // Only an appended item is checked, and it must equal the stored text as given.
    if (row.items == 4) EXPECT_EQ(choices.items.back(), row.stored);
  }
}

TEST(SerialSetup, JpListOfTheTypeOrNoUse) {
  const KeyedRecordFile config = test::object_form_test_config();
  // Type 0 has a list in the test config, while any other type, including negative and very large
  // indices, gives the single No Use entry.
  EXPECT_EQ(serial_alphabet_list(config, 0), (std::vector<std::string>{"(0-9)", "(0-9,A-Z)"}));
  EXPECT_EQ(serial_alphabet_list(config, 1), (std::vector<std::string>{"No Use"}));
  EXPECT_EQ(serial_alphabet_list(config, -1), (std::vector<std::string>{"No Use"}));
  EXPECT_EQ(serial_alphabet_list(config, 1 << 30), (std::vector<std::string>{"No Use"}));
}

TEST(SerialSetup, StoredWindowKeptInsideTheData) {
  struct Row {
    int start, length, shown_start, shown_length;
  };
  // Traced on the six-byte data: a length of 30 from start 2 shrinks to 4, a start of 9 clamps to
  // 6 with length 0, a start of -3 becomes 0, and a negative length becomes 0.
  const Row rows[] = {{2, 3, 2, 3}, {2, 30, 2, 4}, {9, 2, 6, 0}, {-3, 2, 0, 2}, {1, -4, 1, 0}};
  for (const Row& row : rows) {
    const SerialWindow w = window_in_data("AB1234", row.start, row.length);
    EXPECT_EQ(w.start, row.shown_start) << row.start << "," << row.length;
    EXPECT_EQ(w.length, row.shown_length) << row.start << "," << row.length;
  }
}

TEST(SerialSetup, CloseStoresTheSelectionOnlyWithSerialOn) {
  const KeyedRecordFile config = test::object_form_test_config();
  LabelObject object{};
  set_field(object.value, "AB1234");
  object.window_start = 2;
  object.window_length = 4;
  // The step bounds -100 to 1000 limit what write_back stores.
  SerialSetup serial(object, config, 0, -100, 1000);
  serial.set_on(true);
  EXPECT_EQ(serial.alphabets().selected, 0) << "empty alphabet: the first JP item";
  // write_back takes the alphabet, the step, zero suppression and the {start, length} selection,
  // in that order. The step 5000 is over the bound and is stored as 1000.
  serial.write_back("(0-9,A-Z)", 5000, true, {3, 2});
  EXPECT_EQ(object.serial_on, 1);
  EXPECT_EQ(object.serial_step, 1000) << "bounded to the step box";
  EXPECT_EQ(object.zero_suppression, 1);
  EXPECT_EQ(field_text(object.serial_alphabet), "(0-9,A-Z)");
  EXPECT_EQ(object.window_start, 3);
  EXPECT_EQ(object.window_length, 2);
  serial.write_back("(0-9)", 1, false, {6, 0});  // nothing selected: caret at the end
  EXPECT_EQ(object.window_start, 6);
  EXPECT_EQ(object.window_length, 0);
  serial.set_on(false);
  // With serial numbering off, the selection passed in is ignored and the window is cleared to 0,
  // 0.
  serial.write_back("(0-9)", 1, false, {3, 2});
  EXPECT_EQ(object.serial_on, 0);
  EXPECT_EQ(object.window_start, 0);
  EXPECT_EQ(object.window_length, 0);
}

TEST(SerialSetup, StepZeroOnlyRefusedWithSerialOn) {
  const KeyedRecordFile config = test::object_form_test_config();
  LabelObject object{};
  SerialSetup serial(object, config, 0, -100, 1000);
  // Step 0 is refused only while serial numbering is on, and negative steps stay valid.
  EXPECT_TRUE(serial.step_valid(0));
  serial.set_on(true);
  EXPECT_FALSE(serial.step_valid(0));
  EXPECT_TRUE(serial.step_valid(-1));
}

TEST(SerialSetup, DateTimeKeepsSerialNumbersOff) {
  const KeyedRecordFile config = test::object_form_test_config();
  LabelObject object{};
  object.date_time = 1;
  object.serial_on = 1;
  // Construction with a date/time object clears serial_on and makes the setup unavailable, so
  // set_on(true) has no effect.
  SerialSetup serial(object, config, 0, -100, 1000);
  EXPECT_FALSE(serial.available());
  EXPECT_EQ(object.serial_on, 0);
  serial.set_on(true);
  EXPECT_FALSE(serial.on());
  LabelObject barcode{};
  barcode.date_time = 1;
  barcode.serial_on = 1;
  SerialSetup unrestricted(barcode, config, 0, -1000, 1000, false);
  EXPECT_TRUE(unrestricted.on()) << "barcodes have no date/time restriction";
}

TEST(SerialSetup, OverlongAlphabetCutOnACharacterBoundary) {
  const KeyedRecordFile config = test::object_form_test_config();
  LabelObject object{};
  SerialSetup serial(object, config, 0, -100, 1000);
  // 39 letters plus four more bytes exceed the 40-byte field. Cutting at 40 would split the first
  // two-byte character, so only the 39 letters are kept.
  std::string alphabet(39, 'A');
  alphabet += "\xa4\x40\xa4\x40";
  serial.store_alphabet(alphabet);
  EXPECT_EQ(field_text(object.serial_alphabet), std::string(39, 'A'));
}

}  // namespace
}  // namespace lbl
