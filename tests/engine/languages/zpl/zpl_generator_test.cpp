// ZPL command streams, byte for byte as the command templates define them,
// on the ZPL printer types as shipped.

#include "languages/zpl/zpl_generator.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "languages/language_registry.h"
#include "tests/engine/languages/zpl/zpl_fixture.h"
#include "tests/engine/test_support.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::ZplJob;

// The start every default ZplJob label gets: ^XA, a label length of 239 dots and a label home of
// 0,0, each closed by CR LF.
constexpr const char* kLabelStart = "^XA\r\n^LL239^FS\r\n^LH0,0^FS\r\n";

// The objects of one label, without set-up and graphics: preload (which
// marks what is not a graphic), variable graphics, label.
std::string label_body(ZplJob& job) {
  auto c = job.context();
  ZplGenerator zpl;
  zpl.preload_graphics(c);
  zpl.store_label_graphics(c);
  // Clearing here drops whatever the preload and store calls wrote, such as ~DG downloads, so only
  // the output of emit_label is examined.
  job.out.bytes.clear();
  zpl.emit_label(c);
  std::string bytes = job.out.bytes;
  // Cuts through the end of the line holding ^LH, so the ^XA, ^LL and ^LH lines go and the result
  // starts at the first object; "^XA\r\n^LL239^FS\r\n^LH0,0^FS\r\n^FT…" becomes "^FT…". Output
  // with no ^LH is returned whole.
  std::size_t home = bytes.find("^LH");
  return home == std::string::npos ? bytes : bytes.substr(bytes.find("\r\n", home) + 2);
}

// Each case writes its settings into the label header by index before begin_job runs. The expected
// streams show setting 3 as ^PR, 6 as ^MD, 7 choosing ^MT, 8 choosing ^MN, 4 choosing the ^MM mode
// and 5 as the ~TA adjust.
TEST(Zpl, BeginJob) {
  struct Case {
    const char* what;
    // Header setting index mapped to the value stored there; an empty map leaves the ZplJob
    // defaults.
    std::map<int, int> settings;
    // "\r\n" as for a file, or "" as for a port, where the commands run together.
    std::string line_end;
    std::string stream;
  } cases[] = {
      {"defaults: rewind when there is no tear-off adjust",
       {},
       "\r\n",
       "~JO\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR2\r\n^MD0\r\n^MTT\r\n^MNY\r\n^MMR\r\n^JMA\r\n^XZ\r\n"},
      {"tear-off adjust of -12: sign, 12, tear-off mode",
       {{4, 0}, {5, -12}},
       "\r\n",
       "~JO\r\n~TA-12\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR2\r\n^MD0\r\n^MTT\r\n^MNY\r\n^MMT\r\n^JMA\r\n^XZ\r\n"},
      {"peel-off with an adjust of 5",
       {{4, 1}, {5, 5}},
       "\r\n",
       "~JO\r\n~TA05\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR2\r\n^MD0\r\n^MTT\r\n^MNY\r\n^MMP,Y\r\n^JMA\r\n^XZ\r\n"},
      {"applicator, speed 8, darkness -5, direct thermal, black mark",
       {{3, 5}, {4, 3}, {6, -5}, {7, 1}, {8, 2}},
       "\r\n",
       "~JO\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR8\r\n^MD-5\r\n^MTD\r\n^MNM\r\n^MMA\r\n^JMA\r\n^XZ\r\n"},
      {"cutter on a port: no line ends", {{4, 4}, {8, 1}}, "", "~JO^XA^EG^XZ^XA^PMN^PR2^MD0^MTT^MNN^MMC^JMA^XZ"},
      {"rewind chosen", {{4, 2}, {5, 7}}, "", "~JO~TA07^XA^EG^XZ^XA^PMN^PR2^MD0^MTT^MNY^MMR^JMA^XZ"},
      {"an adjust of the lowest integer is sent whole",
       {{5, INT_MIN}},
       "",
       "~JO~TA-2147483648^XA^EG^XZ^XA^PMN^PR2^MD0^MTT^MNY^MMT^JMA^XZ"},
  };
  // A fresh job for each case, so the settings of one case cannot carry into the next.
  for (const Case& k : cases) {
    ZplJob job;
    job.line_end = k.line_end;
    for (auto [index, value] : k.settings) job.label->header.settings[index] = value;
    auto c = job.context();
    ZplGenerator().begin_job(c);
    EXPECT_EQ(job.out.bytes, k.stream) << k.what;
  }
}

// One label holding every object kind, checked as a single stream. Settings 0 and 1 become the ^LH
// offset 12,8, and setting 2 becomes the second ^PQ argument.
TEST(Zpl, ObjectsOfEveryKind) {
  ZplJob job;
  Label& l = *job.label;
  l.header.settings[0] = 12, l.header.settings[1] = 8, l.header.settings[2] = 3, l.header.settings[9] = 0;
  // A bitmap font is anchored by its baseline: y 20 plus height 22 gives ^FT10,42.
  LabelObject& bitmap_font = add(l, 0, 10, 20, "AB");
  bitmap_font.font = 1, bitmap_font.width = 14, bitmap_font.height = 22, bitmap_font.x_end = 60, bitmap_font.y_end = 22;
  LabelObject& scalable = add(l, 0, 30, 40, "Scalable");
  scalable.font = 7, scalable.width = 15, scalable.height = 30;
  // Rotation 1 moves the anchor left by x_end: 100 − 30 gives ^FT70,100.
  LabelObject& turned = add(l, 0, 100, 100, "R");
  turned.font = 0, turned.width = 5, turned.height = 9, turned.x_end = 30, turned.y_end = 9, turned.rotation = 1;
  // ^, ~ and _ cannot stand in field data, so the expected stream adds ^FH and writes them as _5E,
  // _7E and _5F.
  LabelObject& carets = add(l, 0, 5, 5, "A^B~_");
  carets.font = 2, carets.width = 10, carets.height = 18, carets.x_end = 20, carets.y_end = 18;
  LabelObject& vertical = add(l, 7, 200, 10);
  vertical.height = 100, vertical.gap = 3;
  LabelObject& horizontal = add(l, 7, 10, 200);
  horizontal.width = 150, horizontal.gap = 2;
  add(l, 7, 1, 1).gap = 4;  // no extent: the horizontal form
  // Both a width and a height make a diagonal, and the expected stream holds no command for it.
  LabelObject& diagonal = add(l, 7, 20, 20);
  diagonal.width = 50, diagonal.height = 50, diagonal.gap = 1;
  LabelObject& box = add(l, 9, 2, 3);
  box.width = 300, box.height = 200, box.gap = 4;
  // Reference data (data_kind 2), the object at x 400 past the last dot and the kind 8 object are
  // all absent from the stream. The edge object at x 399 is still sent.
  add(l, 0, 5, 5, "reference").data_kind = 2;
  add(l, 0, 400, 0, "outside");
  LabelObject& edge = add(l, 0, 399, 0, "E");
  edge.width = 5, edge.height = 9, edge.x_end = 5, edge.y_end = 9;
  add(l, 8, 1, 1);  // bars are not sent in this language

  auto c = job.context();
  ZplGenerator zpl;
  zpl.preload_graphics(c);
  zpl.store_label_graphics(c);
  zpl.emit_label(c);
  // The copies argument of 0 shows up as the 1 in ^PQ10,3,1,Y.
  zpl.emit_print(c, 10, 0);
  EXPECT_EQ(job.out.bytes,
            "^XA\r\n^LL239^FS\r\n^LH12,8^FS\r\n"
            "^FT10,42^ABN,22,14^FDAB^FS\r\n"
            "^FT30,65^A0N,30,40^FDScalable^FS\r\n"
            "^FT70,100^AAR,9,5^FDR^FS\r\n"
            "^FT5,23^ADN,18,10^FH^FDA_5EB_7E_5F^FS\r\n"
            "^FO200,10^GB0,100,3^FS\r\n"
            "^FO10,200^GB150,0,2^FS\r\n"
            "^FO1,1^GB0,0,4^FS\r\n"
            "^FO2,3^GB300,200,4^FS\r\n"
            "^FT399,9^AAN,9,5^FDE^FS\r\n"
            "^PON^FS\r\n^PQ10,3,1,Y^FS\r\n^XB^FS\r\n^XZ\r\n")
      << "copies 0 are sent as 1; setting 9 = 0 suppresses backfeed";
}

// Expected anchors by rotation, for a bitmap font (0) and a scalable one (7). Font 0 moves by its
// height 9 down or up (N, I) and by x_end 30 left or right (R, B). Font 7 follows the same pattern
// with 25 dots, e.g. 100 + 25 = 125 for N.
TEST(Zpl, TextAnchorsByRotation) {
  struct Case {
    int font, rotation;
    const char* command;
  } cases[] = {
      {0, 0, "^FT100,109^AAN,9,5"},  {0, 1, "^FT70,100^AAR,9,5"},    {0, 2, "^FT100,91^AAI,9,5"},
      {0, 3, "^FT130,100^AAB,9,5"},  {7, 0, "^FT100,125^A0N,30,24"}, {7, 1, "^FT75,100^A0R,30,24"},
      {7, 2, "^FT100,75^A0I,30,24"}, {7, 3, "^FT125,100^A0B,30,24"},
  };
  for (const Case& k : cases) {
    ZplJob job;
    LabelObject& t = add(*job.label, 0, 100, 100, "T");
    t.font = k.font, t.rotation = k.rotation, t.x_end = 30, t.y_end = 9;
    // Font 7 is given width 9 and height 30, and the expected command carries ^A0N,30,24.
    t.width = k.font == 7 ? 9 : 5, t.height = k.font == 7 ? 30 : 9;
    EXPECT_EQ(label_body(job), std::string(k.command) + "^FDT^FS\r\n") << k.font << " " << k.rotation;
  }
}

TEST(Zpl, DirectionsTurnObjectsAndThePage) {
  for (int direction : {1, 3}) {
    ZplJob job;
    job.label->header.width = 30.0f;
    job.label->header.height = 50.05f;
    job.label->header.direction = direction;
    LabelObject& t = add(*job.label, 0, 10, 20, "T");
    t.width = 5, t.height = 9, t.x_end = 15, t.y_end = 9;
    auto c = job.context();
    // 400 dots across is the pitch the turned position is computed from. The label length stays
    // 239 in both directions.
    ASSERT_EQ(c.geometry.pitch_across, 400);
    ZplGenerator zpl;
    zpl.preload_graphics(c);
    zpl.emit_label(c);
    zpl.emit_print(c, 1, 0);
    EXPECT_EQ(job.out.bytes, std::string("^XA\r\n^LL239^FS\r\n^LH0,0^FS\r\n") +
                                 "^FT371,10^AAR,9,5^FDT^FS\r\n"  // at (380, 10), moved by the extent across: field 60
                                 "^PO" +
                                 (direction == 3 ? "I" : "N") + "^FS\r\n^PQ1,0,1,Y^FS\r\n^XZ\r\n")
        << direction;
  }
}

// With print_mode 1 the printer counts the serials itself via ^SN. Two labels across mean each
// serial steps by twice its own step, so 1 becomes 2 and −1 becomes −2. The second position starts
// one step on (008, 41) and is shifted right by 399 dots (10 → 409).
TEST(Zpl, PrinterCountedSerialsOnTwoAcross) {
  ZplJob job;
  job.print_mode = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& serial = add(*job.label, 0, 10, 10, "007");
  serial.width = 5, serial.height = 9, serial.x_end = 15, serial.y_end = 9;
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& linked = add(*job.label, 3, 10, 100, "");
  // The barcode links to object 0 and takes its serial. As Code 128 "007" becomes >;00>67: subset
  // C for "00", then a switch to subset B for "7".
  linked.link = 0, linked.font = 18, linked.height = 50, linked.narrow = 1, linked.width = 1;
  LabelObject& suppressed = add(*job.label, 0, 10, 200, "0042");
  suppressed.width = 5, suppressed.height = 9, suppressed.y_end = 9;
  // Zero suppression writes the leading zeros of 0042 as spaces, and the third ^SN argument
  // becomes N.
  suppressed.serial_on = 1, suppressed.serial_step = -1, suppressed.zero_suppression = 1;
  set_field(suppressed.serial_alphabet, "(0-9)");
  LabelObject& plain = add(*job.label, 0, 10, 220, "same");
  plain.width = 5, plain.height = 9, plain.y_end = 9;
  plain.serial_step = 1;  // a step left over with the serial off counts nothing
  // Resolved before the context is taken, so the linked barcode already knows its source object
  // when the label is emitted.
  resolve_links(job.label->objects, job.label->count);
  auto c = job.context();
  ZplGenerator zpl;
  zpl.preload_graphics(c);
  zpl.store_label_graphics(c);
  zpl.emit_label(c);
  // Four labels with the second argument 2, sent as ^PQ4,0,2,Y.
  zpl.emit_print(c, 4, 2);
  EXPECT_EQ(job.out.bytes,
            "^XA\r\n^LL239^FS\r\n^LH0,0^FS\r\n"
            "^FT10,19^AAN,9,5^SN007,2,Y^FS\r\n"
            "^FT10,150^BCN,50,N,N,N^BY1^SN>;00>67,2,Y^FS\r\n"
            "^FT10,209^AAN,9,5^SN  42,-2,N^FS\r\n"
            "^FT10,229^AAN,9,5^FDsame^FS\r\n"
            "^FT409,19^AAN,9,5^SN008,2,Y^FS\r\n"
            "^FT409,150^BCN,50,N,N,N^BY1^SN>;00>68,2,Y^FS\r\n"
            "^FT409,209^AAN,9,5^SN  41,-2,N^FS\r\n"
            "^FT409,229^AAN,9,5^FDsame^FS\r\n"
            "^PON^FS\r\n^PQ4,0,2,Y^FS\r\n^XZ\r\n");
}

// In print_mode 2 the serial goes as the plain value with ^FD, with no ^SN counter.
TEST(Zpl, ProgramCountedSerialsSendNoCounter) {
  ZplJob job;
  job.print_mode = 2;
  LabelObject& serial = add(*job.label, 0, 10, 10, "007");
  serial.width = 5, serial.height = 9, serial.y_end = 9, serial.serial_on = 1, serial.serial_step = 1;
  EXPECT_EQ(label_body(job), "^FT10,19^AAN,9,5^FD007^FS\r\n");
}

// A type that gives a printer code to every barcode type, so that each
// symbology command can be seen.
const KeyedRecordFile& every_code_config() {
  // Built once on first use and shared by every case: the shipped configuration with the BarC
  // values of the 203 dpi type replaced.
  static const KeyedRecordFile config = [] {
    ConfigSource source = test::shipped_config_source();
    ConfigSource::Type& zpl = source.types[test::kZpl203];
    // Read in barcode-type order starting at type 3, as the cases show: type 3 gets ^B8 and type 6
    // gets ^BE. For types whose entry is "-", and for some others such as 17 and 26, the expected
    // stream holds only ^FD.
    const std::vector<std::string> codes = {"8", "-", "-", "E", "-", "-", "U", "-", "-", "9", "-", "-", "3",
                                            "3", "Q", "C", "C", "A", "2", "2", "K", "Z", "M", "Z", "3"};
    for (ConfigKey& key : zpl.keys)
      if (key.name == "BarC") key.values = codes;
    return test::compile(source);
  }();
  return config;
}

// Rotated cases are placed at (100,100) so that anchors moved back by the symbol stay on the
// label. Unrotated ones sit at (10,20), and the height 60 puts the baseline at ^FT10,80.
TEST(Zpl, EveryBarcodeCommand) {
  struct Case {
    const char* what;
    int type;
    const char* value;
    int readable, position, rotation;
    const char* conversion;
    std::string stream;
  } cases[] = {
      {"EAN-8", 3, "1234567", 1, 1, 0, "", "^FT10,80^B8N,60,Y,N^BY2^FD1234567^FS\r\n"},
      {"EAN-13 moves 15 dots", 6, "590123412345", 1, 0, 0, "", "^FT25,80^BEN,60,Y,N^BY2^FD590123412345^FS\r\n"},
      {"UPC-A without the line", 9, "01234567890", 0, 0, 0, "", "^FT25,80^BUN,60,N,N,Y^BY2^FD01234567890^FS\r\n"},
      {"UPC-E", 12, "012345", 1, 2, 0, "", "^FT25,80^B9N,60,Y,N,Y^BY2^FD012345^FS\r\n"},
      {"Code 39 with the line centred", 15, "CODE39", 1, 1, 0, "",
       "^FT10,80^B3N,N,60,Y,N^BY2,2.5:1,60^FDCODE39^FS\r\n"},
      {"Code 39, second variant", 16, "CODE39", 0, 0, 0, "", "^FT10,80^B3N,N,60,N,N^BY2,2.5:1,60^FDCODE39^FS\r\n"},
      {"Code 39 with check character", 27, "CODE39", 1, 1, 0, "", "^FT10,80^B3N,N,60,Y,N^BY2,2.5:1,60^FDCODE39^FS\r\n"},
      {"Code 39 with the line on the left: a field of its own", 15, "LEFT", 1, 0, 0, "",
       "^FT10,80^B3N,N,60,N,N^BY2,2.5:1,60^FDLEFT^FS\r\n^FT10,100^A0N,20,20^FDLEFT^FS\r\n"},
      {"a line that is off prints no line wherever it stands", 15, "OFF", 0, 2, 0, "",
       "^FT10,80^B3N,N,60,N,N^BY2,2.5:1,60^FDOFF^FS\r\n"},
      {"19-digit code: no command of its own", 17, "1234567890123456789", 0, 0, 0, "",
       "^FT10,80^FD1234567890123456789^FS\r\n"},
      {"Code 128 planned C then B", 18, "12AB", 1, 1, 0, "", "^FT10,80^BCN,60,Y,N,N^BY2^FD>;12>6AB^FS\r\n"},
      {"Code 128 with the plan B2C4", 19, "AB1234", 0, 0, 0, "B2C4", "^FT10,80^BCN,60,N,N,N^BY2^FD>:AB>51234^FS\r\n"},
      {"Code 128 whose plan does not add up: subset B", 19, "ABC123", 0, 0, 0, "A3B2",
       "^FT10,80^BCN,60,N,N,N^BY2^FD>:ABC123^FS\r\n"},
      {"Code 128 values with markers switch subsets", 19, "~AB#12", 0, 0, 0, "B6",
       "^FT10,80^BCN,60,N,N,N^BY2^FD>:>7AB>512^FS\r\n"},
      {"Code 93", 20, "CODE93", 0, 0, 0, "", "^FT10,80^BAN,60,N,N,N^BY2^FDCODE93^FS\r\n"},
      {"Interleaved 2 of 5: the height in its place", 21, "1234", 0, 0, 0, "",
       "^FT10,80^B2N,60,N,N,N^BY2,2.5:1,60^FD1234^FS\r\n"},
      {"Interleaved 2 of 5 with check digit", 22, "12345", 1, 1, 0, "",
       "^FT10,80^B2N,60,Y,N,N^BY2,2.5:1,60^FD12345^FS\r\n"},
      {"Codabar: start and stop from the value", 23, "a1234b", 1, 1, 0, "",
       "^FT10,80^BKN,N,60,Y,N,A,B^BY2,2.5:1,60^FDa1234b^FS\r\n"},
      {"POSTNET", 24, "123456789", 0, 0, 0, "", "^FT10,80^BZN^FD123456789^FS\r\n"},
      {"MSI", 25, "1234", 0, 0, 0, "", "^FT10,80^BMN,A,60,N,N,N^BY2,2.5:1,60^FD1234^FS\r\n"},
      {"POSTNET, 11 digits: no command of its own", 26, "12345678901", 0, 0, 0, "", "^FT10,80^FD12345678901^FS\r\n"},
      {"EAN-13 turned a quarter", 6, "590123412345", 1, 0, 1, "", "^FT40,115^BER,60,Y,N^BY2^FD590123412345^FS\r\n"},
      {"EAN-13 upside down", 6, "590123412345", 1, 0, 2, "", "^FT85,40^BEI,60,Y,N^BY2^FD590123412345^FS\r\n"},
      {"EAN-13 three quarters", 6, "590123412345", 1, 0, 3, "", "^FT160,85^BEB,60,Y,N^BY2^FD590123412345^FS\r\n"},
      {"Code 39 turned a quarter", 15, "R", 0, 0, 1, "", "^FT40,100^B3R,N,60,N,N^BY2,2.5:1,60^FDR^FS\r\n"},
      {"Code 39 upside down", 15, "I", 0, 0, 2, "", "^FT100,40^B3I,N,60,N,N^BY2,2.5:1,60^FDI^FS\r\n"},
      {"Code 39 three quarters, line on the left", 15, "B", 1, 0, 3, "",
       "^FT160,100^B3B,N,60,N,N^BY2,2.5:1,60^FDB^FS\r\n^FT180,100^A0B,20,20^FDB^FS\r\n"},
      {"EAN-8 with add-on: the printer has none, no renderer: nothing", 4, "123456712", 1, 1, 0, "", ""},
      {"Code 39 with the line on the right: a graphic", 15, "RIGHT", 1, 2, 0, "", ""},
  };
  for (const Case& k : cases) {
    ZplJob job(test::kZpl203, &every_code_config());
    const bool moved = k.rotation != 0;
    // EAN-13, UPC-A and UPC-E with the readable line at position 0 start 15 dots further right (10
    // → 25). Code 39 with its line on the left adds a text field 20 dots below the bars.
    LabelObject& b = add(*job.label, 3, moved ? 100 : 10, moved ? 100 : 20, k.value);
    // Width 5 over narrow 2 is the 2.5:1 ratio in ^BY, and height 60 fills both the bar height and
    // the ^BY height.
    b.font = k.type, b.height = 60, b.narrow = 2, b.width = 5;
    b.readable = k.readable, b.readable_position = k.position, b.rotation = k.rotation;
    // The conversion plan for Code 128. "B2C4" splits AB1234 into subset B for "AB" and subset C
    // for "1234", while "A3B2" covers 5 of 6 characters and falls back to subset B whole.
    set_field(b.template_, k.conversion);
    EXPECT_EQ(label_body(job), k.stream) << k.what;
  }
}

// The shipped types have no renderer set here, so objects that go as graphics yield an empty body.
TEST(Zpl, ShippedTypesDrawWhatTheyCan) {
  // Interleaved 2 of 5 with check digit and Code 39 with check character go
  // as graphics on the shipped types: the printer's commands would leave
  // the check character out.
  for (int type : {4, 5, 7, 8, 10, 11, 13, 14, 17, 22, 26, 27}) {
    ZplJob job;
    LabelObject& b = add(*job.label, 3, 10, 20, "1234");
    b.font = type, b.height = 60, b.narrow = 2, b.width = 5;
    EXPECT_EQ(label_body(job), "") << type;
  }
  ZplJob job;
  LabelObject& b = add(*job.label, 3, 10, 20, "1234");
  b.font = 21, b.height = 60, b.narrow = 2, b.width = 6;
  // Width 6 over narrow 2 gives the ratio 3.0:1.
  EXPECT_EQ(label_body(job), "^FT10,80^B2N,60,N,N,N^BY2,3.0:1,60^FD1234^FS\r\n");
}

TEST(Zpl, Pdf417FromItsDataFile) {
  test::TempDir dir;
  test::write_bytes(dir / "data.txt", "A\r\nB\n\\\"NAME\"\\");
  ZplJob job;
  job.program_directory = dir.path();
  LabelObject& name = add(*job.label, 0, 10, 200, "Alice");
  name.width = 5, name.height = 9, name.y_end = 9, name.data_kind = 2;  // reference data: never printed
  set_field(name.field_name, "NAME");
  LabelObject& pdf = add(*job.label, 1, 10, 20, (dir / "data.txt").string().c_str());
  pdf.height = 12, pdf.narrow = 1, pdf.gap = 3;
  // Both line breaks come out as \& and the marker is replaced by the value of the NAME field. The
  // barcode's height 12 sets the baseline at 20 + 12 = 32.
  EXPECT_EQ(label_body(job), "^FT10,32^B7N,12,1,3,,N^FDA\\&B\\&Alice^FS\r\n");
  // Substituting the file contents into the stream leaves the object's value as the file path.
  EXPECT_EQ(field_text(job.label->objects[1].value), (dir / "data.txt").string()) << "the label keeps its value";
}

// Each resolution reads its own configuration: the label length grows to 354 at 300 dpi and 708 at
// 600 dpi. The same font number maps to other ^A commands and sizes there. The baseline is still y
// plus height, e.g. 20 + 42 = 62.
TEST(Zpl, HigherResolutionsUseTheirOwnConfiguration) {
  struct Case {
    int printer_type;
    int font, width, height;
    std::string start, text;
  } cases[] = {
      {test::kZpl300, 3, 20, 42, "^XA\r\n^LL354^FS\r\n", "^FT10,62^AEN,28,15^FDT^FS\r\n"},
      {test::kZpl300, 6, 22, 34, "^XA\r\n^LL354^FS\r\n", "^FT10,54^AHN,21,13^FDT^FS\r\n"},
      {test::kZpl600, 1, 14, 22, "^XA\r\n^LL708^FS\r\n", "^FT10,42^ABN,22,14^FDT^FS\r\n"},
  };
  for (const Case& k : cases) {
    ZplJob job(k.printer_type);
    LabelObject& t = add(*job.label, 0, 10, 20, "T");
    t.font = k.font, t.width = k.width, t.height = k.height, t.y_end = k.height;
    auto c = job.context();
    ZplGenerator zpl;
    zpl.preload_graphics(c);
    zpl.emit_label(c);
    EXPECT_EQ(job.out.bytes, k.start + "^LH0,0^FS\r\n" + k.text) << k.printer_type << " " << k.font;
  }
}

// Renders every object as a 16 x 2 bitmap, except the values it is told to
// fail on, and notes what it was asked to render.
struct FakeRenderer {
  std::vector<std::string> calls;
  // A value the tests' labels do not use, so nothing fails until a test sets its own.
  std::string fail_on = "\x01";
  ObjectRenderer renderer() {
    return [this](const LabelObject& o) -> std::optional<Bitmap> {
      std::string value(field_text(o.value));
      // Each call is noted as "kind:font name:value", so a test can check which objects were
      // rendered, in what order and with which font.
      calls.push_back(std::to_string(o.kind) + ":" + std::string(field_text(o.font_name)) + ":" + value);
      if (value == fail_on) return std::nullopt;
      Bitmap b;
      b.width = 16;
      b.height = 2;
      b.stride = 2;
      // Two rows of F00F. The second row equals the first, so it is coded as ":" (kRows).
      b.bytes = {0xF0, 0x0F, 0xF0, 0x0F};
      return b;
    };
  }
};

constexpr const char* kRows = "F00F\r\n:";

// Size 00004 is the 4 bytes of the fake bitmap, and 002 is its 2 bytes per row.
std::string download(int number) { return "~DGR:LOGO" + std::to_string(number) + ".GRF,00004,002," + kRows; }
std::string recall(int x, int y, int number) {
  return "^FO" + std::to_string(x) + "," + std::to_string(y) + "^XGLOGO" + std::to_string(number) + ".GRF,1,1^FS\r\n";
}

// Two positions across with a renderer that fails on "002". The first pass writes the job set-up,
// then the fixed graphics 1 (logo) and 2 (REV). Variable graphics follow, numbered from 3 just
// before the label start.
TEST(Zpl, FixedGraphicsOncePerJobVariableOnesPerLabel) {
  ZplJob job;
  FakeRenderer fake;
  job.render = fake.renderer();
  fake.fail_on = "002";
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  add(*job.label, 4, 10, 10, "logo.bmp").data_kind = 1;     // fixed picture
  LabelObject& serial = add(*job.label, 2, 50, 50, "001");  // variable Windows text
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& reversed = add(*job.label, 0, 100, 100, "REV");  // fixed printer text, reversed
  reversed.data_kind = 1, reversed.reverse = 1, reversed.rotation = 1;
  add(*job.label, 2, 60, 60, "   ");          // blank: nothing to render
  add(*job.label, 5, 150, 150, "block.txt");  // variable text block
  auto c = job.context();
  ZplGenerator zpl;
  // A further send_pass on the same context re-renders the variable graphics, as the second call
  // shows.
  zpl.send_pass(c, PassRequest{1, 0, true, false});
  const std::string set_up =
      "~JO\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR2\r\n^MD0\r\n^MTT\r\n^MNY\r\n^MMR\r\n^JMA\r\n^XZ\r\n";
  // Downloads 3 and 4 are position one's serial and block. Position two's serial fails, so its
  // block takes number 5 and the serial gets no recall. Position two's recalls are shifted by 399
  // dots, e.g. 150 → 549. The turned REV graphic is placed 16 dots left of its anchor (100 → 84),
  // the bitmap width.
  const std::string label = download(3) + download(4) + download(5) + kLabelStart +  //
                            recall(10, 10, 1) + recall(50, 50, 3) + recall(84, 100, 2) + recall(150, 150, 4) +
                            recall(409, 10, 1) + recall(483, 100, 2) + recall(549, 150, 5) +
                            "^PON^FS\r\n^PQ1,0,1,Y^FS\r\n^XZ\r\n";
  EXPECT_EQ(job.out.bytes, set_up + download(1) + download(2) + label)
      << "the second position's serial text failed to render: its number goes to the next graphic";
  // The blank "   " object is never passed to the renderer.
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"4::logo.bmp", "2:Arial:REV", "2::001", "5::block.txt", "2::002",
                                                  "5::block.txt"}))
      << "reversed printer text is rendered as Windows text in Arial";

  job.out.bytes.clear();
  zpl.send_pass(c, PassRequest{1, 0, false, true});
  EXPECT_EQ(job.out.bytes, label) << "a further pass stores the variable graphics again, not the fixed ones";
}

// A 16 × 2 bitmap moves its corner by its width along x for rotations 1 and 2, and by its height
// along y for rotations 2 and 3, e.g. 100 − 16 = 84 and 50 − 2 = 48. A picture (kind 4) stays at
// its anchor.
TEST(Zpl, GraphicCornersByRotationAndDirection) {
  struct Case {
    int direction, kind, rotation;
    int x, y;
  } cases[] = {
      {0, 2, 0, 100, 50},  {0, 2, 1, 84, 50},  {0, 2, 2, 84, 48},
      {0, 2, 3, 100, 48},  {0, 4, 2, 100, 50},  // pictures are placed at their anchor
      {1, 2, 0, 187, 100},                      // at (189, 100) turned to rotation 1: moved by the bitmap height
      {1, 2, 1, 187, 84},                       // rotation 2: height across, width down
  };
  for (const Case& k : cases) {
    ZplJob job;
    FakeRenderer fake;
    job.render = fake.renderer();
    job.label->header.direction = k.direction;
    LabelObject& o = add(*job.label, k.kind, 100, 50, "x");
    o.rotation = k.rotation;
    o.y_end = k.kind == 4 ? 2 : 0;
    EXPECT_EQ(label_body(job), recall(k.x, k.y, 1)) << k.direction << " " << k.kind << " " << k.rotation;
  }
}

// Reverse printing wraps the fields in ^LRY … ^LRN. It adds a box over the whole 399 × 239 label,
// with a line as thick as the label is high, which inverts every dot.
TEST(Zpl, ReversePage) {
  ZplJob job;
  job.label->header.reverse_page = 1;
  LabelObject& t = add(*job.label, 0, 10, 10, "W");
  t.width = 5, t.height = 9, t.y_end = 9;
  auto c = job.context();
  ZplGenerator zpl;
  zpl.preload_graphics(c);
  zpl.emit_label(c);
  zpl.emit_print(c, 2, 0);
  EXPECT_EQ(job.out.bytes,
            "^XA\r\n^LL239^FS\r\n^LH0,0^FS\r\n^LRY^FS\r\n"
            "^FT10,19^AAN,9,5^FDW^FS\r\n"
            "^FO0,0^GB399,239,239^FS\r\n^LRN^FS\r\n"
            "^PON^FS\r\n^PQ2,0,1,Y^FS\r\n^XZ\r\n")
      << "reverse printing starts before the first field and ends with the label";
}

// Language 9 is taken from the registry, as the generator it makes and its traits show.
TEST(Zpl, BlankLabelAndLanguageWiring) {
  ZplJob job;
  auto c = job.context();
  const LanguageTraits& zpl = language_traits(9);
  auto generator = zpl.make_generator();
  ASSERT_TRUE(generator);
  generator->feed_blank(c);
  // The blank feed carries no line ends even though the job goes to a file.
  EXPECT_EQ(job.out.bytes, "^XA^PH^XZ");
  EXPECT_EQ(zpl.line_end(kPortFile), "\r\n");
  EXPECT_EQ(zpl.line_end(kPortCom1), "");
  EXPECT_EQ(zpl.line_end(kPortLpt1), "");
  EXPECT_TRUE(zpl.has_status_query);
  EXPECT_EQ(zpl.data_file_coding, DataFileCoding::kLineBreaksEscaped);
}

}  // namespace
}  // namespace lbl
