// TPCL second dialect command streams, byte for byte as the command
// templates define them, on the shipped printer type 16.

#include "languages/tpcl/tpcl2_generator.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "languages/language_registry.h"
#include "tests/engine/languages/tpcl/tpcl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::TpclJob;

// The fixed part of the 50 x 30 mm label with a 2 mm gap (239 + 15 dots).
constexpr const char* kFixedPart = "{D0317|}{E0299|}\r\n{AX;I0000,I0000|}\r\n{AY;I00|}\r\n{C|}";

// Printer type 16 with the fixture's 50 x 30 mm label at 203 dpi, written to a file so commands
// end in CR LF.
struct Tpcl2Job : TpclJob {
  Tpcl2Job() : TpclJob(test::kTpcl2_203) {}
};

// Output of each generator step, caught separately from one buffer.
struct Passes {
  std::string fixed;     // after the set-up and clear
  std::string variable;  // variable graphics
  std::string format;
  std::string data;
};

// One generator runs begin_job, store_graphics(c, true), format_pass and data_pass in that order.
// Keeping the same object lets anything begin_job records, such as erased areas, carry into the
// later steps. The buffer is cleared between steps so each field holds only its own step's bytes.
Passes passes(TpclJob& job) {
  auto c = job.context();
  Tpcl2Generator tpcl;
  Passes p;
  tpcl.begin_job(c);
  // Drops the set-up and clear, so fixed holds only what begin_job writes after {C|}; the + 4
  // skips the four characters of the clear.
  p.fixed = job.out.bytes.substr(job.out.bytes.find("{C|}") + 4);
  job.out.bytes.clear();
  // The graphics these bytes hold are the ones the cases expect to be redrawn with every record.
  tpcl.store_graphics(c, true);
  p.variable = job.out.bytes;
  job.out.bytes.clear();
  tpcl.format_pass(c);
  p.format = job.out.bytes;
  job.out.bytes.clear();
  tpcl.data_pass(c);
  p.data = job.out.bytes;
  return p;
}

// Settings go in by index. Worked example: 8 = -15 becomes AX's first field D0015, 6 = 20 its
// second I0020, and 5 = -2 becomes AY's D02. Past their widths, 5 = 300 is cut to I99 and 8 =
// INT_MIN to D9999. Setting 9 = 1 on a port still gives braces, unlike the first dialect.
TEST(Tpcl2, SetUpFromTheSettings) {
  struct Case {
    const char* what;
    std::map<int, int> settings;
    bool port;
    std::string bytes;
  } cases[] = {
      {"defaults; the pitch and the length as two well-formed commands", {}, false, kFixedPart},
      {"fine adjusts signed with D and I, setting 8 first",
       {{5, -2}, {6, 20}, {7, 99}, {8, -15}},
       false,
       "{D0317|}{E0299|}\r\n{AX;D0015,I0020|}\r\n{AY;D02|}\r\n{C|}"},
      {"adjusts beyond their digits are cut",
       {{5, 300}, {8, INT_MIN}},
       false,
       "{D0317|}{E0299|}\r\n{AX;D9999,I0000|}\r\n{AY;I99|}\r\n{C|}"},
      {"on a port: back to back, never ESC-framed", {{9, 1}}, true, "{D0317|}{E0299|}{AX;I0000,I0000|}{AY;I00|}{C|}"},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    // to_port empties the fixture's line end, so commands run back to back.
    if (k.port) job.to_port();
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    Tpcl2Generator().begin_job(c);
    EXPECT_EQ(job.out.bytes, k.bytes) << k.what;
  }
}

// Coordinates go out in 0.1 mm, dropping fractions: x 10 dots is 12.5, sent as 0012. The first
// line's end x is 10 + 100 = 110 dots, which is 0137. The box ends at 301, 202 dots, which gives
// 0376, 0252. Each line takes the next LC number, and its gap becomes the last field.
TEST(Tpcl2, NumberedLinesWithTheirTypeAndThickness) {
  Tpcl2Job job;
  // The comma operator sets the gap on objects[0], the line just added.
  add(*job.label, 7, 10, 20).width = 100, job.label->objects[0].gap = 3;
  LabelObject& box = add(*job.label, 9, 1, 2);
  box.width = 300, box.height = 200, box.gap = 12;
  LabelObject& down = add(*job.label, 7, 50, 10);
  down.height = 80, down.gap = 2;
  LabelObject& slant = add(*job.label, 8, 10, 10);
  slant.width = 40, slant.height = 40, slant.gap = 1;
  Passes p = passes(job);
  EXPECT_EQ(p.fixed,
            "{LC00;0012,0025,0137,0025,0,3|}\r\n"
            "{LC01;0001,0002,0376,0252,3,C|}\r\n"
            "{LC02;0062,0012,0062,0112,1,2|}\r\n"
            "{LC03;0012,0012,0062,0062,2,1|}\r\n")
      << "a thickness of 12 dots is the character C";
  // Lines exist only in the fixed part; the format and data passes carry nothing for them.
  EXPECT_EQ(p.format + p.data, "");
}

// Worked examples: font B at width 32 and height 72 gives magnifications 2 and 3. Reversed and
// turned half, x = 100 - 12 = 88 dots (0110) and y = 50 - 20 = 30 (0037), with rotation 22 and W.
// For outline font 8, width 40 x 1.4 = 56 dots = 7 mm (0070), and x = 100 - 48 = 52 (0065). For
// font 10, width 10 doubled is 20 dots (0025), and height 8 dots = 1 mm is raised to 0016.
TEST(Tpcl2, TextFields) {
  struct Case {
    const char* what;
    int font, width, height, x, y, rotation, reverse;
    const char* value;
    std::string format;
    std::string data;
  } cases[] = {
      {"bitmap font B, twice across and three times down", 1, 32, 72, 10, 20, 0, 0, "AB",
       "{PC00;0012,0025,2,3,B,00,B,I00000|}\r\n", "{rC00;AB|}\r\n"},
      {"reversed, turned half: x - width, y - height", 0, 12, 20, 100, 50, 2, 1, "x",
       "{PC00;0110,0037,1,1,A,22,W,I00000|}\r\n", "{rC00;x|}\r\n"},
      {"outline font (8): width x 1.4 in 0.1 mm; turned: x - height", 8, 40, 48, 100, 50, 1, 0, "Outline",
       "{PV00;0065,0062,0070,0060,A,A00,11,B,I00000|}\r\n", "{rV00;Outline|}\r\n"},
      {"font 10 is twice as wide; sizes at least 1.6 mm", 10, 10, 8, 100, 50, 0, 0, "9.99",
       "{PV00;0125,0062,0025,0016,E,A00,00,B,I00000|}\r\n", "{rV00;9.99|}\r\n"},
      {"braces and bar cannot be data", 0, 12, 20, 10, 20, 0, 0, "a{b|c}d", "{PC00;0012,0025,1,1,A,00,B,I00000|}\r\n",
       "{rC00;abcd|}\r\n"},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    // Object kind 0 carries the value given; the case fields then set its font, size, turn and
    // reversal.
    LabelObject& o = add(*job.label, 0, k.x, k.y, k.value);
    o.font = k.font, o.width = k.width, o.height = k.height, o.rotation = k.rotation, o.reverse = k.reverse;
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, k.data) << k.what;
  }
}

// Height 60 dots is sent as 0075 (7.5 mm), with narrow 2 and width 4 as 002 and 004. Turned a
// quarter, x = 100 - 60 = 40 dots (0050); turned half, y = 100 - 60 (0050). Code 128 data is split
// into a letter run after >6 and a digit run after >5. The last case sends nothing in either pass.
TEST(Tpcl2, PrinterDrawnBarcodes) {
  struct Case {
    const char* what;
    int type, x, y, rotation, readable, position;
    const char* value;
    const char* conversion;
    std::string format;
    std::string data;
  } cases[] = {
      {"EAN-13 with its line", 6, 30, 40, 0, 1, 0, "590123412345", "",
       "{PNB00;0037,0050,5,002,004,0,0075,I00000,U1|}\r\n", "{rB00;590123412345|}\r\n"},
      {"Code 39 with check character, between stars", 27, 10, 40, 0, 0, 0, "ABC", "",
       "{PNB00;0012,0050,3,002,004,0,0075,I00000,U0|}\r\n", "{rB00;*ABCX*|}\r\n"},
      {"Code 128 planned; turned a quarter: x - height", 18, 100, 40, 1, 0, 0, "AB1234", "",
       "{PNB00;0050,0050,A,002,004,1,0075,I00000,U0|}\r\n", "{rB00;>6AB>51234|}\r\n"},
      {"Code 128 with the conversion's subsets; turned half: y - height", 19, 10, 100, 2, 0, 0, "AB1234", "B2C4",
       "{PNB00;0012,0050,A,002,004,2,0075,I00000,U0|}\r\n", "{rB00;>6AB>51234|}\r\n"},
      {"Interleaved 2 of 5 with check digit: the value alone", 22, 10, 40, 0, 0, 0, "1234", "",
       "{PNB00;0012,0050,2,002,004,0,0075,I00000,U0|}\r\n", "{rB00;1234|}\r\n"},
      {"Code 39 with its line on the left: a graphic", 15, 10, 40, 0, 1, 0, "ABC", "", "", ""},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    LabelObject& o = add(*job.label, 3, k.x, k.y, k.value);
    o.font = k.type, o.height = 60, o.narrow = 2, o.width = 4, o.rotation = k.rotation;
    o.readable = k.readable, o.readable_position = k.position;
    // The conversion text goes into template_, where a Code 128 case takes its subsets from.
    set_field(o.template_, k.conversion);
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, k.data) << k.what;
  }
}

// Each nibble goes out as '0' plus its value, so the row AB C0 becomes ":;<0" and 00 10 becomes
// "0010". SG0 carries the position (100, 20 dots as 0125, 0025) and the first row, and each SG1
// carries one more row. The cases show which step carries the drawing: fixed data goes with the
// fixed part, a record's data with store_graphics, and a serial or link with the format pass.
TEST(Tpcl2, GraphicsAsNibbleRowsFromTheirGroup) {
  const Bitmap bitmap = test::bitmap_of(12, {{0xAB, 0xC0}, {0xAB, 0xC0}, {0x00, 0x10}});
  const std::string draw = "{SG0;0125,0025,01,002,:;<0|}\r\n{SG1;:;<0|}\r\n{SG1;0010|}\r\n";
  struct Case {
    const char* what;
    int data_kind, link, serial_on;
    int kind;
    std::string fixed, variable, format;
  } cases[] = {
      {"fixed data: with the fixed part", 1, kNoLink, 0, 2, draw, "", ""},
      {"a record's data: with every record", 0, kNoLink, 0, 2, "", draw, ""},
      {"a serial: with every label", 0, kNoLink, 1, 4, "", "", draw},
      {"a link: with every label", 0, 0, 0, 5, "", "", draw},
      {"PDF417 is always a graphic", 1, kNoLink, 0, 1, draw, "", ""},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    // Every object renders as the same bitmap, so the cases differ only in where the drawing
    // lands.
    job.render = [&](const LabelObject&) { return std::optional<Bitmap>(bitmap); };
    LabelObject& o = add(*job.label, k.kind, 100, 20, "G");
    o.data_kind = k.data_kind, o.link = k.link, o.serial_on = k.serial_on;
    Passes p = passes(job);
    EXPECT_EQ(p.fixed, k.fixed) << k.what;
    EXPECT_EQ(p.variable, k.variable) << k.what;
    EXPECT_EQ(p.format, k.format) << k.what;
    EXPECT_EQ(p.data, "") << k.what;
  }
}

// The first render is 16 x 4 set dots, and every later render is one row of 0F. The second format
// pass erases the first drawing's area before drawing: x 100 + 16 = 116 dots (0145), y 20 + 4 = 24
// (0030). A fresh begin_job then draws the small bitmap with no erase.
TEST(Tpcl2, VariableGraphicsEraseTheirLargestArea) {
  Tpcl2Job job;
  Bitmap big = test::bitmap_of(16, {{0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF}});
  Bitmap small = test::bitmap_of(8, {{0x0F}});
  bool first = true;
  job.render = [&](const LabelObject&) {
    std::optional<Bitmap> b = first ? big : small;
    first = false;
    return b;
  };
  add(*job.label, 2, 100, 20, "G").link = 0;
  auto c = job.context();
  Tpcl2Generator tpcl;
  tpcl.begin_job(c);
  job.out.bytes.clear();
  tpcl.format_pass(c);
  // Two format passes in a row stand for two labels of one job, so the second has an earlier
  // drawing to erase.
  tpcl.format_pass(c);
  EXPECT_EQ(job.out.bytes,
            "{SG0;0125,0025,01,002,????|}\r\n{SG1;????|}\r\n{SG1;????|}\r\n{SG1;????|}\r\n"
            "{XR;0125,0025,0145,0030,A|}\r\n{SG0;0125,0025,01,001,0?|}\r\n");
  job.out.bytes.clear();
  tpcl.begin_job(c);
  job.out.bytes.clear();
  tpcl.format_pass(c);
  EXPECT_EQ(job.out.bytes, "{SG0;0125,0025,01,001,0?|}\r\n") << "the fixed part forgets the areas";
}

// Two across, the second position starts 399 dots to the right: x 10 + 399 = 409 dots, sent as
// 0511. Each field counts by its step times the two positions (I00002, D00002). Its first values
// are 007 and 50 on the left and 008 and 49 on the right.
TEST(Tpcl2, PrinterCountedSerialOnTwoAcross) {
  Tpcl2Job job;
  job.print_mode = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& up = add(*job.label, 0, 10, 10, "007");
  up.serial_on = 1, up.serial_step = 1, up.width = 12, up.height = 20;
  set_field(up.serial_alphabet, "(0-9)");
  LabelObject& down = add(*job.label, 3, 10, 100, "50");
  down.font = 18, down.serial_on = 1, down.serial_step = -1, down.height = 40, down.narrow = 1, down.width = 2;
  set_field(down.serial_alphabet, "(0-9)");
  Passes p = passes(job);
  EXPECT_EQ(p.format,
            "{PC00;0012,0012,1,1,A,00,B,I00002|}\r\n"
            "{PNB00;0012,0125,A,001,002,0,0050,D00002,U0|}\r\n"
            "{PC01;0511,0012,1,1,A,00,B,I00002|}\r\n"
            "{PNB01;0511,0125,A,001,002,0,0050,D00002,U0|}\r\n");
  EXPECT_EQ(p.data, "{rC00;007|}\r\n{rB00;>550|}\r\n{rC01;008|}\r\n{rB01;>549|}\r\n");
}

// Directions 2 and 3 move x by 200 dots, which is 250 in 0.1 mm. For direction 2, x 10 dots (12.5)
// becomes 262.5, sent as 0262. The issue's last digit turns from 0 to 1 for directions 2 and 3.
TEST(Tpcl2, TurnedDirectionsShiftAgainstTheSixHundredDotHead) {
  struct Case {
    const char* what;
    float width, height;
    int direction;
    std::string format;
    std::string issue;
  } cases[] = {
      {"direction 0: no shift", 50.05f, 30.0f, 0, "{PC00;0012,0025,1,1,A,00,B,I00000|}\r\n",
       "{r001,000,0000C210|}\r\n{iN001|}\r\n"},
      {"direction 1 on a 400-dot sheet: 200 dots to the left", 30.0f, 50.05f, 1,
       "{PC00;0200,0012,1,1,A,11,B,I00000|}\r\n", "{r001,000,0000C210|}\r\n{iN001|}\r\n"},
      {"direction 2: 200 dots to the right, the printer turns the page", 50.05f, 30.0f, 2,
       "{PC00;0262,0025,1,1,A,00,B,I00000|}\r\n", "{r001,000,0000C211|}\r\n{iN001|}\r\n"},
      {"direction 3: turned, 200 dots to the right", 30.0f, 50.05f, 3, "{PC00;0700,0012,1,1,A,11,B,I00000|}\r\n",
       "{r001,000,0000C211|}\r\n{iN001|}\r\n"},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    job.label->header.width = k.width;
    job.label->header.height = k.height;
    job.label->header.direction = k.direction;
    LabelObject& o = add(*job.label, 0, 10, 20, "T");
    o.width = 12, o.height = 20;
    Passes p = passes(job);
    EXPECT_EQ(p.format, k.format) << k.what;
    auto c = job.context();
    // The 400-dot sheet width is checked for both shapes, so the 200-dot shift is measured on the
    // same width in every case.
    ASSERT_EQ(c.geometry.sheet_width_dots, 400) << k.what;
    job.out.bytes.clear();
    Tpcl2Generator().emit_print(c, 1, 0);
    EXPECT_EQ(job.out.bytes, k.issue) << k.what;
  }
}

// Quantity and copies go into r as three digits each, 10 as 010. A quantity of 1500 is split into
// issues of 999 and 501. With copies set, Q1 comes before the issue and Q2 after it. A reversed
// page adds an XR over the whole 500 x 300 label first.
TEST(Tpcl2, IssueCuttingReversePageAndBlankLabels) {
  struct Case {
    const char* what;
    std::map<int, int> settings;
    int quantity, copies, direction, reverse;
    std::string issue;
    std::string blank;
  } cases[] = {
      {"defaults", {}, 10, 0, 0, 0, "{r010,000,0000C210|}\r\n{iN010|}\r\n", "{T20C21|}"},
      {"cutting every 5, strip, speed 4, no ribbon, copies, direction 3",
       {{0, 2}, {1, 3}, {2, 1}, {3, 1}, {4, 5}},
       4,
       2,
       3,
       0,
       "{r004,002,1005D401|}\r\n{Q1|}{iN004|}\r\n{Q2|}",
       "{T11D40|}"},
      {"more than 999 labels in parts",
       {},
       1500,
       0,
       0,
       0,
       "{r999,000,0000C210|}\r\n{iN999|}\r\n{r501,000,0000C210|}\r\n{iN501|}\r\n",
       "{T20C21|}"},
      {"reversed page",
       {},
       1,
       0,
       0,
       1,
       "{XR;0000,0000,0500,0300,B|}\r\n{r001,000,0000C210|}\r\n{iN001|}\r\n",
       "{T20C21|}"},
  };
  for (const Case& k : cases) {
    Tpcl2Job job;
    job.label->header.direction = k.direction;
    job.label->header.reverse_page = k.reverse;
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    Tpcl2Generator tpcl;
    tpcl.emit_print(c, k.quantity, k.copies);
    EXPECT_EQ(job.out.bytes, k.issue) << k.what;
    job.out.bytes.clear();
    tpcl.feed_blank(c);
    EXPECT_EQ(job.out.bytes, k.blank) << k.what;
  }
}

// The first request brings the set-up and format; the second, with its third field false, sends no
// set-up. On a port no command carries a line end.
TEST(Tpcl2, PassesOfAJob) {
  Tpcl2Job job;
  job.to_port();
  add(*job.label, 0, 10, 20, "T").width = 12;
  job.label->objects[0].height = 20;
  auto c = job.context();
  Tpcl2Generator tpcl;
  tpcl.send_pass(c, PassRequest{1, 0, true, false});
  EXPECT_EQ(job.out.bytes,
            "{D0317|}{E0299|}{AX;I0000,I0000|}{AY;I00|}{C|}"
            "{PC00;0012,0025,1,1,A,00,B,I00000|}{rC00;T|}{r001,000,0000C210|}{iN001|}");
  job.out.bytes.clear();
  tpcl.send_pass(c, PassRequest{1, 0, false, false});
  EXPECT_EQ(job.out.bytes, "{PC00;0012,0025,1,1,A,00,B,I00000|}{rC00;T|}{r001,000,0000C210|}{iN001|}")
      << "the fixed part once a job";
}

// Language 11's row: a generator and printer counters, no status query, and a line end only when
// writing to a file.
TEST(Tpcl2, RegistryRow) {
  const LanguageTraits& tpcl2 = language_traits(11);
  EXPECT_TRUE(tpcl2.has_generator());
  EXPECT_FALSE(tpcl2.has_status_query);
  EXPECT_TRUE(tpcl2.has_printer_counters);
  EXPECT_EQ(tpcl2.line_end(kPortCom1), "");
  EXPECT_EQ(tpcl2.line_end(kPortFile), "\r\n");
}

}  // namespace
}  // namespace lbl
