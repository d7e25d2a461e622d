/*
 * Exercises the field editor form, which edits a label's object array in place. The form bounds
 * its count to the array, keeps a selected row, and shows or hides edit controls by object kind.
 * Its setters clamp numbers, cut texts on character boundaries, and refuse what the kind or the
 * length rule forbids. Moving a row renumbers the single links and multi-link items that pointed
 * at shifted rows. Double clicks in the link tabs pick a target and then sources, and the target
 * changes only when link() or finish() completes the link.
 */
#include "forms/field_editor_form.h"

#include <gtest/gtest.h>

#include "tests/engine/label_builders.h"
#include "text/text_util.h"

namespace lbl {
namespace {

using Form = FieldEditorForm;

// field_text reads a fixed-size char field up to its terminator, and the copy gives a comparable
// std::string.
std::string value_of(const LabelObject& o) { return std::string(field_text(o.value)); }

TEST(FieldEditorForm, CountIsTakenWithinTheArray) {
  Label label;
  test::add(label, 0, 0, 0, "A");
  // A negative count becomes 0 and one above the array becomes kMaxObjects. A null array gives 0,
  // and then the setter, the move and the double click all report failure.
  EXPECT_EQ(Form(label.objects, -5).count(), 0);
  EXPECT_EQ(Form(label.objects, 500).count(), kMaxObjects);
  EXPECT_EQ(Form(nullptr, 3).count(), 0);
  Form empty(nullptr, 3);
  EXPECT_FALSE(empty.set_x(5));
  EXPECT_FALSE(empty.move(Form::Move::kDown));
  EXPECT_FALSE(empty.double_click(0));
}

TEST(FieldEditorForm, RowLinksAndBrokenLinks) {
  Label label;
  for (int i = 0; i < 4; ++i) test::add(label, 0, 0, 0, "ABC");
  // Object 1 links to index 0 and is sound. Object 2 is a multi link whose only item names source
  // 9, past the four objects, and object 3 links to 57. Each broken row is marked "!".
  label.objects[1].link = 0;
  label.objects[2].link = kMultiLink;
  label.objects[2].item_count = 1;
  label.objects[2].items[0] = {9, 0, 1};
  label.objects[3].link = 57;
  Form form(label.objects, label.count);
  struct Row {
    int index;
    Form::RowLink link;
    bool broken;
    const char* mark;
  };
  const Row rows[] = {
      {0, Form::RowLink::kNone, false, ""},
      {1, Form::RowLink::kSingle, false, ""},
      {2, Form::RowLink::kMulti, true, "!"},
      {3, Form::RowLink::kSingle, true, "!"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(form.row_link(row.index), row.link) << row.index;
    EXPECT_EQ(form.link_broken(row.index), row.broken) << row.index;
    EXPECT_EQ(form.mark(row.index), row.mark) << row.index;
  }
  // Links are read from the array on each call, so a change after construction shows at once.
  label.objects[3].link = -2;
  EXPECT_TRUE(form.link_broken(3)) << "a link number neither 99 nor -1 nor an index";
}

TEST(FieldEditorForm, WhatTheFieldEditTabShowsPerKind) {
  struct Row {
    const char* what;
    int kind;
    int font;
    int date_time;
    const char* template_text;
    int scale_on;
    bool name, end_point, picture_size, scale_factor, length_panel, template_shown, line_gap;
  };
  const Row rows[] = {
      {"printer text", 0, 0, 0, "", 0, true, false, false, false, true, true, false},
      {"Windows text with a line break", 2, 0, 0, "AB\\nCD", 0, true, false, false, false, true, true, true},
      {"printer text with a line break", 0, 0, 0, "AB\\nCD", 0, true, false, false, false, true, true, false},
      {"Windows text as date", 2, 0, 1, "AB\\nCD", 0, true, false, false, false, true, false, false},
      {"barcode", 3, 7, 0, "", 0, true, false, false, false, true, true, false},
      {"barcode code 18", 3, 18, 0, "", 0, true, false, false, false, true, false, false},
      {"barcode code 19", 3, 19, 0, "", 0, true, false, false, false, true, false, false},
      {"PDF417", 1, 3, 0, "", 0, true, false, false, false, true, false, false},
      {"picture", 4, 0, 0, "", 0, true, false, true, false, false, false, false},
      {"scaled picture", 4, 0, 0, "", 1, true, false, false, true, false, false, false},
      {"text block", 5, 0, 0, "", 0, true, false, false, false, true, false, false},
      {"line", 7, 1, 0, "", 0, false, true, false, false, false, false, false},
      {"bar", 8, 1, 0, "", 0, false, true, false, false, false, false, false},
      {"box", 9, 1, 0, "", 0, false, true, false, false, false, false, false},
  };
  for (const Row& row : rows) {
    Label label;
    LabelObject& o = test::add(label, row.kind, 0, 0, "DATA");
    o.font = row.font;
    o.date_time = row.date_time;
    // A picture keeps its scale flag in the bold field.
    o.bold = row.scale_on;
    set_field(o.template_, row.template_text);
    Form form(label.objects, label.count);
    EXPECT_EQ(form.name_editable(), row.name) << row.what;
    EXPECT_EQ(form.end_point_shown(), row.end_point) << row.what;
    // The data kind control is enabled exactly where the name is editable, so the name column
    // serves as its expectation too.
    EXPECT_EQ(form.data_kind_enabled(), row.name) << row.what;
    EXPECT_EQ(form.picture_size_shown(), row.picture_size) << row.what;
    EXPECT_EQ(form.scale_factor_shown(), row.scale_factor) << row.what;
    EXPECT_EQ(form.length_panel_shown(), row.length_panel) << row.what;
    EXPECT_EQ(form.template_shown(), row.template_shown) << row.what;
    // Line gap shows only for Windows text whose template holds "\n" and is not a date. The
    // template is hidden for dates, barcode fonts 18 and 19, PDF417, pictures and text blocks,
    // while lines, bars and boxes show an end point instead of a name.
    EXPECT_EQ(form.line_gap_shown(), row.line_gap) << row.what;
  }
}

TEST(FieldEditorForm, ALineHasFixedDataAndAFixedName) {
  Label label;
  LabelObject& line = test::add(label, 7, 10, 10);
  line.data_kind = 0;
  set_field(line.field_name, "LINE");
  // Constructing the form selects object 0, and that selection forces a line's data kind to 1;
  // afterwards its name, data kind and data refuse changes.
  Form form(label.objects, label.count);
  EXPECT_EQ(line.data_kind, 1) << "selecting a line fixes its data kind";
  EXPECT_FALSE(form.set_name("OTHER"));
  EXPECT_FALSE(form.set_data_kind(0));
  EXPECT_FALSE(form.set_data("X"));
  EXPECT_EQ(field_text(line.field_name), "LINE");
  EXPECT_EQ(line.data_kind, 1);
}

TEST(FieldEditorForm, NumbersAreBounded) {
  struct Row {
    const char* what;
    int kind;
    bool (Form::*set)(int);
    int typed;
    int LabelObject::*field;
    int stored;
  };
  // x clamps to -1000..3000 and y to at least -1000. A line's end x stops at 1000, a box's end y
  // at 0 and a picture's height at 1000, while a width of 640 passes. The setters report success
  // even when they clamp.
  const Row rows[] = {
      {"x below", 0, &Form::set_x, -5000, &LabelObject::x, -1000},
      {"x above", 0, &Form::set_x, 3001, &LabelObject::x, 3000},
      {"y inside", 0, &Form::set_y, 250, &LabelObject::y, 250},
      {"y below", 0, &Form::set_y, -1001, &LabelObject::y, -1000},
      {"end x of a line", 7, &Form::set_extent_x, 1200, &LabelObject::x_end, 1000},
      {"end y of a box", 9, &Form::set_extent_y, -3, &LabelObject::y_end, 0},
      {"picture width", 4, &Form::set_extent_x, 640, &LabelObject::width, 640},
      {"picture height", 4, &Form::set_extent_y, 5000, &LabelObject::height, 1000},
  };
  for (const Row& row : rows) {
    Label label;
    test::add(label, row.kind, 0, 0, "A");
    Form form(label.objects, label.count);
    EXPECT_TRUE((form.*row.set)(row.typed)) << row.what;
    EXPECT_EQ(label.objects[0].*row.field, row.stored) << row.what;
  }
}

TEST(FieldEditorForm, LineGapFromMinusHundred) {
  Label label;
  LabelObject& o = test::add(label, 2, 0, 0, "A");
  Form form(label.objects, label.count);
  // A gap is refused until the template has a line break; after that, anything below -100 clamps
  // to -100.
  EXPECT_FALSE(form.set_line_gap(5)) << "no line break in the template";
  EXPECT_TRUE(form.set_template("AA\\nBB"));
  EXPECT_TRUE(form.set_line_gap(-300));
  EXPECT_EQ(o.line_spacing, -100);
  EXPECT_TRUE(form.set_line_gap(12));
  EXPECT_EQ(o.line_spacing, 12);
}

TEST(FieldEditorForm, TextsAreCutOnACharacterBoundary) {
  Label label;
  LabelObject& o = test::add(label, 0, 0, 0, "A");
  Form form(label.objects, label.count);
  // 19 ASCII bytes, then a two-byte character that would end at byte 21.
  EXPECT_TRUE(form.set_name(std::string(19, 'N') + "\xA4\xA4" + "X"));
  EXPECT_EQ(field_text(o.field_name), std::string(19, 'N'));
  // Data holds 120 bytes and the template 40, cut like the name: 119 or 39 bytes plus a two-byte
  // character would overflow by one, so the character is dropped.
  EXPECT_TRUE(form.set_data(std::string(119, 'D') + "\xA4\xA4"));
  EXPECT_EQ(field_text(o.value), std::string(119, 'D'));
  EXPECT_TRUE(form.set_template(std::string(39, 'T') + "\xA4\xA4"));
  EXPECT_EQ(field_text(o.template_), std::string(39, 'T'));
  // Two two-byte characters fit whole, so a cut happens only when a character would cross the
  // limit.
  EXPECT_TRUE(form.set_name("\xAB\x7E\xA6\x57"));
  EXPECT_EQ(field_text(o.field_name), "\xAB\x7E\xA6\x57");
}

TEST(FieldEditorForm, FixedLengthTakesTheDataLengthWhenZero) {
  Label label;
  LabelObject& shown = test::add(label, 0, 0, 0, "ABCDEFG");
  shown.length_rule = 1;
  shown.length = 0;
  LabelObject& chosen = test::add(label, 3, 0, 0, "12345");
  LabelObject& kept = test::add(label, 0, 0, 0, "12345");
  kept.length = 9;
  Form form(label.objects, label.count);
  // Object 0 is selected on construction with fixed length and length 0, so its length is filled
  // from "ABCDEFG" as 7.
  EXPECT_EQ(shown.length, 7) << "shown while 0";
  form.select(1);
  // Choosing fixed length over a zero length takes the data length, 5. Typed lengths cap at 120,
  // so "500" stores 120, and an existing length of 9 is kept.
  EXPECT_TRUE(form.set_length_rule(1));
  EXPECT_EQ(chosen.length, 5) << "chosen while 0";
  EXPECT_TRUE(form.set_fixed_length_text("12"));
  EXPECT_EQ(chosen.length, 12);
  EXPECT_TRUE(form.set_fixed_length_text("500"));
  EXPECT_EQ(chosen.length, 120);
  form.select(2);
  EXPECT_TRUE(form.set_length_rule(1));
  EXPECT_EQ(kept.length, 9) << "a stored length stays";
}

TEST(FieldEditorForm, BlankBits) {
  Label label;
  LabelObject& o = test::add(label, 0, 0, 0, " A B ");
  o.length_rule = 1;
  o.length = 12;
  Form form(label.objects, label.count);
  // Blank bits are refused under the fixed-length rule. Rule 2 stores its bits in the same length
  // field, so switching to it clears 12 to 0.
  EXPECT_FALSE(form.set_blank_bit(kRemoveLeadingBlanks, true)) << "not while fixed length is chosen";
  EXPECT_TRUE(form.set_length_rule(2));
  EXPECT_EQ(o.length, 0) << "a length does not turn into blank bits";
  struct Step {
    int bit;
    bool on;
    int bits;
  };
  // The steps show leading removal as bit 1, all blanks as bit 2 and trailing as bit 4. Each call
  // sets or clears only its own bit, so 1, 5, 7, 6, 4 follow.
  const Step steps[] = {{kRemoveLeadingBlanks, true, 1},
                        {kRemoveTrailingBlanks, true, 5},
                        {kRemoveAllBlanks, true, 7},
                        {kRemoveLeadingBlanks, false, 6},
                        {kRemoveAllBlanks, false, 4}};
  for (const Step& step : steps) {
    EXPECT_TRUE(form.set_blank_bit(step.bit, step.on));
    EXPECT_EQ(o.length, step.bits);
  }
  // 8 is not a blank bit and is refused. Going back to fixed length then drops the bits and starts
  // from " A B ", 5 bytes.
  EXPECT_FALSE(form.set_blank_bit(8, true));
  EXPECT_TRUE(form.set_length_rule(1));
  EXPECT_EQ(o.length, 5) << "fixed length after blank removal starts at the data's length";
}

TEST(FieldEditorForm, PictureScale) {
  struct Row {
    const char* typed;
    bool stored;
    int percent;
    const char* shown;
  };
  // The scale percent lives in readable_position and shows with two decimals, so 77 reads "0.77".
  // Text is stored only when the form accepts it as a factor: "1.25" becomes 125, while "abc" and
  // "150" leave 77.
  const Row rows[] = {
      {"1.5", true, 150, "1.50"},  {"2", true, 200, "2.00"},   {"0.5", true, 50, "0.50"},
      {"1.25", true, 125, "1.25"}, {"abc", false, 77, "0.77"}, {"150", false, 77, "0.77"},
  };
  for (const Row& row : rows) {
    Label label;
    LabelObject& o = test::add(label, 4, 0, 0, "logo.bmp");
    o.readable_position = 77;
    Form form(label.objects, label.count);
    // A factor is refused until the scale is switched on, which sets bold to 1.
    EXPECT_FALSE(form.set_scale_factor_text("1")) << "scale off";
    EXPECT_TRUE(form.set_scale_on(true));
    EXPECT_EQ(o.bold, 1);
    EXPECT_EQ(form.set_scale_factor_text(row.typed), row.stored) << row.typed;
    EXPECT_EQ(o.readable_position, row.percent) << row.typed;
    EXPECT_EQ(form.scale_factor_text(), row.shown) << row.typed;
  }
}

TEST(FieldEditorForm, OrderButtonsAndTheSelectionFollow) {
  Label label;
  // Each name starts with the object's first index, so moved rows can be told apart.
  for (int i = 0; i < 8; ++i) test::add(label, 0, 0, 0, "V").field_name[0] = static_cast<char>('0' + i);
  label.objects[0].link = 5;
  label.objects[2].link = kMultiLink;
  label.objects[2].item_count = 2;
  label.objects[2].items[0] = {6, 0, 1};
  label.objects[2].items[1] = {7, 0, 1};
  Form form(label.objects, label.count);
  EXPECT_FALSE(form.move_enabled(Form::Move::kUp));
  EXPECT_FALSE(form.move_enabled(Form::Move::kFirst));
  EXPECT_TRUE(form.move_enabled(Form::Move::kDown));
  form.select(7);
  EXPECT_FALSE(form.move_enabled(Form::Move::kLast));
  EXPECT_FALSE(form.move_enabled(Form::Move::kDown));
  form.select(5);
  // Moving row 5 last shifts rows 6 and 7 up. Object 0's link follows to 7, the items move from 6
  // and 7 to 5 and 6, and the selection follows the row.
  ASSERT_TRUE(form.move(Form::Move::kLast));
  EXPECT_EQ(form.selected(), 7);
  EXPECT_EQ(label.objects[7].field_name[0], '5');
  EXPECT_EQ(label.objects[0].link, 7);
  EXPECT_EQ(label.objects[2].items[0].source, 5);
  EXPECT_EQ(label.objects[2].items[1].source, 6);
  ASSERT_TRUE(form.move(Form::Move::kUp));
  EXPECT_EQ(form.selected(), 6);
  // Moving row 6 first shifts rows 0 to 5 down, so old object 0, now at 1, links to 0 where its
  // source landed.
  ASSERT_TRUE(form.move(Form::Move::kFirst));
  EXPECT_EQ(form.selected(), 0);
  EXPECT_EQ(label.objects[0].field_name[0], '5');
  EXPECT_EQ(label.objects[1].link, 0);
}

// ---- Single links.

struct LinkLabel {
  // Object 1 is a barcode with font 7 and data "12345", and object 3 is the short source "XY"; the
  // line and the picture cannot take part in a link.
  Label label;
  LinkLabel() {
    test::add(label, 0, 0, 0, "ABCDEFGH");  // 0 target
    test::add(label, 3, 0, 0, "12345");     // 1 source (barcode type 0)
    test::add(label, 7, 0, 0);              // 2 line: takes no part
    test::add(label, 2, 0, 0, "XY");        // 3 short source
    test::add(label, 4, 0, 0, "logo.bmp");  // 4 picture: takes no part
    label.objects[1].font = 7;
  }
  LabelObject& operator[](int i) { return label.objects[i]; }
};

TEST(SingleLink, StatesAndPrompts) {
  LinkLabel l;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kSingleLink);
  // The editor steps from nothing chosen to a target and then to a source, and the prompt follows
  // the state. The target is marked "v" and the source "+" only while this tab is active.
  SingleLinkEditor& single = form.single_link();
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kNothingChosen);
  EXPECT_EQ(single.prompt(), LinkPrompt::kChooseTarget);
  EXPECT_FALSE(form.double_click(2)) << "a line takes no part";
  EXPECT_FALSE(form.double_click(4)) << "a picture takes no part";
  EXPECT_TRUE(form.double_click(0));
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kTargetChosen);
  EXPECT_EQ(single.prompt(), LinkPrompt::kChooseSource);
  EXPECT_EQ(form.mark(0), "v");
  // Choosing the target as its own source, or a kind that takes no part, is refused and leaves the
  // state unchanged.
  EXPECT_FALSE(form.double_click(0)) << "the target is not its own source";
  EXPECT_FALSE(single.link_enabled());
  EXPECT_TRUE(form.double_click(1));
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kSourceChosen);
  EXPECT_EQ(single.prompt(), LinkPrompt::kReadyToLink);
  EXPECT_EQ(form.mark(1), "+");
  EXPECT_FALSE(single.partial());
  EXPECT_TRUE(single.link_enabled());
  EXPECT_FALSE(single.unlink_enabled());
  form.enter_tab(Form::Tab::kFieldEdit);
  EXPECT_EQ(form.mark(0), "");
}

TEST(SingleLink, WholeLinkTakesTheSourceData) {
  LinkLabel l;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kSingleLink);
  // Without partial mode, the link copies the whole source value, stores the source index with
  // length 0, and resets the editor for the next link.
  form.double_click(3);
  form.double_click(0);
  EXPECT_EQ(form.single_link().link(), SingleLinkEditor::LinkResult::kLinked);
  EXPECT_EQ(l[3].link, 0);
  EXPECT_EQ(l[3].link_length, 0);
  EXPECT_EQ(value_of(l[3]), "ABCDEFGH");
  EXPECT_EQ(form.single_link().state(), SingleLinkEditor::State::kNothingChosen) << "the tab starts over";
  EXPECT_EQ(form.row_link(3), Form::RowLink::kSingle);
}

TEST(SingleLink, PartialLinkLengths) {
  struct Row {
    const char* what;
    TextSpan target, source;
    SingleLinkEditor::LinkResult result;
    bool enabled;
    const char* value;
  };
  // In partial mode the source piece overwrites the target at the target start. Spans {2,3} and
  // {1,3} put "234" of "12345" into "ABCDEFGH" at byte 2, giving "AB234FGH". Unequal or zero
  // lengths are refused and change nothing.
  const Row rows[] = {
      {"equal lengths", {2, 3}, {1, 3}, SingleLinkEditor::LinkResult::kLinked, true, "AB234FGH"},
      {"lengths differ", {2, 3}, {1, 2}, SingleLinkEditor::LinkResult::kLengthsDiffer, false, "ABCDEFGH"},
      {"nothing selected", {2, 0}, {1, 0}, SingleLinkEditor::LinkResult::kLengthNotSet, false, "ABCDEFGH"},
      {"to the end", {5, 3}, {2, 3}, SingleLinkEditor::LinkResult::kLinked, true, "ABCDE345"},
  };
  for (const Row& row : rows) {
    LinkLabel l;
    Form form(l.label.objects, l.label.count);
    form.enter_tab(Form::Tab::kSingleLink);
    SingleLinkEditor& single = form.single_link();
    form.double_click(0);
    form.double_click(1);
    single.set_partial(true);
    single.set_target_selection(row.target);
    single.set_source_selection(row.source);
    EXPECT_EQ(single.link_enabled(), row.enabled) << row.what;
    EXPECT_EQ(single.link(), row.result) << row.what;
    EXPECT_EQ(value_of(l[0]), row.value) << row.what;
    // A completed partial link records the target start, the source start and the length.
    if (row.result == SingleLinkEditor::LinkResult::kLinked) {
      EXPECT_EQ(l[0].link, 1) << row.what;
      EXPECT_EQ(l[0].link_position, row.target.start) << row.what;
      EXPECT_EQ(l[0].link_start, row.source.start) << row.what;
      EXPECT_EQ(l[0].link_length, row.source.length) << row.what;
    } else {
      EXPECT_EQ(l[0].link, kNoLink) << row.what << ": nothing changes";
      EXPECT_EQ(single.state(), SingleLinkEditor::State::kSourceChosen) << row.what;
    }
  }
}

TEST(SingleLink, SelectionsStayWithinTheValue) {
  LinkLabel l;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kSingleLink);
  SingleLinkEditor& single = form.single_link();
  form.double_click(0);
  form.double_click(3);
  single.set_partial(true);
  // Spans clamp to their value: on "XY" start 1 leaves 1 byte, and on the eight-byte target a
  // negative start becomes 0 with length 8.
  single.set_source_selection({1, 50});
  EXPECT_EQ(single.source_selection(), (TextSpan{1, 1}));
  single.set_target_selection({-4, 500});
  EXPECT_EQ(single.target_selection(), (TextSpan{0, 8}));
}

TEST(SingleLink, AnExistingLinkIsShownAndCanBeRemoved) {
  LinkLabel l;
  l[0].link = 1;
  l[0].link_start = 1;
  l[0].link_position = 2;
  l[0].link_length = 3;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kSingleLink);
  SingleLinkEditor& single = form.single_link();
  // Choosing a linked target restores its source, partial mode and both spans from the stored
  // fields. Unlink clears the link and its length and resets the editor.
  form.double_click(0);
  EXPECT_EQ(single.prompt(), LinkPrompt::kAlreadyLinked);
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kSourceChosen);
  EXPECT_EQ(single.source(), 1);
  EXPECT_TRUE(single.partial());
  EXPECT_EQ(single.target_selection(), (TextSpan{2, 3}));
  EXPECT_EQ(single.source_selection(), (TextSpan{1, 3}));
  EXPECT_TRUE(single.link_enabled());
  EXPECT_TRUE(single.unlink_enabled());
  single.unlink();
  EXPECT_EQ(l[0].link, kNoLink);
  EXPECT_EQ(l[0].link_length, 0);
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kNothingChosen);
}

TEST(SingleLink, ALinkToNothingIsNeverFollowed) {
  LinkLabel l;
  l[0].link = 150;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kSingleLink);
  SingleLinkEditor& single = form.single_link();
  // A link to a missing index is shown as broken and not followed: the source stays -1 and link()
  // reports kNotReady. Unlink is still offered, and a new source repairs the link.
  EXPECT_TRUE(form.double_click(0));
  EXPECT_TRUE(single.target_link_broken());
  EXPECT_EQ(single.source(), -1);
  EXPECT_EQ(single.state(), SingleLinkEditor::State::kTargetChosen);
  EXPECT_FALSE(single.link_enabled());
  EXPECT_EQ(single.link(), SingleLinkEditor::LinkResult::kNotReady);
  EXPECT_TRUE(single.unlink_enabled());
  EXPECT_TRUE(form.double_click(3)) << "a new source may be chosen";
  EXPECT_EQ(single.link(), SingleLinkEditor::LinkResult::kLinked);
  EXPECT_EQ(l[0].link, 3);
  EXPECT_EQ(value_of(l[0]), "XY");
}

// ---- Multi links.

TEST(MultiLink, ItemsAndTheCombinedText) {
  LinkLabel l;
  Form form(l.label.objects, l.label.count);
  // The item list appears once a target is chosen. Each chain() appends the selected piece of the
  // current source as an item, and nothing reaches the target until finish().
  form.enter_tab(Form::Tab::kMultiLink);
  MultiLinkEditor& multi = form.multi_link();
  EXPECT_FALSE(multi.list_shown());
  EXPECT_TRUE(form.double_click(0));
  EXPECT_TRUE(multi.list_shown());
  EXPECT_EQ(multi.prompt(), LinkPrompt::kChooseSource);
  EXPECT_FALSE(multi.finish_enabled());
  EXPECT_TRUE(form.double_click(1));
  EXPECT_EQ(multi.prompt(), LinkPrompt::kReadyToLink);
  EXPECT_FALSE(multi.chain_enabled()) << "nothing selected";
  multi.set_source_selection({1, 2});
  ASSERT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kChained);
  EXPECT_TRUE(form.double_click(3));
  multi.set_source_selection({0, 2});
  ASSERT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kChained);
  ASSERT_EQ(multi.items().size(), 2u);
  // Items join in order, so "23" and "XY" make "23XY", and item 1 starts at byte 2 of that text.
  EXPECT_EQ(multi.combined_text(), "23XY");
  EXPECT_EQ(multi.item_piece(1), (TextSpan{2, 2}));
  EXPECT_EQ(l[0].link, kNoLink) << "nothing reaches the target before the link is completed";

  // Selecting an item reloads its source and span. Chaining the same span is disabled, while a
  // different span replaces the item in place.
  multi.select_item(0);
  EXPECT_EQ(multi.source(), 1);
  EXPECT_EQ(multi.source_selection(), (TextSpan{1, 2}));
  EXPECT_FALSE(multi.chain_enabled()) << "the same length";
  multi.set_source_selection({0, 4});
  ASSERT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kChained);
  EXPECT_EQ(multi.combined_text(), "1234XY");

  multi.finish();
  // finish stores kMultiLink, the items and the combined value in the target, then resets the tab.
  EXPECT_EQ(l[0].link, kMultiLink);
  EXPECT_EQ(l[0].item_count, 2);
  EXPECT_EQ(l[0].items[0].source, 1);
  EXPECT_EQ(l[0].items[0].count, 4);
  EXPECT_EQ(value_of(l[0]), "1234XY");
  EXPECT_FALSE(multi.list_shown()) << "the tab starts over";
  EXPECT_EQ(form.row_link(0), Form::RowLink::kMulti);

  // Reopening a multi-linked target reloads its items. Removing one shortens the list, and unlink
  // clears the link and the item count.
  EXPECT_TRUE(form.double_click(0));
  EXPECT_EQ(multi.prompt(), LinkPrompt::kAlreadyLinked);
  EXPECT_EQ(multi.items().size(), 2u);
  multi.select_item(1);
  multi.remove_item();
  EXPECT_EQ(multi.items().size(), 1u);
  EXPECT_TRUE(multi.unlink_enabled());
  multi.unlink();
  EXPECT_EQ(l[0].link, kNoLink);
  EXPECT_EQ(l[0].item_count, 0);
}

TEST(MultiLink, AtMostThirteenItems) {
  LinkLabel l;
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kMultiLink);
  MultiLinkEditor& multi = form.multi_link();
  form.double_click(0);
  form.double_click(1);
  // After kMaxLinkItems items, a new item is refused with kTooManyItems, yet a selected item can
  // still be replaced at the limit.
  for (int i = 0; i < kMaxLinkItems; ++i) {
    multi.set_source_selection({0, 1});
    ASSERT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kChained) << i;
  }
  multi.set_source_selection({0, 1});
  EXPECT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kTooManyItems);
  EXPECT_EQ(multi.items().size(), 13u);
  multi.select_item(4);
  multi.set_source_selection({0, 3});
  EXPECT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kChained) << "an item may still be replaced";
  multi.finish();
  EXPECT_EQ(l[0].item_count, 13);
}

TEST(MultiLink, PiecesBeyondAnItemByteAreRefused) {
  Label label;
  test::add(label, 0, 0, 0, "T");
  test::add(label, 0, 0, 0, std::string(120, 'S').c_str());
  Form form(label.objects, label.count);
  form.enter_tab(Form::Tab::kMultiLink);
  MultiLinkEditor& multi = form.multi_link();
  form.double_click(0);
  form.double_click(1);
  // Both spans lie inside the 120-byte source, yet chain() refuses them as out of range and adds
  // no item.
  multi.set_source_selection({100, 5});
  EXPECT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kOutOfRange);
  multi.set_source_selection({0, 100});
  EXPECT_EQ(multi.chain(), MultiLinkEditor::ChainResult::kOutOfRange);
  EXPECT_TRUE(multi.items().empty());
}

TEST(MultiLink, BrokenItemsGiveBlanksAndAreNeverFollowed) {
  LinkLabel l;
  l[0].link = kMultiLink;
  l[0].item_count = 2;
  // Item 1 names source 77, which does not exist. Its three bytes become blanks in the combined
  // text, and selecting it leaves no source to chain from.
  l[0].items[0] = {1, 0, 2};
  l[0].items[1] = {77, 0, 3};
  Form form(l.label.objects, l.label.count);
  form.enter_tab(Form::Tab::kMultiLink);
  MultiLinkEditor& multi = form.multi_link();
  form.double_click(0);
  EXPECT_FALSE(multi.item_broken(0));
  EXPECT_TRUE(multi.item_broken(1));
  EXPECT_EQ(multi.combined_text(), "12   ");
  multi.select_item(1);
  EXPECT_EQ(multi.source(), -1);
  EXPECT_FALSE(multi.chain_enabled());
}

TEST(LinkPiece, IsExactlyItsLengthWide) {
  // Each result is the given length wide, padded with blanks past the text's end or for a negative
  // start; a negative length gives an empty string.
  EXPECT_EQ(link_piece("ABCDEF", 2, 3), "CDE");
  EXPECT_EQ(link_piece("ABCDEF", 4, 5), "EF   ");
  EXPECT_EQ(link_piece("ABC", 10, 2), "  ");
  EXPECT_EQ(link_piece("ABC", -1, 2), "  ");
  EXPECT_EQ(link_piece("ABC", 0, -4), "");
}

}  // namespace
}  // namespace lbl
