// DPL command streams, byte for byte as the command templates define them,
// on the DPL printer types as shipped. Rows and columns are in 0.1 mm from
// the bottom of the sheet: at 203 dpi one dot is 1/7.9921 mm, so for example
// 219 dots are 27.4 mm, "0274".

#include "languages/dpl/dpl_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "languages/language_registry.h"
#include "tests/engine/languages/dpl/dpl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::DplJob;

// Every label format in these tests starts with this record, even one with no objects.
constexpr const char* kBlankRecord = "191100100000000 \r\n";

// The label format of one pass: the records after the set-up, up to the
// print commands.
std::string label_format(DplJob& job) {
  // context() runs set_up_job, so the geometry exists before begin_job. begin_job and
  // download_graphics run as in a real pass, and the clear keeps only the records of emit_label.
  auto c = job.context();
  DplGenerator dpl;
  dpl.begin_job(c);
  dpl.download_graphics(c);
  job.out.bytes.clear();
  dpl.emit_label(c);
  return job.out.bytes;
}

TEST(Dpl, PreambleAndSetUpOfTheFirstPass) {
  const std::string defaults =
      "\x02V0\r\x02"
      "e\r\x02O0220\r\x02"
      "f220\r\x02s\r\x02m\r"
      "\x02L\rD11\rH10\rPA\rSA\rpA\rC0000\rR0000\rA1\r\n";
  struct Case {
    const char* what;
    std::map<int, int> settings;
    float height_mm;
    std::string stream;
  } cases[] = {
      {"defaults: heat, start of print and form stop take min x factor", {}, 30.0f, defaults},
      {"cutter, continuous media of 60 mm (479 dots, 2.36 in), offsets, speeds, heat 20, transparent",
       {{0, 4}, {1, 2}, {2, 1}, {3, 1}, {4, 20}, {5, 5}, {6, 7}, {7, 1}, {8, 10}, {9, 15}, {10, 30}},
       60.0f,
       "\x02V1\r\x02"
       "c0236\r\x02O0015\r\x02"
       "f030\r\x02s\r\x02m\r"
       "\x02L\rD11\rH20\rPE\rSC\rpK\rC0005\rR0007\rA2\r\n"},
      {"black-mark media",
       {{3, 2}},
       30.0f,
       "\x02V0\r\x02r\r\x02O0220\r\x02"
       "f220\r\x02s\r\x02m\r\x02L\rD11\rH10\rPA\rSA\rpA\rC0000\rR0000\rA1\r\n"},
      {"every setting out of range is replaced before the preamble of the first pass",
       {{0, 11}, {2, 8}, {3, 7}, {4, 31}, {5, -1}, {7, 4}, {9, -5}, {10, 1000}, {11, 3}},
       30.0f,
       defaults},
  };
  // A fresh job per case keeps settings from leaking between cases; only the indices named in a
  // case are written to the header.
  for (const Case& k : cases) {
    DplJob job;
    job.label->header.height = k.height_mm;
    for (auto [i, v] : k.settings) job.label->header.settings[i] = v;
    auto c = job.context();
    DplGenerator dpl;
    // A pass writes the preamble and set-up, the blank record, and then Q0001 and E, which the
    // expectation appends to each case's stream.
    dpl.send_pass(c, PassRequest{1, 0, true, false});
    EXPECT_EQ(job.out.bytes, k.stream + kBlankRecord + "\x02Q0001\rE\r") << k.what;
    // Out-of-range values are replaced only in what is sent, so the header keeps what the case
    // wrote.
    for (auto [i, v] : k.settings) EXPECT_EQ(job.label->header.settings[i], v) << "the label is read, never written";
  }
}

TEST(Dpl, EveryPassSendsTheSetUpAgain) {
  DplJob job;
  auto c = job.context();
  DplGenerator dpl;
  dpl.send_pass(c, PassRequest{2, 0, true, false});
  const std::string first = job.out.bytes;
  job.out.bytes.clear();
  // A later pass with other flags must repeat the first pass's bytes exactly, set-up included.
  dpl.send_pass(c, PassRequest{2, 0, false, true});
  EXPECT_EQ(job.out.bytes, first);
}

TEST(Dpl, ObjectsOfEveryKind) {
  DplJob job;
  Label& l = *job.label;
  // In 122200002740013AB, y = 20 gives a row of 239 - 20 = 219 dots, 27.4 mm. x = 10 gives 1.25
  // mm, sent as 0013.
  LabelObject& text = add(l, 0, 10, 20, "AB");
  text.font = 2, text.width = 24, text.height = 36;  // cell 12 x 18: magnified 2 x 2
  LabelObject& scalable = add(l, 0, 30, 40, "Big");
  scalable.font = 10, scalable.width = 12, scalable.height = 34;  // 12 pt, a sixth of 34 = 5 dots lower
  // The trailing 7 is the EAN-13 check digit of the twelve digits (weighted sum 83). The 60-dot
  // bar height is sent as 075, 7.5 mm.
  LabelObject& ean = add(l, 3, 50, 100, "590123412345");
  ean.font = 6, ean.width = 3, ean.narrow = 2, ean.height = 60, ean.readable = 1, ean.readable_position = 1;
  // A centred readable line gives one record with the upper-case letter A. The left line gives a
  // lower-case a record plus a separate 8-point text record.
  LabelObject& centred = add(l, 3, 60, 120, "CODE39");
  centred.font = 15, centred.width = 4, centred.narrow = 2, centred.height = 40, centred.readable = 1,
  centred.readable_position = 1;
  LabelObject& left = add(l, 3, 70, 150, "AB12");
  left.font = 15, left.width = 4, left.narrow = 2, left.height = 40, left.readable = 1;
  LabelObject& plan = add(l, 3, 80, 160, "AB1234");
  plan.font = 19, plan.width = 3, plan.narrow = 1, plan.height = 50;
  // The template B2C4 splits AB1234 into a subset B part and a subset C part, marked &B and &C.
  set_field(plan.template_, "B2C4");
  LabelObject& bar = add(l, 8, 5, 200);
  bar.width = 100, bar.height = 4, bar.font = 1;
  LabelObject& box = add(l, 9, 1, 2);
  box.width = 300, box.height = 200, box.gap = 4;
  // The reference, the object at x = 400 past the 399-dot width, and the free line produce no
  // records. The object at x = 399 gets column 0499.
  add(l, 0, 5, 5, "reference").data_kind = 2;
  add(l, 0, 400, 0, "outside");
  add(l, 0, 399, 0, "E").width = 6;     // at the label's edge: printed
  LabelObject& line = add(l, 7, 1, 1);  // free lines are not sent
  line.width = 50, line.height = 50;
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) +
                                   "122200002740013AB\r\n"
                                   "19110120243"
                                   "0038Big\r\n"
                                   "1F320750174"
                                   "0063590123412345"
                                   "7\r\n"
                                   "1A420500149"
                                   "0075CODE39\r\n"
                                   "1a420500139"
                                   "0088AB12\r\n"
                                   "19110080108"
                                   "0088AB12\r\n"
                                   "1e310630099"
                                   "0100&BAB&C1234\r\n"
                                   "1X110000044"
                                   "0006l01250005\r\n"
                                   "1X110000046"
                                   "0001b0380025500050005\r\n"
                                   "101100002990499E\r\n");
}

TEST(Dpl, ReadableLineOfTheProgramByPosition) {
  // Code 39 at (100, 100), 40 dots high, the line at the right: the bars are
  // measured by the renderer (16 dots here), the text moved by the bars'
  // width less 16 dots per character.
  struct Case {
    int rotation, position;
    std::string records;
  } cases[] = {
      // rotation 0, left: bars 22 dots up (row 139 + 22 = 161), text at the
      // remembered place, a sixth of 22 lower (139 - 3 = 136).
      {0, 0,
       "1a42050"
       "0201"
       "0125AB\r\n"
       "1911008"
       "0170"
       "0125AB\r\n"},
      // right: the text moves by 16 - 32 = -16 dots: column 84.
      {0, 2,
       "1a42050"
       "0201"
       "0125AB\r\n"
       "1911008"
       "0170"
       "0105AB\r\n"},
      // rotation 2: bars 22 dots down (row 117), text 6 dots left (94) and
      // a sixth of 22 higher (row 142).
      {2, 0,
       "3a42050"
       "0146"
       "0125AB\r\n"
       "3911008"
       "0178"
       "0118AB\r\n"},
      // rotation 1: bars 22 dots right (column 122), text a sixth left (97).
      {1, 0,
       "2a42050"
       "0174"
       "0153AB\r\n"
       "2911008"
       "0174"
       "0121AB\r\n"},
  };
  for (const Case& k : cases) {
    DplJob job;
    test::DplFakeRenderer fake;
    // The fake renderer makes the bars 16 dots wide, so the right-hand position can be worked out
    // by hand.
    job.render = fake.renderer();
    LabelObject& o = add(*job.label, 3, 100, 100, "AB");
    o.font = 15, o.width = 4, o.narrow = 2, o.height = 40, o.readable = 1, o.readable_position = k.position;
    o.rotation = k.rotation;
    EXPECT_EQ(label_format(job), kBlankRecord + k.records) << k.rotation << " " << k.position;
    EXPECT_EQ(fake.calls.size(), k.position == 2 ? 1u : 0u) << "only the line at the right needs the bars' width";
  }
}

TEST(Dpl, DirectionsTurnTheLabel) {
  // A 12 x 18 text at (10, 20) and a box; the 50 x 30 mm label is 399 x 239
  // dots, turned 239 x 399 for directions 1 and 3.
  struct Case {
    int direction;
    std::string text, box;
  } cases[] = {
      {0,
       "1211000"
       "0274"
       "0013",
       "1X11000"
       "0046"
       "0001"
       "b0380025500050005"},
      {1,
       "2211000"
       "0487"
       "0274",
       "1X11000"
       "0123"
       "0046"
       "b0255038000050005"},
      {2,
       "3211000"
       "0025"
       "0487",
       "1X11000"
       "0003"
       "0123"
       "b0380025500050005"},
      {3,
       "4211000"
       "0013"
       "0025",
       "1X11000"
       "0001"
       "0003"
       "b0255038000050005"},
  };
  for (const Case& k : cases) {
    DplJob job;
    // Direction 1 turns rotation 0 into 1, so the first digit becomes 2, and the label is 399 dots
    // high. x = 10 gives row 389 dots, 48.7 mm, and y = 20 gives column 219 dots, 27.4 mm. The
    // box's sizes swap to 0255 and 0380.
    job.label->header.direction = k.direction;
    LabelObject& text = add(*job.label, 0, 10, 20, "AB");
    text.font = 2, text.width = 12, text.height = 18;
    LabelObject& box = add(*job.label, 9, 1, 2);
    box.width = 300, box.height = 200, box.gap = 4;
    EXPECT_EQ(label_format(job), kBlankRecord + k.text + "AB\r\n" + k.box + "\r\n") << "direction " << k.direction;
  }
}

TEST(Dpl, MultiUpSheetNeverSendsANegativeRow) {
  // Two by two labels with gaps of 16 across and 24 down: the sheet is
  // 2 x 239 = 478 dots high without the down gap, so a text at y = 235 of
  // the second row lies at 235 + 263 = 498, below the sheet: row 0.
  DplJob job;
  job.label->layout = SheetLayout{{1, 0, 2, 16, 2, 24}};
  // In print mode 2 the program fills in each position's serial, 07 to 10, and no counter line
  // follows. Positions go across before down: the second column starts 399 + 16 dots right, so x =
  // 10 lies at 425 dots, 0532.
  job.print_mode = 2;
  LabelObject& serial = add(*job.label, 0, 10, 20, "07");
  serial.font = 0, serial.width = 6, serial.height = 7, serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& low = add(*job.label, 0, 10, 235, "L");
  low.font = 0, low.width = 6, low.height = 7;
  // The first row lies at 478 - 20 = 458 dots, 57.3 mm.
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) +
                                   "101100005730013"
                                   "07\r\n"
                                   "101100003040013L\r\n"
                                   "101100005730532"
                                   "08\r\n"
                                   "101100003040532L\r\n"
                                   "101100002440013"
                                   "09\r\n"
                                   "101100000000013L\r\n"
                                   "101100002440532"
                                   "10\r\n"
                                   "101100000000532L\r\n");
}

TEST(Dpl, ReversePageIsAFilledSheet) {
  DplJob job;
  job.label->header.reverse_page = 1;
  // The filled box covers the whole 399 x 239 dot sheet, 49.9 by 29.9 mm.
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) + "1X1100000000000l04990299\r\n");
}

TEST(Dpl, PrinterCounters) {
  struct Case {
    const char* what;
    const char* alphabet;
    int step;
    int across;
    int per_label;
    std::string records;
  } cases[] = {
      {"decimal, one label", "(0-9)", 1, 1, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n+01\r\n"},
      {"decimal counting down by 2", "(0-9)", -2, 1, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n-02\r\n"},
      {"letters", "(A-Z)", 1, 1, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n>01\r\n"},
      {"letters down", "(A-Z)", -3, 1, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n<03\r\n"},
      {"digits and letters: the printer has no counter for them", "(0-9,A-Z)", 1, 1, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n"},
      {"two across, serial per label: every position counts by 2", "(0-9)", 1, 2, 1,
       "1011000"
       "0274"
       "0013"
       "001\r\n+02\r\n"
       "1011000"
       "0274"
       "0512"
       "002\r\n+02\r\n"},
      {"two across counting down, serial per label: minus and 02", "(0-9)", -1, 2, 1,
       "1011000"
       "0274"
       "0013"
       "001\r\n-02\r\n"
       "1011000"
       "0274"
       "0512"
       "000\r\n-02\r\n"},
      {"two across, one value per sheet: counts by 1", "(0-9)", 1, 2, 0,
       "1011000"
       "0274"
       "0013"
       "001\r\n+01\r\n"
       "1011000"
       "0274"
       "0512"
       "001\r\n+01\r\n"},
  };
  // Print mode 1 leaves counting to the printer. A line after the record gives direction and step:
  // + and - for digits, > and < for letters, and no line for a mixed alphabet.
  for (const Case& k : cases) {
    DplJob job;
    job.print_mode = 1;
    // With two across and a serial per label, every position steps by 02, and the second starts
    // one step on (002 up, 000 down). With one value per sheet, both positions print 001 and count
    // by 1.
    job.label->layout = SheetLayout{{k.per_label, 0, k.across, 0, 1, 0}};
    LabelObject& o = add(*job.label, 0, 10, 20, "001");
    o.font = 0, o.width = 6, o.height = 7, o.serial_on = 1, o.serial_step = k.step;
    set_field(o.serial_alphabet, k.alphabet);
    EXPECT_EQ(label_format(job), kBlankRecord + k.records) << k.what;
  }
}

TEST(Dpl, CountersFollowBarcodesAndTheirReadableLine) {
  DplJob job;
  job.print_mode = 1;
  LabelObject& serial = add(*job.label, 3, 70, 150, "A001");
  serial.font = 15, serial.width = 4, serial.narrow = 2, serial.height = 40, serial.readable = 1;
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  // link = 0 gives the text object 0's serial: the same start value and its own counter line.
  LabelObject& linked = add(*job.label, 0, 10, 20, "A001");  // takes the serial of object 0
  linked.font = 0, linked.width = 6, linked.height = 7, linked.link = 0;
  // A left readable line gives the barcode record and a text record, and each is followed by a
  // counter line.
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) +
                                   "1a420500139"
                                   "0088A001\r\n+01\r\n"
                                   "19110080108"
                                   "0088A001\r\n+01\r\n"
                                   "1011000"
                                   "0274"
                                   "0013"
                                   "A001\r\n+01\r\n");
}

TEST(Dpl, ProgramCountsStepsTheCounterRecordCannotCarry) {
  DplJob job;
  // Ten by ten positions step each one by 100 a pass, too much for the two-digit counter step.
  // Nine by eleven gives 99, which fits.
  job.label->layout = SheetLayout{{1, 0, 10, 0, 10, 0}};  // 100 positions a pass
  LabelObject& o = add(*job.label, 0, 10, 20, "001");
  o.serial_on = 1, o.serial_step = 1;
  set_field(o.serial_alphabet, "(0-9)");
  auto c = job.context();
  DplGenerator dpl;
  EXPECT_TRUE(dpl.sends_as_graphic(c, o)) << "a step of 100 does not fit in two digits";
  job.label->layout = SheetLayout{{1, 0, 9, 0, 11, 0}};  // 99
  EXPECT_FALSE(dpl.sends_as_graphic(c, o));
  // A kind 2 object without a serial is also expected to go as a graphic.
  EXPECT_TRUE(dpl.sends_as_graphic(c, add(*job.label, 2, 0, 0, "W")));
}

TEST(Dpl, PrintCommands) {
  struct Case {
    int quantity, copies;
    std::string stream;
  } cases[] = {
      {1, 0, "\x02Q0001\rE\r"},
      {12, 3, "\x02Q0012\r^03\rE\r"},
  };
  for (const Case& k : cases) {
    DplJob job;
    auto c = job.context();
    // Quantity is sent in four digits, and the copies command ^ with two digits appears only for
    // nonzero copies.
    DplGenerator().emit_print(c, k.quantity, k.copies);
    EXPECT_EQ(job.out.bytes, k.stream) << k.quantity << " " << k.copies;
  }
}

TEST(Dpl, BlankLabel) {
  DplJob job;
  auto c = job.context();
  DplGenerator().feed_blank(c);
  EXPECT_EQ(job.out.bytes,
            "\x02"
            "F\r\n");
}

TEST(Dpl, PortsAndFilesGetTheSameBytes) {
  // Language 1 is DPL; serial, parallel, file and network ports all end lines with CR LF.
  const LanguageTraits& dpl = language_traits(1);
  ASSERT_TRUE(dpl.has_generator());
  EXPECT_TRUE(dpl.has_printer_counters);
  EXPECT_TRUE(dpl.has_status_query);
  for (int port : {kPortCom1, kPortCom2, kPortLpt1, kPortLpt2, kPortFile, kPortLocalLan})
    EXPECT_EQ(dpl.line_end(port), "\r\n") << "port " << port;
}

TEST(Dpl, ControlBytesNeverEndARecord) {
  // A CR, LF or STX inside a value would end the record or start a command:
  // they are left out; a Big5 character passes whole.
  DplJob job;
  // The CR, STX and LF inside the value are dropped, leaving ABC, and the two-byte character after
  // them is kept.
  LabelObject& o = add(*job.label, 0, 10, 20,
                       "A\rB\x02"
                       "C\n\xA5\x5C");
  o.font = 0, o.width = 6, o.height = 7;
  // A lead byte at the very end has no trail byte, so it is dropped rather than sent alone.
  LabelObject& cut = add(*job.label, 0, 10, 20, "AB\xA5");  // a lead byte without its trail byte
  cut.font = 0, cut.width = 6, cut.height = 7;
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) +
                                   "1011000"
                                   "0274"
                                   "0013"
                                   "ABC\xA5\x5C\r\n" +
                                   "1011000"
                                   "0274"
                                   "0013"
                                   "AB\r\n");
}

TEST(Dpl, RowsAndColumnsInTenthsOfAMillimetre) {
  // Dots become tenths of a millimetre rounded to the nearest: 380 x 254 / 203 = 475.47, so 475,
  // and 8 dots give 10. Results are clamped to 0 to 9999, and three() is clamped to 999.
  DplUnits units(203);
  EXPECT_EQ(units.four(380), 475) << "380 dots are 47.547 mm";
  EXPECT_EQ(units.four(8), 10);
  EXPECT_EQ(units.four(0), 0);
  EXPECT_EQ(units.four(-20), 0) << "never a minus sign";
  EXPECT_EQ(units.four(100000), 9999) << "never a fifth digit";
  EXPECT_EQ(units.three(8000), 999);
}

TEST(Dpl, ThreeHundredDpi) {
  // 50 x 30 mm at 300 dpi: 590 x 354 dots; one dot is 1/11.811 mm. Font 2
  // has a cell of 18 x 27.
  DplJob job(test::kDpl300);
  // At 300 dpi, 118 dots are 9.99 mm, column 0100. The row is 354 - 118 = 236 dots, 19.98 mm, sent
  // as 0200. Width 36 over the 18-dot cell gives magnification 2, and height 27 gives 1.
  LabelObject& o = add(*job.label, 0, 118, 118, "A");
  o.font = 2, o.width = 36, o.height = 27;
  EXPECT_EQ(label_format(job), std::string(kBlankRecord) +
                                   "1221000"
                                   "0200"
                                   "0100"
                                   "A\r\n");
}

}  // namespace
}  // namespace lbl
