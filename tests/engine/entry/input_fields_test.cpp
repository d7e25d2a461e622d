/*
 * Tests which label objects become typed input fields, and how the per-label settings lines become
 * InputField values. find_label_inputs looks at the label's first count objects and returns, in
 * order, the indexes of those whose values are typed, plus whether any of them is a serial object
 * that counts. input_fields_from_settings gives each chosen object one line
 * "name;mode;fixed;length;option file". Missing, empty or invalid parts fall back to the object's
 * field name, kDirect, and the base name followed by the object's number with ".inx".
 */
#include "entry/input_fields.h"

#include <gtest/gtest.h>

#include "text/text_util.h"

namespace lbl::entry {
namespace {

// Zero-initialises the object, then sets only the members the input rules look at.
LabelObject object(int kind, int link = kNoLink, int data_kind = 0, int date_time = 0, int serial = 0) {
  LabelObject o{};
  o.kind = kind;
  o.link = link;
  o.data_kind = data_kind;
  o.date_time = date_time;
  o.serial_on = serial;
  return o;
}

TEST(FindLabelInputs, TakesTheObjectsWhoseValuesAreTyped) {
  struct Row {
    const char* what;
    LabelObject object;
    bool input;
    bool serial;
  };
  // Multi-linked objects, lines, boxes, date stamps and fixed data are never typed. A serial
  // picture still sets serial without becoming an input, while a serial text block becomes an
  // input without setting serial.
  const Row rows[] = {
      {"printer text", object(0), true, false},
      {"single-linked barcode", object(3, 2), true, false},
      {"text block", object(5), true, false},
      {"multi-linked text", object(0, kMultiLink), false, false},
      {"line", object(7), false, false},
      {"box", object(9), false, false},
      {"date stamp", object(0, kNoLink, 0, 1), false, false},
      {"fixed data", object(2, kNoLink, 1), false, false},
      {"reference data", object(2, kNoLink, 2), true, false},
      {"serial text", object(0, kNoLink, 0, 0, 1), true, true},
      {"serial picture", object(4, kNoLink, 1, 0, 1), false, true},
      {"serial text block", object(5, kNoLink, 0, 0, 1), true, false},
      {"serial date", object(0, kNoLink, 0, 1, 1), false, false},
  };
  for (const Row& row : rows) {
    auto label = std::make_unique<Label>();
    label->objects[0] = row.object;
    label->count = 1;
    LabelInputs inputs = find_label_inputs(*label);
    EXPECT_EQ(inputs.objects.size(), row.input ? 1u : 0u) << row.what;
    EXPECT_EQ(inputs.serial, row.serial) << row.what;
  }
}

TEST(FindLabelInputs, KeepsObjectOrder) {
  auto label = std::make_unique<Label>();
  label->objects[0] = object(0);
  label->objects[1] = object(0, kNoLink, 1);
  label->objects[2] = object(3);
  label->count = 3;
  // Object 1 is left out because of its data kind, and the others keep their label order.
  EXPECT_EQ(find_label_inputs(*label).objects, (std::vector<int>{0, 2}));
}

TEST(InputSettings, NamesOfTheSettingsFile) {
  // The directory is removed with either kind of separator, and only the last extension is
  // dropped, so "box.a" survives.
  EXPECT_EQ(label_base_name("/labels/box.a.lei"), "box.a");
  EXPECT_EQ(label_base_name("C:\\labels\\tag.lei"), "tag");
  EXPECT_EQ(input_settings_name("/labels/tag.lei"), "tag.tle");
}

TEST(InputSettings, LinesOrDefaults) {
  auto label = std::make_unique<Label>();
  label->objects[0] = object(0);
  set_field(label->objects[0].field_name, "NAME");
  label->objects[1] = object(3);
  set_field(label->objects[1].field_name, "CODE");
  label->objects[2] = object(2);
  set_field(label->objects[2].field_name, "COLOUR");
  label->count = 3;
  // The first line's empty option-file part keeps "tag0.inx"; "Colour;9" has only two parts and an
  // unknown mode, which falls back to kDirect.
  const std::vector<std::string> lines = {"Product;0;1;5;", "Code;4;0;0;codes.inx", "Colour;9"};
  std::vector<InputField> fields = input_fields_from_settings(lines, *label, {0, 1, 2}, "tag");
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], (InputField{InputMode::kDirect, true, 5, "Product", "tag0.inx"}))
      << "an empty option file part keeps the default";
  EXPECT_EQ(fields[1], (InputField{InputMode::kIndexWithPicture, false, 0, "Code", "codes.inx"}));
  EXPECT_EQ(fields[2], (InputField{InputMode::kDirect, false, 0, "Colour", "tag2.inx"})) << "mode 9 is no mode";

  // Without settings lines, the name comes from the object's field name.
  std::vector<InputField> defaults = input_fields_from_settings({}, *label, {0, 1}, "tag");
  EXPECT_EQ(defaults[1], (InputField{InputMode::kDirect, false, 0, "CODE", "tag1.inx"}));
}

TEST(InputSettings, BoundsEveryPart) {
  auto label = std::make_unique<Label>();
  label->objects[0] = object(0);
  label->count = 1;
  // A name of 20 Big5 characters and a huge length.
  std::string name;
  for (int i = 0; i < 20; ++i) name += "\xA4\xA4";
  // A 40-byte name is cut to 18 bytes, since 19 would split a pair. The length 99999 is capped at
  // kMaxFixedLength, and the 40-byte option file name is cut to kMaxOptionFileNameBytes.
  std::vector<InputField> fields =
      input_fields_from_settings({name + ";1;1;99999;" + std::string(40, 'x')}, *label, {0}, "t");
  EXPECT_EQ(fields[0].name.size(), 18u) << "cut on a character boundary within 19 bytes";
  EXPECT_EQ(fields[0].length, kMaxFixedLength);
  EXPECT_EQ(fields[0].option_file.size(), kMaxOptionFileNameBytes);
}

}  // namespace
}  // namespace lbl::entry
