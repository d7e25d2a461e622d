/*
 * Tests the edits the designer applies to label objects, either alone or as a group. Step edits
 * cycle one field of an object and are refused for some kinds. copy_group_property copies the
 * fields that belong to one property code from a group's record onto a member. merge_group builds
 * that record from the selected objects, keeping shared values and marking the others. Every test
 * starts from make_object, so the expected numbers are that function's defaults for each kind,
 * such as width 5, narrow 2 and height 60 for a barcode.
 */
#include "document/object_edits.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/object_templates.h"
#include "text/text_util.h"

namespace lbl::design {
namespace {

// Rotation steps through 0 to 3, reverse flips between 0 and 1, and data kind steps through 0 to
// 2. A value outside its range, such as 7, 5 or -3, restarts at 0.
TEST(StepEdits, RotateReverseAndDataKindCycle) {
  struct Row {
    StepEdit edit;
    int from, to;
  } rows[] = {
      {StepEdit::Rotate, 0, 1},   {StepEdit::Rotate, 1, 2},   {StepEdit::Rotate, 2, 3},   {StepEdit::Rotate, 3, 0},
      {StepEdit::Rotate, 7, 0},   {StepEdit::Reverse, 0, 1},  {StepEdit::Reverse, 1, 0},  {StepEdit::Reverse, 5, 0},
      {StepEdit::DataKind, 0, 1}, {StepEdit::DataKind, 1, 2}, {StepEdit::DataKind, 2, 0}, {StepEdit::DataKind, -3, 0},
  };
  for (const Row& row : rows) {
    LabelObject o = make_object(ObjectTemplate::Text, 0, 0);
    // Binds a reference to whichever field the row's edit changes, so one loop can check all three
    // edits.
    int& field = row.edit == StepEdit::Rotate ? o.rotation : row.edit == StepEdit::Reverse ? o.reverse : o.data_kind;
    field = row.from;
    ASSERT_TRUE(apply_step_edit(o, row.edit, false));
    EXPECT_EQ(field, row.to) << static_cast<int>(row.edit) << " from " << row.from;
  }
}

// Lines and boxes refuse every step edit, and a PDF417 object accepts them only when edited alone.
// The last argument to apply_step_edit says whether the object is being edited as part of a group.
TEST(StepEdits, ShapesNeverAndPdf417OnlyAlone) {
  struct Row {
    ObjectTemplate kind;
    bool alone, in_group;
  } rows[] = {
      {ObjectTemplate::Text, true, true},    {ObjectTemplate::Barcode, true, true},
      {ObjectTemplate::Pdf417, true, false}, {ObjectTemplate::TextBlock, true, true},
      {ObjectTemplate::Picture, true, true}, {ObjectTemplate::Line, false, false},
      {ObjectTemplate::Box, false, false},
  };
  for (const Row& row : rows) {
    for (StepEdit edit : {StepEdit::Rotate, StepEdit::Reverse, StepEdit::DataKind}) {
      LabelObject o = make_object(row.kind, 0, 0);
      // The copy lets the same object be tried again from its original state for the group case.
      const LabelObject before = o;
      EXPECT_EQ(apply_step_edit(o, edit, false), row.alone);
      o = before;
      EXPECT_EQ(apply_step_edit(o, edit, true), row.in_group);
      if (!row.in_group) {
        // A refused edit must leave every byte of the object as it was, not only the field it
        // would have changed.
        EXPECT_EQ(std::memcmp(&o, &before, sizeof o), 0) << "unchanged";
      }
    }
  }
}

// The record holds values that differ from a barcode's defaults, so each row shows exactly which
// fields its code copies. The font code brings the font name along with the number, and the width
// code brings the narrow bar. The strike-out, underline and italic codes fill guard, readable and
// readable_position.
TEST(GroupProperties, EachCodeCopiesItsFields) {
  LabelObject record = make_object(ObjectTemplate::Barcode, 0, 0);
  record.font = 9;
  set_field(record.font_name, "Code 128");
  record.width = 7;
  record.narrow = 3;
  record.height = 99;
  record.guard = 1;
  record.readable = 1;
  record.readable_position = 1;
  record.bold = 1;
  struct Row {
    int code;
    bool copies;
    // italic is the expected value of readable_position.
    int font, width, narrow, height, guard, readable, italic, bold;
    const char* font_name;
  } rows[] = {
      {kGroupFont, true, 9, 5, 2, 60, 0, 0, 0, 0, "Code 128"},
      {kGroupWidth, true, 15, 7, 3, 60, 0, 0, 0, 0, "Code 39"},
      {kGroupHeight, true, 15, 5, 2, 99, 0, 0, 0, 0, "Code 39"},
      {kGroupStrikeOut, true, 15, 5, 2, 60, 1, 0, 0, 0, "Code 39"},
      {kGroupUnderline, true, 15, 5, 2, 60, 0, 1, 0, 0, "Code 39"},
      {kGroupItalic, true, 15, 5, 2, 60, 0, 0, 1, 0, "Code 39"},
      {kGroupBold, true, 15, 5, 2, 60, 0, 0, 0, 1, "Code 39"},
      {7, false, 15, 5, 2, 60, 0, 0, 0, 0, "Code 39"},
      {-1, false, 15, 5, 2, 60, 0, 0, 0, 0, "Code 39"},
  };
  for (const Row& row : rows) {
    LabelObject o = make_object(ObjectTemplate::Barcode, 0, 0);
    // A code outside the named ones returns false and leaves every default in place.
    EXPECT_EQ(copy_group_property(record, row.code, o), row.copies) << row.code;
    EXPECT_EQ(o.font, row.font) << row.code;
    EXPECT_EQ(o.width, row.width) << row.code;
    EXPECT_EQ(o.narrow, row.narrow) << row.code;
    EXPECT_EQ(o.height, row.height) << row.code;
    EXPECT_EQ(o.guard, row.guard) << row.code;
    EXPECT_EQ(o.readable, row.readable) << row.code;
    EXPECT_EQ(o.readable_position, row.italic) << row.code;
    EXPECT_EQ(o.bold, row.bold) << row.code;
    EXPECT_EQ(field_text(o.font_name), row.font_name) << row.code;
  }
}

// For a text, the width code copies only width, and narrow keeps the text's default of 0.
TEST(GroupProperties, WidthLeavesTheNarrowFieldOfTextsAlone) {
  LabelObject record = make_object(ObjectTemplate::Text, 0, 0);
  record.width = 30;
  record.narrow = 1;
  LabelObject o = make_object(ObjectTemplate::Text, 0, 0);
  copy_group_property(record, kGroupWidth, o);
  EXPECT_EQ(o.width, 30);
  EXPECT_EQ(o.narrow, 0) << "a text's fixed pitch is not the group's width";
}

// Three texts that differ only in height, bold and font name.
TEST(MergeGroup, CommonPropertiesAndDifferencesMarked) {
  LabelObject objects[3] = {make_object(ObjectTemplate::Text, 0, 0), make_object(ObjectTemplate::Text, 0, 0),
                            make_object(ObjectTemplate::Text, 0, 0)};
  objects[1].height = 50;
  objects[2].bold = 1;
  set_field(objects[2].font_name, "Courier");
  // The group lists indexes into the array rather than the objects themselves.
  GroupMerge m = merge_group(objects, 3, {0, 1, 2});
  EXPECT_TRUE(m.editable);
  EXPECT_EQ(m.record.kind, 2);
  EXPECT_EQ(m.record.width, 24) << "shared";
  // A number that differs becomes -1, a style that differs becomes 0, and a font name that differs
  // becomes "AAA". Shared values, such as the text width of 24, carry over unchanged.
  EXPECT_EQ(m.record.height, -1) << "differs";
  EXPECT_EQ(m.record.font, 0);
  EXPECT_EQ(m.record.bold, 0) << "a style that differs is off";
  EXPECT_EQ(field_text(m.record.font_name), "AAA");
}

// A group is editable only with two or more objects that are all texts, all barcodes or all text
// blocks. A single object, a mix of kinds, or groups of pictures, PDF417 objects or boxes are not
// editable.
TEST(MergeGroup, EditableOnlyForSeveralObjectsOfOneTextOrBarcodeKind) {
  struct Row {
    std::vector<ObjectTemplate> kinds;
    bool editable;
  } rows[] = {
      {{ObjectTemplate::Text, ObjectTemplate::Text}, true},
      {{ObjectTemplate::Barcode, ObjectTemplate::Barcode}, true},
      {{ObjectTemplate::TextBlock, ObjectTemplate::TextBlock}, true},
      {{ObjectTemplate::Text}, false},
      {{ObjectTemplate::Text, ObjectTemplate::Barcode}, false},
      {{ObjectTemplate::Picture, ObjectTemplate::Picture}, false},
      {{ObjectTemplate::Pdf417, ObjectTemplate::Pdf417}, false},
      {{ObjectTemplate::Box, ObjectTemplate::Box}, false},
  };
  for (const Row& row : rows) {
    std::vector<LabelObject> objects;
    std::vector<int> group;
    for (ObjectTemplate t : row.kinds) {
      // Each index is taken before the push, so it equals the object's position in the vector.
      group.push_back(static_cast<int>(objects.size()));
      objects.push_back(make_object(t, 0, 0));
    }
    EXPECT_EQ(merge_group(objects.data(), static_cast<int>(objects.size()), group).editable, row.editable)
        << objects.size() << " objects, first kind " << objects[0].kind;
  }
}

// For barcodes, narrow merges like the other numbers: two values of 2 carry over, while 2 and 3
// give -1.
TEST(MergeGroup, BarcodesMergeTheirNarrowBar) {
  LabelObject objects[2] = {make_object(ObjectTemplate::Barcode, 0, 0), make_object(ObjectTemplate::Barcode, 0, 0)};
  EXPECT_EQ(merge_group(objects, 2, {0, 1}).record.narrow, 2);
  objects[1].narrow = 3;
  EXPECT_EQ(merge_group(objects, 2, {0, 1}).record.narrow, -1);
}

// With no object in range, merge_group returns the kNothingSelected kind. A null array with a
// count of 0 is accepted, and index 5 with a one-object array is skipped rather than read.
TEST(MergeGroup, AnEmptyGroupIsNothingSelected) {
  EXPECT_EQ(merge_group(nullptr, 0, {}).record.kind, kNothingSelected);
  LabelObject one = make_object(ObjectTemplate::Text, 0, 0);
  EXPECT_EQ(merge_group(&one, 1, {5}).record.kind, kNothingSelected) << "indexes outside are passed over";
}

}  // namespace
}  // namespace lbl::design
