// Parenthesised command streams, byte for byte as the command templates
// define them, on the shipped printer type of the language (203 dpi).

#include "languages/parenthesised/parenthesised_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/language_registry.h"
#include "languages/parenthesised/parenthesised_data.h"
#include "tests/engine/languages/parenthesised/parenthesised_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::paren::ParenJob;
using test::StubRenderer;

// Sends the format and then the data with one generator and returns all bytes written. Set-up and
// pictures are not part of the result.
std::string format_and_data(ParenJob& job) {
  auto c = job.context();
  ParenthesisedGenerator g;
  g.send_format(c);
  g.send_data(c);
  return job.out.bytes;
}

// begin_job writes FMT, SFM, ACL, TMG, LMG and DMD in that order. Directions 1 and 3 swap the 399
// x 239 size to 239 x 399. Directions 0 and 1 put 2 in the fourth FMT argument, while 2 and 3 put
// 0. Setting 1 goes to TMG, setting 0 to LMG and setting 3 to DMD, and negative margins are sent
// as 0.
TEST(Parenthesised, SetUpOnEveryDirection) {
  struct Case {
    const char* what;
    int direction;
    std::map<int, int> settings;
    std::string stream;
  } cases[] = {
      {"direction 0: 2 in FMT, settings 0",
       0,
       {},
       "FMT(1,399d,239d,2,0,1)\r\nSFM(1)\r\nACL()\r\nTMG(0d)\r\nLMG(0d)\r\nDMD(0)\r\n"},
      {"direction 1: turned sheet, still 2",
       1,
       {{0, 12}, {1, 8}, {3, 15}},
       "FMT(1,239d,399d,2,0,1)\r\nSFM(1)\r\nACL()\r\nTMG(8d)\r\nLMG(12d)\r\nDMD(15)\r\n"},
      {"direction 2: 0 in FMT", 2, {}, "FMT(1,399d,239d,0,0,1)\r\nSFM(1)\r\nACL()\r\nTMG(0d)\r\nLMG(0d)\r\nDMD(0)\r\n"},
      {"direction 3, negative margins go as 0",
       3,
       {{0, -5}, {1, -1}},
       "FMT(1,239d,399d,0,0,1)\r\nSFM(1)\r\nACL()\r\nTMG(0d)\r\nLMG(0d)\r\nDMD(0)\r\n"},
  };
  for (const Case& k : cases) {
    ParenJob job;
    job.label->header.direction = k.direction;
    for (auto [i, v] : k.settings) job.label->header.settings[i] = v;
    auto c = job.context();
    ParenthesisedGenerator().begin_job(c);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

// Fields are numbered in the order the objects are walked. Text, EAN, Code 39, line, box and bar
// take 1 to 6, but the bar sends nothing. Reference data and the text at x 400, past the 399-dot
// width, take no number, so the edge text is 7 and the reversed text 8. Text and barcode fields
// carry FAG with the rotation, COL with 1 when reversed, and PIT with the gap. The line ends at 5
// + 300 = 305, and the box spans to 2 + 390 = 392 and 3 + 230 = 233.
TEST(Parenthesised, FieldsOfEveryKindNumberedInWalkOrder) {
  ParenJob job;
  Label& l = *job.label;
  LabelObject& text = add(l, 0, 10, 20, "AB");
  text.font = 1, text.width = 24, text.height = 48, text.gap = 2;
  LabelObject& ean = add(l, 3, 30, 60, "590123412345");
  ean.font = 6, ean.readable = 1, ean.width = 4, ean.narrow = 2, ean.height = 50;
  LabelObject& code39 = add(l, 3, 30, 130, "ABC");
  code39.font = 15, code39.width = 5, code39.narrow = 2, code39.height = 40;
  LabelObject& line = add(l, 7, 5, 200);
  line.width = 300, line.gap = 2, line.font = 1;
  LabelObject& box = add(l, 9, 2, 3);
  box.width = 390, box.height = 230, box.gap = 3;
  add(l, 8, 1, 1).width = 10;            // a bar takes a number and sends nothing
  add(l, 0, 5, 5, "ref").data_kind = 2;  // reference data: no number
  add(l, 0, 400, 0, "out");              // outside the label: no number
  LabelObject& edge = add(l, 0, 399, 239, "E");
  edge.width = 10, edge.height = 20;
  LabelObject& reversed = add(l, 0, 100, 100, "R");
  reversed.width = 20, reversed.height = 60, reversed.reverse = 1, reversed.rotation = 2;
  // In the data, the EAN-13 value gains its check digit and Code 39 gains stars. Lines and boxes
  // send LIN and BOX as their data.
  EXPECT_EQ(format_and_data(job),
            "FAG(0)\r\nCOL(0)\r\nPIT(2d)\r\nCFL(1,10d,20d,2,2,2)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBFL(2,30d,60d,2,13,50d)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBDN(2,5)\r\nBFL(3,30d,130d,0,1,40d)\r\n"
            "LIN(4,5d,200d,305d,200d,1,2)\r\n"
            "BOX(5,2d,3d,392d,233d,1,3,0)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(7,399d,239d,1,1,1)\r\n"
            "FAG(2)\r\nCOL(1)\r\nPIT(0d)\r\nCFL(8,100d,100d,1,2,3)\r\n"
            // the data, field by field
            "DAT(1,AB)\r\n"
            "DAT(2,5901234123457)\r\n"
            "DAT(3,*ABC*)\r\n"
            "DAT(4,LIN)\r\n"
            "DAT(5,BOX)\r\n"
            "DAT(7,E)\r\n"
            "DAT(8,R)\r\n");
}

// The font field picks the barcode type, and send_data alone writes one DAT line for field 1. With
// the given plan B2C4, /6 comes before the two-letter run and /5 before the four digits, and
// planning type 18 itself gives the same split. For A3B2 the runs add up to 5 characters against a
// value of 4, so the plan is dropped.
TEST(Parenthesised, BarcodeDataByType) {
  struct Case {
    int type;
    const char* value;
    const char* conversion;
    const char* data;
  } cases[] = {
      {3, "9638507", "", "DAT(1,96385074)\r\n"},        // EAN-8 with its check digit
      {12, "123456", "", "DAT(1,01234565)\r\n"},        // UPC-E: 0 in front, check of the UPC-A form
      {16, "AB-1", "", "DAT(1,*AB-1*)\r\n"},            // Code 39 in stars
      {27, "AB", "", "DAT(1,*ABL*)\r\n"},               // Code 39 with its check character
      {18, "AB1234", "", "DAT(1,/6AB/51234)\r\n"},      // Code 128, subsets planned
      {19, "AB1234", "B2C4", "DAT(1,/6AB/51234)\r\n"},  // Code 128, subsets given
      {19, "A(1)", "A3B2", "DAT(1,/6A//(1//))\r\n"},    // a plan that does not add up: B, escaped
      {21, "1234", "", "DAT(1,1234)\r\n"},              // Interleaved 2 of 5
      {22, "123", "", "DAT(1,1236)\r\n"},               // with its check digit
  };
  for (const Case& k : cases) {
    ParenJob job;
    LabelObject& b = add(*job.label, 3, 10, 10, k.value);
    b.font = k.type, b.width = 3, b.narrow = 1, b.height = 30;
    set_field(b.template_, k.conversion);
    auto c = job.context();
    ParenthesisedGenerator().send_data(c);
    EXPECT_EQ(job.out.bytes, k.data) << "type " << k.type;
  }
}

// barcode_field_code takes BarC, BarD, the readable flag, the wide bar and bold. Code 0 means the
// barcode goes as a picture, so the index is only checked otherwise. With the line off, BarD gives
// the code and picks the list for the wide bar: 6 uses A, 8 uses B, 9 uses C. Code 13 looks
// nothing up and takes bold, 3, as its index. With the line on, BarC is looked up in list A. A
// BarC of - gives the negated BarD, -5.
TEST(Parenthesised, BarcodeFieldCodes) {
  struct Case {
    const char* what;
    const char* bar_c;
    const char* bar_d;
    bool readable;
    int wide, bold;
    int code, index;
  } cases[] = {
      {"both -: a picture", "-", "-", true, 3, 0, 0, 0},
      {"line off, BarD -: a picture", "12", "-", false, 3, 0, 0, 0},
      {"line off, code 6, wide 6: place 2 of list A", "6", "6", false, 6, 0, 6, 2},
      {"line off, code 6, wide 5: not in list A", "6", "6", false, 5, 0, 0, 0},
      {"line off, code 8, wide 12: place 5 of list B", "8", "8", false, 12, 0, 8, 5},
      {"line off, code 9, wide 8: place 5 of list C", "9", "9", false, 8, 0, 9, 5},
      {"line off, code 13 looks nothing up: field 96", "13", "13", false, 9, 3, 13, 3},
      {"line on: BarC looked up in list A", "1", "5", true, 7, 0, 1, 3},
      {"line on, wide 5 not in list A", "1", "5", true, 5, 0, 0, 0},
      {"line on, BarC -: bars from BarD, line apart", "-", "5", true, 9, 2, -5, 2},
  };
  for (const Case& k : cases) {
    BarcodeFieldCode code = barcode_field_code(k.bar_c, k.bar_d, k.readable, k.wide, k.bold);
    EXPECT_EQ(code.code, k.code) << k.what;
    if (code.code != 0) {
      EXPECT_EQ(code.wide_index, k.index) << k.what;
    }
  }
}

// Type 25 with the readable line on goes as field 1 for the bars and field 2, a text field with
// PIT(-3d), for the line. Both fields carry the same FAG and the same value. The unturned y of 94
// traces as 50 + 40 + 4.
TEST(Parenthesised, ReadableLineAsATextFieldOfItsOwn) {
  struct Case {
    int position, rotation;
    const char* text_field;
  } cases[] = {
      {0, 0, "CFL(2,50d,94d,1,1,1)"},  // left: under the bars, h + 4 below
      {1, 0, "CFL(2,70d,94d,1,1,1)"},  // centred: 80 / 2 + 50 - 41 / 2
      {2, 0, "CFL(2,89d,94d,1,1,1)"},  // right: 50 + 80 - 41
      {0, 1, "CFL(2,6d,50d,1,1,1)"},   // turned a quarter: x - (h + 4)
      {1, 2, "CFL(2,30d,6d,1,1,1)"},   // half turn, centred: 50 - 40 + 20
      {2, 3, "CFL(2,94d,11d,1,1,1)"},  // three quarters, right: 50 - 80 + 41
  };
  for (const Case& k : cases) {
    ParenJob job;
    StubRenderer stub{80};
    job.render = stub.renderer();
    LabelObject& msi = add(*job.label, 3, 50, 50, "1234");
    msi.font = 25, msi.readable = 1, msi.readable_position = k.position, msi.rotation = k.rotation;
    msi.narrow = 2, msi.width = 5, msi.height = 40;
    const std::string fag = "FAG(" + std::to_string(k.rotation) + ")\r\n";
    EXPECT_EQ(format_and_data(job), fag + "COL(0)\r\nPIT(0d)\r\nBDN(2,5)\r\nBFL(1,50d,50d,0,5,40d)\r\n" + fag +
                                        "COL(0)\r\nPIT(-3d)\r\n" + k.text_field +
                                        "\r\n"
                                        "DAT(1,1234)\r\nDAT(2,1234)\r\n")
        << k.position << " " << k.rotation;
    ASSERT_FALSE(stub.asked->empty());
    EXPECT_EQ(stub.asked->front().rotation, 0) << "the bars are measured along their length";
  }
}

// Print mode 1 on two labels across repeats every field for the second column. Those copies are
// shifted 399 dots to x 409 and numbered 5 to 8. Fields with serial_on go as SCF or SBF, with + or
// - taken from the sign of the step. Only their digits get ## in front. The second column starts
// one step on: 007 becomes 008 and 0042 becomes 0041. EAN-8 5901234 gains its check digit 4.
TEST(Parenthesised, PrinterCountedFieldsOnTwoAcross) {
  ParenJob job;
  job.print_mode = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& serial = add(*job.label, 0, 10, 10, "No.007");
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& down = add(*job.label, 3, 10, 50, "0042");
  down.font = 15, down.serial_on = 1, down.serial_step = -1, down.narrow = 2, down.width = 5, down.height = 30;
  set_field(down.serial_alphabet, "(0-9)");
  LabelObject& ean = add(*job.label, 3, 10, 100, "5901234");
  ean.font = 3, ean.readable = 1, ean.width = 3, ean.height = 30;
  LabelObject& same = add(*job.label, 0, 10, 200, "A1");
  same.serial_step = 1;  // a step without the serial on counts nothing
  EXPECT_EQ(format_and_data(job),
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nSCF(1,10d,10d,1,1,1,+,2)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBDN(2,5)\r\nSBF(2,10d,50d,0,1,30d,-,2)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBFL(3,10d,100d,1,12,30d)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(4,10d,200d,1,1,1)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nSCF(5,409d,10d,1,1,1,+,2)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBDN(2,5)\r\nSBF(6,409d,50d,0,1,30d,-,2)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nBFL(7,409d,100d,1,12,30d)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(8,409d,200d,1,1,1)\r\n"
            "DAT(1,No.##007)\r\nDAT(2,*##0042*)\r\nDAT(3,59012344)\r\nDAT(4,A1)\r\n"
            "DAT(5,No.##008)\r\nDAT(6,*##0041*)\r\nDAT(7,59012344)\r\nDAT(8,A1)\r\n")
      << "each position counts by the labels of a sheet; only counted fields are marked";
}

TEST(Parenthesised, EachValueIsPreparedOncePerLabel) {
  ParenJob job;
  LabelObject& phone = add(*job.label, 0, 10, 10, "1234567");
  phone.width = 10, phone.height = 20;
  set_field(phone.template_,
            "???"
            "-????");  // split: no trigraph
  auto c = job.context();
  ParenthesisedGenerator().emit_label(c);
  EXPECT_EQ(job.out.bytes, "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(1,10d,10d,1,1,1)\r\nDAT(1,123-4567)\r\n")
      << "the template goes on once, not once for the format and again for the data";
}

// escape_parentheses puts // before each parenthesis, and mark_counted puts ## before the digits.
// A byte after \xA4 counts as a trail byte, so it is neither escaped nor taken as a digit.
// send_data applies the escaping to field values.
TEST(Parenthesised, ValuesWithParenthesesAndTwoByteCharacters) {
  EXPECT_EQ(escape_parentheses("A(1)"), "A//(1//)");
  EXPECT_EQ(escape_parentheses("\xA4\x28)"), "\xA4\x28//)") << "a trail byte is never escaped";
  EXPECT_EQ(mark_counted("AB12CD"), "AB##12CD");
  EXPECT_EQ(mark_counted("ABC"), "ABC");
  EXPECT_EQ(mark_counted("\xA4\x31"
                         "7"),
            "\xA4\x31##7")
      << "a trail byte is not a digit";
  ParenJob job;
  add(*job.label, 0, 0, 0, "A(1)");
  auto c = job.context();
  ParenthesisedGenerator().send_data(c);
  EXPECT_EQ(job.out.bytes, "DAT(1,A//(1//))\r\n");
}

// emit_print with no copies sends PRT(quantity, speed, 1). With copies it sends quantity / copies
// sets and adds the copies as a fourth argument, so 10 / 2 = 5. Setting 2 is the speed, and 0 or a
// negative value goes as 1. For 5 in sets of 2 there are two full sets, then the serial moves on
// to 007 + 2 = 009 for the one label left. When there are fewer labels than a set, one set carries
// the count left, here 2.
TEST(Parenthesised, PrintCommand) {
  struct Case {
    const char* what;
    int quantity, copies, setting2;
    std::string stream;
  } cases[] = {
      {"no copies, setting 0 goes as 1", 10, 0, 0, "PRT(10,1,1)\r\n"},
      {"two copies of five values", 10, 2, 0, "PRT(5,1,1,2)\r\n"},
      {"speed setting 3", 4, 0, 3, "PRT(4,3,1)\r\n"},
      {"a negative speed goes as 1", 4, 0, -2, "PRT(4,1,1)\r\n"},
      {"five labels in sets of two: the fifth is the third value", 5, 2, 0,
       "PRT(2,1,1,2)\r\nDAT(1,##009)\r\nPRT(1,1,1,1)\r\n"},
      {"fewer labels than a set", 2, 3, 0, "PRT(1,1,1,2)\r\n"},
  };
  for (const Case& k : cases) {
    ParenJob job;
    job.print_mode = k.copies > 0 ? 1 : 0;
    job.label->header.settings[2] = k.setting2;
    LabelObject& serial = add(*job.label, 0, 10, 10, "007");
    serial.serial_on = 1, serial.serial_step = 1;
    set_field(serial.serial_alphabet, "(0-9)");
    auto c = job.context();
    ParenthesisedGenerator().emit_print(c, k.quantity, k.copies);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

// send_graphics sends each kind-2 object as a BIM picture ahead of the format. It is number 2
// because the text before it takes 1. The fourth and fifth arguments are bytes per row and rows,
// and a 16-dot stub gives 2 and 2. Rotation 1 moves x left by 16 (20 to 4), rotation 3 moves y up
// by 2 (30 to 28), and rotation 2 does both. At the edges the bytes or rows are cut.
TEST(Parenthesised, PicturesAheadOfTheFormat) {
  struct Case {
    const char* what;
    int x, y, rotation;
    std::string bim;
  } cases[] = {
      {"rotation 0", 20, 30, 0, "BIM(2,20d,30d,2,2)\xA5\xA5\x3C\x3C"},
      {"rotation 1: left by the width", 20, 30, 1, "BIM(2,4d,30d,2,2)\xA5\xA5\x3C\x3C"},
      {"rotation 2: left and up", 20, 30, 2, "BIM(2,4d,28d,2,2)\xA5\xA5\x3C\x3C"},
      {"rotation 3: up by the height", 20, 30, 3, "BIM(2,20d,28d,2,2)\xA5\xA5\x3C\x3C"},
      {"at the right edge: the bytes on the sheet", 390, 30, 0, "BIM(2,390d,30d,2,2)\xA5\xA5\x3C\x3C"},
      {"past the right edge: one byte", 395, 30, 0, "BIM(2,395d,30d,1,2)\xA5\x3C"},
      {"at the bottom edge: the rows on the sheet", 20, 238, 0, "BIM(2,20d,238d,2,1)\xA5\xA5"},
      {"cut at the left edge by whole bytes", 10, 0, 1, "BIM(2,2d,0d,1,2)\xA5\x3C"},
  };
  for (const Case& k : cases) {
    ParenJob job;
    StubRenderer stub{16};
    job.render = stub.renderer();
    add(*job.label, 0, 5, 5, "first");
    LabelObject& w = add(*job.label, 2, k.x, k.y, "Windows");
    w.rotation = k.rotation, w.reverse = 1;
    auto c = job.context();
    ParenthesisedGenerator().send_graphics(c);
    EXPECT_EQ(job.out.bytes, k.bim) << k.what;
    ASSERT_EQ(stub.asked->size(), 1u);
    EXPECT_EQ(stub.asked->front().reverse, 1) << "a Windows text keeps its reverse flag";
  }
}

// Type 4 and a Code 39 whose wide bar is 5 are barcodes the printer cannot draw. send_graphics
// sends both as 8-dot pictures, and send_format and send_data then write nothing for them. The
// reference object takes no number, so they are 1 and 2.
TEST(Parenthesised, BarcodesThePrinterCannotDrawArePictures) {
  ParenJob job;
  StubRenderer stub{8};
  job.render = stub.renderer();
  add(*job.label, 0, 5, 5, "ref").data_kind = 2;
  LabelObject& addon = add(*job.label, 3, 40, 50, "590123412");
  addon.font = 4, addon.readable = 1, addon.reverse = 1, addon.width = 3, addon.height = 30;
  LabelObject& wide = add(*job.label, 3, 40, 150, "ABC");
  wide.font = 15, wide.readable = 1, wide.width = 5, wide.height = 30;  // wide bar 5 is not in list A
  ParenthesisedGenerator g;
  auto c = job.context();
  g.send_graphics(c);
  g.send_format(c);
  g.send_data(c);
  EXPECT_EQ(job.out.bytes,
            "BIM(1,40d,50d,1,2)\xA5\x3C"
            "BIM(2,40d,150d,1,2)\xA5\x3C")
      << "numbers count every object but reference data; no field, no data";
  ASSERT_EQ(stub.asked->size(), 2u);
  EXPECT_EQ(stub.asked->front().reverse, 0) << "barcodes are drawn with the reverse flag cleared";
}

// Direction 1 turns each object onto the 239-dot side: x becomes 239 - 20 = 219, y becomes the old
// x of 10, and FAG is 1.
TEST(Parenthesised, DirectionOneTurnsObjects) {
  ParenJob job;
  job.label->header.direction = 1;
  LabelObject& t = add(*job.label, 0, 10, 20, "T");
  t.width = 10, t.height = 20;
  auto c = job.context();
  ParenthesisedGenerator().send_format(c);
  EXPECT_EQ(job.out.bytes, "FAG(1)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(1,219d,10d,1,1,1)\r\n");
}

// With the page reversed, each of the three labels becomes a black picture 2 bytes wide and 7 rows
// high. Each label steps 15 dots further in x, and there are no fields because the only object is
// reference data.
TEST(Parenthesised, ReversedSheetOfThreeColumns) {
  ParenJob job;
  job.label->header.width = 2.0f;   // 15 dots
  job.label->header.height = 1.0f;  // 7 dots
  job.label->header.reverse_page = 1;
  job.label->layout = SheetLayout{{0, 0, 3, 0, 1, 0}};
  add(*job.label, 0, 0, 0, "").data_kind = 2;
  auto c = job.context();
  ParenthesisedGenerator().emit_label(c);
  std::string rows;
  for (int r = 0; r < 7; ++r) rows += "\xFF\xFE";
  EXPECT_EQ(job.out.bytes, "BIM(1,0d,0d,2,7)" + rows + "BIM(2,15d,0d,2,7)" + rows + "BIM(3,30d,0d,2,7)" + rows)
      << "a white label turns black, the padding bit stays clear";
}

// send_pass with a quantity of 3 writes the set-up, format, data and PRT(3,1,1). On a port,
// feed_blank writes FMT with 0 in the fourth argument, then SFM, ACL and PRT(1,1,1) with no
// margins. Into a file it writes nothing.
TEST(Parenthesised, WholePassAndBlankLabel) {
  ParenJob job;
  job.label->header.port = kPortCom1;
  job.line_end = std::string(language_traits(0).line_end(kPortCom1));
  add(*job.label, 0, 10, 10, "X");
  auto c = job.context();
  ParenthesisedGenerator g;
  g.send_pass(c, PassRequest{3, 0, false, true});
  g.feed_blank(c);
  EXPECT_EQ(job.out.bytes,
            "FMT(1,399d,239d,2,0,1)\r\nSFM(1)\r\nACL()\r\nTMG(0d)\r\nLMG(0d)\r\nDMD(0)\r\n"
            "FAG(0)\r\nCOL(0)\r\nPIT(0d)\r\nCFL(1,10d,10d,1,1,1)\r\nDAT(1,X)\r\nPRT(3,1,1)\r\n"
            "FMT(1,399d,239d,0,0,1)\r\nSFM(1)\r\nACL()\r\nPRT(1,1,1)\r\n")
      << "a repeat pass sends the set-up again; ports end lines in CR LF";
  ParenJob file;
  add(*file.label, 0, 10, 10, "X");
  auto f = file.context();
  ParenthesisedGenerator().feed_blank(f);
  EXPECT_EQ(file.out.bytes, "") << "no blank label into a file";
}

// Code 0 is the parenthesised language: it has a generator, ends lines in CR LF on a file and on
// LPT1, and has printer counters and a status query.
TEST(Parenthesised, RegistryRow) {
  const LanguageTraits& row = language_traits(0);
  EXPECT_NE(row.make_generator(), nullptr);
  EXPECT_EQ(row.line_end(kPortFile), "\r\n");
  EXPECT_EQ(row.line_end(kPortLpt1), "\r\n");
  EXPECT_TRUE(row.has_printer_counters);
  EXPECT_TRUE(row.has_status_query);
}

}  // namespace
}  // namespace lbl
