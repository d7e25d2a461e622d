// Easy Plug command streams, byte for byte as the command templates define
// them, on the Easy Plug printer types as shipped. Positions are millimetres
// at 203 dpi (7.992126 dots a millimetre): 80 dots are 10.01 mm, the 479
// dots of the sheet less 100 are 47.42 mm.

#include "languages/easyplug/easyplug_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/easyplug/easyplug_field_data.h"
#include "languages/language_registry.h"
#include "tests/engine/languages/easyplug/easyplug_fixture.h"

namespace lbl {
namespace {

using test::add;
using test::EasyPlugJob;

// The set-up stream that begin_job sends for the fixture's 100 x 60 mm label with no setting
// changed: the "E" after "#IMN" becomes "B" when setting 7 is 1, and each command ends in CR LF.
// It is expected again wherever a pass opens a record.
constexpr const char* kSetUp = "#!A1#IMNE100.0/60.0\r\n#PR2/2/\r\n#RX0\r\n#!H0\r\n#DC\r\n";

// Graphics come back as 10 x 2 dots: four black dots on the first row, six
// on the second.
std::optional<Bitmap> small_bitmap(const LabelObject& o) {
  // A value of only spaces, or an empty one, gives no bitmap; the graphics tests use this for an
  // object that keeps its graphic number but is neither downloaded nor recalled.
  if (field_text(o.value).find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  // Ten dots fit in two bytes, so each row is sent as four hex digits with the leftmost dot in the
  // top bit.
  Bitmap b(10, 2);
  b.fill_rect(0, 0, 4, 1);
  b.fill_rect(4, 1, 6, 1);
  return b;
}

// Graphic n downloaded: the rows from the last to the first.
std::string downloaded(int n) {
  // Worked from small_bitmap: the second row, dots 4 to 9, is 0000 1111 1100 0000 = 0FC0, and the
  // first row, dots 0 to 3, is F000; the last row goes first.
  return "#DO" + std::to_string(n) + "\r\n#DK" + std::to_string(n) + "//\r\n/0FC0\r\n/F000\r\n";
}

// The label's objects as emit_label sends them, without "#ER".
std::string body_of(EasyPlugJob& job) {
  auto c = job.context();
  EasyPlugGenerator ez;
  // Graphics are stored first so that the recalls in emit_label have numbers to refer to; their
  // downloads are then cleared so that only the label's own commands are compared.
  ez.store_graphics(c, true);
  job.out.bytes.clear();
  ez.emit_label(c);
  const std::string er = "#ER0\r\n";
  std::size_t at = job.out.bytes.find(er);
  // Everything up to and including "#ER0" is dropped; with no "#ER0" in the output, the whole
  // stream is returned.
  return at == std::string::npos ? job.out.bytes : job.out.bytes.substr(at + er.size());
}

// Each case gives the whole set-up stream. Two across doubles the width to 200.0 mm, direction 1
// swaps the sizes to 60.0/100.0, and an empty line end runs the commands together.
TEST(EasyPlug, SetUpFromTheSettings) {
  struct Case {
    const char* what;
    std::map<int, int> settings;
    int direction, across;
    std::string line_end;
    const char* stream;
  } cases[] = {
      {"100 x 60 mm, settings 7 = 1 and 8 = 0",
       {{7, 1}},
       0,
       1,
       "\r\n",
       "#!A1#IMNB100.0/60.0\r\n#PR2/2/\r\n#RX0\r\n#!H0\r\n#DC\r\n"},
      {"speed, signed offsets, heat and peel position",
       {{0, 2}, {1, 4}, {2, -5}, {3, 3}, {5, 7}, {6, -7}},
       0,
       1,
       "\r\n",
       "#!A1#IMNE100.0/60.0\r\n#PR4/4/\r\n#R-5/+3\r\n#RX4\r\n#!H7\r\n#DC\r\n#PO-7\r\n"},
      {"an offset down alone sends both",
       {{3, -2}, {6, 12}},
       0,
       1,
       "\r\n",
       "#!A1#IMNE100.0/60.0\r\n#PR2/2/\r\n#R+0/-2\r\n#RX0\r\n#!H0\r\n#DC\r\n#PO+12\r\n"},
      {"letters beyond their lists take the last; direction 1 turns the media",
       {{7, 5}, {8, 2}},
       1,
       1,
       "",
       "#!A1#IMXR60.0/100.0#PR2/2/#RX0#!H0#DC"},
      {"two across", {{8, 1}}, 0, 2, "", "#!A1#IMSE200.0/60.0#PR2/2/#RX0#!H0#DC"},
  };
  for (const Case& k : cases) {
    EasyPlugJob job;
    job.line_end = k.line_end;
    job.label->header.direction = k.direction;
    job.label->layout[SheetLayout::kAcross] = k.across;
    // Everything is set on the label before the context is made, and only the output of begin_job
    // is compared.
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    EasyPlugGenerator().begin_job(c);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

TEST(EasyPlug, TextsInPrinterFonts) {
  struct Case {
    const char* what;
    int font, width, height, rotation;
    const char* value;
    const char* command;
  } cases[] = {
      {"font 3, twice its width and three times its height", 3, 32, 72, 0, "Hello",
       "#T10.01#J47.42#M2/3#YT103/0///Hello\r\n"},
      {"rotation 1 in direction 0: code 3", 0, 8, 12, 1, "R", "#T10.01#J47.42#M1/1#YT100/3///R\r\n"},
      {"rotation 2: code 2", 0, 8, 12, 2, "R", "#T10.01#J47.42#M1/1#YT100/2///R\r\n"},
      {"smaller than the cell: magnification 1", 1, 4, 4, 0, "s", "#T10.01#J47.42#M1/1#YT101/0///s\r\n"},
      {"font 17 is scalable: #YN with 100", 17, 30, 60, 0, "Big", "#T10.01#J47.42#YN100/0/70///Big#G\r\n"},
      {"a value with # is cut there", 0, 8, 12, 0, "A#B", "#T10.01#J47.42#M1/1#YT100/0///A\r\n"},
  };
  for (const Case& k : cases) {
    EasyPlugJob job;
    LabelObject& t = add(*job.label, 0, 80, 100, k.value);
    t.font = k.font, t.width = k.width, t.height = k.height, t.rotation = k.rotation;
    EXPECT_EQ(body_of(job), k.command) << k.what;
  }
}

// The ratio of wide to narrow picks the code: 6 / 2 = 3 turns code 7 into 16 and 5 / 2 = 2.5 into
// 19. "M" comes with a readable line and "O" without one, and the 80-dot height is sent as 10.
TEST(EasyPlug, BarcodesDrawnByThePrinter) {
  struct Case {
    const char* what;
    int type, wide, narrow, readable, position;
    const char* value;
    const char* command;
  } cases[] = {
      {"code 7 with ratio 3 is 16", 15, 6, 2, 1, 1, "A1", "#T10.01#J47.42#YB16/0M/10/2///A1#G\r\n"},
      {"ratio 2.5 is 19", 15, 5, 2, 0, 0, "A1", "#T10.01#J47.42#YB19/0O/10/2///A1#G\r\n"},
      {"ratio 2 stays 7", 16, 4, 2, 0, 0, "A1", "#T10.01#J47.42#YB7/0O/10/2///A1#G\r\n"},
      {"EAN-13: C, no check digit added", 6, 2, 2, 0, 0, "590123412345",
       "#T10.01#J47.42#YB1/0OC/10/2///590123412345#G\r\n"},
      {"EAN-13 with its readable line anywhere", 6, 2, 2, 1, 2, "590123412345",
       "#T10.01#J47.42#YB1/0MC/10/2///590123412345#G\r\n"},
  };
  for (const Case& k : cases) {
    EasyPlugJob job;
    LabelObject& b = add(*job.label, 3, 80, 100, k.value);
    b.font = k.type, b.width = k.wide, b.narrow = k.narrow, b.height = 80, b.readable = k.readable;
    b.readable_position = k.position;
    EXPECT_EQ(body_of(job), k.command) << k.what;
  }
}

// Only the barcode whose readable line is at position 1 is drawn by the printer. The one at
// position 0 and the MSI barcode are numbered 1 and 2, downloaded, and recalled at (100, 200):
// 12.5 mm, and (479 - 200) / 7.992126 = 34.9 mm. All three stay in object order.
TEST(EasyPlug, BarcodesThePrinterCannotPlaceGoAsGraphics) {
  EasyPlugJob job;
  job.render = small_bitmap;
  LabelObject& left = add(*job.label, 3, 100, 200, "A1");
  left.font = 15, left.width = 6, left.narrow = 2, left.height = 80, left.readable = 1, left.readable_position = 0;
  left.serial_on = 1;  // stored with every label
  LabelObject& centre = add(*job.label, 3, 80, 100, "A1");
  centre.font = 15, centre.width = 6, centre.narrow = 2, centre.height = 80, centre.readable = 1;
  centre.readable_position = 1;
  LabelObject& no_code = add(*job.label, 3, 100, 200, "12345");
  no_code.font = 25, no_code.height = 80, no_code.serial_on = 1;  // MSI: BarC "-"
  auto c = job.context();
  EasyPlugGenerator ez;
  ez.store_graphics(c, true);
  ez.emit_label(c);
  EXPECT_EQ(job.out.bytes, downloaded(1) + downloaded(2) + "#ER0\r\n" + "#T12.5#J34.9#M1/1#YK1/0\r\n" +
                               "#T10.01#J47.42#YB16/0M/10/2///A1#G\r\n" + "#T12.5#J34.9#M1/1#YK2/0\r\n");
  EXPECT_TRUE(ez.sends_as_graphic(c, left));
  EXPECT_FALSE(ez.sends_as_graphic(c, centre));
}

// Sizes are in millimetres with one decimal. The box stands on its lower corner: (479 - 50 - 80) /
// 7.992126 = 43.7. A line's bottom edge lies at y plus its thickness: 479 - 200 - 4 = 275 dots
// gives 34.4. "#YL" takes the height before the width.
TEST(EasyPlug, LinesAndBoxes) {
  struct Case {
    const char* what;
    int kind, x, y, width, height, thickness;
    const char* command;
  } cases[] = {
      {"box", 9, 40, 50, 160, 80, 3, "#T5.0#J43.7#YR0/0/0.4/20.0/10.0\r\n"},
      {"horizontal line: its thickness as its height", 7, 40, 200, 160, 0, 4, "#T5.0#J34.4#YL0/0/0.5/20.0\r\n"},
      {"vertical line: its thickness as its width", 7, 100, 40, 0, 240, 3, "#T12.5#J24.9#YL0/0/30.0/0.4\r\n"},
      {"bar", 8, 40, 200, 160, 0, 4, "#T5.0#J34.4#YL0/0/0.5/20.0\r\n"},
      {"a box drawn backwards starts at its other corner", 9, 200, 130, -160, -80, 3,
       "#T5.0#J43.7#YR0/0/0.4/20.0/10.0\r\n"},
  };
  for (const Case& k : cases) {
    EasyPlugJob job;
    LabelObject& o = add(*job.label, k.kind, k.x, k.y);
    o.width = k.width, o.height = k.height, o.gap = k.thickness;
    EXPECT_EQ(body_of(job), k.command) << k.what;
  }
}

// Graphics are numbered 1, 2, 4 in object order, and the blank one keeps 3. A repeat pass leaves
// out the set-up and the fixed picture 1, and the next record sends both again.
TEST(EasyPlug, FixedGraphicsOncePerRecordVariableOnesWithEveryLabel) {
  EasyPlugJob job;
  job.render = small_bitmap;
  LabelObject& logo = add(*job.label, 4, 100, 200, "logo.bmp");
  logo.data_kind = 1;
  add(*job.label, 2, 100, 200, "Name").serial_on = 1;
  add(*job.label, 2, 100, 200, "   ").serial_on = 1;  // nothing to draw: its number is still used
  add(*job.label, 5, 100, 200, "block.txt").serial_on = 1;
  auto c = job.context();
  EasyPlugGenerator ez;
  // Pictures and text blocks stand on their lower corner: 200 + 2 dots.
  const std::string body = std::string("#ER0\r\n") + "#T12.5#J34.7#M1/1#YK1/0\r\n" + "#T12.5#J34.9#M1/1#YK2/0\r\n" +
                           "#T12.5#J34.7#M1/1#YK4/0\r\n";
  ez.send_pass(c, PassRequest{1, 0, true, false});
  EXPECT_EQ(job.out.bytes, kSetUp + downloaded(1) + downloaded(2) + downloaded(4) + body + "#Q1/#G");
  job.out.bytes.clear();
  ez.send_pass(c, PassRequest{1, 0, false, true});
  EXPECT_EQ(job.out.bytes, downloaded(2) + downloaded(4) + body + "#Q1/#G") << "a repeat pass";
  job.out.bytes.clear();
  ez.send_pass(c, PassRequest{1, 0, false, false});
  EXPECT_EQ(job.out.bytes, kSetUp + downloaded(1) + downloaded(2) + downloaded(4) + body + "#Q1/#G")
      << "the next record";
}

// The printer counts: each counter's step is multiplied by the two labels across, so +1 becomes +2
// and -1 becomes -2. The second label begins 799 dots on, so (80 + 799) / 7.992126 = 109.98 mm.
// "#Q6/" carries the count given to the pass.
TEST(EasyPlug, PrinterCountersOnAMultiUpSheet) {
  EasyPlugJob job;
  job.print_mode = 1;
  job.label->layout[SheetLayout::kAcross] = 2;
  LabelObject& serial = add(*job.label, 0, 80, 100, "0001");
  serial.font = 0, serial.width = 8, serial.height = 12, serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& down = add(*job.label, 0, 80, 100, "0009");
  down.font = 0, down.width = 8, down.height = 12, down.serial_on = 1, down.serial_step = -1;
  auto c = job.context();
  EasyPlugGenerator().send_pass(c, PassRequest{6, 3, true, false});
  // Two labels a sheet: every counter moves by two steps.
  EXPECT_EQ(job.out.bytes, std::string("#!A1#IMNE200.0/60.0\r\n#PR2/2/\r\n#RX0\r\n#!H0\r\n#DC\r\n#ER0\r\n") +
                               "#T10.01#J47.42#M1/1#YT100/0/+2/3/0001\r\n#T10.01#J47.42#M1/1#YT100/0/-2/3/0009\r\n" +
                               "#T109.98#J47.42#M1/1#YT100/0/+2/3/0001\r\n#T109.98#J47.42#M1/1#YT100/0/-2/3/0009\r\n" +
                               "#Q6/#G");
}

// Directions 1 and 3 turn the label to 479 x 799 dots. For the text at (10, 20) in direction 1
// this gives 479 - 20 = 459 dots (57.43 mm) and 799 - 10 = 789 dots (98.72 mm); direction 3 puts
// it at 20 and 10 dots. The box's width and height are swapped in directions 1 and 3.
TEST(EasyPlug, DirectionsTurnEveryObjectOnce) {
  struct Case {
    int direction;
    const char* text;
    const char* box;
    const char* graphic;
  } cases[] = {
      {1, "#T57.43#J98.72#M1/1#YT100/1///T\r\n", "#T43.7#J74.9#YR0/0/0.4/10.0/20.0\r\n", "#T34.9#J86.2#M1/1#YK1/0\r\n"},
      {2, "#T98.72#J2.50#M1/1#YT100/2///T\r\n", "#T74.9#J6.3#YR0/0/0.4/20.0/10.0\r\n", "#T86.2#J24.8#M1/1#YK1/0\r\n"},
      {3, "#T2.50#J1.25#M1/1#YT100/3///T\r\n", "#T6.3#J5.0#YR0/0/0.4/10.0/20.0\r\n", "#T24.8#J12.5#M1/1#YK1/0\r\n"},
  };
  for (const Case& k : cases) {
    EasyPlugJob job;
    job.render = small_bitmap;
    job.label->header.direction = k.direction;
    LabelObject& t = add(*job.label, 0, 10, 20, "T");
    t.width = 8, t.height = 12;
    LabelObject& box = add(*job.label, 9, 40, 50);
    box.width = 160, box.height = 80, box.gap = 3;
    add(*job.label, 2, 100, 200, "W").serial_on = 1;
    std::string body = body_of(job);
    EXPECT_NE(body.find(k.text), std::string::npos) << k.direction << "\n" << body;
    EXPECT_NE(body.find(k.box), std::string::npos) << k.direction << "\n" << body;
    EXPECT_NE(body.find(k.graphic), std::string::npos) << k.direction << "\n" << body;
  }
}

TEST(EasyPlug, DirectionTwoTurnsGraphicsWithinTheirOwnLabel) {
  EasyPlugJob job;
  job.render = small_bitmap;
  job.label->header.direction = 2;
  job.label->layout[SheetLayout::kAcross] = 2;
  LabelObject& t = add(*job.label, 0, 10, 20, "T");
  t.width = 8, t.height = 12;
  add(*job.label, 2, 100, 200, "W").serial_on = 1;
  // The second label starts 799 dots on: its text at 799 - 10 + 799 = 1588
  // dots, its graphic at 799 - 100 - 10 + 799 = 1488, both in that label.
  const std::string body = body_of(job);
  EXPECT_NE(body.find("#T98.72#J2.50#M1/1#YT100/2///T\r\n#T86.2#J24.8#M1/1#YK1/0\r\n"), std::string::npos) << body;
  // The graphic is recalled once for each label across, as number 1 in the first label and number
  // 2 in the second.
  EXPECT_NE(body.find("#T198.70#J2.50#M1/1#YT100/2///T\r\n#T186.2#J24.8#M1/1#YK2/0\r\n"), std::string::npos) << body;
}

TEST(EasyPlug, PrintAndBlankLabels) {
  EasyPlugJob job;
  auto c = job.context();
  EasyPlugGenerator ez;
  ez.emit_print(c, 5, 0);
  ez.feed_blank(c);
  job.label->header.settings[4] = 1;
  ez.feed_blank(c);
  // emit_print ends without a line end; a blank label is "#FF", or "#FC" once setting 4 is 1.
  EXPECT_EQ(job.out.bytes, "#Q5/#G#FF\r\n#FC\r\n") << "the print command carries no line end, on the FILE channel too";
  EasyPlugJob port;
  port.line_end = "";
  auto p = port.context();
  ez.feed_blank(p);
  EXPECT_EQ(port.out.bytes, "#FF");
}

TEST(EasyPlug, ValuesEndWhereACommandWould) {
  struct Case {
    const char* value;
    const char* sent;
  } cases[] = {
      {"Plain/text", "Plain/text"}, {"A#B", "A"}, {"A\r\nB", "A"}, {"\xA4\xA4#", "\xA4\xA4"}, {"AB\xA4", "AB"},
      {"\xA5\x40x", "\xA5\x40x"},   {"", ""},
  };
  // A value is cut at the first "#" or CR. A last 0xA4 with no byte after it is dropped, while the
  // pairs A4 A4 and A5 40 are kept whole.
  for (const Case& k : cases) EXPECT_EQ(easyplug_field_data(k.value), k.sent) << k.value;
}

TEST(EasyPlug, ReversedPageIsOneInlineImagePerLabel) {
  // A 5 x 3 mm label (39 x 23 dots) with nothing on it, sent reversed: every
  // row black, 39 dots in four bytes and seven bits.
  auto rows = [](int count, const char* row) {
    // One "/" line for each row, each ending in CR LF.
    std::string s;
    for (int i = 0; i < count; ++i) s += std::string("/") + row + "\r\n";
    return s;
  };
  struct Case {
    const char* what;
    int direction, across;
    std::string stream;
  } cases[] = {
      {"two across", 0, 2,
       "#!A1#IMNE10.0/3.0\r\n#PR2/2/\r\n#RX0\r\n#!H0\r\n#DC\r\n#ER0\r\n#T0.00#J0.00#YI" + rows(23, "FFFFFFFFFE") +
           "#G\r\n#T5.88#J0.00#YI" + rows(23, "FFFFFFFFFE") + "#G\r\n#Q1/#G"},
      {"direction 1: the picture turned a quarter", 1, 1,
       "#!A1#IMNE3.0/5.0\r\n#PR2/2/\r\n#RX0\r\n#!H0\r\n#DC\r\n#ER0\r\n#T0.00#J0.00#YI" + rows(39, "FFFFFE") +
           "#G\r\n#Q1/#G"},
  };
  // The label is 39 x 23 dots: 39 dots take four full bytes and seven bits (FF FF FF FF FE), and
  // 23 dots turned take FF FF FE. With an 8-dot gap, the second label begins at (39 + 8) /
  // 7.992126 = 5.88 mm.
  for (const Case& k : cases) {
    EasyPlugJob job;
    job.label->header.width = 5.0f;
    job.label->header.height = 3.0f;
    job.label->header.reverse_page = 1;
    job.label->header.direction = k.direction;
    job.label->layout[SheetLayout::kAcross] = k.across;
    job.label->layout[SheetLayout::kAcrossGap] = 8;
    auto c = job.context();
    EasyPlugGenerator().send_pass(c, PassRequest{1, 0, false, true});
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

TEST(EasyPlug, RegistryRow) {
  // Number 12 is the row of Easy Plug; the status tests build their generator from it too.
  const LanguageTraits& ez = language_traits(12);
  ASSERT_TRUE(ez.has_generator());
  EXPECT_TRUE(ez.has_printer_counters);
  EXPECT_TRUE(ez.has_status_query);
  EXPECT_FALSE(ez.status_holds_job) << "the answer never holds the job";
  EXPECT_EQ(ez.abort_text, "#!P1");
  // A serial port gets no line end, while a file gets CR LF.
  EXPECT_EQ(ez.line_end(kPortCom1), "");
  EXPECT_EQ(ez.line_end(kPortFile), "\r\n");
}

}  // namespace
}  // namespace lbl
