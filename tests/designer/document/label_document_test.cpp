/*
 * Tests LabelDocument on a private copy of the suite: opening and saving labels byte for byte, the
 * undo stack and the dirty flag, and the renumbering of links. Each test builds a TestSuite
 * directory and a document over its environment, so saves never touch the build. open_rich_label
 * extends the sample label to nine objects of varied kinds and saves it, so the edits start from a
 * clean state. document_bytes compares the file text, every object record and the header record
 * together, which also catches derived fields, bounds and runtime values that differ.
 */
#include "document/label_document.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QSignalSpy>
#include <cstring>
#include <functional>

#include "config/config_source.h"
#include "document/label_files.h"
#include "document/object_geometry.h"
#include "document/object_templates.h"
#include "model/label_file.h"
#include "model/label_picture.h"
#include "rasterlib/render/object_renderer.h"
#include "tests/designer/designer_test_support.h"
#include "text/text_util.h"

namespace lbl::design {
namespace {

using test::document_bytes;
using test::TestSuite;

// The object's value field as a string.
std::string value_of(const LabelDocument& d, int i) { return std::string(field_text(d.object(i).value)); }

// The sample label and, after its four objects (0 text, 1 barcode, 2 serial
// text, 3 box): 4 a Windows-font text at (100, 50), 5 a text linked to the
// barcode, 6 a multi-linked text taking pieces of objects 0 and 2, 7 a line,
// 8 a PDF417 symbol. Saved, so clean.
void open_rich_label(LabelDocument& d, const TestSuite& suite) {
  // open returns kLabelRead on success and other codes for the failures tested below.
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  // append_object returns the new object's index, 4 after the sample's four objects.
  ASSERT_EQ(d.append_object(make_object(ObjectTemplate::Text, 100, 50)), 4);
  LabelObject linked = make_object(ObjectTemplate::Text, 100, 150);
  linked.link = 1;
  ASSERT_EQ(d.append_object(linked), 5);
  LabelObject multi = make_object(ObjectTemplate::Text, 100, 250);
  // Each item takes source, start and length, so object 6 shows six characters of object 0
  // followed by four of object 2.
  multi.link = kMultiLink;
  multi.item_count = 2;
  multi.items[0] = {0, 0, 6};
  multi.items[1] = {2, 0, 4};
  ASSERT_EQ(d.append_object(multi), 6);
  LabelObject line = make_object(ObjectTemplate::Line, 20, 300);
  line.x_end = 300;
  line.y_end = 300;
  ASSERT_EQ(d.append_object(line), 7);
  ASSERT_EQ(d.append_object(make_object(ObjectTemplate::Pdf417, 300, 20)), 8);
  // The save makes the document clean and becomes the state that later undos return to.
  ASSERT_TRUE(d.save().label);
}

TEST(LabelDocument, OpensTheSampleLabelClean) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  EXPECT_TRUE(d.loaded());
  EXPECT_FALSE(d.dirty());
  EXPECT_EQ(d.count(), 4);
  EXPECT_EQ(field_text(d.header().name), "sample.lei");
  EXPECT_EQ(field_text(d.header().directory), suite.path().string());
  // Drawn objects have a bitmap, and shapes have none.
  EXPECT_NE(d.bitmap(1), nullptr) << "the barcode is drawn";
  EXPECT_EQ(d.bitmap(3), nullptr) << "boxes have no bitmap";
  const LabelObject& box = d.object(3);
  // A box's bounds are its corners, without a bitmap.
  EXPECT_EQ((Bounds{box.bounds[0], box.bounds[1], box.bounds[2], box.bounds[3]}), (Bounds{12, 12, 460, 300}));
  const LabelObject& code = d.object(1);
  EXPECT_EQ(code.bounds[0], code.x);
  // The barcode's bounds start at its x and are as wide as its bitmap.
  EXPECT_EQ(code.bounds[2] - code.bounds[0], d.bitmap(1)->width);
}

// The document shows each object as the printer path draws it: the same
// bitmap, at the place the printer puts it.
TEST(LabelDocument, ObjectsAreTheBitmapsThePrinterPathDraws) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  // Rotating and reversing first makes the comparison cover turned and inverted bitmaps too.
  d.step_edit_object(4, StepEdit::Rotate);
  d.step_edit_object(1, StepEdit::Reverse);
  // The render context is set up the way the printer path sets it up: the suite directory, its
  // configuration file and the label's printer type.
  raster::RenderContext context;
  context.directory = suite.path();
  context.config_path = suite / "vardel.doc";
  context.printer_type = d.header().printer_type;
  int drawn = 0;
  for (int i = 0; i < d.count(); ++i) {
    const LabelObject& o = d.object(i);
    // Of the nine objects, the box, the line and the PDF417 are skipped, which leaves the six
    // counted below.
    if (o.is_shape() || o.is(ObjectKind::Pdf417)) continue;  // PDF417: the data file is expanded first
    std::optional<Bitmap> printed = raster::render_bitmap(o, context);
    ASSERT_EQ(printed.has_value(), d.bitmap(i) != nullptr) << i;
    if (!printed) continue;
    EXPECT_EQ(printed->width, d.bitmap(i)->width) << i;
    EXPECT_EQ(printed->height, d.bitmap(i)->height) << i;
    EXPECT_EQ(printed->bytes, d.bitmap(i)->bytes) << i;
    // bitmap_origin turns the anchor point into the bitmap's top-left corner; the document's
    // bounds must start there.
    const auto [left, top] = bitmap_origin(o, printed->width, printed->height);
    EXPECT_EQ(o.bounds[0], left) << i;
    EXPECT_EQ(o.bounds[1], top) << i;
    ++drawn;
  }
  EXPECT_EQ(drawn, 6);
}

TEST(LabelDocument, OpenedAndSavedUnchangedTheSampleKeepsItsBytes) {
  TestSuite suite;
  const std::string original = lbl::test::read_bytes(suite / "sample.lei");
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  ASSERT_TRUE(d.save().label);
  // The header's name field is the label's file name.
  std::string expected = original;
  // The stored header names the label "sample"; a save writes the file name "sample.lei" there.
  // This is the only difference in the expected bytes.
  const std::size_t name = expected.find(";sample;");
  ASSERT_NE(name, std::string::npos);
  expected.replace(name, 8, ";sample.lei;");
  EXPECT_EQ(lbl::test::read_bytes(suite / "sample.lei"), expected);
}

TEST(LabelDocument, ALabelItWroteReadsAndWritesBackIdentically) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  const std::string saved = lbl::test::read_bytes(suite / "sample.lei");
  LabelDocument again(suite.environment());
  ASSERT_EQ(again.open(suite / "sample.lei"), kLabelRead);
  // file_text rebuilds exactly the bytes that were read.
  EXPECT_EQ(again.file_text(), saved);
  // The objects and header computed on opening equal the ones the editing document holds.
  EXPECT_EQ(document_bytes(again), document_bytes(d)) << "derived values come out the same";
}

TEST(LabelDocument, OneHundredFiftyObjectsComeBackAsSaved) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  LabelHeader header = new_label_header(suite.path());
  set_field(header.model, "TSC TTP-244 PRO");
  d.start_new(header, suite.path());
  std::vector<LabelObject> objects;
  for (int i = 0; i < 150; ++i) {
    // Even indexes are barcodes and odd ones are boxes, at (i, 2i). Boxes end 10 dots further on,
    // and barcodes get the value "N" followed by the index.
    LabelObject o = make_object(i % 2 ? ObjectTemplate::Box : ObjectTemplate::Barcode, i, 2 * i);
    o.x_end = o.is_shape() ? i + 10 : 0;
    o.y_end = o.is_shape() ? 2 * i + 10 : 0;
    set_field(o.value, o.is_shape() ? "" : "N" + std::to_string(i));
    objects.push_back(o);
  }
  ASSERT_TRUE(d.replace_objects(objects));
  ASSERT_TRUE(d.save().label);
  // The last object's index 149 is written with all three digits.
  EXPECT_NE(d.file_text().find("\n;149;"), std::string::npos) << "three-digit indexes";
  LabelDocument again(suite.environment());
  ASSERT_EQ(again.open(d.file_path()), kLabelRead);
  ASSERT_EQ(again.count(), 150);
  EXPECT_EQ(document_bytes(again), document_bytes(d));
}

TEST(LabelDocument, AFailedOpenLeavesNoLabel) {
  TestSuite suite;
  // A one-line file that does not read as a label.
  lbl::test::write_bytes(suite / "digit.lei", "3;60.0;40.0;TSC TTP-244 PRO;x;0;2.0;0;4;0;0;0;0;1;0;1;0;0;\r\n");
  std::string other = lbl::test::read_bytes(suite / "sample.lei");
  // The same sample with a printer model that the model list does not know.
  other.replace(other.find("TSC TTP-244 PRO"), 15, "NO SUCH PRINTER");
  lbl::test::write_bytes(suite / "unknown.lei", other);
  struct Row {
    const char* file;
    int result;
  } rows[] = {{"missing.lei", kLabelCannotOpen}, {"digit.lei", kLabelNotALabel}, {"unknown.lei", kLabelUnsupported}};
  for (const Row& row : rows) {
    LabelDocument d(suite.environment());
    // Every open starts from a loaded and edited document, so a failed open must drop the old
    // objects, its undo history and its changed state.
    ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
    d.append_object(make_object(ObjectTemplate::Text, 1, 1));
    EXPECT_EQ(d.open(suite / row.file), row.result) << row.file;
    EXPECT_FALSE(d.loaded()) << row.file;
    EXPECT_EQ(d.count(), 0) << row.file;
    EXPECT_FALSE(d.dirty());
    EXPECT_EQ(d.undo_stack()->count(), 0) << "nothing of the old label to undo";
  }
}

// Every kind of step: done, undone and redone, the document comes back byte
// for byte; undoing everything and saving writes the bytes saved before.
TEST(LabelDocument, EveryStepUndoesAndRedoesByteForByte) {
  struct Row {
    const char* name;
    std::function<bool(LabelDocument&)> edit;
  } rows[] = {
      {"append", [](LabelDocument& d) { return d.append_object(make_object(ObjectTemplate::Barcode, 40, 40)) == 9; }},
      {"insert", [](LabelDocument& d) { return d.insert_object(1, make_object(ObjectTemplate::Text, 5, 5)) == 1; }},
      {"store",
       [](LabelDocument& d) {
         LabelObject o = d.object(1);
         set_field(o.value, "XYZ-999");
         return d.store_object(1, o);
       }},
      {"remove one", [](LabelDocument& d) { return d.remove_objects({1}); }},
      {"remove group",
       [](LabelDocument& d) {
         return d.remove_objects({0, 2, 7});
       }},
      {"reorder", [](LabelDocument& d) { return d.reorder_object(1, 6); }},
      {"copy one",
       [](LabelDocument& d) {
         d.select_object(5);
         // copy_selection returns the number of copies made.
         return d.copy_selection() == 1;
       }},
      {"copy group",
       [](LabelDocument& d) {
         d.select_group({0, 3, 7});
         return d.copy_selection() == 3;
       }},
      {"rotate", [](LabelDocument& d) { return d.step_edit_object(4, StepEdit::Rotate); }},
      {"reverse", [](LabelDocument& d) { return d.step_edit_object(1, StepEdit::Reverse); }},
      {"data kind",
       [](LabelDocument& d) {
         d.select_all();
         return d.step_edit_selection(StepEdit::DataKind);
       }},
      {"group property",
       [](LabelDocument& d) {
         d.select_group({0, 2});
         LabelObject r = d.selection_record();
         r.height = 48;
         // The second argument picks which property of the record is applied to each member.
         return d.apply_to_group(r, kGroupHeight);
       }},
      {"move",
       [](LabelDocument& d) {
         d.select_group({3, 7});
         return d.move_selection(5, -3);
       }},
      {"field edit",
       [](LabelDocument& d) {
         std::vector<LabelObject> objects(d.objects(), d.objects() + d.count());
         set_field(objects[0].value, "Edited");
         objects[4].x = 10;
         // Replacing all objects at once is a single step.
         return d.replace_objects(objects);
       }},
      {"header",
       [](LabelDocument& d) {
         LabelHeader h = d.header();
         h.width = 80;
         h.port = 4;
         h.printer_type = 2;
         return d.change_header(h);
       }},
      {"layout",
       [](LabelDocument& d) {
         SheetLayout l = d.layout();
         l[SheetLayout::kAcross] = 3;
         return d.change_layout(l);
       }},
  };
  for (const Row& row : rows) {
    // The trace puts the row name into every failure inside the loop.
    SCOPED_TRACE(row.name);
    // Each row gets a fresh suite, so each starts from the same saved file.
    TestSuite suite;
    LabelDocument d(suite.environment());
    open_rich_label(d, suite);
    const std::string saved = lbl::test::read_bytes(suite / "sample.lei");
    const std::string before = document_bytes(d);
    const int steps = d.undo_stack()->count();
    ASSERT_TRUE(row.edit(d));
    // Each edit, whatever it changes, adds exactly one undo step.
    EXPECT_EQ(d.undo_stack()->count(), steps + 1) << "one step";
    EXPECT_TRUE(d.dirty());
    const std::string after = document_bytes(d);
    EXPECT_NE(after, before);
    d.undo_stack()->undo();
    EXPECT_EQ(document_bytes(d), before);
    // Undoing to the saved step makes the document clean again.
    EXPECT_FALSE(d.dirty());
    d.undo_stack()->redo();
    EXPECT_EQ(document_bytes(d), after);
    // Going back to the step count taken after the save must give a save that writes the same
    // bytes as before.
    d.undo_stack()->setIndex(steps);  // back to the saved label
    ASSERT_TRUE(d.save().label);
    EXPECT_EQ(lbl::test::read_bytes(suite / "sample.lei"), saved);
  }
}

TEST(LabelDocument, UndoingEveryEditSinceOpeningGivesTheOpenedLabel) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  ASSERT_TRUE(d.save().label);
  const std::string saved = lbl::test::read_bytes(suite / "sample.lei");
  const std::string opened = document_bytes(d);
  // Reopening clears the undo stack. The ten steps are the five appends, then the rotate, copy,
  // remove, reorder and move.
  open_rich_label(d, suite);  // opens again and edits
  d.select_group({1, 4, 6});
  d.step_edit_selection(StepEdit::Rotate);
  d.copy_selection();
  d.remove_objects({0, 5});
  d.reorder_object(2, 8);
  d.move_selection(-7, 9);
  EXPECT_EQ(d.undo_stack()->count(), 10);
  while (d.undo_stack()->canUndo()) d.undo_stack()->undo();
  EXPECT_EQ(document_bytes(d), opened);
  ASSERT_TRUE(d.save().label);
  EXPECT_EQ(lbl::test::read_bytes(suite / "sample.lei"), saved);
}

TEST(LabelDocument, ARunOfNudgesIsOneStep) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  const std::string before = document_bytes(d);
  const int steps = d.undo_stack()->count();
  d.select_object(4);
  // Six nudges of one object merge into one step: x goes from 100 to 105 and y from 50 to 52.
  for (int i = 0; i < 5; ++i) d.move_selection(1, 0);
  d.move_selection(0, 2);
  EXPECT_EQ(d.undo_stack()->count(), steps + 1);
  EXPECT_EQ(d.object(4).x, 105);
  EXPECT_EQ(d.object(4).y, 52);
  EXPECT_EQ(d.object(4).bounds[0], 105) << "the bounds follow";

  d.select_object(3);
  // Nudging a different object starts a step of its own.
  d.move_selection(1, 1);
  EXPECT_EQ(d.undo_stack()->count(), steps + 2) << "other objects: a step of their own";
  // end_move_run closes the run, so the next nudge of the same object is a new step.
  d.end_move_run();
  d.move_selection(1, 1);
  EXPECT_EQ(d.undo_stack()->count(), steps + 3) << "a new run";
  // The box's end point moves with it: 460 plus two nudges of one gives 462.
  EXPECT_EQ(d.object(3).x_end, 462) << "a box moves with its end point";

  d.undo_stack()->undo();
  d.undo_stack()->undo();
  d.undo_stack()->undo();
  // Three undos remove the three steps and bring back the exact bytes.
  EXPECT_EQ(document_bytes(d), before);
}

TEST(LabelDocument, NudgesBackToTheStartLeaveNoStep) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  const int steps = d.undo_stack()->count();
  d.select_object(4);
  d.move_selection(3, 0);
  d.move_selection(0, 2);
  // When the nudges return to the start, the merged step is dropped and the document is clean.
  d.move_selection(-3, -2);
  EXPECT_EQ(d.undo_stack()->count(), steps);
  EXPECT_FALSE(d.dirty());
}

TEST(LabelDocument, ABareNameOpensFromTheProgramDirectory) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  // A name without a directory is looked up in the environment's program directory.
  ASSERT_EQ(d.open("sample.lei"), kLabelRead);
  EXPECT_EQ(d.file_path(), suite / "sample.lei");
  EXPECT_EQ(field_text(d.header().directory), suite.path().string());
}

TEST(LabelDocument, NudgesAfterASaveAreANewStep) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_object(4);
  d.move_selection(1, 0);
  ASSERT_TRUE(d.save().label);
  EXPECT_FALSE(d.dirty());
  // The save ends the run, so this nudge is a new step rather than part of the earlier one.
  d.move_selection(1, 0);
  EXPECT_TRUE(d.dirty());
  d.undo_stack()->undo();
  EXPECT_FALSE(d.dirty()) << "back at the saved state";
  // Undo goes back only to the saved position, x = 101.
  EXPECT_EQ(d.object(4).x, 101);
}

TEST(LabelDocument, MovesStopAtTheBoundsOfALabelFile) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_object(4);
  // A huge move is clamped at kMaxDots and still counts as a move.
  EXPECT_TRUE(d.move_selection(2'000'000'000, 0));
  EXPECT_EQ(d.object(4).x, kMaxDots);
  // At the limit a further move changes nothing and returns false.
  EXPECT_FALSE(d.move_selection(1, 0)) << "no further";
  Label read;
  ASSERT_TRUE(d.save().label);
  // The clamped coordinate still writes a file that reads back.
  EXPECT_EQ(read_label_file(suite / "sample.lei", suite / "vardel.doc", suite / "BP-PRINT.LST", read), kLabelRead);
}

TEST(LabelDocument, TheDirtyFlagFollowsTheCleanState) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  // The spy records each dirtyChanged signal with its bool argument.
  QSignalSpy dirty(&d, &LabelDocument::dirtyChanged);
  d.select_object(0);
  EXPECT_FALSE(d.dirty()) << "selecting changes nothing";
  // Selecting by a hit point does not change the dirty flag either.
  d.hit_object(30, 30);
  EXPECT_EQ(dirty.count(), 0);
  d.step_edit_selection(StepEdit::Reverse);
  // One signal is sent for each change of the dirty state.
  ASSERT_EQ(dirty.count(), 1);
  EXPECT_TRUE(dirty.takeFirst().at(0).toBool());
  d.undo_stack()->undo();
  ASSERT_EQ(dirty.count(), 1);
  EXPECT_FALSE(dirty.takeFirst().at(0).toBool());
  d.undo_stack()->redo();
  ASSERT_TRUE(d.save().label);
  EXPECT_FALSE(d.dirty());
  d.undo_stack()->undo();
  // Undoing to a step before the saved one makes the document dirty again.
  EXPECT_TRUE(d.dirty()) << "undoing past the save is a change again";
}

// Ten texts named 0 to 9: 7 linked to 3, 9 linked to... the cases of
// deleting a source.
class LinkedTexts : public ::testing::Test {
 protected:
  // Ten texts at x = 0, 10, up to 90, with values "value0" to "value9" and field names "0" to "9".
  // After renumbering, name(i) tells which original object now sits at index i.
  void SetUp() override {
    d_.start_new(new_label_header(suite_.path()), suite_.path());
    for (int i = 0; i < 10; ++i) {
      LabelObject o = make_object(ObjectTemplate::Text, 10 * i, 10);
      set_field(o.value, std::string("value") + static_cast<char>('0' + i));
      set_field(o.field_name, std::string(1, static_cast<char>('0' + i)));
      d_.append_object(o);
    }
  }
  // Stores the object with its link set; each call is one step.
  void link(int object, int source) {
    LabelObject o = d_.object(object);
    o.link = source;
    d_.store_object(object, o);
  }
  std::string name(int i) const { return std::string(field_text(d_.object(i).field_name)); }

  TestSuite suite_;
  LabelDocument d_{suite_.environment()};
};

TEST_F(LinkedTexts, DeletingASourceUnlinksItsDependantsAndRenumbersTheOthers) {
  link(7, 3);
  link(5, 9);
  EXPECT_EQ(value_of(d_, 7), "value3");
  d_.select_object(3);
  ASSERT_TRUE(d_.remove_selection());
  // Removing 3 shifts every later object down by one, so the old 7 now sits at 6.
  EXPECT_EQ(name(6), "7");
  EXPECT_EQ(d_.object(6).link, kNoLink) << "its source is gone";
  EXPECT_EQ(value_of(d_, 6), "value3") << "it keeps its last value";
  // The old 5, now at 4, was linked to 9, which now sits at 8.
  EXPECT_EQ(d_.object(4).link, 8) << "the link to 9 now names 8";
  EXPECT_EQ(name(d_.object(4).link), "9");
  EXPECT_EQ(d_.current(), -1) << "nothing selected";
}

TEST_F(LinkedTexts, DeletingASourceOfAMultiLinkTakesOutItsItem) {
  LabelObject multi = d_.object(8);
  multi.link = kMultiLink;
  multi.item_count = 3;
  multi.items[0] = {2, 0, 2};
  multi.items[1] = {5, 5, 1};
  multi.items[2] = {6, 5, 1};
  d_.store_object(8, multi);
  // "value2" from 0 for 2 gives "va", "value5" from 5 for 1 gives "5", and "value6" gives "6", so
  // the value is "va56".
  EXPECT_EQ(value_of(d_, 8), "va56");
  d_.remove_objects({2});
  const LabelObject& m = d_.object(7);
  // The multi-linked object moves from 8 to 7 and loses the item whose source was removed.
  ASSERT_EQ(m.item_count, 2);
  EXPECT_EQ(m.items[0].source, 4);
  EXPECT_EQ(m.items[1].source, 5);
  EXPECT_EQ(name(m.items[0].source), "5");
  EXPECT_EQ(name(m.items[1].source), "6");
  EXPECT_EQ(value_of(d_, 7), "56") << "the value follows the items left";
}

TEST_F(LinkedTexts, DeletingAGroupKeepsTheLinksOfTheRest) {
  link(9, 6);
  link(0, 8);
  link(1, 2);
  d_.select_group({2, 4, 5});
  ASSERT_TRUE(d_.remove_selection());
  ASSERT_EQ(d_.count(), 7);
  // After removing 2, 4 and 5, the old 9 sits at 6 and its source, the old 6, sits at 3.
  EXPECT_EQ(name(d_.object(6).link), "6") << "9 still names 6";
  EXPECT_EQ(name(d_.object(0).link), "8");
  // The old 1 was linked to the removed 2, so it has no link now.
  EXPECT_EQ(d_.object(1).link, kNoLink);
}

TEST_F(LinkedTexts, InsertingAndReorderingKeepTheLinksOnTheSameObjects) {
  link(7, 3);
  link(2, 8);
  // Inserting at 0 moves every text up one, and the links move with their targets: the old 7 at 8
  // now links to 4, where "3" sits.
  ASSERT_EQ(d_.insert_object(0, make_object(ObjectTemplate::Box, 0, 0)), 0);
  EXPECT_EQ(name(8), "7");
  EXPECT_EQ(name(d_.object(8).link), "3");
  EXPECT_EQ(name(d_.object(3).link), "8");
  // Moving the object at 4 (name "3") to 10 shifts 5 to 10 down by one, so "7" lands at 7 and its
  // link follows "3" to 10.
  ASSERT_TRUE(d_.reorder_object(4, 10));
  EXPECT_EQ(name(10), "3");
  EXPECT_EQ(name(7), "7");
  EXPECT_EQ(d_.object(7).link, 10);
  EXPECT_EQ(name(d_.object(3).link), "8");
  EXPECT_EQ(d_.current(), 10) << "the moved object stays selected";
}

TEST_F(LinkedTexts, ACopyKeepsItsLinkToTheSameSource) {
  link(7, 3);
  d_.select_group({3, 7});
  ASSERT_EQ(d_.copy_selection(), 2);
  // The copies are appended at 10 and 11. The copy of 7 links to the original 3, not to the copy
  // at 10.
  EXPECT_EQ(d_.object(11).link, 3) << "the copy of 7 takes its value from 3, as 7 does";
  EXPECT_EQ(d_.group(), (std::vector<int>{10, 11})) << "the group is the copies";
}

TEST_F(LinkedTexts, ALinkedValueFollowsItsSource) {
  link(7, 3);
  LabelObject source = d_.object(3);
  set_field(source.value, "changed");
  const int width_before = d_.bitmap(7)->width;
  d_.store_object(3, source);
  EXPECT_EQ(value_of(d_, 7), "changed");
  // The value goes from six characters to seven, so the redrawn bitmap's width changes.
  EXPECT_NE(d_.bitmap(7)->width, width_before) << "and is drawn again";
}

TEST(LabelDocument, CopiesLandTwentyDotsOnAGroupInPlace) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_object(4);  // at (100, 50)
  ASSERT_EQ(d.copy_selection(), 1);
  EXPECT_EQ(d.count(), 10);
  // A single copy lands 20 dots right and 20 dots down: (100, 50) becomes (120, 70).
  EXPECT_EQ(d.object(9).x, 120);
  EXPECT_EQ(d.object(9).y, 70);
  EXPECT_EQ(d.current(), 9);
  EXPECT_TRUE(d.is_selected(9));
  EXPECT_FALSE(d.is_selected(4));

  d.select_object(7);  // a line keeps its length
  ASSERT_EQ(d.copy_selection(), 1);
  // The line's end point moves by the same 20 dots, from 300 to 320.
  EXPECT_EQ(d.object(10).x_end, 320);
  EXPECT_EQ(d.object(10).y_end, 320);

  d.select_group({1, 3});
  ASSERT_EQ(d.copy_selection(), 2);
  for (int k = 0; k < 2; ++k) {
    const LabelObject& copy = d.object(11 + k);
    const LabelObject& original = d.object(k == 0 ? 1 : 3);
    // Copies of a group land exactly on their originals, with the same bounds.
    EXPECT_EQ(std::memcmp(copy.bounds, original.bounds, sizeof copy.bounds), 0) << "on top of the original";
  }
}

TEST(LabelDocument, NothingIsAddedAtTwoHundredObjects) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  d.start_new(new_label_header(suite.path()), suite.path());
  std::vector<LabelObject> many(kMaxObjects, make_object(ObjectTemplate::Box, 1, 1));
  ASSERT_TRUE(d.replace_objects(many));
  const int steps = d.undo_stack()->count();
  // At kMaxObjects an append returns -1. Copies return 0, and no step is added.
  EXPECT_EQ(d.append_object(make_object(ObjectTemplate::Box, 1, 1)), -1);
  d.select_object(0);
  EXPECT_EQ(d.copy_selection(), 0);
  d.select_all();
  EXPECT_EQ(d.copy_selection(), 0);
  EXPECT_EQ(d.count(), kMaxObjects);
  EXPECT_EQ(d.undo_stack()->count(), steps);
}

TEST(LabelDocument, RotatingFourTimesTurnsAboutTheAnchor) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_object(4);
  const LabelObject start = d.object(4);
  const int w = d.bitmap(4)->width, h = d.bitmap(4)->height;
  d.step_edit_selection(StepEdit::Rotate);
  const LabelObject& turned = d.object(4);
  EXPECT_EQ(turned.rotation, 1);
  EXPECT_EQ(d.bitmap(4)->width, h) << "the bitmap turned";
  // One turn swaps the bitmap's width and height. Under rule 0 the anchor (100, 50) becomes the
  // right top corner, so the left edge is 100 - h.
  EXPECT_EQ((Bounds{turned.bounds[0], turned.bounds[1], turned.bounds[2], turned.bounds[3]}),
            (Bounds{100 - h, 50, 100, 50 + w}))
      << "rule 0, rotation 1: the anchor is the right top corner";
  for (int i = 0; i < 3; ++i) d.step_edit_selection(StepEdit::Rotate);
  // Four turns give back the starting record field for field.
  EXPECT_TRUE(test::same_fields(d.object(4), start));
}

TEST(LabelDocument, GroupEditsPassOverPdf417AndShapes) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  // The group holds a barcode, a box, a text, a line and a PDF417. Reverse changes only the
  // barcode and the text, and data kind only the text.
  d.select_group({1, 3, 4, 7, 8});
  ASSERT_TRUE(d.step_edit_selection(StepEdit::Reverse));
  ASSERT_TRUE(d.step_edit_selection(StepEdit::DataKind));
  EXPECT_EQ(d.object(1).reverse, 1);
  EXPECT_EQ(d.object(4).reverse, 1);
  EXPECT_EQ(d.object(4).data_kind, 1);
  EXPECT_EQ(d.object(8).reverse, 0) << "PDF417";
  EXPECT_EQ(d.object(8).data_kind, 0);
  EXPECT_EQ(d.object(7).reverse, 0) << "line";
  EXPECT_EQ(d.object(3).data_kind, 1) << "the box kept its data kind";

  d.select_group({3, 7});
  // A group of shapes alone has nothing to turn, so no step is made.
  EXPECT_FALSE(d.step_edit_selection(StepEdit::Rotate)) << "nothing to turn: no step";
}

TEST(LabelDocument, GroupPropertiesRedrawEveryMember) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_group({4, 5, 6});
  // The group can be edited together because all three are texts.
  EXPECT_TRUE(d.group_editable());
  LabelObject r = d.selection_record();
  // The merged record shows the height the three share, 46.
  EXPECT_EQ(r.height, 46);
  r.height = 92;
  const int before = d.bitmap(4)->height;
  ASSERT_TRUE(d.apply_to_group(r, kGroupHeight));
  for (int i : {4, 5, 6}) EXPECT_EQ(d.object(i).height, 92);
  // Each member is redrawn at the new height, so its bitmap grows.
  EXPECT_GT(d.bitmap(4)->height, before);
  EXPECT_EQ(d.selection_record().height, 92) << "the merged record follows";
  EXPECT_FALSE(d.apply_to_group(r, 42)) << "an unknown code changes nothing";
}

TEST(LabelDocument, SelectAllMergesTheWholeLabel) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.select_all();
  EXPECT_EQ(d.group().size(), 9u);
  // The label mixes kinds, so the whole-label group cannot be edited as one record.
  EXPECT_FALSE(d.group_editable()) << "kinds differ";
  d.clear_selection();
  EXPECT_EQ(d.selection_record().kind, kNothingSelected);
  EXPECT_FALSE(d.is_selected(0));
}

TEST(LabelDocument, DerivedValuesOfBarcodesAndDates) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  d.start_new(new_label_header(suite.path()), suite.path());
  LabelObject long_code = make_object(ObjectTemplate::Barcode, 10, 10);
  long_code.font = 17;
  set_field(long_code.value, "12345678901234567890123");
  d.append_object(long_code);
  // A font 17 barcode keeps only 19 of the 23 digits.
  EXPECT_EQ(value_of(d, 0), "1234567890123456789") << "cut to 19 characters";

  LabelObject early = make_object(ObjectTemplate::Barcode, 10, 100);
  early.font = 4;
  early.line_spacing = 7;
  d.append_object(early);
  // A font 4 barcode gets its line_spacing from the printer type's Out key, which overrides the 7
  // given.
  EXPECT_EQ(d.object(1).line_spacing, 0) << "the printer type's Out value";

  LabelObject stamp = make_object(ObjectTemplate::Text, 10, 200);
  stamp.date_time = 1;
  set_field(stamp.template_, "YX/MM/DD hh:mm");
  d.append_object(stamp);
  // The date template is filled from the suite's fixed clock, so the value never changes between
  // runs.
  EXPECT_EQ(value_of(d, 2), "2002/03/05 09:07");
}

TEST(LabelDocument, TheAnchorRuleAndOutComeFromThePrinterType) {
  TestSuite suite;
  auto source = read_config_source(std::filesystem::path(SOURCE_DIR) / "config");
  ASSERT_TRUE(source);
  // Setting the global ADDR to 1 selects anchor rule 1.
  for (auto& [key, value] : source->types[0].globals)
    if (key == "ADDR") value = "1";
  for (ConfigKey& key : source->types[0].keys)
    if (key.name == "Out") key.values = {"5"};
  auto compiled = compile_config(*source);
  ASSERT_TRUE(compiled);
  // The compiled configuration replaces the suite's copy before the label is opened.
  lbl::test::write_bytes(suite / "vardel.doc", *compiled);

  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  EXPECT_EQ(d.anchor_rule(), 1);
  const LabelObject& code = d.object(1);
  const Bitmap* b = d.bitmap(1);
  ASSERT_NE(b, nullptr);
  // Under rule 1 the bitmap sits above (x, y): its top is y minus the height.
  EXPECT_EQ((Bounds{code.bounds[0], code.bounds[1], code.bounds[2], code.bounds[3]}),
            (Bounds{code.x, code.y - b->height, code.x + b->width, code.y}))
      << "rule 1, rotation 0: the anchor is the left bottom corner";
  LabelObject early = make_object(ObjectTemplate::Barcode, 10, 100);
  early.font = 5;
  d.append_object(early);
  // With Out set to 5, the same kind of barcode gets line_spacing 5.
  EXPECT_EQ(d.object(4).line_spacing, 5);
}

TEST(LabelDocument, ANewLabelTakesTheFreeNameAndSavesThere) {
  TestSuite suite;
  lbl::test::write_bytes(suite / "NONAME.LEI", "x");
  lbl::test::write_bytes(suite / "NONAME1.LEI", "x");
  LabelDocument d(suite.environment());
  LabelHeader header = new_label_header(suite.path());
  // NONAME.LEI and NONAME1.LEI are taken, so the next free name is NONAME2.LEI.
  EXPECT_EQ(field_text(header.name), "NONAME2.LEI");
  set_field(header.model, "TSC TTP-244 PRO");
  d.start_new(header, suite.path());
  EXPECT_TRUE(d.loaded());
  EXPECT_FALSE(d.dirty());
  EXPECT_EQ(d.layout()[SheetLayout::kAcross], 1);
  EXPECT_EQ(d.layout()[SheetLayout::kDown], 1);
  EXPECT_FALSE(std::filesystem::exists(suite / "NONAME2.LEI")) << "not written until saved";
  d.append_object(make_object(ObjectTemplate::Text, 10, 10));
  ASSERT_TRUE(d.save().label);
  EXPECT_TRUE(std::filesystem::exists(suite / "NONAME2.LEI"));
  // A save also writes a .umx file beside the label.
  EXPECT_TRUE(std::filesystem::exists(suite / "NONAME2.umx"));
  EXPECT_EQ(d.file_path(), suite / "NONAME2.LEI");
}

// Printing works on copies of the objects and the header; what it leaves in
// them comes back without a step and without making the label changed.
TEST(LabelDocument, WhatPrintingLeftComesBackWithoutAStep) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  ASSERT_EQ(d.open(suite / "sample.lei"), kLabelRead);
  const std::string directory(field_text(d.header().directory));
  // All kMaxObjects slots are copied, as the printing side hands them over.
  std::vector<LabelObject> objects(d.objects(), d.objects() + kMaxObjects);
  LabelHeader header = d.header();
  set_field(objects[2].value, "0099");
  header.port = 3;
  set_field(header.name, "other.lei");
  set_field(header.directory, "/elsewhere");
  // take_printed keeps the printed value and the port but keeps the document's own name and
  // directory. It adds no step and does not make the document dirty.
  d.take_printed(objects.data(), header);
  EXPECT_EQ(value_of(d, 2), "0099");
  EXPECT_EQ(d.header().port, 3);
  EXPECT_EQ(field_text(d.header().name), "sample.lei");
  EXPECT_EQ(field_text(d.header().directory), directory);
  EXPECT_EQ(d.count(), 4);
  EXPECT_FALSE(d.dirty());
  EXPECT_EQ(d.undo_stack()->count(), 0);
  EXPECT_NE(d.bitmap(2), nullptr);
}

TEST(LabelDocument, SaveAsTakesTheNewNameAndWritesThere) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  std::filesystem::create_directory(suite / "other");
  ASSERT_TRUE(d.save_as(suite / "other" / "copy.lei").label);
  EXPECT_EQ(field_text(d.header().name), "copy.lei");
  EXPECT_EQ(field_text(d.header().directory), (suite / "other").string());
  // The file written is exactly the document's file_text.
  EXPECT_EQ(lbl::test::read_bytes(suite / "other" / "copy.lei"), d.file_text());
  EXPECT_TRUE(std::filesystem::exists(suite / "other" / "copy.umx"));
}

TEST(LabelDocument, AFailedSaveReportsTheFileAndTheReasonAndStaysDirty) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  d.append_object(make_object(ObjectTemplate::Text, 1, 1));
  SaveOutcome outcome = d.save_as(suite / "no such directory" / "x.lei");
  ASSERT_FALSE(outcome.label);
  EXPECT_EQ(outcome.label.failure().argument, (suite / "no such directory" / "x.lei").string());
  // The failure carries the path and the system's error text.
  EXPECT_EQ(outcome.label.failure().reason, "No such file or directory");
  EXPECT_TRUE(d.dirty());
}

TEST(LabelDocument, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  const std::string old = lbl::test::read_bytes(suite / "sample.lei");
  d.append_object(make_object(ObjectTemplate::Text, 1, 1));

  // Files may grow to 100 bytes only: the new label cannot be written whole.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveOutcome outcome = d.save();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  ASSERT_FALSE(outcome.label);
  EXPECT_EQ(outcome.label.failure().argument, (suite / "sample.lei").string());
  EXPECT_EQ(outcome.label.failure().reason, "File too large");
  // The old file is left whole, so the save does not write over it directly.
  EXPECT_EQ(lbl::test::read_bytes(suite / "sample.lei"), old);
  EXPECT_TRUE(d.dirty());
  for (const auto& entry : std::filesystem::directory_iterator(suite.path()))
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "no temporary file left";
}

TEST(LabelDocument, AHeaderOfAnotherPrinterTypeRedrawsTheObjects) {
  TestSuite suite;
  LabelDocument d(suite.environment());
  open_rich_label(d, suite);
  LabelHeader h = d.header();
  // Type 1 draws at 300 dots per inch, where the sample's type draws at 203.
  h.printer_type = 1;  // 300 dpi
  h.height = 50;
  set_field(h.name, "ignored.lei");
  const std::string before = document_bytes(d);
  ASSERT_TRUE(d.change_header(h));
  EXPECT_EQ(d.header().height, 50);
  EXPECT_EQ(d.header().printer_type, 1);
  EXPECT_EQ(d.printer().dots_per_inch, 300);
  // The name given in the header is ignored; the header keeps the file's own name.
  EXPECT_EQ(field_text(d.header().name), "sample.lei") << "the name is the file's";
  d.undo_stack()->undo();
  EXPECT_EQ(document_bytes(d), before);
  // Undo brings back the old header, the old printer and the objects as they were drawn before.
  EXPECT_EQ(d.printer().dots_per_inch, 203);
}

}  // namespace
}  // namespace lbl::design
