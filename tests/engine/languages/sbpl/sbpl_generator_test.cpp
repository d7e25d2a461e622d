// SBPL command streams, byte for byte as the command templates define them,
// on the SBPL printer types as shipped (11: 203 dpi, 12: 300 dpi).

#include "languages/sbpl/sbpl_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/language_registry.h"
#include "languages/sbpl/sbpl_barcode.h"
#include "languages/sbpl/sbpl_graphics.h"
#include "tests/engine/languages/epl/epl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::bitmap_of;

// The escape byte that opens every SBPL command in the expected streams below.
const std::string E = "\x1B";
// What set_up writes before the first label: four blocks, each opened with ESC A and closed with
// ESC Z. Tests that send a whole first pass expect it in front of everything else.
const std::string kSetUp = E + "A" + E + "*X" + E + "Z" + E + "A" + E + "#E0" + E + "Z" + E + "A" + E + "#D1" + E +
                           "Z" + E + "A" + E + "CS1" + E + "Z";

// A 50 x 30 mm label (399 x 239 dots at 203 dpi) printed to a file.
struct SbplJob : test::EplJob {
  // Only the printer type changes. The label, its size and the file output come from EplJob.
  explicit SbplJob(int type = 11) { label->header.printer_type = type; }
};

// Runs set_up and then clears the output, so only emit_label's bytes remain. Everything up to and
// including ESC "U \r\n" is then cut, leaving just the per-object commands. If that marker is
// missing, the whole stream is returned.
std::string variable_objects(SbplJob& job) {
  auto c = job.context();
  SbplGenerator sbpl;
  sbpl.set_up(c);
  job.out.bytes.clear();
  sbpl.emit_label(c);
  std::string bytes = job.out.bytes;
  std::size_t start = bytes.find(E + "U \r\n");
  // Adding 5 skips the marker itself: ESC, 'U', space, CR and LF.
  return start == std::string::npos ? bytes : bytes.substr(start + 5);
}

TEST(Sbpl, HeadOriginAndDirections) {
  SbplJob wide(12);
  wide.label->header.settings[0] = 10;
  LabelObject& at100 = add(*wide.label, 7, 100, 20);
  // Height 50 and gap 2 come out as FW02V50: the gap as two digits, then V and the length.
  at100.height = 50, at100.gap = 2;
  EXPECT_EQ(variable_objects(wide), E + "%2" + E + "H1446" + E + "V334" + E + "FW02V50\r\n")
      << "300 dpi: 1536 + 10 - 100 across, 354 - 20 down";

  struct Case {
    int direction;
    std::string sent;
  } cases[] = {
      {0, E + "%2" + E + "H812" + E + "V215" + E + "FW02V50\r\n"},  // 842 - 30, 239 - 4 - 20
      {1, E + "%1" + E + "H623" + E + "V365" + E + "FW02V50\r\n"},  // 842 + 20 - 239, 399 - 30 - 4
      {2, E + "%0" + E + "H473" + E + "V24" + E + "FW02V50\r\n"},   // 30 + 842 - 399, 20 + 4
      {3, E + "%3" + E + "H822" + E + "V34" + E + "FW02V50\r\n"},   // 842 - 20, 30 + 4
  };
  for (const Case& k : cases) {
    SbplJob job;
    job.label->header.direction = k.direction;
    // The 842 in the case comments is 832 plus settings[0] of 10. settings[1] of 4 is taken off
    // the down position in direction 0 and 1 and added in directions 2 and 3.
    job.label->header.settings[0] = 10, job.label->header.settings[1] = 4;
    LabelObject& line = add(*job.label, 7, 30, 20);
    line.height = 50, line.gap = 2;
    EXPECT_EQ(variable_objects(job), k.sent) << "direction " << k.direction;
  }
}

// One object of each kind in direction 2, where the across position is x + 433, as in H443 for x
// 10. The slanted line (width and height both set), the reference-data text and the text at x 400
// produce no command. The text at x 399 still does (H832 = 433 + 399), so 399 is the last x
// accepted on this 399-dot label. The EAN value gains a final digit 7, and Code 39 is wrapped in
// '*'.
TEST(Sbpl, ObjectsOfEveryKind) {
  SbplJob job;
  Label& l = *job.label;
  l.header.direction = 2;  // x + 433, y as it is
  LabelObject& matrix = add(l, 0, 10, 20,
                            "AB\x1B"
                            "C");
  matrix.font = 2, matrix.width = 48, matrix.height = 72, matrix.gap = 3;
  LabelObject& smooth = add(l, 0, 10, 100, "S");
  smooth.font = 5, smooth.width = 48, smooth.height = 48;
  LabelObject& vector = add(l, 0, 10, 150, "V");
  vector.font = 7, vector.width = 20, vector.height = 60, vector.gap = 9;
  LabelObject& across = add(l, 7, 5, 5);
  across.width = 100, across.gap = 3;
  LabelObject& slanted = add(l, 7, 5, 5);
  slanted.width = 10, slanted.height = 10;
  LabelObject& box = add(l, 9, 2, 3);
  box.width = 300, box.height = 200, box.gap = 4;
  LabelObject& ean = add(l, 3, 50, 60, "590123412345");
  ean.font = 6, ean.narrow = 2, ean.width = 3, ean.height = 80;
  LabelObject& code39 = add(l, 3, 100, 100, "AB1");
  // With readable set, Code 39 produces two commands: the bars, then its readable line as a
  // separate text command.
  code39.font = 15, code39.narrow = 2, code39.width = 5, code39.height = 50, code39.rotation = 1, code39.readable = 1;
  LabelObject& code128 = add(l, 3, 20, 150, "AB1234");
  code128.font = 18, code128.narrow = 1, code128.width = 2, code128.height = 60;
  add(l, 0, 5, 5, "reference").data_kind = 2;
  add(l, 0, 400, 0, "outside");
  LabelObject& edge = add(l, 0, 399, 0, "E");
  edge.width = 5, edge.height = 9;
  EXPECT_EQ(variable_objects(job),
            E + "%0" + E + "H443" + E + "V20" + E + "P03" + E + "L0203" + E + "XMABC\r\n" +  // ESC left out
                E + "%0" + E + "H443" + E + "V100" + E + "P00" + E + "L0101" + E + "XB1S\r\n" + E + "%0" + E + "H443" +
                E + "V150" + E + "P03" + E + "$A,60,60,0" + E + "$=V\r\n" + E + "%0" + E + "H438" + E + "V5" + E +
                "FW03H100\r\n" + E + "%0" + E + "H435" + E + "V3" + E + "FW0404H300V200\r\n" + E + "%0" + E + "H483" +
                E + "V60" + E + "P00" + E + "D303080590123412345" + "7\r\n" +
                // rotation 1 in direction 2 is the digit 3: the bars 50 - 10 high, the line 55 to the left
                E + "%3" + E + "H533" + E + "V100" + E + "P00" + E + "BT102050205" + E + "BW01040*AB1*\r\n" + E + "%3" +
                E + "H478" + E + "V100" + E + "P02" + E + "L0101" + E + "MAB1\r\n" + E + "%0" + E + "H453" + E +
                "V150" + E + "P00" + E + "BG020602B02C04AB1234\r\n" + E + "%0" + E + "H832" + E + "V0" + E + "P00" + E +
                "L0101" + E + "XUE\r\n");
}

// Only sends_as_graphic is checked, so no renderer is needed. EAN-13 goes as a picture only with
// its readable line. Code 39 goes as a picture only when its line is centred. Types 17 and 25
// always go as pictures in these cases.
TEST(Sbpl, BarcodesThePrinterDraws) {
  struct Case {
    const char* what;
    int type;
    int readable;
    int position;
    bool graphic;
  } cases[] = {
      {"EAN-13 with its readable line", 6, 1, 0, true},
      {"EAN-13 without", 6, 0, 0, false},
      {"Code 39 with its line left", 15, 1, 0, false},
      {"Code 39 with its line centred", 15, 1, 1, true},
      {"the 19-digit code has no code", 17, 0, 0, true},
      {"Code 93 without a line", 20, 0, 0, false},
      {"MSI has no code", 25, 0, 0, true},
  };
  for (const Case& k : cases) {
    SbplJob job;
    // The value "1" is enough because nothing is drawn here.
    LabelObject& code = add(*job.label, 3, 0, 0, "1");
    code.font = k.type, code.readable = k.readable, code.readable_position = k.position;
    auto c = job.context();
    EXPECT_EQ(SbplGenerator().sends_as_graphic(c, code), k.graphic) << k.what;
  }
}

// The list is one subset letter plus a two-digit run length for each run, and count is the number
// of runs. Type 18 picks subsets from the value itself. Type 19 follows the conversion plan, but
// only when its lengths add up to the value's length: A3B2 covers 5 of 6 characters, so B takes
// all 6.
TEST(Sbpl, Code128SubsetLists) {
  struct Case {
    const char* value;
    int type;
    const char* conversion;
    const char* list;
    int count;
  } cases[] = {
      {"ABC1234", 18, "", "B03C04", 2},
      {"A#1234", 18, "", "B02C04", 2},   // "#" is data, not a marker
      {"ABCDEF", 19, "A3B2", "B06", 1},  // the plan does not add up: subset B for all
      {"ABCDEF", 19, "A3B3", "A03B03", 2},
  };
  for (const Case& k : cases) {
    int count = 0;
    EXPECT_EQ(sbpl_code128_subsets(k.value, k.type, k.conversion, count), k.list) << k.value;
    EXPECT_EQ(count, k.count) << k.value;
  }
  int count = 0;
  // 120 digits split into runs of at most 99 characters: 99 + 21 = 120.
  EXPECT_EQ(sbpl_code128_subsets(std::string(120, '1'), 18, "", count), "C99C21") << "two digits of length a piece";
  EXPECT_EQ(count, 2);
}

// In direction 2 the name picture, rotated 1, sits at 433 + 100 - 80 = 453. GB010003 means 10
// bytes a row in 3 groups of 8 rows, so 240 bytes carry 200 of data. The reversed text becomes a
// picture filled with 0xFF instead of 0.
TEST(Sbpl, Graphics) {
  SbplJob job;
  job.label->header.direction = 2;
  LabelObject& name = add(*job.label, 2, 100, 50, "name");
  name.rotation = 1;  // the digit 3: the picture moves left by its width
  LabelObject& reversed = add(*job.label, 0, 10, 10, "R");
  reversed.reverse = 1;
  std::vector<std::string> drawn;
  Bitmap picture(80, 20);
  // Each byte gets its own index value, so a row sent out of order would show.
  for (std::size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<std::uint8_t>(i);
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    drawn.push_back(std::to_string(o.kind) + std::string(field_text(o.font_name)) + std::to_string(o.rotation));
    // The reversed text arrives as kind 2 with its reverse flag still set, so it gets the small
    // bitmap. Only the name object gets the 80 x 20 picture.
    return o.kind == 2 && o.reverse == 0 ? picture : bitmap_of(8, {{0x3C}});
  };
  std::string rows(picture.bytes.begin(), picture.bytes.end());
  EXPECT_EQ(variable_objects(job), E + "H453" + E + "V50" + E + "GB010003" + rows + std::string(40, '\0') +
                                       std::string(20, '\0') + E + "H443" + E + "V10" + E + "GB001001" + "\x3C" +
                                       std::string(7, '\xFF') + std::string(50, '\xFF'))
      << "20 rows of 10 bytes: 40 fill bytes complete the third group, then 20; reversed text fills with 0xFF";
  EXPECT_EQ(drawn, (std::vector<std::string>{"21", "2Arial0"}))
      << "rotations 1 and 3 exchanged for the renderer; reversed printer text drawn in Arial";
  // The conversion to an Arial picture happens on a copy; the label's own object keeps kind 0 and
  // an empty font.
  EXPECT_EQ(job.label->objects[1].kind, 0) << "the label keeps its printer-font text";
  EXPECT_EQ(field_text(job.label->objects[1].font_name), "");
}

// A 12 x 2 bitmap placed by direction. GB002001 means 2 bytes a row in one 8-row group, so 4 data
// bytes are followed by 12 fill bytes.
TEST(Sbpl, PicturesPlacedByDirection) {
  struct Case {
    int direction;
    std::string at;
  } cases[] = {
      {0, E + "H720" + E + "V217"},  // 832 - 100 - 12, 239 - 20 - 2
      {1, E + "H613" + E + "V297"},  // 832 + 20 - 239, 399 - 100 - 2
      {2, E + "H533" + E + "V20"},   // 100 + 433
      {3, E + "H800" + E + "V100"},  // 832 - 20 - 12, 100
  };
  for (const Case& k : cases) {
    SbplJob job;
    job.label->header.direction = k.direction;
    add(*job.label, 4, 100, 20, "picture.bmp");
    job.render = [](const LabelObject&) -> std::optional<Bitmap> {
      return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}});
    };
    EXPECT_EQ(variable_objects(job), k.at + E + "GB002001" + "\xFF\xF0\x12\xC5" + std::string(12 + 50, '\0'))
        << "direction " << k.direction;
  }
}

// Widths 1 to 20 cover every case where the row's last byte is only partly used, so half_turned
// must move the padding bits as rotated(b, 2) does.
TEST(Sbpl, HalfTurnedBitmapsMatchTheRenderersTurn) {
  for (int width = 1; width <= 20; ++width) {
    Bitmap b(width, 3);
    // Varied byte values, so any misplaced bit shows up as a difference.
    for (std::size_t i = 0; i < b.bytes.size(); ++i) b.bytes[i] = static_cast<std::uint8_t>(0x5A ^ (i * 37));
    for (int y = 0; y < b.height; ++y)  // padding bits stay 0, as a rendered bitmap has them
      for (int x = width; x < b.stride * 8; ++x) b.clear(x, y);
    Bitmap turned = half_turned(b);
    EXPECT_EQ(turned.bytes, rotated(b, 2).bytes) << "width " << width;
  }
  SbplJob job;  // direction 0: rotation 0 is the digit 2, drawn upright and turned here
  add(*job.label, 2, 100, 20, "name");
  // Records the rotation each object is rendered at, to show the renderer is asked for rotation 0
  // and the half turn is done afterwards.
  std::vector<int> rotations;
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    rotations.push_back(o.rotation);
    return bitmap_of(12, {{0xFF, 0xF0}, {0x12, 0xC5}});
  };
  // 832 - 100 - 12 across, 239 - 20 - 2 down; rows swapped, the 12 dots of each read backwards
  EXPECT_EQ(variable_objects(job),
            E + "H720" + E + "V217" + E + "GB002001" + "\x34\x80\xFF\xF0" + std::string(12 + 50, '\0'));
  EXPECT_EQ(rotations, (std::vector<int>{0}));
}

// The box, with data_kind 1, goes into the overlay block; the text, left at its default, goes into
// the per-label block. On COM1 each block is framed by the bytes 0x02 and 0x03 and has no line
// ends. A first pass also sends kSetUp and the overlay; later passes only recall it. The pass
// quantity 3 becomes Q3.
TEST(Sbpl, PassesFramedOnComPorts) {
  for (int port : {kPortCom1, kPortFile}) {
    SbplJob job;
    job.label->header.port = port;
    // Set by hand to the line ends the registry gives, as checked in the Registry test.
    job.line_end = port == kPortFile ? "\r\n" : "";
    const std::string le = job.line_end;
    const bool com = port == kPortCom1;
    LabelObject& box = add(*job.label, 9, 2, 3);
    box.width = 10, box.height = 10, box.gap = 1, box.data_kind = 1;
    LabelObject& text = add(*job.label, 0, 10, 20, "T");
    text.width = 5, text.height = 9;
    auto c = job.context();
    SbplGenerator sbpl;
    const std::string overlay = E + "A" + E + "*&" + E + "Z" + (com ? "\x02" : "") + E + "A" + E + "%2" + E + "H830" +
                                E + "V236" + E + "FW0101H10V10" + le + E + "&" + E + "Z" + (com ? "\x03" : "") +
                                std::string(20, '\0');
    const std::string label = E + "A" + E + "*" + E + "Z" + (com ? "\x02" : "") + E + "A" + E + "AR" + E + "%0" + E +
                              "V239" + E + "U " + le + E + "%2" + E + "H822" + E + "V219" + E + "P00" + E + "L0101" +
                              E + "XUT" + le;
    const std::string print = E + "/" + le + E + "Q3" + le + E + "Z" + (com ? "\x03" : "") + std::string(50, '\0');
    sbpl.send_pass(c, {3, 0, true, false});
    EXPECT_EQ(job.out.bytes, kSetUp + overlay + label + print) << "the job's first label, port " << port;
    job.out.bytes.clear();
    sbpl.send_pass(c, {3, 0, false, false});
    EXPECT_EQ(job.out.bytes, label + print) << "later labels recall the overlay";
    job.out.bytes.clear();
    sbpl.feed_blank(c);
    EXPECT_EQ(job.out.bytes, E + "A " + E + "Z");
  }
  SbplJob wide;
  wide.label->header.width = 180.0f;
  auto c = wide.context();
  wide.out.bytes.clear();
  SbplGenerator().emit_label(c);
  // Widths above 177 mm switch the label command from AR to AX; 177 mm itself keeps AR.
  EXPECT_NE(wide.out.bytes.find(E + "AX"), std::string::npos) << "a label above 177 mm";
  SbplJob narrow;
  narrow.label->header.width = 177.0f;
  auto n = narrow.context();
  SbplGenerator().emit_label(n);
  EXPECT_NE(narrow.out.bytes.find(E + "AR"), std::string::npos) << "177 mm itself";
}

// Two labels across the sheet. In direction 0 the second sits 409 (10 + 399) further from 832. In
// directions 1 and 3 the shift is the label's 239 dots, up in direction 1 and down in direction 3.
TEST(Sbpl, MultiUpPlacesLabelsAcrossTheHeadInEveryDirection) {
  struct Case {
    int direction;
    std::string sent;
  } cases[] = {
      // 798 wide: 832 - 10 and 832 - 409
      {0, E + "%2" + E + "H822" + E + "V219" + E + "P00" + E + "L0101" + E + "XUT\r\n" + E + "%2" + E + "H423" + E +
              "V219" + E + "P00" + E + "L0101" + E + "XUT\r\n"},
      // 478 wide: the second label 239 further across, not along the feed
      {1, E + "%1" + E + "H374" + E + "V389" + E + "P00" + E + "L0101" + E + "XUT\r\n" + E + "%1" + E + "H613" + E +
              "V389" + E + "P00" + E + "L0101" + E + "XUT\r\n"},
      {3, E + "%3" + E + "H812" + E + "V10" + E + "P00" + E + "L0101" + E + "XUT\r\n" + E + "%3" + E + "H573" + E +
              "V10" + E + "P00" + E + "L0101" + E + "XUT\r\n"},
  };
  for (const Case& k : cases) {
    SbplJob job;
    job.label->header.direction = k.direction;
    job.label->layout = SheetLayout{{0, 0, 2, 0, 1, 0}};
    LabelObject& text = add(*job.label, 0, 10, 20, "T");
    text.width = 5, text.height = 9;
    EXPECT_EQ(variable_objects(job), k.sent) << "direction " << k.direction;
  }
}

// With a reversed page the whole label is sent as a picture into the overlay, once per label
// across: at H34 (433 - 399) and at H433. Each copy renders its own serial value, so the two
// pictures show 07 and 08. The per-label block then holds only the marker and the print command.
TEST(Sbpl, ReversedSheetIntoTheOverlay) {
  SbplJob job;
  job.print_mode = 2;
  job.label->header.reverse_page = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& serial = add(*job.label, 0, 10, 10, "07");
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  std::vector<std::string> drawn;
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    drawn.emplace_back(field_text(o.value));
    return bitmap_of(8, {{0x0F}});
  };
  auto c = job.context();
  SbplGenerator().send_pass(c, {1, 0, true, false});
  // The 399 x 239 label upside down and white on black: 50 bytes a row, the
  // last dot of each row padding (FE); the text's dots 14 to 17 of row 10
  // become dots 381 to 384 of row 228 (F8 7F). 30 groups: one fill row, then
  // 200 fill bytes.
  std::string rows;
  for (int r = 0; r < 239; ++r) {
    std::string row(49, '\xFF');
    row += '\xFE';
    // Bytes 47 and 48 cover dots 376 to 391, where the text's inverted dots land.
    if (r == 228) row[47] = '\xF8', row[48] = '\x7F';
    rows += row;
  }
  const std::string picture = E + "GB050030" + rows + std::string(50 + 200, '\xFF');
  EXPECT_EQ(job.out.bytes, kSetUp + E + "A" + E + "*&" + E + "Z" + E + "A" + E + "H34" + E + "V0" + picture + E +
                               "H433" + E + "V0" + picture + E + "&" + E + "Z" + std::string(20, '\0') + E + "A" + E +
                               "*" + E + "Z" + E + "A" + E + "AR" + E + "%0" + E + "V239" + E + "U \r\n" + E + "/\r\n" +
                               E + "Q1\r\n" + E + "Z" + std::string(50, '\0'));
  EXPECT_EQ(drawn, (std::vector<std::string>{"07", "08"}));
}

// Language code 6 is the SBPL row of the registry.
TEST(Sbpl, Registry) {
  const LanguageTraits& sbpl = language_traits(6);
  ASSERT_TRUE(sbpl.has_generator());
  EXPECT_EQ(sbpl.line_end(kPortFile), "\r\n");
  EXPECT_EQ(sbpl.line_end(kPortCom1), "");
  EXPECT_FALSE(sbpl.has_status_query);
  EXPECT_FALSE(sbpl.has_printer_counters) << "every label's values are sent";
}

}  // namespace
}  // namespace lbl
