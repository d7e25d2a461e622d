// Semicolon command streams (language codes 5 and 8), byte for byte as the
// command templates define them, on the shipped printer types.

#include "languages/semicolon/semicolon_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "job/job_runner.h"
#include "languages/common/conversions.h"
#include "languages/language_registry.h"
#include "languages/semicolon/semicolon_job.h"
#include "languages/semicolon/semicolon_logo.h"
#include "tests/engine/languages/semicolon/semicolon_fixture.h"

namespace lbl {
namespace {

using test::add;
using test::semicolon::kSemicolon400;
using test::semicolon::kSemicolonCode8;
using test::semicolon::SemicolonJobFixture;
using test::StubRenderer;

// The set-up of a 50 x 30 mm label at 203 dpi, quantity 1, settings 0.
const std::string kSetUp =
    "~^\"FILE\";1;0;118;398;\r\nSPB;UTOF;1251;\r\nRSOF;\r\nCTOF;\r\n"
    "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";\r\n";

// The label's file without its set-up and pictures.
std::string body(SemicolonJobFixture& job) {
  // Sets up with quantity 1, then clears the output so only send_body's object commands are
  // returned. Pictures are not part of the body.
  auto c = job.context();
  SemicolonGenerator g;
  g.set_up(c, 1, false);
  job.out.bytes.clear();
  g.send_body(c, false);
  return job.out.bytes;
}

// The quantity follows "FILE", and settings[3] is the next value. settings[0] of 10 turns 398 into
// 408. Settings 1 and 2 turn RSOF;CTOF; into RSON;CTON;NUBC;5;. Directions 2 and 3 add a FLIP line
// with 399 and 239, and direction 3 also changes the sheet values.
TEST(Semicolon, SetUp) {
  struct Case {
    const char* what;
    int direction, quantity;
    std::map<int, int> settings;
    std::string line_end;
    std::string stream;
  } cases[] = {
      {"defaults", 0, 1, {}, "\r\n", kSetUp},
      {"direction 2 flips the sheet; cutter, backing rewind, file value",
       2,
       12,
       {{0, 10}, {1, 5}, {2, 1}, {3, 3}},
       "\r\n",
       "~^\"FILE\";12;3;118;408;\r\nSPB;UTOF;1251;\r\nFLIP;399;\r\nRSON;\r\nCTON;NUBC;5;\r\n"
       "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";\r\n"},
      {"direction 3 on a port: turned sheet, no line ends",
       3,
       2,
       {},
       "",
       "~^\"FILE\";2;0;197;478;SPB;UTOF;2039;FLIP;239;RSOF;CTOF;DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";"},
  };
  for (const Case& k : cases) {
    SemicolonJobFixture job;
    // An empty line end means commands run together with nothing between them.
    job.line_end = k.line_end;
    job.label->header.direction = k.direction;
    for (auto [i, v] : k.settings) job.label->header.settings[i] = v;
    auto c = job.context();
    SemicolonGenerator().set_up(c, k.quantity, false);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

// for_sheet derives the units and the head offset from dpi, sheet width and setting 0. At 203 and
// 300 dpi the units are 1 across and 2 down; at 400 dpi they are 2 and 4. Wide sheets (1300 at 203
// dpi, 1700 at 400 dpi) give an offset of 0.
TEST(Semicolon, UnitsHeadOffsetAndLengths) {
  struct Case {
    int dpi, sheet_width, setting0;
    int across, down, offset;
  } cases[] = {
      {203, 800, 10, 1, 2, 208}, {203, 1300, 0, 1, 2, 0}, {300, 399, 0, 1, 2, 398},
      {400, 800, 0, 2, 4, 200},  {400, 1700, 5, 2, 4, 0},
  };
  for (const Case& k : cases) {
    JobGeometry g;
    g.dpi = k.dpi, g.sheet_width_dots = k.sheet_width;
    SemicolonJob job = SemicolonJob::for_sheet(g, k.setting0);
    EXPECT_EQ(job.across_unit, k.across) << k.dpi;
    EXPECT_EQ(job.down_unit, k.down) << k.dpi;
    EXPECT_EQ(job.head_offset, k.offset) << k.dpi << " " << k.sheet_width;
  }
  // 1236 dots at 300 dpi are 4.12 units of 300 dots, which is 4120 thousandths; 1200 dots are
  // 4.00, which is 400 hundredths.
  EXPECT_EQ(dots_to_thousandths(1200 + 36, 300), 4120);
  EXPECT_EQ(dots_to_hundredths(1200, 300), 400);
}

// Down positions are halved by the down unit of 2: text at y 20 gets VBR 10. The double quote is
// dropped from A"B. The line with height -100 at y 110 is drawn from y 10 downward, giving the
// same DVL as the 100-long line. The diagonal ends at 20 + 50 across and (20 + 50) / 2 down. In
// the box, gap 4 becomes HLT 2 (down units) and VLT 4 (across units), and height 230 becomes 115.
// Bars, reference data, the line with two extents and the text outside the label send nothing.
TEST(Semicolon, ObjectsOfEveryKind) {
  SemicolonJobFixture job;
  Label& l = *job.label;
  LabelObject& text = add(l, 0, 10, 20, "AB");
  text.font = 1, text.width = 24, text.height = 48, text.gap = 2;
  LabelObject& scalable = add(l, 0, 30, 40, "S");
  scalable.font = 6, scalable.width = 20, scalable.height = 40, scalable.gap = 1;
  LabelObject& reversed = add(l, 0, 100, 100, "RV");
  reversed.width = 8, reversed.height = 16, reversed.reverse = 1;
  LabelObject& quote = add(l, 0, 0, 0, "A\"B");
  quote.width = 8, quote.height = 16;
  LabelObject& across = add(l, 7, 5, 200);
  across.font = 1, across.width = 300, across.gap = 3;
  LabelObject& down = add(l, 7, 200, 10);
  down.font = 1, down.height = 100, down.gap = 3;
  LabelObject& up = add(l, 7, 210, 110);
  up.font = 1, up.height = -100, up.gap = 3;
  LabelObject& diagonal = add(l, 7, 20, 20);
  diagonal.width = 50, diagonal.height = 50, diagonal.gap = 1;
  LabelObject& both = add(l, 7, 20, 20);
  both.font = 1, both.width = 10, both.height = 10;  // a straight line with two extents: nothing
  LabelObject& box = add(l, 9, 2, 4);
  box.width = 390, box.height = 230, box.gap = 4;
  add(l, 8, 1, 1).width = 5;             // bars: nothing in this language
  add(l, 0, 5, 5, "ref").data_kind = 2;  // reference data
  add(l, 0, 400, 0, "outside");
  EXPECT_EQ(body(job),
            "DDF;2;1;DFM;2;2;DFS;2;HBR;10;VBR;10;DFO;1;1;\"AB\";\r\n"
            "DHR;$1;DCH;30;DCW;50;ICS;7;HBR;30;VBR;40;\"S\";\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;100;VBR;50;DFO;1;1;\"RV\";\r\n"
            "VBR;0;HBR;0;DCBX;92;46;26;8;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\"AB\";\r\n"
            "HBR;0;VBR;0;HLT;1;DHL;5;100;300;\r\n"
            "HBR;0;VBR;0;VLT;3;DVL;200;5;50;\r\n"
            "HBR;0;VBR;0;VLT;3;DVL;210;5;50;\r\n"
            "HBR;0;VBR;0;DDL;20;10;70;35;\r\n"
            "VBR;0;HBR;0;HLT;2;VLT;4;DBOX;2;2;390;115;\r\n");
}

// Rotations 1, 2 and 3 become DFO 4, 3 and 2. Only rotation 1 moves the text, one unit down.
TEST(Semicolon, TextsByRotation) {
  struct Case {
    int rotation;
    const char* command;
  } cases[] = {
      {0, "DDF;1;1;DFM;1;1;DFS;2;HBR;100;VBR;50;DFO;1;1;\"T\";\r\n"},
      {1, "DDF;1;1;DFM;1;1;DFS;2;HBR;100;VBR;51;DFO;4;1;\"T\";\r\n"},
      {2, "DDF;1;1;DFM;1;1;DFS;2;HBR;100;VBR;50;DFO;3;1;\"T\";\r\n"},
      {3, "DDF;1;1;DFM;1;1;DFS;2;HBR;100;VBR;50;DFO;2;1;\"T\";\r\n"},
  };
  for (const Case& k : cases) {
    SemicolonJobFixture job;
    LabelObject& t = add(*job.label, 0, 100, 100, "T");
    t.width = 8, t.height = 16, t.gap = 2, t.rotation = k.rotation;
    EXPECT_EQ(body(job), k.command) << k.rotation;
  }
  SemicolonJobFixture job;
  LabelObject& t = add(*job.label, 0, 100, 100, "S");
  t.font = 6, t.width = 20, t.height = 40, t.rotation = 3, t.x_end = 30;
  EXPECT_EQ(body(job), "DHR;$201;DCH;30;DCW;50;ICS;6;HBR;100;VBR;65;\"S\";\r\n")
      << "the scalable font turned three quarters stands on its bitmap width";
}

// Each symbology rewrites its value before BCST, and types 15 and 27 send the same command. BCSH
// 20 is the height of 40 in down units. An empty expected command means the barcode leaves the
// body and goes with the pictures.
TEST(Semicolon, BarcodesThePrinterDraws) {
  struct Case {
    int type;
    bool readable;
    const char* value;
    const char* command;
  } cases[] = {
      {3, true, "1234567", "BSYM;4;1;UMAG;2;BCSH;20;HBR;50;VBR;50;BCST;\"1234567\";BSTP;\r\n"},
      {12, true, "123456", "BSYM;1;1;UMAG;2;BCSH;20;HBR;50;VBR;50;BCST;\"01234500006\";BSTP;\r\n"},
      {15, false, "AB", "BSYM;5;1;HBR;50;VBR;50;BWEW;3;BNEW;2;BICG;2;BCSH;20;BCST;\"*AB*\";BSTP;\r\n"},
      {27, false, "AB", "BSYM;5;1;HBR;50;VBR;50;BWEW;3;BNEW;2;BICG;2;BCSH;20;BCST;\"*AB*\";BSTP;\r\n"},
      {18, false, "AB1234", "BSYM;8;1;HBR;50;VBR;50;BCPI;2;BCSH;20;BCST;\"BAB@D1234\";BSTP;\r\n"},
      {20, false, "AB", "BSYM;9;1;HBR;50;VBR;50;BCPI;2;BCSH;20;BCST;\"AB\";BSTP;\r\n"},
      {22, false, "123", "BSYM;6;1;HBR;50;VBR;50;BWEW;3;BNEW;2;BICG;2;BCSH;20;BCST;\"1236\";BSTP;\r\n"},
      {6, false, "590123412345", ""},  // EAN without its line: a picture
      {15, true, "AB", ""},            // Code 39 with a line: a picture
  };
  for (const Case& k : cases) {
    SemicolonJobFixture job;
    LabelObject& b = add(*job.label, 3, 50, 60, k.value);
    b.font = k.type, b.readable = k.readable, b.height = 40, b.width = 3, b.narrow = 2;
    EXPECT_EQ(body(job), k.command) << "type " << k.type;
  }
}

// The BSYM direction follows the text order: 1, 4, 3, 2. Rotations 1 and 3 send the height of 40
// in across units (BCSH 40); rotations 0 and 2 send it in down units (BCSH 20).
TEST(Semicolon, BarcodesByRotation) {
  const char* commands[] = {
      "BSYM;5;1;HBR;100;VBR;70;BWEW;3;BNEW;2;BICG;2;BCSH;20;BCST;\"*A*\";BSTP;\r\n",
      "BSYM;5;4;HBR;60;VBR;50;BWEW;3;BNEW;2;BICG;2;BCSH;40;BCST;\"*A*\";BSTP;\r\n",
      "BSYM;5;3;HBR;100;VBR;30;BWEW;3;BNEW;2;BICG;2;BCSH;20;BCST;\"*A*\";BSTP;\r\n",
      "BSYM;5;2;HBR;140;VBR;50;BWEW;3;BNEW;2;BICG;2;BCSH;40;BCST;\"*A*\";BSTP;\r\n",
  };
  for (int rotation = 0; rotation < 4; ++rotation) {
    SemicolonJobFixture job;
    LabelObject& b = add(*job.label, 3, 100, 100, "A");
    b.font = 15, b.height = 40, b.width = 3, b.narrow = 2, b.rotation = rotation;
    EXPECT_EQ(body(job), commands[rotation]) << rotation;
  }
}

// Codabar goes as a picture even without a readable line. The picture is sent as its own file
// after BRK. The position is HBR 50 and VBR 30 (60 / 2), with LOGO 1;2 for 1 byte a row and 2
// rows. The object's reverse flag is not passed on to the renderer.
TEST(Semicolon, CodabarGoesAsAPicture) {
  SemicolonJobFixture job;
  StubRenderer stub{8};
  job.render = stub.renderer();
  LabelObject& b = add(*job.label, 3, 50, 60, "a123a");
  b.font = 23, b.height = 40, b.width = 3, b.narrow = 2, b.reverse = 1;
  auto c = job.context();
  SemicolonGenerator g;
  EXPECT_TRUE(g.sends_as_graphic(c, b));
  g.set_up(c, 1, false);
  job.out.bytes.clear();
  g.emit_label(c);
  EXPECT_EQ(job.out.bytes,
            "BRK;\\\r\n~^\"FILE1\";1;0;118;398;\r\nRSPB;UTOF;1251;\r\nHBR;50;VBR;30;\r\nLOGO;1;2;\r\n$A5;\r\n$3C;\r\n");
  ASSERT_EQ(stub.asked->size(), 1u);
  EXPECT_EQ(stub.asked->front().reverse, 0);
}

// Bytes below 8 are written as plain decimals, and others as '$' plus two hex digits, each ending
// with ';'. The rows per part for 375 x 8, 1000 x 8, 1001 x 10 and 801 x 8 show where a picture is
// split.
TEST(Semicolon, PictureCoding) {
  std::string bytes;
  for (int b : {0, 7, 8, 0xA5}) append_logo_byte(bytes, static_cast<unsigned char>(b));
  EXPECT_EQ(bytes, "0;7;$08;$A5;");
  struct Case {
    int rows, row_bytes, per_part;
  } cases[] = {{375, 8, 375}, {1000, 8, 500}, {1001, 10, 336}, {801, 8, 400}, {1, 1, 1}};
  for (const Case& k : cases) EXPECT_EQ(logo_rows_per_part(k.rows, k.row_bytes), k.per_part) << k.rows;

  // 801 rows in parts of 400: a third part carries the last row.
  SemicolonJobFixture job;
  // No line ends, so each file's header can be matched as one unbroken run.
  job.line_end = "";
  auto c = job.context();
  SemicolonGenerator g;
  g.set_up(c, 1, false);
  job.out.bytes.clear();
  Bitmap tall(64, 801);
  // A 64-dot-wide bitmap has 8 bytes a row. Parts start at rows 0, 400 and 800, which become VBR
  // 0, 200 and 400 in down units. The last part carries 1 row.
  send_logo(c, g.job(), tall, 0, 0, 1);
  EXPECT_NE(job.out.bytes.find("~^\"FILE1\";1;0;118;398;RSPB;UTOF;1251;HBR;0;VBR;0;LOGO;8;400;"), std::string::npos);
  EXPECT_NE(job.out.bytes.find("~^\"FILE2\";1;0;118;398;RSPB;UTOF;1251;HBR;0;VBR;200;LOGO;8;400;"), std::string::npos);
  EXPECT_NE(job.out.bytes.find("~^\"FILE3\";1;0;118;398;RSPB;UTOF;1251;HBR;0;VBR;400;LOGO;8;1;"), std::string::npos);
}

// A 16 x 2 picture at x 20, y 30 (VBR 15). Rotations 1 and 2 move it left by its 16-dot width to
// HBR 4. Rotations 2 and 3 move it up by its 2 rows, one down unit, to VBR 14.
TEST(Semicolon, PicturesPlacedByRotation) {
  struct Case {
    int rotation;
    const char* place;
  } cases[] = {{0, "HBR;20;VBR;15;"}, {1, "HBR;4;VBR;15;"}, {2, "HBR;4;VBR;14;"}, {3, "HBR;20;VBR;14;"}};
  for (const Case& k : cases) {
    SemicolonJobFixture job;
    StubRenderer stub{16};
    job.render = stub.renderer();
    LabelObject& w = add(*job.label, 2, 20, 30, "W");
    w.rotation = k.rotation;
    auto c = job.context();
    SemicolonGenerator g;
    g.set_up(c, 1, false);
    job.out.bytes.clear();
    g.send_pictures(c);
    EXPECT_EQ(job.out.bytes, std::string("BRK;\\\r\n~^\"FILE1\";1;0;118;398;\r\nRSPB;UTOF;1251;\r\n") + k.place +
                                 "\r\nLOGO;2;2;\r\n$A5;$A5;\r\n$3C;$3C;\r\n")
        << k.rotation;
  }
}

// Directions 1 and 3 use the turned sheet values, and only direction 3 adds FLIP;239. The text at
// x 10, y 20 lands at HBR 219 (239 - 20) and VBR 5 (10 / 2) with DFO 4. send_pass closes the file
// with TRM.
TEST(Semicolon, DirectionsTurnAndFlip) {
  for (int direction : {1, 3}) {
    SemicolonJobFixture job;
    job.label->header.direction = direction;
    LabelObject& t = add(*job.label, 0, 10, 20, "T");
    t.width = 8, t.height = 16;
    auto c = job.context();
    SemicolonGenerator g;
    g.send_pass(c, PassRequest{1, 0, true, false});
    EXPECT_EQ(job.out.bytes, std::string("~^\"FILE\";1;0;197;478;\r\nSPB;UTOF;2039;\r\n") +
                                 (direction == 3 ? "FLIP;239;\r\n" : "") +
                                 "RSOF;\r\nCTOF;\r\nDDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";\r\n"
                                 "DDF;1;1;DFM;1;1;DFS;0;HBR;219;VBR;5;DFO;4;1;\"T\";\r\n"
                                 "TRM;\\\r\n")
        << direction;
  }
}

// A repeat pass (last flag true) replaces the full set-up with the RSPB line. Without pictures,
// DWBX clears the whole sheet (239 / 2 = 119 high) and every object is sent again. With a picture,
// only the serial text's area and the picture's area are cleared. The fixed text is not resent,
// while the line still is. The picture follows as its own file.
TEST(Semicolon, RepeatPassRedrawsWhatChanges) {
  auto label = [](SemicolonJobFixture& job) {
    LabelObject& fixed = add(*job.label, 0, 300, 10, "FIX");
    fixed.width = 8, fixed.height = 16;
    LabelObject& serial = add(*job.label, 0, 10, 10, "0001");
    serial.width = 8, serial.height = 16, serial.serial_on = 1, serial.serial_step = 1;
    LabelObject& line = add(*job.label, 7, 5, 200);
    line.font = 1, line.width = 300, line.gap = 3;
  };
  {
    SemicolonJobFixture job;
    label(job);
    auto c = job.context();
    SemicolonGenerator().send_pass(c, PassRequest{2, 0, false, true});
    EXPECT_EQ(job.out.bytes,
              "~^\"FILE\";2;0;118;398;\r\nRSPB;UTOF;1251;\r\n"
              "VBR;0;HBR;0;DWBX;0;0;399;119;\r\n"
              "DDF;1;1;DFM;1;1;DFS;0;HBR;300;VBR;5;DFO;1;1;\"FIX\";\r\n"
              "DDF;1;1;DFM;1;1;DFS;0;HBR;10;VBR;5;DFO;1;1;\"0001\";\r\n"
              "HBR;0;VBR;0;HLT;1;DHL;5;100;300;\r\n"
              "TRM;\\\r\n")
        << "without pictures the whole sheet is blanked and drawn again";
  }
  SemicolonJobFixture job;
  StubRenderer stub{16};
  job.render = stub.renderer();
  label(job);
  LabelObject& name = add(*job.label, 2, 100, 50, "W1");
  name.serial_on = 1, name.x_end = 40, name.y_end = 20;
  auto c = job.context();
  SemicolonGenerator().send_pass(c, PassRequest{2, 0, false, true});
  EXPECT_EQ(job.out.bytes,
            "~^\"FILE\";2;0;118;398;\r\nRSPB;UTOF;1251;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";\r\n"
            "VBR;0;HBR;0;DWBX;2;1;54;10;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;10;VBR;5;DFO;1;1;\"0001\";\r\n"
            "HBR;0;VBR;0;HLT;1;DHL;5;100;300;\r\n"
            "VBR;0;HBR;0;DWBX;94;22;42;12;\r\n"
            "BRK;\\\r\n~^\"FILE1\";2;0;118;398;\r\nRSPB;UTOF;1251;\r\nHBR;100;VBR;25;\r\nLOGO;2;2;\r\n"
            "$A5;$A5;\r\n$3C;$3C;\r\n"
            "TRM;\\\r\n")
      << "with pictures the fixed text stays; the serial text and the picture are blanked and drawn again";
}

// A 79 x 39 dot label, twice across with a gap of 8, so the second copy starts at 87. Each copy is
// a white box, its text (x 2 becomes 2 and 89), then a DCBX over the same 79 x 19 area.
TEST(Semicolon, ReversedSheetDrawnByThePrinter) {
  SemicolonJobFixture job;
  job.label->header.width = 10.0f;  // 79 dots
  job.label->header.height = 5.0f;  // 39 dots
  job.label->header.reverse_page = 1;
  job.label->layout = SheetLayout{{0, 0, 2, 8, 1, 0}};
  LabelObject& t = add(*job.label, 0, 2, 2, "X");
  t.width = 8, t.height = 16;
  auto c = job.context();
  SemicolonGenerator g;
  g.set_up(c, 1, false);
  job.out.bytes.clear();
  g.emit_label(c);
  EXPECT_EQ(job.out.bytes,
            "VBR;0;HBR;0;DWBX;0;0;79;19;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;2;VBR;1;DFO;1;1;\"X\";\r\n"
            "VBR;0;HBR;0;DCBX;0;0;79;19;\r\n"
            "VBR;0;HBR;0;DWBX;87;0;79;19;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;89;VBR;1;DFO;1;1;\"X\";\r\n"
            "VBR;0;HBR;0;DCBX;87;0;79;19;\r\n");
}

// A 15 x 7 dot sheet becomes one logo of 2 bytes a row and 7 rows. The stub's rows A5 and 3C come
// out inverted as 5A and C3. Dot 15 is padding, so each row's second byte is FE. The rows the stub
// leaves empty come out all black (FF).
TEST(Semicolon, ReversedSheetWithPicturesAsOneLogo) {
  SemicolonJobFixture job;
  StubRenderer stub{8};
  job.render = stub.renderer();
  job.label->header.width = 2.0f;   // 15 dots
  job.label->header.height = 1.0f;  // 7 dots
  job.label->header.reverse_page = 1;
  add(*job.label, 2, 0, 0, "W");
  auto c = job.context();
  SemicolonGenerator().send_pass(c, PassRequest{1, 0, true, false});
  std::string rows = "$5A;$FE;\r\n$C3;$FE;\r\n";
  for (int r = 2; r < 7; ++r) rows += "$FF;$FE;\r\n";
  EXPECT_EQ(job.out.bytes,
            "~^\"FILE\";1;0;3;590;\r\nSPB;UTOF;108;\r\nRSOF;\r\nCTOF;\r\n"
            "DDF;1;1;DFM;1;1;DFS;0;HBR;0;VBR;0;DFO;1;1;\" \";\r\n"
            "BRK;\\\r\n~^\"FILE1\";1;0;3;590;\r\nRSPB;UTOF;108;\r\nVBR;0;HBR;0;DWBX;0;0;15;3;\r\n"
            "HBR;0;VBR;0;\r\nLOGO;2;7;\r\n" +
                rows + "TRM;\\\r\n");
}

// A kind 1 object on a reversed sheet is rendered as a picture even though its template file does
// not exist. The stub is asked once, and the output starts with the picture file.
TEST(Semicolon, ReversedSheetWithAPdf417GoesAsPictures) {
  SemicolonJobFixture job;
  StubRenderer stub{8};
  job.render = stub.renderer();
  job.label->header.width = 2.0f;
  job.label->header.height = 1.0f;
  job.label->header.reverse_page = 1;
  add(*job.label, 1, 0, 0, "missing-template.txt");
  auto c = job.context();
  SemicolonGenerator g;
  g.set_up(c, 1, false);
  job.out.bytes.clear();
  g.emit_label(c);
  EXPECT_EQ(job.out.bytes.rfind("BRK;\\\r\n~^\"FILE1\";", 0), 0u) << job.out.bytes;
  EXPECT_EQ(stub.asked->size(), 1u);
}

// At 400 dpi the units are 2 across and 4 down. Text at 100, 100 becomes 50, 25. The box becomes
// 5, 5, 100, 25, and its gap of 4 becomes HLT 1 and VLT 2. The line at y 300 becomes 75, and its
// gap of 8 becomes HLT 2.
TEST(Semicolon, FourHundredDotsInTheJobsUnits) {
  SemicolonJobFixture job(kSemicolon400);
  LabelObject& t = add(*job.label, 0, 100, 100, "X");
  t.width = 16, t.height = 32;
  LabelObject& box = add(*job.label, 9, 10, 20);
  box.width = 200, box.height = 100, box.gap = 4;
  LabelObject& line = add(*job.label, 7, 10, 300);
  line.font = 1, line.width = 200, line.gap = 8;
  auto c = job.context();
  SemicolonGenerator g;
  g.set_up(c, 1, false);
  EXPECT_EQ(g.job().head_offset, 203);
  job.out.bytes.clear();
  g.send_body(c, false);
  EXPECT_EQ(job.out.bytes,
            "DDF;1;1;DFM;1;1;DFS;0;HBR;50;VBR;25;DFO;1;1;\"X\";\r\n"
            "VBR;0;HBR;0;HLT;1;VLT;2;DBOX;5;5;100;25;\r\n"
            "HBR;0;VBR;0;HLT;2;DHL;5;75;100;\r\n");
}

TEST(Semicolon, BlankLabelAndBothCodes) {
  SemicolonJobFixture job;
  // On COM1 there are no line ends, and settings[3] of 4 appears as the second value of the FEED
  // file.
  job.label->header.port = kPortCom1;
  job.label->header.settings[3] = 4;
  job.line_end = std::string(language_traits(5).line_end(kPortCom1));
  auto c = job.context();
  SemicolonGenerator().feed_blank(c);
  EXPECT_EQ(job.out.bytes, "~^\"FEED\";1;4;118;0;SPB;TRM;\\");
  for (int code : {5, 8}) {
    const LanguageTraits& row = language_traits(code);
    EXPECT_NE(row.make_generator(), nullptr) << code;
    EXPECT_EQ(row.line_end(kPortFile), "\r\n") << code;
    EXPECT_EQ(row.line_end(kPortCom1), "") << code;
    EXPECT_FALSE(row.has_printer_counters) << "every label carries its own values";
    EXPECT_TRUE(row.has_status_query);
  }
  // Type 22, language code 8, produces the same set-up as the 203 dpi type.
  SemicolonJobFixture second(kSemicolonCode8);
  add(*second.label, 0, 10, 10, "X").width = 8;
  auto s = second.context();
  SemicolonGenerator().send_pass(s, PassRequest{1, 0, true, false});
  EXPECT_EQ(second.out.bytes, kSetUp + "DDF;1;1;DFM;1;1;DFS;0;HBR;10;VBR;5;DFO;1;1;\"X\";\r\nTRM;\\\r\n");
}

TEST(Semicolon, SerialsCountedByTheProgramWhateverTheModeAsked) {
  // The printer has no counters: a job asked to let the printer count sends
  // every label of a record as a pass of its own, each with its own number,
  // the repeat passes redrawing only what changed.
  SemicolonJobFixture job;
  LabelObject& serial = add(*job.label, 0, 10, 10, "0001");
  serial.width = 8, serial.height = 16, serial.serial_on = 1, serial.serial_step = 1, serial.data_kind = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  JobSettings settings;
  settings.print_mode = 1;
  settings.clock = fixed_clock(LocalTime{});
  settings.program_directory = std::filesystem::temp_directory_path();
  // The runner runs with print mode 1 and a fixed clock. The expected bytes are a full first pass
  // numbered 0001, then a repeat pass that clears the sheet and sends 0002.
  JobRunner runner(*job.label, job.config, {{{}, 2, 1}}, job.out, {}, settings);
  runner.start();
  runner.run();
  EXPECT_TRUE(runner.completed());
  EXPECT_EQ(job.out.bytes, kSetUp +
                               "DDF;1;1;DFM;1;1;DFS;0;HBR;10;VBR;5;DFO;1;1;\"0001\";\r\nTRM;\\\r\n"
                               "~^\"FILE\";1;0;118;398;\r\nRSPB;UTOF;1251;\r\nVBR;0;HBR;0;DWBX;0;0;399;119;\r\n"
                               "DDF;1;1;DFM;1;1;DFS;0;HBR;10;VBR;5;DFO;1;1;\"0002\";\r\nTRM;\\\r\n");
}

}  // namespace
}  // namespace lbl
