// IPL command streams, byte for byte as the command templates define them,
// on the IPL printer types as shipped.

#include "languages/ipl/ipl_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/ipl/ipl_field_data.h"
#include "languages/ipl/ipl_graphics.h"
#include "languages/language_registry.h"
#include "tests/engine/languages/ipl/ipl_fixture.h"

namespace lbl {
namespace {

using test::add;
using test::ipl_bytes;
using test::IplJob;

// Every format opens with these commands. Field 0 is a blank text field, so the objects' fields
// are numbered from 1, and kFormatEnd closes the format.
constexpr const char* kFormatStart = "<STX><ESC>P<ETX>|<STX>E4;F4<ETX>|<STX>H0;o0,0;f0;c0;h1;w1;d3, ;<ETX>|";
constexpr const char* kFormatEnd = "<STX>R;<ETX>|<STX><ESC>E4<ETX>|";

// Pictures and texts come back as 2 x 13 black dots, barcodes 200 dots wide.
std::optional<Bitmap> black_bitmap(const LabelObject& o) {
  // A value of only spaces renders nothing.
  if (field_text(o.value).find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  // Barcodes come back 200 x 10 and everything else 2 x 13, every dot black.
  Bitmap b = o.is(ObjectKind::Barcode) ? Bitmap(200, 10) : Bitmap(2, 13);
  b.fill_rect(0, 0, b.width, b.height);
  return b;
}

// A 2 x 13 graphic stored under number n: both columns are 6 + 6 + 1 black dots.
std::string stored_graphic(int n) {
  // Each column goes in groups of 6 dots, one character per group: 0x40 plus the group's bits,
  // with the top dot as bit 0. Six black dots give 0x7F and a single dot gives A (0x41).
  return "<STX><ESC>P<ETX>|<STX>G" + std::to_string(n) +
         ";x2;y13;<ETX>|<STX>u0,\x7f\x7f"
         "A;<ETX>|<STX>u1,\x7f\x7f"
         "A;<ETX>|<STX><ESC>R<ETX>|";
}

// store_graphics(c, true) sends the fixed graphics, which are cleared away. What emit_label sends,
// the graphics of each label and then the format, is returned.
std::string format_of(IplJob& job) {
  auto c = job.context();
  IplGenerator ipl;
  ipl.store_graphics(c, true);
  job.out.bytes.clear();
  ipl.emit_label(c);
  return job.out.bytes;
}

TEST(Ipl, SetUpFromTheSettings) {
  struct Case {
    const char* what;
    int printer_type;
    std::map<int, int> settings;
    std::string line_end;
    const char* stream;
  } cases[] = {
      {"defaults at 203 dpi",
       test::kIpl203,
       {},
       "\r\n",
       "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><SI>S20<ETX>|<STX><SI>d0<ETX>|"},
      {"darkness 5, speed 2 (40), label rest 30",
       test::kIpl203,
       {{1, 5}, {6, 2}, {12, 30}},
       "\r\n",
       "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I30<ETX>|<STX><SI>S40<ETX>|<STX><SI>d5<ETX>|"},
      {"300 dpi: no C1 yet",
       test::kIpl300,
       {{6, 6}},
       "\r\n",
       "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><SI>S80<ETX>|<STX><SI>d0<ETX>|"},
      {"406 dpi sends C1",
       test::kIpl406,
       {},
       "\r\n",
       "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><ESC>C1<ETX>|<STX><SI>S20<ETX>|<STX><SI>d0<ETX>|"},
      {"a port: no line ends",
       test::kIpl203,
       {{1, 3}},
       "",
       "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><SI>S20<ETX>|<STX><SI>d3<ETX>|"},
  };
  for (const Case& k : cases) {
    IplJob job(k.printer_type);
    // An empty line end, as on a port, leaves the commands joined, and ipl_bytes is given the same
    // end.
    job.line_end = k.line_end;
    // Setting 1 is sent as d and setting 12 as I. Setting 6 picks the S value from a table per
    // printer type: 2 gives 40 at 203 dpi, and 6 gives 80 at 300 dpi.
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    IplGenerator().begin_job(c);
    EXPECT_EQ(job.out.bytes, ipl_bytes(k.stream, k.line_end)) << k.what;
  }
}

TEST(Ipl, ObjectsOfEveryKindInOneFormat) {
  IplJob job;
  job.render = black_bitmap;
  Label& l = *job.label;
  l.header.direction = 1;  // the printer's own axes: positions go out unchanged
  LabelObject& text = add(l, 0, 10, 20, "AB");
  text.font = 1, text.width = 20, text.height = 42, text.gap = 2;  // cell 10 x 14: w2, h3
  LabelObject& reversed = add(l, 0, 12, 22, "R");
  // Font 3 goes out as c7, rotation 1 as f3, and reverse as b1.
  reversed.font = 3, reversed.width = 14, reversed.height = 24, reversed.reverse = 1, reversed.rotation = 1;
  LabelObject& code39 = add(l, 3, 30, 40, "A1");
  // Wide 5 over narrow 2 is a ratio of 25, which is index r0.
  code39.font = 15, code39.height = 50, code39.narrow = 2, code39.width = 5;
  LabelObject& ean = add(l, 3, 60, 70, "12345678901212");
  // EAN type 7 is c8, with i1 for its readable line. Its 14 digits go out with a dot before the
  // last two.
  ean.font = 7, ean.height = 60, ean.narrow = 2, ean.width = 2, ean.readable = 1;
  LabelObject& postnet = add(l, 3, 80, 90, "123456789");
  // POSTNET type 24 goes out as c9.
  postnet.font = 24, postnet.height = 30, postnet.narrow = 3;
  LabelObject& vertical = add(l, 7, 100, 10);
  // A vertical line is f3 with length 80 and width 3, a horizontal one f0.
  vertical.height = 80, vertical.gap = 3;
  LabelObject& horizontal = add(l, 7, 10, 200);
  horizontal.width = 150, horizontal.gap = 2;
  LabelObject& box = add(l, 9, 2, 3);
  // A box sends its thickness 4 as w, then its length 300 and height 200.
  box.width = 300, box.height = 200, box.gap = 4;
  add(l, 8, 1, 1);                             // a bar sends nothing, but takes its number
  add(l, 0, 5, 5, "reference").data_kind = 2;  // not walked
  add(l, 0, 400, 0, "outside");                // beyond the 399 dots of the label
  LabelObject& name = add(l, 2, 150, 100, "Windows");
  name.serial_on = 1;  // not fixed: stored with every label

  auto c = job.context();
  // Quantity 5 with copies 0 prints as <US>5<RS>1. The serial-numbered name's graphic is stored
  // before the format opens and placed as field 10, since the bar took field 9.
  IplGenerator().send_pass(c, PassRequest{5, 0, true, false});
  EXPECT_EQ(
      job.out.bytes,
      ipl_bytes(std::string("<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><SI>S20<ETX>|<STX><SI>d0<ETX>|") +
                stored_graphic(1) + kFormatStart +
                "<STX>H1;o10,20;f0;c1,2;h3;w2;b0;d3,AB;<ETX>|"
                "<STX>H2;o12,22;f3;c7,0;h1;w1;b1;d3,R;<ETX>|"
                "<STX>B3;o30,40;f0;c0,0;p@;r0;i0;h50;w2;d3,A1;<ETX>|"
                "<STX>B4;o60,70;f0;c8;r1;i1;h60;w2;d3,123456789012.12;<ETX>|"
                "<STX>B5;o80,90;f0;c9;r1;i0;h2;w2;d3,123456789;<ETX>|"
                "<STX>L6;o100,10;f3;l80;w3;<ETX>|"
                "<STX>L7;o10,200;f0;l150;w2;<ETX>|"
                "<STX>W8;o2,3;w4;l300;h200;<ETX>|"
                "<STX>U10;o150,100;f0;c1;h1;w1;<ETX>|" +
                kFormatEnd + "<STX><US>5<RS>1<ETB><ETX>|"));
}

TEST(Ipl, DirectionsTurnPositionsIntoThePrintersAxes) {
  struct Case {
    int direction;
    const char* text;
    const char* picture;
    const char* box;
  } cases[] = {
      // 399 x 239 dots: A = sheet height, B = sheet width (swapped for 1 and 3).
      {0, "<STX>H1;o219,10;f3;", "<STX>U2;o179,52;f2;c1;", "<STX>W3;o203,5;w1;l30;h40;"},
      {1, "<STX>H1;o10,20;f0;", "<STX>U2;o52,60;f3;c1;", "<STX>W3;o5,6;w1;l40;h30;"},
      {2, "<STX>H1;o20,389;f1;", "<STX>U2;o60,347;f0;c1;", "<STX>W3;o6,354;w1;l30;h40;"},
      {3, "<STX>H1;o389,219;f2;", "<STX>U2;o347,179;f1;c1;", "<STX>W3;o354,203;w1;l40;h30;"},
  };
  for (const Case& k : cases) {
    IplJob job;
    job.render = black_bitmap;
    // For direction 0 a point (x, y) becomes (239 - y, x) with f3, so (10, 20) becomes (219, 10).
    // Direction 2 maps it to (y, 399 - x) and direction 3 to (399 - x, 239 - y).
    job.label->header.direction = k.direction;
    add(*job.label, 0, 10, 20, "T").font = 0;
    LabelObject& picture = add(*job.label, 4, 50, 60, "logo.bmp");
    picture.rotation = 1, picture.serial_on = 1;  // not fixed: a graphic of every label
    // A box is placed by the corner that lands nearest the printer's origin, 239 - 6 - 30 = 203
    // for direction 0. Its length and height swap when the axes turn.
    LabelObject& box = add(*job.label, 9, 5, 6);
    box.width = 40, box.height = 30, box.gap = 1;
    std::string format = format_of(job);
    EXPECT_NE(format.find(ipl_bytes(k.text)), std::string::npos) << k.direction << "\n" << format;
    EXPECT_NE(format.find(ipl_bytes(k.picture)), std::string::npos) << k.direction << "\n" << format;
    EXPECT_NE(format.find(ipl_bytes(k.box)), std::string::npos) << k.direction << "\n" << format;
  }
}

TEST(Ipl, TextMagnificationAndFonts) {
  struct Case {
    int font, width, height;
    const char* fields;
  } cases[] = {
      {0, 7, 10, "c0,0;h1;w1;"},   {0, 14, 30, "c0,0;h3;w2;"}, {2, 36, 200, "c2,0;hA;w3;"},
      {3, 14, 24, "c7,0;h1;w1;"},  {0, 3, 4, "c0,0;h1;w1;"},  // below the cell: 0 reads as 1
      {0, 7, 1000, "c0,0;hO;w1;"},                            // beyond the table: its last step
  };
  // Sizes are divided by the font's cell, 7 x 10 for font 0, so 14 x 30 gives w2 and h3. A size
  // below the cell reads as 1, and one beyond the table takes its last step, O.
  for (const Case& k : cases) {
    IplJob job;
    job.label->header.direction = 1;
    LabelObject& t = add(*job.label, 0, 1, 2, "x");
    t.font = k.font, t.width = k.width, t.height = k.height;
    EXPECT_NE(format_of(job).find(k.fields), std::string::npos) << k.font << " " << k.width << "x" << k.height;
  }
}

// Mv moves a text's anchor by a quarter of its font's cell height: up for 1,
// down for any other value, along the text's own rotation.
TEST(Ipl, MvShiftsTheAnchorAlongTheText) {
  // Compiled once from the shipped sources with the Mv row replaced, so fonts 0, 1 and 2 get the
  // values 0, 1 and 2.
  static const KeyedRecordFile config = [] {
    ConfigSource source = test::shipped_config_source();
    for (ConfigKey& key : source.types[test::kIpl203].keys)
      if (key.name == "Mv") key.values = {"0", "1", "2", "0"};
    return test::compile(source);
  }();
  struct Case {
    int font, rotation;
    const char* origin;
  } cases[] = {
      {0, 0, "o50,60;f0;"},  // no shift
      {1, 0, "o50,57;f0;"},  // a cell 14 high: 3 dots up
      {1, 1, "o53,60;f3;"},  // turned a quarter: up is along x
      {2, 0, "o50,65;f0;"},  // a cell 20 high: 5 dots down
      {2, 2, "o50,55;f2;"},
  };
  for (const Case& k : cases) {
    IplJob job;
    job.label->header.direction = 1;
    LabelObject& t = add(*job.label, 0, 50, 60, "x");
    t.font = k.font, t.rotation = k.rotation;
    // job.context() would use the shipped configuration, so the context is built by hand over the
    // changed one, with the FILE line end.
    auto geometry = set_up_job(config, job.label->header, job.label->layout, job.program_directory);
    geometry.line_end = "\r\n";
    GeneratorContext c{config, *job.label, geometry, job.out, nullptr, 0};
    IplGenerator ipl;
    ipl.store_graphics(c, true);
    ipl.emit_label(c);
    EXPECT_NE(job.out.bytes.find(k.origin), std::string::npos) << k.font << " " << k.rotation << "\n" << job.out.bytes;
  }
}

TEST(Ipl, RatioIndexFromWideTimesTenOverNarrow) {
  struct Case {
    int type, narrow, wide;
    const char* ratio;
  } cases[] = {
      {15, 2, 5, "r0;"}, {15, 1, 3, "r1;"}, {21, 2, 4, "r2;"}, {23, 3, 7, "r3;"},  // 25, 30, 20, 23
      {16, 2, 7, "r0;"},                                                           // 35: not in the table
      {27, 3, 8, "r0;"},                                                           // 26: not in the table
      {22, 0, 5, "r0;"},                                                           // no narrow bar
      {18, 2, 5, "r1;"},                                                           // not a bar/space symbology
  };
  // The ratio is wide x 10 / narrow in whole numbers, so 7 x 10 / 3 = 23 gives r3. A ratio outside
  // the table, a narrow bar of 0 and a symbology without bar/space ratios fall to a fixed index.
  for (const Case& k : cases) {
    IplJob job;
    job.label->header.direction = 1;
    LabelObject& b = add(*job.label, 3, 1, 2, "1234");
    b.font = k.type, b.narrow = k.narrow, b.width = k.wide, b.height = 20;
    EXPECT_NE(format_of(job).find(k.ratio), std::string::npos) << k.type << " " << k.wide << ":" << k.narrow;
  }
}

TEST(Ipl, ReadableLineOfItsOwnBelowTheBars) {
  struct Case {
    const char* what;
    int type, position, direction;
    const char* value;
    const char* fields;
  } cases[] = {
      {"Code 128, left, direction 1", 18, 0, 1, "AB12",
       "<STX>B1;o30,40;f0;c6,0;r1;i0;h50;w2;d3,AB12;<ETX>|<STX>H2;o30,95;f0;c0,0;h1;w1;d3,AB12;<ETX>|"},
      {"Code 39 with its check character L, centre: (200 - 34) / 2 along the bars", 27, 1, 1, "AB",
       "<STX>B1;o30,40;f0;c0,1;p@;r0;i0;h50;w2;d3,AB;<ETX>|<STX>H2;o113,95;f0;c0,0;h1;w1;d3,ABL;<ETX>|"},
      {"right, direction 0: 200 - 68 along the bars, then turned", 18, 2, 0, "ABCD",
       "<STX>B1;o199,30;f3;c6,0;r1;i0;h50;w2;d3,ABCD;<ETX>|<STX>H2;o144,162;f3;c0,0;h1;w1;d3,ABCD;<ETX>|"},
      {"EAN-13 keeps the printer's interpretation line", 6, 0, 1, "590123412345",
       "<STX>B1;o30,40;f0;c8;r1;i1;h50;w2;d3,590123412345;<ETX>|<STX>R;"},
  };
  // The readable line is an H field 50 + 5 = 55 dots past the bars at 40, giving y 95. Centre
  // moves it (200 - text width) / 2 along them and right 200 - text width, at 17 dots a character:
  // (200 - 34) / 2 = 83, and 30 + 83 = 113.
  for (const Case& k : cases) {
    IplJob job;
    job.render = black_bitmap;
    job.label->header.direction = k.direction;
    LabelObject& b = add(*job.label, 3, 30, 40, k.value);
    // Code 39 type 27 sends c0,1 and adds its check character L only to the readable text.
    b.font = k.type, b.narrow = 2, b.width = 5, b.height = 50, b.readable = 1, b.readable_position = k.position;
    std::string format = format_of(job);
    EXPECT_NE(format.find(ipl_bytes(k.fields)), std::string::npos) << k.what << "\n" << format;
  }
}

TEST(Ipl, BarcodesThePrinterCannotDrawGoAsPictures) {
  IplJob job;
  job.render = black_bitmap;
  job.label->header.direction = 1;
  LabelObject& msi = add(*job.label, 3, 10, 20, "12345");
  msi.font = 25, msi.height = 10, msi.data_kind = 1;  // fixed: stored once for the record
  LabelObject& postnet = add(*job.label, 3, 10, 60, "12345678901");
  postnet.font = 26, postnet.height = 10, postnet.serial_on = 1;  // stored with every label
  LabelObject& sscc = add(*job.label, 3, 10, 100, "1234567890123456789");
  sscc.font = 17, sscc.height = 10;  // BarC "-"
  auto c = job.context();
  IplGenerator ipl;
  // The MSI code and the SSCC are stored first as graphics 1 and 2. emit_label then stores the
  // POSTNET, which goes with each label, as graphic 3.
  ipl.store_graphics(c, true);
  const std::string fixed = job.out.bytes;
  job.out.bytes.clear();
  ipl.emit_label(c);
  // Barcodes are stored upright as 200 x 10: the picture placement of
  // direction 1 moves nothing at rotation 0.
  auto graphic = [](int n) {
    std::string s = "<STX><ESC>P<ETX>|<STX>G" + std::to_string(n) + ";x200;y10;<ETX>|";
    // Ten dots a column make one group of 6, 0x7F, and one of 4, O (0x40 + 15).
    for (int column = 0; column < 200; ++column) s += "<STX>u" + std::to_string(column) + ",\x7fO;<ETX>|";
    return s + "<STX><ESC>R<ETX>|";
  };
  EXPECT_EQ(fixed, ipl_bytes(graphic(1) + graphic(2)));
  // Fields keep the objects' order, so field 2 uses graphic 3 and field 3 uses graphic 2.
  EXPECT_EQ(job.out.bytes, ipl_bytes(graphic(3) + kFormatStart +
                                     "<STX>U1;o10,20;f0;c1;h1;w1;<ETX>|<STX>U2;o10,60;f0;c3;h1;w1;<ETX>|"
                                     "<STX>U3;o10,100;f0;c2;h1;w1;<ETX>|" +
                                     kFormatEnd));
  EXPECT_TRUE(ipl.sends_as_graphic(c, sscc));
}

TEST(Ipl, FixedGraphicsOncePerRecordVariableOnesWithEveryLabel) {
  IplJob job;
  job.render = black_bitmap;
  job.label->header.direction = 1;
  LabelObject& logo = add(*job.label, 4, 10, 20, "logo.bmp");
  logo.data_kind = 1;
  LabelObject& name = add(*job.label, 2, 30, 40, "Name");
  name.serial_on = 1;  // not fixed
  LabelObject& blank = add(*job.label, 2, 50, 60, "   ");
  blank.serial_on = 1;  // a variable graphic with nothing to draw keeps its number
  LabelObject& last = add(*job.label, 5, 70, 80, "block.txt");
  last.serial_on = 1;
  auto c = job.context();
  IplGenerator ipl;
  const std::string set_up = "<STX><EOT><ETX>|<STX><SOH><ETX>|<STX><SI>I0<ETX>|<STX><SI>S20<ETX>|<STX><SI>d0<ETX>|";
  const std::string format = std::string(kFormatStart) +
                             "<STX>U1;o10,20;f0;c1;h1;w1;<ETX>|<STX>U2;o30,40;f0;c2;h1;w1;<ETX>|"
                             "<STX>U3;o50,60;f0;c3;h1;w1;<ETX>|<STX>U4;o70,80;f0;c4;h1;w1;<ETX>|" +
                             kFormatEnd;
  // The first pass sends the set-up, fixed graphic 1, the variable graphics 2 and 4, the format
  // and the print command. The blank graphic stores nothing but keeps number 3.
  ipl.send_pass(c, PassRequest{2, 0, true, false});
  EXPECT_EQ(job.out.bytes, ipl_bytes(set_up + stored_graphic(1) + stored_graphic(2) + stored_graphic(4) + format +
                                     "<STX><US>2<RS>1<ETB><ETX>|"));
  job.out.bytes.clear();
  ipl.send_pass(c, PassRequest{2, 0, false, true});
  EXPECT_EQ(job.out.bytes, ipl_bytes(stored_graphic(2) + stored_graphic(4) + format + "<STX><US>2<RS>1<ETB><ETX>|"))
      << "a repeat pass sends neither the set-up nor the fixed graphics";
  job.out.bytes.clear();
  ipl.send_pass(c, PassRequest{1, 0, false, false});
  EXPECT_EQ(job.out.bytes, ipl_bytes(set_up + stored_graphic(1) + stored_graphic(2) + stored_graphic(4) + format +
                                     "<STX><US>1<RS>1<ETB><ETX>|"))
      << "the next record sends its set-up and fixed graphics again";
}

TEST(Ipl, MultiUpSheetNumbersEveryField) {
  IplJob job;
  job.label->header.direction = 1;  // pitch across = the label's 239 dots of height
  job.label->layout[SheetLayout::kAcross] = 2;
  job.label->layout[SheetLayout::kAcrossGap] = 8;
  job.label->layout[SheetLayout::kDown] = 2;
  job.label->layout[SheetLayout::kDownGap] = 16;
  add(*job.label, 0, 10, 20, "A").font = 0;
  LabelObject& line = add(*job.label, 7, 5, 5);
  line.width = 30, line.gap = 2;
  // Labels are numbered across, then down, with the fields running on from 1 to 8. The pitch is
  // 239 + 8 = 247 across (10 + 247 = 257) and 399 + 16 = 415 down (20 + 415 = 435).
  EXPECT_EQ(format_of(job), ipl_bytes(std::string(kFormatStart) +
                                      "<STX>H1;o10,20;f0;c0,0;h1;w1;b0;d3,A;<ETX>|<STX>L2;o5,5;f0;l30;w2;<ETX>|"
                                      "<STX>H3;o257,20;f0;c0,0;h1;w1;b0;d3,A;<ETX>|<STX>L4;o252,5;f0;l30;w2;<ETX>|"
                                      "<STX>H5;o10,435;f0;c0,0;h1;w1;b0;d3,A;<ETX>|<STX>L6;o5,420;f0;l30;w2;<ETX>|"
                                      "<STX>H7;o257,435;f0;c0,0;h1;w1;b0;d3,A;<ETX>|<STX>L8;o252,420;f0;l30;w2;<ETX>|" +
                                      kFormatEnd));
}

TEST(Ipl, LinesAndBoxesDrawnBackwardsStartAtTheirOtherCorner) {
  IplJob job;
  job.label->header.direction = 1;
  LabelObject& line = add(*job.label, 7, 100, 50);
  line.width = -40, line.gap = 2;
  LabelObject& box = add(*job.label, 9, 100, 100);
  box.width = -20, box.height = -30, box.gap = 1;
  // A line of width -40 from x 100 starts at 100 - 40 = 60 with length 40. The box of -20 x -30
  // starts at (80, 70).
  EXPECT_EQ(format_of(job), ipl_bytes(std::string(kFormatStart) +
                                      "<STX>L1;o60,50;f0;l40;w2;<ETX>|<STX>W2;o80,70;w1;l20;h30;<ETX>|" + kFormatEnd));
}

TEST(Ipl, PrintCommand) {
  struct Case {
    int quantity, copies;
    const char* stream;
  } cases[] = {
      {5, 0, "<STX><US>5<RS>1<ETB><ETX>|"},
      {10, 2, "<STX><US>2<RS>5<ETB><ETX>|"},
      {10, 3, "<STX><US>10<RS>1<ETB><ETX>|"},  // 3 does not divide 10: ten labels as one group
  };
  for (const Case& k : cases) {
    IplJob job;
    auto c = job.context();
    // Copies that divide the quantity go out first, then quantity / copies groups, so 10 and 2
    // give 2 and 5. Otherwise the quantity goes out with 1.
    IplGenerator().emit_print(c, k.quantity, k.copies);
    EXPECT_EQ(job.out.bytes, ipl_bytes(k.stream)) << k.quantity << " " << k.copies;
  }
}

TEST(Ipl, BlankLabelOnlyOnPorts) {
  for (int port : {kPortFile, kPortCom1, kPortLpt1}) {
    IplJob job;
    job.label->header.port = port;
    auto c = job.context();
    // On the FILE channel a blank label sends nothing. On a port it is one <ESC><FF> command.
    IplGenerator().feed_blank(c);
    EXPECT_EQ(job.out.bytes, port == kPortFile ? "" : ipl_bytes("<STX><ESC><FF><ETX>")) << port;
  }
}

TEST(Ipl, FieldDataEndsWhereTheFieldWould) {
  struct Case {
    const char* value;
    const char* sent;
  } cases[] = {
      {"PLAIN text", "PLAIN text"},
      {"A;B", "A"},  // ";" ends the parameter
      {"A\x03"
       "B",
       "A"},  // ETX ends the command
      {"A\x02"
       "B",
       "A"},
      {"\xA4\xA4;", "\xA4\xA4"},  // a Big5 character is taken whole
      {"\xA5\x5C\xA5\x40", "\xA5\x5C\xA5\x40"},
      {"AB\xA4", "AB"},  // a lead byte without its trail byte is not sent
      {"", ""},
  };
  // Big5 pairs are kept whole, so a trail byte of 0x5C or 0x40 ends nothing. The data stops at ;,
  // ETX or STX, or at a lead byte with no trail byte.
  for (const Case& k : cases) EXPECT_EQ(ipl_field_data(k.value), k.sent) << k.value;
  IplJob job;
  job.label->header.direction = 1;
  add(*job.label, 0, 1, 2, "12;34").font = 0;
  // The text field is cut at the semicolon, so only 12 goes out.
  EXPECT_NE(format_of(job).find(ipl_bytes("d3,12;<ETX>")), std::string::npos);
}

TEST(Ipl, GraphicColumnsSixDotsToACharacter) {
  Bitmap b(3, 13);
  b.set(0, 0), b.set(0, 2), b.set(0, 6), b.set(0, 12);  // column 0: bits 0 and 2, then bit 0, then bit 0
  for (int y = 0; y < 13; ++y) b.set(2, y);
  BufferSink out;
  // Column 0: dots 0 and 2 give 0x40 + 5 = E, while dot 6 is bit 0 of the second group and dot 12
  // bit 0 of the third, both A.
  send_ipl_graphic(out, 7, b, "");
  EXPECT_EQ(out.bytes, ipl_bytes("<STX><ESC>P<ETX><STX>G7;x3;y13;<ETX>"
                                 "<STX>u0,EAA;<ETX><STX>u1,@@@;<ETX><STX>u2,\x7f\x7f"
                                 "A;<ETX><STX><ESC>R<ETX>",
                                 ""));
}

TEST(Ipl, ReversedPageIsOneGraphicPerLabel) {
  // A 5 x 3 mm label: 39 x 23 dots. Nothing on it: all white, sent reversed
  // as all black, 23 dots a column in 6 + 6 + 6 + 5.
  auto column_data = [](int columns) {
    std::string s;
    for (int i = 0; i < columns; ++i) s += "<STX>u" + std::to_string(i) + ",\x7f\x7f\x7f_;<ETX>|";
    return s;
  };
  auto graphic = [&](int n) {
    // Each of the 39 columns sends 23 dots as three full groups, 0x7F, and a group of 5, 0x40 + 31
    // = _.
    return "<STX><ESC>P<ETX>|<STX>G" + std::to_string(n) + ";x39;y23;<ETX>|" + column_data(39) + "<STX><ESC>R<ETX>|";
  };
  struct Case {
    const char* what;
    int print_mode, direction;
    std::string stream;
  } cases[] = {
      {"one graphic serves both labels", 0, 0,
       graphic(1) + kFormatStart + "<STX>U1;o39,0;f3;c1;<ETX>|<STX>U2;o39,47;f3;c1;<ETX>|" + kFormatEnd},
      {"a graphic per label when values change", 2, 0,
       graphic(1) + graphic(2) + kFormatStart + "<STX>U1;o39,0;f3;c1;<ETX>|<STX>U2;o39,47;f3;c2;<ETX>|" + kFormatEnd},
      {"direction 2", 0, 2,
       graphic(1) + kFormatStart + "<STX>U1;o39,39;f1;c1;<ETX>|<STX>U2;o39,86;f1;c1;<ETX>|" + kFormatEnd},
  };
  for (const Case& k : cases) {
    IplJob job;
    job.label->header.width = 5.0f;
    job.label->header.height = 3.0f;
    job.label->header.reverse_page = 1;
    job.label->header.direction = k.direction;
    // Two labels across, 8 apart, so the second placement is 39 + 8 = 47 dots further on, and 39
    // becomes 86 for direction 2.
    job.label->layout[SheetLayout::kAcross] = 2;
    job.label->layout[SheetLayout::kAcrossGap] = 8;
    job.print_mode = k.print_mode;
    auto c = job.context();
    // A repeat pass sends no set-up, so the stream starts at the first graphic.
    IplGenerator().send_pass(c, PassRequest{1, 0, false, true});
    EXPECT_EQ(job.out.bytes, ipl_bytes(k.stream + "<STX><US>1<RS>1<ETB><ETX>|")) << k.what;
  }
}

TEST(Ipl, RegistryRow) {
  // Language number 3 is IPL in the registry, and ports get no line end.
  const LanguageTraits& ipl = language_traits(3);
  ASSERT_TRUE(ipl.has_generator());
  EXPECT_FALSE(ipl.has_printer_counters) << "serials are always counted by the program";
  EXPECT_TRUE(ipl.has_status_query);
  EXPECT_TRUE(ipl.status_holds_job);
  EXPECT_EQ(ipl.line_end(kPortCom1), "");
  EXPECT_EQ(ipl.line_end(kPortFile), "\r\n");
}

}  // namespace
}  // namespace lbl
