/*
 * Tests LabelFormatForm against the configuration compiled in form_test_config.h and a model list
 * string. Each case builds a fresh Fixture, constructs the form on the config, the optional list
 * and the header, and calls open() before anything else. open() resolves the header's model, sets
 * the header's printer type and loads the COMD rows, replacing stored settings that are out of
 * range. Settings and model changes reach the header at once. The text fields, direction and port
 * reach it only through write_back().
 */
#include "forms/label_format_form.h"

#include <gtest/gtest.h>

#include "tests/engine/forms/form_test_config.h"
#include "text/text_util.h"

namespace lbl {
namespace {

// Entries are "model;type" separated by '#'. "ODD ONE" names a type that no MACH value in the
// configuration lists.
const std::string kModels = "TSC ONE;TSPL 203DPI#WIN PRINTER;WIN 203DPI#ODD ONE;NO SUCH TYPE#INTERMEC 3440;IPL 203DPI";

// Each case gets its own copy of the compiled configuration and a header with width 100, height
// 60, gap 3, port COM2 and direction 1. Every other header field starts zeroed.
struct Fixture {
  KeyedRecordFile config = KeyedRecordFile::from_bytes(test::form_test_config_bytes());
  LabelHeader header{};
  Fixture() {
    header.width = 100;
    header.height = 60;
    header.gap = 3;
    header.port = kPortCom2;
    header.direction = 1;
  }
};

// open() reports kNoModels for a missing or empty list, and kModelNotListed when the header's
// model is absent. Otherwise it reports kReady with model_index at the matching entry, and an
// empty model name takes entry 0. The failing openings leave the index at -1.
TEST(LabelFormatForm, Opening) {
  struct Row {
    const char* what;
    std::optional<std::string> list;
    const char* model;
    LabelFormatForm::Opening opening;
    int index;
  };
  const Row rows[] = {
      {"no model list file", std::nullopt, "", LabelFormatForm::Opening::kNoModels, -1},
      {"empty model list", std::string(""), "", LabelFormatForm::Opening::kNoModels, -1},
      {"empty model name picks the first", kModels, "", LabelFormatForm::Opening::kReady, 0},
      {"the header's model", kModels, "WIN PRINTER", LabelFormatForm::Opening::kReady, 1},
      {"a model not in the list", kModels, "GONE", LabelFormatForm::Opening::kModelNotListed, -1},
  };
  for (const Row& row : rows) {
    Fixture f;
    set_field(f.header.model, row.model);
    LabelFormatForm form(f.config, row.list, f.header);
    EXPECT_EQ(form.open(), row.opening) << row.what;
    EXPECT_EQ(form.model_index(), row.index) << row.what;
  }
}

// The printer type is the index of the model's type among the MACH values (TSPL 0, WIN 1, IPL 2),
// or -1 when none matches. The settings grid shows only for the type with COMD rows, and the gap
// field only for the GAP 1 type. Ports are disabled only for the DRIVE 1 type, whose write_back
// saves port -1. The unknown type keeps its ports.
TEST(LabelFormatForm, ApplyingAModel) {
  struct Row {
    const char* model;
    int type;
    bool grid;
    bool gap;
    bool ports;
    int port;
  };
  const Row rows[] = {
      {"TSC ONE", 0, true, true, true, kPortCom2},
      {"WIN PRINTER", 1, false, false, false, -1},
      {"ODD ONE", -1, false, false, true, kPortCom2},  // a type that MACH does not list
      {"INTERMEC 3440", 2, false, false, true, kPortCom2},
  };
  for (const Row& row : rows) {
    Fixture f;
    set_field(f.header.model, row.model);
    LabelFormatForm form(f.config, kModels, f.header);
    ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady) << row.model;
    EXPECT_EQ(f.header.printer_type, row.type) << row.model;
    EXPECT_EQ(form.grid_shown(), row.grid) << row.model;
    EXPECT_EQ(form.gap_shown(), row.gap) << row.model;
    EXPECT_EQ(form.ports_enabled(), row.ports) << row.model;
    form.write_back();
    EXPECT_EQ(f.header.port, row.port) << row.model << ": a driver type saves port -1";
  }
}

// choose_model rewrites the header's model name and type at once. The driver type hides the grid
// and reports port -1. Since write_back was never called, the header still holds COM2, and
// choosing a port-using model again shows that port.
TEST(LabelFormatForm, ChangingTheModelChangesTypeNameGapAndPorts) {
  Fixture f;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_EQ(field_text(f.header.model), "TSC ONE");
  EXPECT_EQ(form.row_count(), 4);
  form.choose_model(1);
  EXPECT_EQ(field_text(f.header.model), "WIN PRINTER");
  EXPECT_EQ(f.header.printer_type, 1);
  EXPECT_FALSE(form.grid_shown());
  EXPECT_FALSE(form.ports_enabled());
  EXPECT_EQ(form.port(), -1);
  form.choose_model(0);
  EXPECT_TRUE(form.ports_enabled());
  EXPECT_EQ(form.port(), kPortCom2) << "the header's port again";
}

// The first four COMD numbers are read, from the Speed row "2,0,3,1", as editor kind, minimum,
// maximum and factor. A stored value outside minimum..maximum is replaced by minimum times factor
// when that lies in range, otherwise by the minimum. For Density, 0 lies outside 1..15, so it
// becomes 1 x 8 = 8.
TEST(LabelFormatForm, StoredSettingsOutsideTheirRangeAreReplacedOnLoading) {
  struct Row {
    int row;
    int stored;
    int loaded;
  };
  const Row rows[] = {
      {0, 9, 0},                 // choice 0..3: minimum x factor = 0
      {1, 0, 8},                 // 1..15 x 8
      {1, 16, 8},  {1, 15, 15},  // in range: kept
      {2, -6, -5},               // -5 x 3 = -15 lies outside -5..99 too: the minimum
      {3, 11, 5},                // 5 x 3 = 15 lies outside 5..10: the minimum
  };
  for (const Row& row : rows) {
    Fixture f;
    f.header.settings[row.row] = row.stored;
    LabelFormatForm form(f.config, kModels, f.header);
    ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
    EXPECT_EQ(f.header.settings[row.row], row.loaded) << "row " << row.row << " stored " << row.stored;
  }
}

// A choice row shows its list entry (Speed setting 2 gives "4 ips"), and a bounded row shows the
// number. editor_kind is the row's first COMD number, and -1 past the last row. The free-number
// editor's maximum length is the row's factor (Offset's 3), while the bounded editor uses
// kBoundedEditBytes.
TEST(LabelFormatForm, ValueTextsAndEditors) {
  Fixture f;
  f.header.settings[0] = 2;
  f.header.settings[1] = 9;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_EQ(form.value_text(0), "4 ips");
  EXPECT_EQ(form.value_text(1), "9");
  EXPECT_EQ(form.editor_kind(0), 2);
  EXPECT_EQ(form.editor_kind(1), 1);
  EXPECT_EQ(form.editor_kind(2), 0);
  EXPECT_EQ(form.editor_kind(4), -1) << "the row after the last has no editor";
  EXPECT_EQ(form.editor_max_length(1), kBoundedEditBytes);
  EXPECT_EQ(form.editor_max_length(2), 3) << "a free number takes its factor as length";
  EXPECT_EQ(form.rows()[0].choices.size(), 4u);
}

// set_value_text allows surrounding spaces and stores only a whole number inside minimum..maximum.
// Otherwise it reports why and leaves the loaded value: 8 for Density, and 0 for Offset, whose
// zeroed setting already lies in -5..99.
TEST(LabelFormatForm, EditingANumberIsBounded) {
  using R = LabelFormatForm::EditResult;
  struct Row {
    int row;
    const char* text;
    R result;
    int value;
  };
  const Row rows[] = {
      {1, "12", R::kStored, 12},     {1, "16", R::kOutOfRange, 8}, {1, "0", R::kOutOfRange, 8},
      {1, "abc", R::kNotANumber, 8}, {1, "", R::kNotANumber, 8},   {2, "-5", R::kStored, -5},
      {2, "100", R::kOutOfRange, 0}, {2, " 7 ", R::kStored, 7},    {2, "7x", R::kNotANumber, 0},
  };
  for (const Row& row : rows) {
    Fixture f;
    f.header.settings[1] = 8;
    LabelFormatForm form(f.config, kModels, f.header);
    ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
    EXPECT_EQ(form.set_value_text(row.row, row.text), row.result) << row.text;
    EXPECT_EQ(f.header.settings[row.row], row.value) << row.text;
  }
}

// Only an index inside the row's list (0..3 for Speed's four entries) is stored; a rejected index
// leaves the earlier choice in the header.
TEST(LabelFormatForm, ChoosingFromAList) {
  Fixture f;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_TRUE(form.set_choice(0, 3));
  EXPECT_EQ(f.header.settings[0], 3);
  EXPECT_FALSE(form.set_choice(0, 4));
  EXPECT_FALSE(form.set_choice(0, -1));
  EXPECT_EQ(f.header.settings[0], 3);
}

// The setting is checked again when the editor opens, with the same replacement as on opening: 40
// lies outside 1..15, so it becomes 1 x 8 = 8, and that value is written back to the header.
TEST(LabelFormatForm, BoundedEditorStartsInRange) {
  Fixture f;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  f.header.settings[1] = 40;  // changed behind the form's back
  EXPECT_EQ(form.editor_start_value(1), 8);
  EXPECT_EQ(f.header.settings[1], 8);
}

// Decimals are accepted, but "5O" with a letter O is not a number, and neither is an empty field.
// A height of 0 or below and a negative gap are out of range. The problem names the failing field
// together with its kind.
TEST(LabelFormatForm, PaperFields) {
  using P = LabelFormatForm::PaperField;
  struct Row {
    const char* width;
    const char* height;
    const char* gap;
    std::optional<P> problem;
    NumberProblem kind;
  };
  const Row rows[] = {
      {"50.5", "30", "2", std::nullopt, NumberProblem::kNone},
      {"5O", "30", "2", P::kWidth, NumberProblem::kNotANumber},
      {"50", "0", "2", P::kHeight, NumberProblem::kOutOfRange},
      {"50", "-3", "2", P::kHeight, NumberProblem::kOutOfRange},
      {"50", "30", "-1", P::kGap, NumberProblem::kOutOfRange},
      {"50", "30", "", P::kGap, NumberProblem::kNotANumber},
      {"", "30", "2", P::kWidth, NumberProblem::kNotANumber},
  };
  for (const Row& row : rows) {
    Fixture f;
    LabelFormatForm form(f.config, kModels, f.header);
    ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
    form.set_width_text(row.width);
    form.set_height_text(row.height);
    form.set_gap_text(row.gap);
    auto problem = form.check_paper_fields();
    ASSERT_EQ(problem.has_value(), row.problem.has_value()) << row.width << " " << row.height << " " << row.gap;
    if (problem) {
      EXPECT_EQ(problem->field, *row.problem);
      EXPECT_EQ(problem->check.problem, row.kind);
    }
  }
}

// The numeric fields open with one decimal place. write_back copies each field whose text parses
// and keeps the header's value for one that does not. Direction and port are copied as set, and
// the reverse-page flag is stored as 1.
TEST(LabelFormatForm, WriteBackTakesValidFieldsOnly) {
  Fixture f;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_EQ(form.width_text(), "100.0");
  EXPECT_EQ(form.gap_text(), "3.0");
  form.set_name_text("shelf");
  form.set_width_text("abc");
  form.set_height_text("25.5");
  form.set_gap_text("1.5");
  form.set_direction(3);
  form.set_port(kPortLocalLan);
  form.set_reverse_page(true);
  form.write_back();
  EXPECT_EQ(field_text(f.header.name), "shelf");
  EXPECT_FLOAT_EQ(f.header.width, 100) << "not a number: the header keeps its width";
  EXPECT_FLOAT_EQ(f.header.height, 25.5f);
  EXPECT_FLOAT_EQ(f.header.gap, 1.5f);
  EXPECT_EQ(f.header.direction, 3);
  EXPECT_EQ(f.header.port, kPortLocalLan);
  EXPECT_EQ(f.header.reverse_page, 1);
}

// The name field holds 20 bytes, and a two-byte character that would cross that limit is dropped
// whole. Ten 0xA4 bytes form five whole pairs and all stay. The width field keeps 6 characters and
// the gap field 4.
TEST(LabelFormatForm, TextFieldsAreCutOnACharacterBoundary) {
  Fixture f;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  // Nineteen ASCII bytes and one two-byte character: the character does not fit.
  form.set_name_text(std::string(19, 'a') + "\xA4\xA4");
  EXPECT_EQ(form.name_text(), std::string(19, 'a'));
  form.set_name_text(std::string(10, '\xA4'));
  EXPECT_EQ(form.name_text().size(), 10u);
  form.set_width_text("1234567");
  EXPECT_EQ(form.width_text(), "123456");
  form.set_gap_text("12345");
  EXPECT_EQ(form.gap_text(), "1234");
}

// A stored direction outside the form's range opens as 0.
TEST(LabelFormatForm, DirectionOutOfRangeComesBackToNormal) {
  Fixture f;
  f.header.direction = 7;
  LabelFormatForm form(f.config, kModels, f.header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_EQ(form.direction(), 0);
}

// With an empty configuration there is no MACH value, so the type is -1 and neither the grid nor
// the gap field shows. The opening still succeeds, because the model list is passed to the form
// separately.
TEST(LabelFormatForm, MissingConfigurationLeavesTypeMinusOne) {
  KeyedRecordFile empty = KeyedRecordFile::from_bytes("");
  LabelHeader header{};
  LabelFormatForm form(empty, kModels, header);
  ASSERT_EQ(form.open(), LabelFormatForm::Opening::kReady);
  EXPECT_EQ(header.printer_type, -1);
  EXPECT_FALSE(form.grid_shown());
  EXPECT_FALSE(form.gap_shown());
}

// split_model_list splits on '#' and drops empty entries. The text before the first ';' is the
// model, the next part is the type, and any further parts are ignored; a missing type is empty.
// type_number_of returns the first type that begins with the text ("TSPL" gives 0), and -1 for
// empty or unmatched text.
TEST(ModelList, SplitAndTypeLookup) {
  auto entries = split_model_list("A;T1#B;T2;x##C");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].model, "B");
  EXPECT_EQ(entries[1].type, "T2");
  EXPECT_EQ(entries[2].type, "");
  const std::vector<std::string> types = {"TSPL 203DPI", "TSPL 300DPI"};
  EXPECT_EQ(type_number_of(types, "TSPL 300"), 1);
  EXPECT_EQ(type_number_of(types, "TSPL"), 0);
  EXPECT_EQ(type_number_of(types, ""), -1) << "an empty type names no type";
  EXPECT_EQ(type_number_of(types, "ZPL"), -1);
}

}  // namespace
}  // namespace lbl
