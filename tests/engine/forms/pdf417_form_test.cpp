/*
 * Tests Pdf417Form, which edits a LabelObject in place. Each setter clamps its number and writes
 * it to the object at once, and open() clamps the values already stored. The preview draws with
 * rotation 0 and a chosen reverse flag, then restores those two fields. The data-file part reads
 * and writes the file named by the object's value inside the given directory.
 */
#include "forms/pdf417_form.h"

#include <gtest/gtest.h>

#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

// From the test at 793, the level is kept in narrow, density in width, height in height, and
// columns in gap.
LabelObject pdf417_object() {
  LabelObject o{};
  o.kind = static_cast<int>(ObjectKind::Pdf417);
  o.font = 3;
  o.width = 2;
  o.height = 6;
  o.gap = 4;
  o.narrow = 2;
  return o;
}

// Member pointers drive each setter and getter pair. The ranges are level 0..8, density 1..10,
// height 1..60 and columns 1..30, and a value outside is set to the nearer end.
TEST(Pdf417Form, NumbersStayInTheirRanges) {
  struct Row {
    const char* what;
    void (Pdf417Form::*set)(int);
    int (Pdf417Form::*get)() const;
    int typed;
    int kept;
  } rows[] = {
      {"level below", &Pdf417Form::set_level, &Pdf417Form::level, -1, 0},
      {"level", &Pdf417Form::set_level, &Pdf417Form::level, 8, 8},
      {"level above", &Pdf417Form::set_level, &Pdf417Form::level, 9, 8},
      {"density below", &Pdf417Form::set_density, &Pdf417Form::density, 0, 1},
      {"density", &Pdf417Form::set_density, &Pdf417Form::density, 10, 10},
      {"density above", &Pdf417Form::set_density, &Pdf417Form::density, 11, 10},
      {"height below", &Pdf417Form::set_height, &Pdf417Form::height, -5, 1},
      {"height", &Pdf417Form::set_height, &Pdf417Form::height, 60, 60},
      {"height above", &Pdf417Form::set_height, &Pdf417Form::height, 61, 60},
      {"columns below", &Pdf417Form::set_columns, &Pdf417Form::columns, 0, 1},
      {"columns", &Pdf417Form::set_columns, &Pdf417Form::columns, 30, 30},
      {"columns above", &Pdf417Form::set_columns, &Pdf417Form::columns, 2147483647, 30},
  };
  for (const Row& row : rows) {
    LabelObject o = pdf417_object();
    Pdf417Form form(o, {});
    (form.*row.set)(row.typed);
    EXPECT_EQ((form.*row.get)(), row.kept) << row.what;
  }
  LabelObject o = pdf417_object();
  Pdf417Form form(o, {});
  form.set_level(5);
  form.set_density(7);
  form.set_height(33);
  form.set_columns(12);
  EXPECT_EQ(o.narrow, 5);
  EXPECT_EQ(o.width, 7);
  EXPECT_EQ(o.height, 33);
  EXPECT_EQ(o.gap, 12) << "each change reaches the object at once";
}

// open() applies the same ranges to the stored fields: 40 gives 8, 0 gives 1, 99 gives 60 and -3
// gives 1.
TEST(Pdf417Form, OpeningBringsStoredValuesIntoRange) {
  LabelObject o = pdf417_object();
  o.narrow = 40;
  o.width = 0;
  o.height = 99;
  o.gap = -3;
  Pdf417Form form(o, {});
  form.open();
  EXPECT_EQ(o.narrow, 8);
  EXPECT_EQ(o.width, 1);
  EXPECT_EQ(o.height, 60);
  EXPECT_EQ(o.gap, 1);
}

// The name shows the zero-based level plus one, so index 8 appears as 9.
TEST(Pdf417Form, LevelNames) {
  EXPECT_EQ(pdf417_level_name(0), "Level  1");
  EXPECT_EQ(pdf417_level_name(8), "Level  9");
}

// While drawing, rotation is 0, and reverse is 1 only when the stored reverse is 0, otherwise 0.
// Afterwards rotation and reverse get their stored values back, while other fields the renderer
// wrote, such as x_end, stay.
TEST(Pdf417Form, PreviewDrawsUprightAndInvertedThenRestores) {
  struct Row {
    int rotation, reverse, drawn_reverse;
  } rows[] = {{0, 0, 1}, {1, 1, 0}, {3, 7, 0}, {2, -1, 0}};
  for (const Row& row : rows) {
    LabelObject o = pdf417_object();
    o.rotation = row.rotation;
    o.reverse = row.reverse;
    Pdf417Form form(o, {});
    int seen_rotation = -1, seen_reverse = -1;
    EXPECT_TRUE(form.draw_preview([&](LabelObject& drawn) {
      seen_rotation = drawn.rotation;
      seen_reverse = drawn.reverse;
      drawn.x_end = 123;  // what the renderer writes stays
      return true;
    }));
    EXPECT_EQ(seen_rotation, 0);
    EXPECT_EQ(seen_reverse, row.drawn_reverse) << row.reverse;
    EXPECT_EQ(o.rotation, row.rotation);
    EXPECT_EQ(o.reverse, row.reverse);
    EXPECT_EQ(o.x_end, 123);
  }
}

// Preview data exists only when the object's value names an existing file with content in the
// directory. An empty name, a missing file or an empty file all give false.
TEST(Pdf417Form, PreviewNeedsDataInTheObjectsFile) {
  test::TempDir dir;
  test::write_bytes(dir / "full.txt", "PDF417 data");
  test::write_bytes(dir / "empty.txt", "");
  LabelObject o = pdf417_object();
  Pdf417Form form(o, dir.path());
  for (auto [name, has] : {std::pair{"full.txt", true}, {"empty.txt", false}, {"none.txt", false}, {"", false}}) {
    set_field(o.value, name);
    EXPECT_EQ(form.has_preview_data(), has) << name;
  }
}

// Typing a name leaves the object's value alone. save_on_close writes the memo to the typed file
// but keeps the old name, while save() writes the file and also stores the typed name in the
// object.
TEST(Pdf417Form, TheFileNameChangesOnlyByBrowsingOrSaving) {
  test::TempDir dir;
  test::write_bytes(dir / "a.txt", "A");
  LabelObject o = pdf417_object();
  set_field(o.value, "a.txt");
  Pdf417Form form(o, dir.path());
  form.open();
  form.data_file().set_name_text("typed.txt");
  EXPECT_STREQ(o.value, "a.txt");
  form.data_file().memo().edit("T");
  EXPECT_TRUE(form.data_file().save_on_close());
  EXPECT_STREQ(o.value, "a.txt") << "saving on OK writes the file, not the name";
  EXPECT_EQ(test::read_bytes(dir / "typed.txt"), "T");
  form.data_file().memo().edit("T2");
  EXPECT_TRUE(form.data_file().save());
  EXPECT_STREQ(o.value, "typed.txt");
}

}  // namespace
}  // namespace lbl
