// TPCL (first dialect) command streams, byte for byte as the command
// templates define them, on the TPCL printer types as shipped.

#include "languages/tpcl/tpcl_generator.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>

#include "tests/engine/languages/tpcl/tpcl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::TpclJob;

// The set-up of the 50 x 30 mm label with a 2 mm gap, and the clear that
// follows it.
constexpr const char* kSetUp = "{D0320,0500,0300|}\r\n{AX;+000,+000,+00|}\r\n{AY;+00,0|}\r\n{C|}";

// Returns what follows the first {C|} clear, or the whole string unchanged when there is no clear.
// Example: kSetUp followed by "X" gives "X".
std::string without_set_up(const std::string& bytes) {
  const std::size_t at = bytes.find("{C|}");
  return at == std::string::npos ? bytes : bytes.substr(at + 4);
}

// Format pass (without its set-up) and data pass of the job's label.
struct Passes {
  std::string format;
  std::string data;
};

// One context and one generator serve both passes. The format output loses its set-up, and the
// buffer is cleared so data holds only the data pass.
Passes passes(TpclJob& job) {
  auto c = job.context();
  TpclGenerator tpcl;
  tpcl.format_pass(c);
  Passes p{without_set_up(job.out.bytes), {}};
  job.out.bytes.clear();
  tpcl.data_pass(c);
  p.data = job.out.bytes;
  return p;
}

// Worked example: 8 = -150, 6 = 12 and 7 = -5 fill AX as -150,+012,-05, and 5 = -3 with 3 = 1
// gives AY -03,1. Values past their widths are cut: 6 = 1000 gives +999, 7 = -100 gives -99, and 8
// = INT_MIN gives -999. Framed strings carry NUL bytes, so the first is built with its length of
// 52.
TEST(Tpcl, SetUpFromTheSettings) {
  struct Case {
    const char* what;
    std::map<int, int> settings;
    bool port = false;
    int direction = 0;
    SheetLayout layout{{0, 0, 1, 0, 1, 0}};
    std::string bytes;
  } cases[] = {
      {"defaults, to a file", {}, false, 0, {{0, 0, 1, 0, 1, 0}}, kSetUp},
      {"signed fine adjusts: 8, then 6, then 7; density; direct thermal",
       {{3, 1}, {5, -3}, {6, 12}, {7, -5}, {8, -150}},
       false,
       0,
       {{0, 0, 1, 0, 1, 0}},
       "{D0320,0500,0300|}\r\n{AX;-150,+012,-05|}\r\n{AY;-03,1|}\r\n{C|}"},
      {"adjusts beyond their digits are cut to the largest the field holds",
       {{5, 100}, {6, 1000}, {7, -100}, {8, INT_MIN}},
       false,
       0,
       {{0, 0, 1, 0, 1, 0}},
       "{D0320,0500,0300|}\r\n{AX;-999,+999,-99|}\r\n{AY;+99,0|}\r\n{C|}"},
      {"on a port: back to back",
       {},
       true,
       0,
       {{0, 0, 1, 0, 1, 0}},
       "{D0320,0500,0300|}{AX;+000,+000,+00|}{AY;+00,0|}{C|}"},
      {"ESC framing on a port: ESC … LF NUL",
       {{9, 1}},
       true,
       0,
       {{0, 0, 1, 0, 1, 0}},
       std::string("\x1B"
                   "D0320,0500,0300\n\0"
                   "\x1B"
                   "AX;+000,+000,+00\n\0"
                   "\x1B"
                   "AY;+00,0\n\0"
                   "\x1B"
                   "C\n\0",
                   52)},
      {"ESC framing to a file: the braces stay before the line end, no NUL",
       {{9, 1}},
       false,
       0,
       {{0, 0, 1, 0, 1, 0}},
       "\x1B"
       "D0320,0500,0300|}\r\n\x1B"
       "AX;+000,+000,+00|}\r\n\x1B"
       "AY;+00,0|}\r\n\x1B"
       "C\n"},
      {"direction 1, two across: the sheet turns",
       {},
       false,
       1,
       {{0, 0, 2, 0, 1, 0}},
       "{D0520,0600,0500|}\r\n{AX;+000,+000,+00|}\r\n{AY;+00,0|}\r\n{C|}"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    // to_port is called before the context is made, since it empties the line end the commands
    // use.
    if (k.port) job.to_port();
    job.label->header.direction = k.direction;
    job.label->layout = k.layout;
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    TpclGenerator().format_pass(c);
    EXPECT_EQ(job.out.bytes, k.bytes) << k.what;
  }
}

// Magnification goes out as five times the factor: 1x is 05, 2x is 10, and width 300 over font A's
// 12 dots is capped at 18, giving 90. Unturned, text is anchored at y + height: 20 + 72 = 92 dots,
// which is 0115. Turned three quarters, x = 10 + 20 = 30 dots (0037). Outline sizes go in 0.1 mm:
// 8 dots = 1 mm is raised to 0020.
TEST(Tpcl, TextFields) {
  struct Case {
    const char* what;
    int font, width, height, x, y, rotation, gap, reverse;
    const char* value;
    std::string format;
    std::string data;
  } cases[] = {
      {"bitmap font B (16 x 24) twice across, three times down: 10 and 15", 1, 32, 72, 10, 20, 0, 2, 0, "AB",
       "{PC000;0012,0115,10,15,B,+02,00,B,+0000000000|}\r\n", "{RC00;AB|}\r\n"},
      {"reversed, turned half: anchored at y - height", 0, 12, 20, 10, 20, 2, 0, 1, "x",
       "{PC000;0012,0000,05,05,A,+00,22,W,+0000000000|}\r\n", "{RC00;x|}\r\n"},
      {"magnification above 18 is sent as 18; turned three quarters: x + height", 0, 300, 20, 10, 20, 3, -1, 0, "y",
       "{PC000;0037,0025,90,05,A,-01,33,B,+0000000000|}\r\n", "{RC00;y|}\r\n"},
      {"outline font (21, A): sizes in 0.1 mm, turned: x - height", 21, 40, 48, 100, 50, 1, -3, 0, "Outline",
       "{PV00;0065,0062,0050,0060,A,-003,11,B,+0000000000|}\r\n", "{RV00;Outline|}\r\n"},
      {"outline sizes are at least 2 mm", 22, 8, 8, 100, 50, 0, 0, 0, "b",
       "{PV00;0125,0072,0020,0020,B,+000,00,B,+0000000000|}\r\n", "{RV00;b|}\r\n"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    LabelObject& o = add(*job.label, 0, k.x, k.y, k.value);
    o.font = k.font, o.width = k.width, o.height = k.height, o.rotation = k.rotation, o.gap = k.gap;
    o.reverse = k.reverse;
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, k.data) << k.what;
  }
}

// The turned-half two-byte text is anchored at its extent: x = 200 - 48 = 152 dots (0190) and y =
// 100 - 24 = 76 dots (0095).
TEST(Tpcl, TwoByteFontIsPlacedByItsExtentAndSentFullWidth) {
  TpclJob job;
  LabelObject& o = add(*job.label, 0, 200, 100, "A1\xA4\xA4");
  o.font = 20, o.width = 24, o.height = 48, o.rotation = 2, o.x_end = 48, o.y_end = 24;
  Passes p = passes(job);
  EXPECT_EQ(p.format, "{PC000;0190,0095,05,10,51,+00,22,B,+0000000000|}\r\n");
  EXPECT_EQ(p.data, "{RC00;\xA2\xCF\xA2\xB0\xA4\xA4|}\r\n") << "A and 1 full width, the Big5 character as it is";
}

// Worked examples: EAN-13 moves 20 dots right, 30 + 20 = 50 dots (0062), and its height 80 becomes
// 0100. Code 39 sends narrow and wide widths twice each (02,02,05,05). With ">>", Code 128
// switches to type 9 and sends the value bare. Interleaved 2 of 5 turns 1234 into 012348.
TEST(Tpcl, PrinterDrawnBarcodes) {
  struct Case {
    const char* what;
    int type, x, y, height, narrow, width, gap, guard, readable, position;
    const char* value;
    const char* conversion;
    std::string format;
    std::string data;
  } cases[] = {
      {"EAN-13 with its line: module form, 20 dots to the right, no check digit sent", 6, 30, 40, 80, 0, 2, 0, 5, 1, 1,
       "590123412345", "", "{XB00;0062,0050,5,3,02,0,0100,+0000000000,005,1,00|}\r\n", "{RB00;590123412345|}\r\n"},
      {"UPC-A with its line", 9, 10, 40, 60, 0, 2, 0, 0, 1, 1, "01234567890", "",
       "{XB00;0037,0050,K,3,02,0,0075,+0000000000,000,1,00|}\r\n", "{RB00;01234567890|}\r\n"},
      {"Code 39: bar and space widths, between stars", 15, 10, 200, 60, 2, 5, 1, 0, 0, 0, "CODE39", "",
       "{XB00;0012,0250,3,1,02,02,05,05,02,0,0075,+0000000000,0,00,N|}\r\n", "{RB00;*CODE39*|}\r\n"},
      {"Code 39 with its line centred: the printer's line", 15, 10, 200, 60, 2, 5, 1, 0, 1, 1, "C", "",
       "{XB00;0012,0250,3,1,02,02,05,05,02,0,0075,+0000000000,1,00,N|}\r\n", "{RB00;*C*|}\r\n"},
      {"Code 39 with check character, line on the left: a text field of its own below the bars", 27, 10, 40, 60, 2, 5,
       0, 0, 1, 0, "ABC", "",
       "{XB00;0012,0050,3,1,02,02,05,05,01,0,0075,+0000000000,0,00,N|}\r\n"
       "{PC000;0012,0165,10,10,H,+00,00,B,+0000000000|}\r\n",
       "{RB00;*ABCX*|}\r\n{RC00;ABCX|}\r\n"},
      {"Code 128 planned: subset B for letters, C for digit pairs", 18, 10, 40, 60, 0, 2, 0, 0, 0, 0, "AB1234", "",
       "{XB00;0012,0050,A,3,02,0,0075,+0000000000,000,0,00|}\r\n", "{RB00;>6AB>51234|}\r\n"},
      {"Code 128 with a conversion beginning >>: the printer's own subsets", 18, 10, 40, 60, 0, 2, 0, 0, 0, 0, "AB1234",
       ">>", "{XB00;0012,0050,9,3,02,0,0075,+0000000000,000,0,00|}\r\n", "{RB00;AB1234|}\r\n"},
      {"Code 128 whose value begins with >: sent as written", 18, 10, 40, 60, 0, 2, 0, 0, 0, 0, ">8AB", "",
       "{XB00;0012,0050,A,3,02,0,0075,+0000000000,000,0,00|}\r\n", "{RB00;>8AB|}\r\n"},
      {"Code 128 with the subsets of the conversion setting", 19, 10, 40, 60, 0, 2, 0, 0, 0, 0, "AB1234", "B2C4",
       "{XB00;0012,0050,A,3,02,0,0075,+0000000000,000,0,00|}\r\n", "{RB00;>6AB>51234|}\r\n"},
      {"Interleaved 2 of 5 with check digit: 0 in front of an even length, then the check digit", 22, 10, 40, 60, 2, 5,
       0, 0, 0, 0, "1234", "", "{XB00;0012,0050,2,1,02,02,05,05,01,0,0075,+0000000000,0,00,N|}\r\n",
       "{RB00;012348|}\r\n"},
      {"POSTNET: guard extension, no check digit sent", 24, 10, 40, 60, 0, 2, 0, 6, 0, 0, "123456789", "",
       "{XB00;0012,0050,U,3,02,0,0075,+0000000000,006,0,00|}\r\n", "{RB00;123456789|}\r\n"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    LabelObject& o = add(*job.label, 3, k.x, k.y, k.value);
    o.font = k.type, o.height = k.height, o.narrow = k.narrow, o.width = k.width, o.gap = k.gap, o.guard = k.guard;
    o.readable = k.readable, o.readable_position = k.position;
    // An empty conversion leaves Code 128 to plan its own subsets.
    set_field(o.template_, k.conversion);
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, k.data) << k.what;
  }
}

// With the dialect flag set, the same value that gives 012348 above goes out as 1234.
TEST(Tpcl, TypeTwentyTwoOfTheScreenAndBatchProgramsGoesWithoutCheckDigit) {
  TpclJob job;
  job.dialect.type22_without_check = true;
  LabelObject& o = add(*job.label, 3, 10, 40, "1234");
  o.font = 22, o.height = 60, o.narrow = 2, o.width = 5;
  EXPECT_EQ(passes(job).data, "{RB00;1234|}\r\n");
}

// The cases check two things agree: what sends_as_graphic answers, and whether an XB format or RB
// data command appears.
TEST(Tpcl, BarcodesThePrinterCannotDrawAreGraphics) {
  struct Case {
    const char* what;
    int type, readable, position;
    bool graphic;
  } cases[] = {
      {"no code for the 19-digit numeric code", 17, 0, 0, true},
      {"Code 39 with its line on the right", 15, 1, 2, true},
      {"Code 39 with its line on the left: bars and a text field", 15, 1, 0, false},
      {"EAN-13 with its line on the right: the printer's layout", 6, 1, 2, false},
  };
  for (const Case& k : cases) {
    TpclJob job;
    LabelObject& o = add(*job.label, 3, 10, 40, "1234567890123456789");
    o.font = k.type, o.readable = k.readable, o.readable_position = k.position, o.height = 40;
    auto c = job.context();
    EXPECT_EQ(TpclGenerator().sends_as_graphic(c, o), k.graphic) << k.what;
    Passes p = passes(job);
    EXPECT_EQ(p.format.find("{XB") == std::string::npos, k.graphic) << k.what;
    EXPECT_EQ(p.data.find("{RB") == std::string::npos, k.graphic) << k.what;
  }
}

// The PDF417 value names a file in program_directory, and the data comes from that file's
// contents. It is written in binary so the tab reaches the generator unchanged. Tab (0x09) + 0x40
// is 'I'. Narrow, width and gap go out as 02, 03 and 04, and height 80 as 0100.
TEST(Tpcl, Pdf417IsDrawnByThePrinter) {
  TpclJob job;
  job.program_directory = std::filesystem::temp_directory_path() / "tpcl-pdf417-test";
  std::filesystem::create_directories(job.program_directory);
  const std::filesystem::path template_path = job.program_directory / "template.txt";
  std::ofstream(template_path, std::ios::binary) << "A>B\tC";
  LabelObject& o = add(*job.label, 1, 10, 20, template_path.string().c_str());
  o.narrow = 2, o.width = 3, o.gap = 4, o.height = 80;
  Passes p = passes(job);
  EXPECT_EQ(p.format, "{XB00;0012,0025,P,02,03,04,0,0100|}\r\n");
  EXPECT_EQ(p.data, "{RB00;A>0B>IC|}\r\n") << "> as >0, a control byte as > and the byte + 0x40";
  // EXPECT does not stop the test, so the directory is removed whatever the results.
  std::filesystem::remove_all(job.program_directory);
}

// First-dialect lines carry no number. Neither the data_kind 2 text field nor the line starting at
// x 400, past the 399-dot label, gives any command.
TEST(Tpcl, LinesAndBoxesInTheFormatPass) {
  TpclJob job;
  LabelObject& line = add(*job.label, 7, 10, 20);
  line.width = 100, line.gap = 3;
  LabelObject& box = add(*job.label, 9, 1, 2);
  box.width = 300, box.height = 200, box.gap = 4;
  add(*job.label, 0, 5, 5, "reference").data_kind = 2;
  add(*job.label, 7, 400, 0).width = 10;  // outside the label
  Passes p = passes(job);
  EXPECT_EQ(p.format, "{LC;0012,0025,0137,0025,0,3|}\r\n{LC;0001,0002,0376,0252,1,4|}\r\n");
  EXPECT_EQ(p.data, "") << "lines have no data";
}

TEST(Tpcl, GraphicsAsTopixOrNibbleRows) {
  // 12 dots wide: AB C0, the same row again, 00 10.
  const Bitmap bitmap = test::bitmap_of(12, {{0xAB, 0xC0}, {0xAB, 0xC0}, {0x00, 0x10}});
  // TOPIX: 11 bytes; the first row top 80, level 1 80, level 2 C0, AB C0;
  // the repeated row one byte 00; the last against the row before: AB D0.
  const std::string topix("\x00\x0B\x80\x80\xC0\xAB\xC0\x00\x80\x80\xC0\xAB\xD0", 13);
  // Each byte is two nibbles of '0' plus their value, one row after another: AB C0 twice, then 00
  // 10.
  const std::string nibbles = ":;<0:;<00010";
  struct Case {
    const char* what;
    int raw_graphics;
    int rotation;
    std::string format;
  } cases[] = {
      {"TOPIX (setting 10 = 0): width in dots and 300", 0, 0, "{SG;0125,0025,0012,0300,3," + topix + "|}\r\n"},
      {"nibble rows (setting 10 = 1): width and height in dots", 1, 0,
       "{SG;0125,0025,0012,0003,1," + nibbles + "|}\r\n"},
      {"turned a quarter: the bitmap's corner moves left by its width", 1, 1,
       "{SG;0110,0025,0012,0003,1," + nibbles + "|}\r\n"},
  };
  // Setting 10 picks TOPIX (0) or nibble rows (1). Turned a quarter, x = 100 - 12 = 88 dots, sent
  // as 0110.
  for (const Case& k : cases) {
    TpclJob job;
    job.label->header.settings[10] = k.raw_graphics;
    job.render = [&](const LabelObject&) { return std::optional<Bitmap>(bitmap); };
    add(*job.label, 2, 100, 20, "fixed").rotation = k.rotation;
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, "") << k.what << ": a fixed graphic is drawn once, with the format";
  }
}

TEST(Tpcl, VariableGraphicsAreErasedBeforeTheyAreDrawnAgain) {
  TpclJob job;
  job.label->header.settings[10] = 1;
  Bitmap bitmap = test::bitmap_of(12, {{0xFF, 0xF0}, {0xFF, 0xF0}, {0xFF, 0xF0}});
  job.render = [&](const LabelObject&) { return std::optional<Bitmap>(bitmap); };
  add(*job.label, 2, 100, 20, "variable").link = 0;
  auto c = job.context();
  TpclGenerator tpcl;
  tpcl.format_pass(c);
  EXPECT_EQ(without_set_up(job.out.bytes), "") << "variable graphics wait for the data pass";
  job.out.bytes.clear();
  tpcl.data_pass(c);
  const std::string draw = "{SG;0125,0025,0012,0003,1,???0???0???0|}\r\n";
  EXPECT_EQ(job.out.bytes, draw) << "nothing to erase after the format pass";
  job.out.bytes.clear();
  tpcl.data_pass(c);
  EXPECT_EQ(job.out.bytes, "{XR;0125,0025,0140,0028,A|}\r\n" + draw) << "a repeat pass erases the area drawn before";
  job.out.bytes.clear();
  // A blank value still erases the last drawing once; after that there is no area left to erase.
  set_field(job.label->objects[0].value, " ");
  tpcl.data_pass(c);
  EXPECT_EQ(job.out.bytes, "{XR;0125,0025,0140,0028,A|}\r\n") << "a graphic gone blank still has its old area erased";
  job.out.bytes.clear();
  tpcl.data_pass(c);
  EXPECT_EQ(job.out.bytes, "") << "and then nothing is left to erase";
  job.label->header.reverse_page = 1;
  // Both the header and the context already built are marked, so the generator sees the reversed
  // page whichever one it reads.
  c.geometry.reverse_page = 1;
  set_field(job.label->objects[0].value, "variable");
  tpcl.data_pass(c);
  job.out.bytes.clear();
  // The pass before set up an area to erase, yet this one only draws.
  tpcl.data_pass(c);
  EXPECT_EQ(job.out.bytes, draw) << "a reversed page is never erased";
}

// Every position has its own field numbers, PC000 to PC003. Each counts by step times two, since
// the two positions share the count. Right-hand values start one step on: 008 and 49.
TEST(Tpcl, PrinterCountedSerialOnTwoAcross) {
  TpclJob job;
  job.print_mode = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& serial = add(*job.label, 0, 10, 10, "007");
  serial.serial_on = 1, serial.serial_step = 1, serial.width = 12, serial.height = 20;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& down = add(*job.label, 0, 10, 100, "50");
  down.serial_on = 1, down.serial_step = -1, down.width = 12, down.height = 20;
  set_field(down.serial_alphabet, "(0-9)");
  Passes p = passes(job);
  EXPECT_EQ(p.format,
            "{PC000;0012,0037,05,05,A,+00,00,B,+0000000002|}\r\n"
            "{PC001;0012,0150,05,05,A,+00,00,B,-0000000002|}\r\n"
            "{PC002;0511,0037,05,05,A,+00,00,B,+0000000002|}\r\n"
            "{PC003;0511,0150,05,05,A,+00,00,B,-0000000002|}\r\n");
  EXPECT_EQ(p.data, "{RC00;007|}\r\n{RC01;50|}\r\n{RC02;008|}\r\n{RC03;49|}\r\n");
}

// Five labels at two copies per number give three issues of 2, 2 and 1. The generator works out
// 007, 008 and 009 itself.
TEST(Tpcl, PrinterCountedCopiesGoInGroupsOfTheirOwnValues) {
  TpclJob job;
  job.print_mode = 1;
  LabelObject& serial = add(*job.label, 0, 10, 10, "007");
  serial.serial_on = 1, serial.serial_step = 1, serial.width = 12, serial.height = 20;
  set_field(serial.serial_alphabet, "(0-9)");
  auto c = job.context();
  TpclGenerator().send_pass(c, PassRequest{5, 2, true, false});
  EXPECT_EQ(without_set_up(job.out.bytes),
            "{PC000;0012,0037,05,05,A,+00,00,B,+0000000000|}\r\n"
            "{RC00;007|}\r\n{XS;I,0002,0002C3200|}\r\n"
            "{RC00;008|}\r\n{XS;I,0002,0002C3200|}\r\n"
            "{RC00;009|}\r\n{XS;I,0001,0002C3200|}\r\n")
      << "five labels, two of each number";
  EXPECT_EQ(std::string(field_text(job.label->objects[0].value)), "007") << "the label is read, never written";
}

// Directions 1 and 3 turn the text (11) and move it to 0248,0012. Directions 2 and 3 end the issue
// in 10 instead of 00.
TEST(Tpcl, DirectionsZeroToThree) {
  struct Case {
    int direction;
    std::string format;
    std::string issue;
  } cases[] = {
      {0, "{PC000;0012,0050,05,05,A,+00,00,B,+0000000000|}\r\n", "{XS;I,0001,0002C3200|}\r\n"},
      {1, "{PC000;0248,0012,05,05,A,+00,11,B,+0000000000|}\r\n", "{XS;I,0001,0002C3200|}\r\n"},
      {2, "{PC000;0012,0050,05,05,A,+00,00,B,+0000000000|}\r\n", "{XS;I,0001,0002C3210|}\r\n"},
      {3, "{PC000;0248,0012,05,05,A,+00,11,B,+0000000000|}\r\n", "{XS;I,0001,0002C3210|}\r\n"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    job.label->header.direction = k.direction;
    LabelObject& o = add(*job.label, 0, 10, 20, "T");
    o.width = 12, o.height = 20;
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << "direction " << k.direction;
    auto c = job.context();
    job.out.bytes.clear();
    TpclGenerator().emit_print(c, 1, 0);
    EXPECT_EQ(job.out.bytes, k.issue) << "direction " << k.direction;
  }
}

// The second position across adds 399 + 8 = 407 dots: 10 + 407 = 417 dots, sent as 0521. Fields
// and barcodes take a new number at each position, in the order of the positions.
TEST(Tpcl, MultiUpSheetNumbersFieldsAcrossThePositions) {
  TpclJob job;
  job.label->layout = SheetLayout{{0, 0, 2, 8, 2, 16}};
  LabelObject& text = add(*job.label, 0, 10, 20, "T");
  text.width = 12, text.height = 20;
  LabelObject& code = add(*job.label, 3, 10, 40, "C");
  code.font = 15, code.height = 40, code.narrow = 1, code.width = 3;
  Passes p = passes(job);
  // Across: 399 + 8 dots; down: 239 + 16 dots.
  EXPECT_EQ(p.format,
            "{PC000;0012,0050,05,05,A,+00,00,B,+0000000000|}\r\n"
            "{XB00;0012,0050,3,1,01,01,03,03,01,0,0050,+0000000000,0,00,N|}\r\n"
            "{PC001;0521,0050,05,05,A,+00,00,B,+0000000000|}\r\n"
            "{XB01;0521,0050,3,1,01,01,03,03,01,0,0050,+0000000000,0,00,N|}\r\n"
            "{PC002;0012,0369,05,05,A,+00,00,B,+0000000000|}\r\n"
            "{XB02;0012,0369,3,1,01,01,03,03,01,0,0050,+0000000000,0,00,N|}\r\n"
            "{PC003;0521,0369,05,05,A,+00,00,B,+0000000000|}\r\n"
            "{XB03;0521,0369,3,1,01,01,03,03,01,0,0050,+0000000000,0,00,N|}\r\n");
  EXPECT_EQ(p.data,
            "{RC00;T|}\r\n{RB00;*C*|}\r\n{RC01;T|}\r\n{RB01;*C*|}\r\n"
            "{RC02;T|}\r\n{RB02;*C*|}\r\n{RC03;T|}\r\n{RB03;*C*|}\r\n");
}

// Settings out of range take the last entry of their list: 4 = 5000 becomes 999 in the issue.
// Framed strings hold a NUL, so they are built with lengths 22 and 9.
TEST(Tpcl, IssueReversePageAndBlankLabels) {
  struct Case {
    const char* what;
    std::map<int, int> settings;
    int reverse = 0;
    bool port = false;
    std::string issue;
    std::string blank;
  } cases[] = {
      {"defaults", {}, 0, false, "{XS;I,0010,0002C3200|}\r\n", "{T20C32|}"},
      {"speed 9, reflective sensor, strip, direct thermal, cut every 5",
       {{0, 2}, {1, 3}, {2, 1}, {3, 1}, {4, 5}},
       0,
       false,
       "{XS;I,0010,0051D9000|}\r\n",
       "{T11D90|}"},
      {"settings beyond their lists take the last entry",
       {{0, 7}, {1, 9}, {3, 5}, {4, 5000}},
       0,
       false,
       "{XS;I,0010,9991C9100|}\r\n",
       "{T11C91|}"},
      {"reversed page: the whole sheet reversed before the issue",
       {},
       1,
       false,
       "{XR;0000,0000,0500,0300,B|}\r\n{XS;I,0010,0002C3200|}\r\n",
       "{T20C32|}"},
      {"ESC framing on a port",
       {{9, 1}},
       0,
       true,
       std::string("\x1BXS;I,0010,0002C3200\n\0", 22),
       std::string("\x1BT20C32\n\0", 9)},
  };
  for (const Case& k : cases) {
    TpclJob job;
    if (k.port) job.to_port();
    job.label->header.reverse_page = k.reverse;
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    TpclGenerator tpcl;
    tpcl.emit_print(c, 10, 0);
    EXPECT_EQ(job.out.bytes, k.issue) << k.what;
    job.out.bytes.clear();
    tpcl.feed_blank(c);
    EXPECT_EQ(job.out.bytes, k.blank) << k.what;
  }
}

// The fourth field marks a repeat: only the data and the issue go out. Once the page is reversed,
// the set-up is sent again.
TEST(Tpcl, RepeatPassesSendOnlyTheData) {
  TpclJob job;
  add(*job.label, 0, 10, 20, "T").height = 20;
  auto c = job.context();
  TpclGenerator tpcl;
  tpcl.send_pass(c, PassRequest{1, 0, true, false});
  const std::string first = job.out.bytes;
  EXPECT_EQ(first.substr(0, std::string(kSetUp).size()), kSetUp);
  job.out.bytes.clear();
  tpcl.send_pass(c, PassRequest{1, 0, false, true});
  EXPECT_EQ(job.out.bytes, "{RC00;T|}\r\n{XS;I,0001,0002C3200|}\r\n");
  job.out.bytes.clear();
  job.label->header.reverse_page = 1;
  tpcl.send_pass(c, PassRequest{1, 0, false, true});
  EXPECT_EQ(job.out.bytes.substr(0, std::string(kSetUp).size()), kSetUp) << "a reversed page is formatted again";
}

// The format pass does not depend on field values, but it rereads the settings: setting 8 = 5
// shows as +005.
TEST(Tpcl, FormatPassesOfLaterRecordsAreTheSame) {
  TpclJob job;
  add(*job.label, 0, 10, 20, "first").height = 20;
  auto c = job.context();
  TpclGenerator tpcl;
  tpcl.format_pass(c);
  const std::string first = job.out.bytes;
  job.out.bytes.clear();
  set_field(job.label->objects[0].value, "second");
  tpcl.format_pass(c);
  EXPECT_EQ(job.out.bytes, first) << "the values go with the data pass";
  job.out.bytes.clear();
  job.label->header.settings[8] = 5;
  tpcl.format_pass(c);
  EXPECT_NE(job.out.bytes.find("{AX;+005,+000,+00|}"), std::string::npos) << "changed settings are sent";
}

// Within braces, {, | and } and control bytes are removed from the data. With ESC framing, only
// control bytes go. A Big5 pair whose second byte is 0x7C is kept whole, while the } after it is
// dropped.
TEST(Tpcl, FieldDataCannotEndItsCommand) {
  struct Case {
    const char* what;
    int framing;
    const char* value;
    std::string data;
  } cases[] = {
      {"braces: { | } and control bytes dropped", 0,
       "a{b|c}d\x01"
       "e\n",
       "{RC00;abcde|}\r\n"},
      {"ESC framing: braces and bar are data, control bytes dropped", 1,
       "a{b|c}d\x1B"
       "e",
       "\x1B"
       "RC00;a{b|c}de|}\r\n"},
      {"a Big5 character whose second byte is | stays whole", 0, "\xA4\x7C}", "{RC00;\xA4\x7C|}\r\n"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    job.label->header.settings[9] = k.framing;
    add(*job.label, 0, 10, 20, k.value);
    EXPECT_EQ(passes(job).data, k.data) << k.what;
  }
}

// Of 101 fields, the last one defined is number 99, since the data command has two digits.
TEST(Tpcl, FieldsBeyondNinetyNineAreNotDefined) {
  TpclJob job;
  for (int i = 0; i < 101; ++i) add(*job.label, 0, 10, 20, "T");
  Passes p = passes(job);
  EXPECT_NE(p.format.find("{PC099;"), std::string::npos);
  EXPECT_EQ(p.format.find("{PC100;"), std::string::npos) << "the data command holds two digits";
  EXPECT_NE(p.data.find("{RC99;T"), std::string::npos);
  EXPECT_EQ(p.data.find("{RC100;"), std::string::npos);
}

// A feed length of 30 or more brings U2 at the start of the job and U1 at its end; 29 brings
// neither. These commands carry no line end, even when writing to a file.
TEST(Tpcl, FeedCommandsAroundTheJob) {
  struct Case {
    int feed_length;
    bool port;
    std::string start, end;
  } cases[] = {
      {29, false, "", ""},
      {30, false, "{U2;0030|}", "{U1;0030|}"},
      {120, true, "{U2;0120|}", "{U1;0120|}"},
  };
  for (const Case& k : cases) {
    TpclJob job;
    if (k.port) job.to_port();
    job.label->header.settings[11] = k.feed_length;
    auto c = job.context();
    TpclGenerator tpcl;
    tpcl.start_job(c);
    EXPECT_EQ(job.out.bytes, k.start) << k.feed_length;
    job.out.bytes.clear();
    tpcl.end_job(c);
    EXPECT_EQ(job.out.bytes, k.end) << k.feed_length;
  }
}

// At 300 dpi, 12 dots are 1 mm (0010), and y 30 + height 30 = 60 dots is 5 mm (0050). At 600 dpi,
// 12 dots are 0005, and y 0 + 60 dots is 0025. The graphic at 12, 24 dots becomes 0010,0020 and
// 0005,0010, followed by the resolution.
TEST(Tpcl, ThreeHundredAndSixHundredDots) {
  struct Case {
    int type;
    std::string format;
  } cases[] = {
      // 12 dots (300 dpi) and 24 dots (600 dpi) are 1 mm; font A is 18 x 30
      // and 36 x 60 dots there.
      {test::kTpcl300, "{PC000;0010,0050,05,05,A,+00,00,B,+0000000000|}\r\n{SG;0010,0020,0008,0300,3,"},
      {test::kTpcl600, "{PC000;0005,0025,05,05,A,+00,00,B,+0000000000|}\r\n{SG;0005,0010,0008,0600,3,"},
  };
  for (const Case& k : cases) {
    TpclJob job(k.type);
    job.render = [](const LabelObject&) { return std::optional<Bitmap>(test::bitmap_of(8, {{0x00}})); };
    const int cell = k.type == test::kTpcl300 ? 30 : 60;
    LabelObject& text = add(*job.label, 0, 12, k.type == test::kTpcl300 ? 30 : 0, "T");
    // Each font A cell is six tenths as wide as it is tall: 18 x 30 and 36 x 60 dots.
    text.height = cell, text.width = cell * 6 / 10;
    add(*job.label, 2, 12, 24, "G");
    Passes p = passes(job);
    EXPECT_EQ(p.format.substr(0, k.format.size()), k.format) << k.type;
  }
}

}  // namespace
}  // namespace lbl
