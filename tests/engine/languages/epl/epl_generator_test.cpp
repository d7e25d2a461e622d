// EPL command streams, byte for byte as the command templates define them,
// on the EPL printer type as shipped.

#include "languages/epl/epl_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/common/graphics_coding.h"
#include "languages/epl/epl_data.h"
#include "languages/epl/epl_status.h"
#include "languages/language_registry.h"
#include "tests/engine/languages/epl/epl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::bitmap_of;
using test::EplJob;

// The commands of one label: fixed graphics, "N" and the variable graphics
// are left out.
std::string label_body(EplJob& job) {
  // One generator object runs all three steps on one context, so the LOGO numbers given out while
  // storing are the ones emit_label places.
  auto c = job.context();
  EplGenerator epl;
  epl.preload_graphics(c);
  epl.store_label_graphics(c);
  // Clearing after the two storing steps leaves only the placements and object commands of
  // emit_label in the result.
  job.out.bytes.clear();
  epl.emit_label(c);
  return job.out.bytes;
}

// The PCX picture of a 12 x 2 bitmap with rows FF F0 and 12 C5, as GM sends
// it: the 128-byte header, then the rows coded (FF and F0 are 0xC0 or more:
// C1 FF C1 F0; 12 as it is, then C1 C5).
std::string pcx_12x2() {
  // A PCX header is always 128 bytes, and every field not set below stays zero.
  std::string header(128, '\0');
  // Byte 0 is the PCX identifier 10, byte 2 selects run-length coding and byte 3 gives one bit per
  // pixel.
  header[0] = 10, header[2] = 1, header[3] = 1;
  header[8] = 11, header[10] = 1;  // width - 1, height - 1
  // One colour plane at 65, two bytes per coded row at 66 (little-endian with 67) since (12 + 7) /
  // 8 = 2, and palette info 1 at 68.
  header[65] = 1, header[66] = 2, header[68] = 1;
  // The coded rows total 7 bytes, so the picture is 128 + 7 = 135 bytes, the size that stored()
  // writes after GM.
  return header + "\xC1\xFF\xC1\xF0" + "\x12\xC1\xC5";
}

// GK deletes each picture by name before GM stores it with its byte count, followed by the PCX
// bytes and a final line end. line_end defaults to CR LF, as on the FILE channel.
std::string stored(int number, const std::string& pcx, const char* line_end = "\r\n") {
  return "GK\"LOGO" + std::to_string(number) + "\"" + line_end + "GM\"LOGO" + std::to_string(number) + "\"" +
         std::to_string(pcx.size()) + line_end + pcx + line_end;
}

TEST(Epl, BeginJob) {
  struct Case {
    const char* what;
    // Header settings by index, written over the defaults. An empty map keeps the defaults that
    // the first case shows.
    std::map<int, int> settings;
    int port;
    int direction;
    std::string stream;
  } cases[] = {
      {"defaults on the FILE channel: gap media",
       {},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,15\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
      {"a COM port: error reports on (US), LF line ends",
       {{0, 10}, {1, 20}, {4, 3}, {5, 8}},
       kPortCom1,
       0,
       "N\nq399\nZB\nGK\"*\"\nUS\nJB\nQ239,15\nR10,20\nS3\nI8,0,001\nD10\n"},
      {"LPT: LF line ends, no US", {}, kPortLpt1, 0, "N\nq399\nZB\nGK\"*\"\nJB\nQ239,15\nR0,0\nS0\nI8,0,001\nD2\n"},
      {"black line without an offset: minus and 0",
       {{3, 1}},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,B15-0\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
      {"black line 3 mm on",
       {{3, 1}, {7, 3}},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,B15+23\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
      {"gap 3 mm back, options S and D",
       {{3, 2}, {7, -3}, {8, 1}},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,15-23\r\nR0,0\nS0\nI8,0,001\nD2\r\nOS,D\r\n"},
      {"one copy per label and option N",
       {{2, 1}, {6, 1}},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,15\r\nR0,0\nS0\nI8,0,001\nD2\r\nOC,N\r\n"},
      {"a media setting without a Q form is gap media",
       {{3, 5}},
       kPortFile,
       0,
       "N\nq399\nZB\r\nGK\"*\"\r\nJB\r\nQ239,15\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
      {"direction 1: the sheet turned, printed from the top",
       {},
       kPortFile,
       1,
       "N\nq239\nZB\r\nGK\"*\"\r\nJB\r\nQ399,15\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
      {"direction 2: printed from the bottom",
       {},
       kPortFile,
       2,
       "N\nq399\nZT\r\nGK\"*\"\r\nJB\r\nQ239,15\r\nR0,0\nS0\nI8,0,001\nD2\r\n"},
  };
  // Each case gets a fresh job, so no setting carries over from the case before.
  for (const Case& k : cases) {
    EplJob job;
    job.label->header.port = k.port;
    // Direction 1 swaps the two sizes (q239 and Q399), while direction 2 only turns ZB into ZT.
    job.label->header.direction = k.direction;
    job.line_end = k.port == kPortFile ? "\r\n" : "\n";
    // Setting 3 at 1 adds a B and the offset of setting 7 in dots: 3 mm at 203 dpi is 23.97, sent
    // as 23. With setting 3 at 2 the media stays gap media, so -3 mm gives 15-23.
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    EplGenerator().begin_job(c);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

TEST(Epl, ObjectsOfEveryKind) {
  EplJob job;
  Label& l = *job.label;
  // Setting 2 is the copy count that emit_print appends, giving P10,3 below.
  l.header.settings[2] = 3;
  // Font 1 is printer font 2 with a 10 x 16 cell, so 20 x 48 gives magnifications 2 and 3. The
  // quote and the backslash go out escaped.
  LabelObject& text = add(l, 0, 10, 20, "AB\"C\\D");  // font 2: 10 x 16
  text.font = 1, text.width = 20, text.height = 48;
  LabelObject& reversed = add(l, 0, 30, 40, "R");
  // Reverse 1 turns the N field of the A command into R.
  reversed.width = 8, reversed.height = 12, reversed.reverse = 1;
  LabelObject& small = add(l, 0, 30, 80, "s");  // below the base cell: magnification 1
  small.width = 4, small.height = 6;
  // Type 6 goes out as E30 with narrow 2, wide 4 and height 60. readable 1 lets the printer print
  // its own line, the B field.
  LabelObject& ean = add(l, 3, 50, 60, "590123412345");
  ean.font = 6, ean.narrow = 2, ean.width = 4, ean.height = 60, ean.readable = 1;
  // Type 18 is printer code 1, and the final N means no readable line.
  LabelObject& code128 = add(l, 3, 50, 150, "ABC-1");
  code128.font = 18, code128.narrow = 3, code128.width = 6, code128.height = 50;
  // A line with font 1 is straight. The vertical one sends its thickness (gap 3) and then its
  // length 100; the horizontal one sends its length 150 and then its thickness 2, both as LE.
  LabelObject& down = add(l, 7, 200, 10);
  down.font = 1, down.height = 100, down.gap = 3;
  LabelObject& across = add(l, 7, 10, 200);
  across.font = 1, across.width = 150, across.gap = 2;
  LabelObject& straight_diagonal = add(l, 7, 20, 20);
  straight_diagonal.font = 1, straight_diagonal.width = 50, straight_diagonal.height = 50;
  // With font 0 the line is slanted: LS sends thickness 2 and the far end, 5 + 40 = 45 and 5 + 30
  // = 35.
  LabelObject& slanted = add(l, 7, 5, 5);
  slanted.width = 40, slanted.height = 30, slanted.gap = 2;
  // A box sends X with thickness 4 and its far corner, 2 + 300 = 302 and 3 + 200 = 203.
  LabelObject& box = add(l, 9, 2, 3);
  box.width = 300, box.height = 200, box.gap = 4;
  // Data kind 2 sends no command. x 400 lies past the 399 dots of the label and is left out, while
  // x 399 at the very edge is still sent.
  add(l, 0, 5, 5, "reference").data_kind = 2;
  add(l, 0, 400, 0, "outside");
  LabelObject& edge = add(l, 0, 399, 0, "E");
  edge.width = 8, edge.height = 12;
  add(l, 8, 1, 1);  // bars are not sent in this language

  std::string body = label_body(job);
  EXPECT_EQ(body,
            "A10,20,0,2,2,3,N,\"AB\\\"C\\\\D\"\r\n"
            "A30,40,0,1,1,1,R,\"R\"\r\n"
            "A30,80,0,1,1,1,N,\"s\"\r\n"
            "B50,60,0,E30,2,4,60,B,\"590123412345\"\r\n"
            "B50,150,0,1,3,6,50,N,\"ABC-1\"\r\n"
            "LE200,10,3,100\r\n"
            "LE10,200,150,2\r\n"
            "LS5,5,2,45,35\r\n"
            "X2,3,4,302,203\r\n"
            "A399,0,0,1,1,1,N,\"E\"\r\n");
  auto c = job.context();
  job.out.bytes.clear();
  EplGenerator epl;
  // The copy count of setting 2 follows the quantity only when it is positive: 3 gives P10,3,
  // while -2 and 0 give a bare P.
  epl.emit_print(c, 10, 0);
  l.header.settings[2] = -2;  // no copies: none is sent rather than a negative count
  epl.emit_print(c, 7, 0);
  l.header.settings[2] = 0;
  epl.emit_print(c, 1, 0);
  EXPECT_EQ(job.out.bytes, "P10,3\r\nP7\r\nP1\r\n");
}

TEST(Epl, ReadableLines) {
  struct Case {
    const char* what;
    // Barcode type number, set as the object's font.
    int type;
    // Position of the readable line: 0 left, 1 centre, 2 right, as the case names show.
    int position;
    int rotation;
    const char* value;
    std::string stream;
  } cases[] = {
      {"centre, rotation 0: (200 - 6 x 16) / 2 = 52 along, 55 below", 15, 1, 0, "ABC123",
       "B100,100,0,3,2,4,50,N,\"ABC123\"\r\nA152,155,0,3,1,1,N,\"ABC123\"\r\n"},
      {"right, rotation 1: 104 down the bars, 55 to their left", 15, 2, 1, "ABC123",
       "B100,100,1,3,2,4,50,N,\"ABC123\"\r\nA45,204,1,3,1,1,N,\"ABC123\"\r\n"},
      {"centre, rotation 2: 52 back, 55 up", 16, 1, 2, "ABC123",
       "B100,100,2,3,2,4,50,N,\"ABC123\"\r\nA48,45,2,3,1,1,N,\"ABC123\"\r\n"},
      {"right, rotation 3: 104 up would go past the top: 0", 27, 2, 3, "ABC123",
       "B100,100,3,3C,2,4,50,N,\"ABC123\"\r\nA155,0,3,3,1,1,N,\"ABC123\"\r\n"},
      {"left: the printer's own line", 15, 0, 0, "ABC123", "B100,100,0,3,2,4,50,B,\"ABC123\"\r\n"},
      {"the 19-digit code always gets a text of its own", 17, 0, 0, "0123456789012345678",
       "B100,100,0,0,2,4,50,N,\"0123456789012345678\"\r\nA100,155,0,3,1,1,N,\"0123456789012345678\"\r\n"},
      {"POSTNET prints no line: a text of its own", 24, 0, 0, "123456789",
       "B100,100,0,P,2,4,50,B,\"123456789\"\r\nA100,155,0,3,1,1,N,\"123456789\"\r\n"},
      {"EAN with its line centred: the printer's line only, not a second one", 6, 1, 0, "590123412345",
       "B100,100,0,E30,2,4,50,B,\"590123412345\"\r\n"},
  };
  for (const Case& k : cases) {
    EplJob job;
    std::vector<std::string> measured;
    // The renderer answers 200 x 50 only for upright bars with no readable line. Any other request
    // gets 999 x 999, which would throw every placed text far off.
    job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
      measured.push_back(std::to_string(o.rotation) + std::to_string(o.readable));
      return o.rotation == 0 && o.readable == 0 ? Bitmap(200, 50) : Bitmap(999, 999);
    };
    // The text goes 50 + 5 = 55 dots past the bars. For centre it moves (200 - text width) / 2
    // along them, and for right 200 - text width, with 16 dots per character: 6 characters make
    // 96.
    LabelObject& code = add(*job.label, 3, 100, 100, k.value);
    code.font = k.type, code.narrow = 2, code.width = 4, code.height = 50;
    // Only a left line on a code the printer can label keeps B. The rest send N plus an A command
    // in printer font 3, except EAN, which keeps its own line even when centred.
    code.readable = 1, code.readable_position = k.position, code.rotation = k.rotation;
    EXPECT_EQ(label_body(job), k.stream) << k.what;
    for (const std::string& m : measured) EXPECT_EQ(m, "00") << k.what << ": the bars are measured upright";
  }
  // readable 0 with a position set still sends N on the bars and no text line.
  EplJob off;
  LabelObject& code = add(*off.label, 3, 100, 100, "ABC");
  code.font = 15, code.narrow = 2, code.width = 4, code.height = 50, code.readable_position = 1;
  EXPECT_EQ(label_body(off), "B100,100,0,3,2,4,50,N,\"ABC\"\r\n") << "no readable line";
}

TEST(Epl, GraphicsStoredForTheRecordAndForEveryLabel) {
  EplJob job;
  Label& l = *job.label;
  // Data kind 1 makes the graphic fixed, so preload_graphics stores it once, as LOGO1.
  LabelObject& fixed = add(l, 2, 100, 20, "Fixed");
  fixed.data_kind = 1;
  LabelObject& variable = add(l, 2, 50, 60, "Var");
  // link 0 makes this graphic variable: it is stored after N with each label and numbered after
  // the preloaded ones, as LOGO3.
  variable.link = 0, variable.rotation = 1, variable.reverse = 1;
  LabelObject& plan = add(l, 3, 10, 100, "AB12");  // Code 128 with given subsets: no printer code
  // With no printer code, this barcode is rendered and preloaded as a picture, LOGO2.
  plan.font = 19, plan.height = 40;
  add(l, 2, 70, 70, "   ").link = 0;  // blank: nothing rendered, nothing printed
  std::map<std::string, int> reverse_seen;
  // Records the reverse flag each object is rendered with, keyed by its text.
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    reverse_seen[std::string(field_text(o.value))] = o.reverse;
    return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}});
  };
  auto c = job.context();
  EplGenerator epl;
  epl.preload_graphics(c);
  EXPECT_EQ(job.out.bytes, stored(1, pcx_12x2()) + stored(2, pcx_12x2()));
  job.out.bytes.clear();
  epl.store_label_graphics(c);
  EXPECT_EQ(job.out.bytes, "N\r\n" + stored(3, pcx_12x2()));
  job.out.bytes.clear();
  // Placements follow the objects' order, so LOGO3 of the second object comes before LOGO2 of the
  // barcode.
  epl.emit_label(c);
  EXPECT_EQ(job.out.bytes,
            "GG100,20,\"LOGO1\"\r\n"
            "GG38,60,\"LOGO3\"\r\n"  // turned a quarter: the corner moves left by the picture's width
            "GG10,100,\"LOGO2\"\r\n");
  EXPECT_EQ(reverse_seen, (std::map<std::string, int>{{"Fixed", 1}, {"Var", 0}, {"AB12", 1}}))
      << "rendered with the reverse flag inverted (white is 1 in the picture); barcodes always reversed";
  // sends_as_graphic holds for the barcode without a printer code and not for a default object.
  EXPECT_TRUE(epl.sends_as_graphic(c, plan));
  EXPECT_FALSE(epl.sends_as_graphic(c, LabelObject{})) << "printer-font text";
}

TEST(Epl, PicturesKeepTheirCornerAndPdf417IsAGraphic) {
  EplJob job;
  LabelObject& picture = add(*job.label, 4, 100, 20, "picture.bmp");
  picture.data_kind = 1, picture.rotation = 1;
  // Kind 1 is rendered by the program even though its file name does not exist, since the renderer
  // stub returns the bitmap all the same.
  add(*job.label, 1, 10, 100, "no-such-template.txt").data_kind = 1;
  std::vector<int> kinds;
  // Records each object kind handed to the renderer.
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    kinds.push_back(o.kind);
    return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}});
  };
  EXPECT_EQ(label_body(job), "GG100,20,\"LOGO1\"\r\nGG10,100,\"LOGO2\"\r\n")
      << "a picture turned a quarter keeps its corner; PDF417 is drawn by the program";
  EXPECT_EQ(kinds, (std::vector<int>{4, 1}));
}

TEST(Epl, MultiUpSheet) {
  EplJob job;
  Label& l = *job.label;
  // Two labels across, 8 dots apart. The second label's objects move by 399 + 8 = 407, so 100
  // becomes 507 and 10 becomes 417, while q covers only 2 x 399 = 798.
  l.layout = SheetLayout{{0, 0, 2, 8, 1, 0}};
  // The fixed picture is stored once and placed on both labels. The variable one is stored for
  // each label, as LOGO2 and LOGO3, both after N.
  add(l, 2, 100, 20, "Fixed").data_kind = 1;
  add(l, 2, 50, 60, "Var").link = 0;
  LabelObject& text = add(l, 0, 10, 10, "T");
  text.width = 8, text.height = 12;
  job.render = [](const LabelObject&) -> std::optional<Bitmap> { return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}}); };
  auto c = job.context();
  EplGenerator epl;
  epl.begin_job(c);
  epl.preload_graphics(c);
  epl.store_label_graphics(c);
  epl.emit_label(c);
  epl.emit_print(c, 1, 0);
  EXPECT_EQ(job.out.bytes, "N\nq798\nZB\r\nGK\"*\"\r\nJB\r\nQ239,15\r\nR0,0\nS0\nI8,0,001\nD2\r\n" +
                               stored(1, pcx_12x2()) + "N\r\n" + stored(2, pcx_12x2()) + stored(3, pcx_12x2()) +
                               "GG100,20,\"LOGO1\"\r\nGG50,60,\"LOGO2\"\r\nA10,10,0,1,1,1,N,\"T\"\r\n"
                               "GG507,20,\"LOGO1\"\r\nGG457,60,\"LOGO3\"\r\nA417,10,0,1,1,1,N,\"T\"\r\n"
                               "P1\r\n");
}

TEST(Epl, Directions) {
  struct Case {
    int direction;
    const char* text;
  } cases[] = {
      {0, "A10,20,0,1,1,1,N,\"T\"\r\n"},
      {1, "A219,10,1,1,1,1,N,\"T\"\r\n"},  // 239 - 20 across, a quarter turn
      {2, "A442,20,0,1,1,1,N,\"T\"\r\n"},  // against the far end of the head: 832 - 400
      {3, "A812,10,1,1,1,1,N,\"T\"\r\n"},  // 219 + 832 - 239
  };
  // The head is 832 dots wide, as directions 2 and 3 show: direction 3 adds 832 - 239 = 593 to
  // direction 1's 219, giving 812.
  for (const Case& k : cases) {
    EplJob job;
    // 50.05 mm at 203 dpi is 400 dots across.
    job.label->header.width = 50.05f;  // 400 dots
    job.label->header.direction = k.direction;
    LabelObject& text = add(*job.label, 0, 10, 20, "T");
    text.width = 8, text.height = 12;
    EXPECT_EQ(label_body(job), k.text) << "direction " << k.direction;
  }
}

// The PCX picture of a white label of width x height dots (rows of zeros:
// one run each) with one row holding other bytes.
std::string pcx_of_white(int width, int height, int marked_row = -1, const std::string& marked = "") {
  std::string header(128, '\0');
  header[0] = 10, header[2] = 1, header[3] = 1;
  // Width and height minus one are little-endian 16-bit values, so a width of 399 stores 398 as
  // 0x8E and 0x01.
  header[8] = static_cast<char>((width - 1) & 0xFF), header[9] = static_cast<char>((width - 1) >> 8);
  header[10] = static_cast<char>((height - 1) & 0xFF), header[11] = static_cast<char>((height - 1) >> 8);
  // Bytes per coded row: (399 + 7) / 8 = 50 for the full label.
  header[65] = 1, header[66] = static_cast<char>((width + 7) / 8), header[68] = 1;
  // A row of zeros is one run: the count byte 0xC0 + 50 = 0xF2, then 0.
  const std::string zeros{static_cast<char>(0xC0 + (width + 7) / 8), '\0'};
  std::string pcx = header;
  // The marked row is appended as given, so the caller passes it already coded.
  for (int r = 0; r < height; ++r) pcx += r == marked_row ? marked : zeros;
  return pcx;
}

TEST(Epl, ReversePageIsOneGraphicPerLabel) {
  // The text's picture (dots 4 to 7 of 8) lands at x 14 to 17 of row 10: bytes
  // 00 03 C0 and 47 zeros, coded 00 03, C1 C0, EF 00.
  const std::string pcx = pcx_of_white(399, 239, 10, std::string("\x00\x03\xC1\xC0\xEF\x00", 6));
  // Print mode 0 renders the label once. Mode 2 renders each label of the sheet with its next
  // serial value.
  for (int mode : {0, 2}) {
    EplJob job;
    job.print_mode = mode;
    // Three labels across with no gap, so the picture is placed at 0, 399 and 798.
    job.label->layout = SheetLayout{{1, 0, 3, 0, 1, 0}};
    LabelObject& serial = add(*job.label, 0, 10, 10, "007");
    serial.serial_on = 1, serial.serial_step = 1;
    set_field(serial.serial_alphabet, "(0-9)");
    // reverse_page turns the whole label into one picture placed at each label's corner, instead
    // of object commands.
    job.label->header.reverse_page = 1;
    std::vector<std::string> drawn;
    job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
      drawn.emplace_back(field_text(o.value));
      return bitmap_of(8, {{0x0F}});
    };
    auto c = job.context();
    EplGenerator().emit_whole_label(c);
    if (mode == 0) {
      EXPECT_EQ(drawn, (std::vector<std::string>{"007"}));
      EXPECT_EQ(job.out.bytes,
                "N\r\n" + stored(1, pcx) + "GG0,0,\"LOGO1\"\r\nGG399,0,\"LOGO1\"\r\nGG798,0,\"LOGO1\"\r\n")
          << "print mode 0: one picture serves every label";
    } else {
      EXPECT_EQ(drawn, (std::vector<std::string>{"007", "008", "009"}));
      EXPECT_EQ(job.out.bytes, "N\r\n" + stored(1, pcx) + stored(2, pcx) + stored(3, pcx) +
                                   "GG0,0,\"LOGO1\"\r\nGG399,0,\"LOGO2\"\r\nGG798,0,\"LOGO3\"\r\n")
          << "every label of the sheet with its own number";
    }
  }
  // Direction 1 draws the empty label turned, 239 x 399, with no marked row.
  EplJob turned;
  turned.label->header.direction = 1;
  turned.label->header.reverse_page = 1;
  auto c = turned.context();
  EplGenerator().emit_whole_label(c);
  EXPECT_EQ(turned.out.bytes, "N\r\n" + stored(1, pcx_of_white(239, 399)) + "GG0,0,\"LOGO1\"\r\n")
      << "direction 1: the label drawn turned a quarter, 239 dots across";
}

TEST(Epl, PassesOnAPort) {
  EplJob job;
  // On LPT the line end is a bare LF. Each pass kind below differs only in which parts it holds.
  job.label->header.port = kPortLpt1;
  job.line_end = "\n";
  add(*job.label, 2, 100, 20, "Fixed").data_kind = 1;
  LabelObject& text = add(*job.label, 0, 10, 10, "T");
  text.width = 8, text.height = 12;
  job.render = [](const LabelObject&) -> std::optional<Bitmap> { return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}}); };
  auto c = job.context();
  EplGenerator epl;
  const std::string set_up = "N\nq399\nZB\nGK\"*\"\nJB\nQ239,15\nR0,0\nS0\nI8,0,001\nD2\n";
  const std::string label = "N\nGG100,20,\"LOGO1\"\nA10,10,0,1,1,1,N,\"T\"\nP2\n";
  // Quantity 2 with copies 0 gives P2. The two flags decide whether the set-up and the fixed
  // graphics come first, as the three cases show.
  epl.send_pass(c, {2, 0, true, false});
  EXPECT_EQ(job.out.bytes, set_up + stored(1, pcx_12x2(), "\n") + label) << "the job's first pass";
  job.out.bytes.clear();
  epl.send_pass(c, {2, 0, false, true});
  EXPECT_EQ(job.out.bytes, label) << "a repeat pass: neither set-up nor the fixed graphics again";
  job.out.bytes.clear();
  epl.send_pass(c, {2, 0, false, false});
  EXPECT_EQ(job.out.bytes, set_up + stored(1, pcx_12x2(), "\n") + label) << "the next record starts afresh";
  job.out.bytes.clear();
  // A blank label is an empty N form printed once.
  epl.feed_blank(c);
  EXPECT_EQ(job.out.bytes, "N\nP1\n");
}

TEST(Epl, RotationsDoNotCompoundFromRecordToRecord) {
  EplJob job;
  // Direction 1 turns each object a quarter for rendering, and each pass starts again from the
  // label's own rotation of 0.
  job.label->header.direction = 1;
  add(*job.label, 2, 100, 20, "Fixed").data_kind = 1;
  std::vector<int> rotations;
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    rotations.push_back(o.rotation);
    return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}});
  };
  auto c = job.context();
  EplGenerator epl;
  epl.send_pass(c, {1, 0, true, false});
  const std::string first = job.out.bytes;
  job.out.bytes.clear();
  epl.send_pass(c, {1, 0, false, false});
  EXPECT_EQ(job.out.bytes, first);
  EXPECT_EQ(rotations, (std::vector<int>{1, 1}));
  EXPECT_EQ(job.label->objects[0].rotation, 0) << "the label is read, never written";
  EXPECT_NE(first.find("GG207,100,\"LOGO1\""), std::string::npos) << "239 - 20 - 12 across, 100 down";
}

TEST(Epl, QuotedValues) {
  struct Case {
    std::string value;
    std::string sent;
  } cases[] = {
      {"plain", "plain"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"C:\\dir", "C:\\\\dir"},
      {"\xA5\x5C", "\xA5\\\\"},        // a Big5 character whose trail byte is a backslash
      {"\xA5\x5C\"", "\xA5\\\\\\\""},  // ... followed by a quote: neither may end the field
      {"two\r\nlines", "twolines"},    // a line end would end the command
  };
  for (const Case& k : cases) {
    std::string out;
    // Quotes and backslashes are escaped with a backslash, and CR and LF are dropped. A Big5 lead
    // byte is copied together with its trail byte, which is escaped when it is a backslash.
    append_epl_quoted(out, k.value);
    EXPECT_EQ(out, k.sent) << k.value;
  }
  // The size over the base size picks the character: 80 / 8 = 10 gives A, a ratio far past the
  // table gives its last step O, and a base of 0 gives 1.
  EXPECT_EQ(epl_magnification(80, 8), 'A');
  EXPECT_EQ(epl_magnification(8000, 8), 'O');
  EXPECT_EQ(epl_magnification(8, 0), '1') << "a base size missing from the configuration";
}

TEST(Epl, StatusReports) {
  struct Case {
    std::string report;
    bool ready;
    std::string message;
  } cases[] = {
      {"", true, ""},
      {"\x11", true, ""},
      {"\x15"
       "07\r\n",
       false, "Please Check Error Code : <07>"},
      {"\x15"
       "11\r\n\x15"
       "07\r\n",
       false, "Please Check Error Code : <11>"},
      {"\x15" + std::string(100, '9'), false, "Please Check Error Code : <" + std::string(39, '9') + ">"},
  };
  for (const Case& k : cases) {
    // A sink that also serves read_byte from waiting, returning -1 once every byte is taken.
    class Port : public BufferSink {
     public:
      std::string waiting;
      int read_byte() override {
        if (waiting.empty()) return -1;
        int b = static_cast<unsigned char>(waiting[0]);
        waiting.erase(0, 1);
        return b;
      }
    } port;
    port.waiting = k.report;
    EplJob job;
    job.label->header.port = kPortCom1;
    auto c = job.context();
    // The job's context, but with the reading port as its output.
    GeneratorContext on_port{c.config, c.label, c.geometry, port, nullptr, 0};
    // Nothing in the port, or DC1 (0x11), means ready. NAK (0x15) and a code give an error message
    // with the first code only, cut to 39 characters, and the bytes after it are still read.
    PrinterStatus status = EplGenerator().query_status(on_port);
    EXPECT_EQ(status.ready, k.ready) << k.report;
    EXPECT_EQ(status.message, k.message);
    EXPECT_EQ(port.bytes, "") << "nothing is asked";
    EXPECT_TRUE(port.waiting.empty()) << "every byte that arrived is read";
  }
}

TEST(Epl, Registry) {
  // Language number 4 is EPL in the registry.
  const LanguageTraits& epl = language_traits(4);
  ASSERT_TRUE(epl.has_generator());
  EXPECT_EQ(epl.line_end(kPortFile), "\r\n");
  EXPECT_EQ(epl.line_end(kPortCom1), "\n");
  EXPECT_TRUE(epl.has_status_query);
  EXPECT_FALSE(epl.has_printer_counters);
}

}  // namespace
}  // namespace lbl
