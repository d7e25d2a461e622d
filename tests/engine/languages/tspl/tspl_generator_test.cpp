// TSPL command streams, byte for byte as the command templates define them.

#include "languages/tspl/tspl_generator.h"

#include <gtest/gtest.h>

#include "tests/engine/languages/tspl/tspl_fixture.h"
#include "values/field_values.h"

namespace lbl {
namespace {

using test::add;
using test::TsplJob;

TEST(Tspl, BeginJobWithEverySetting) {
  TsplJob job;
  LabelHeader& h = job.label->header;
  // Twelve settings and direction 2 make begin_job write every optional line, including BLINE,
  // OFFSET and BACKUP. The next test, with the settings left at zero, shows those lines missing
  // and the cutter and peel set OFF.
  int settings[] = {1, 2, 8, 10, 20, 3, 1, 3, 5, 1, 1, 40};
  for (int i = 0; i < 12; ++i) h.settings[i] = settings[i];
  h.direction = 2;
  auto c = job.context();
  TsplGenerator().begin_job(c);
  EXPECT_EQ(job.out.bytes,
            "SIZE 50.00 mm,30.00 mm\r\nGAP 2.00 mm,2.88 mm\r\n"
            "BLINE 2.88 mm,0.88 mm\r\n"
            "OFFSET 1.88 mm\r\n"
            "SPEED 1.5\r\nDENSITY 8\r\nREFERENCE 10,20\r\n"
            "SET CUTTER 5\r\n"
            "SET PEEL ON\r\n"
            "SET RIBBON OFF\r\n"
            "BACKUP 40\r\n"
            "DIRECTION 0\r\n");
}

TEST(Tspl, BeginJobWithoutGapClearsTheGapOffset) {
  TsplJob job;
  job.label->header.gap = 0.0f;
  job.label->header.settings[7] = 3;
  job.label->header.direction = 1;
  // Two labels across; turned by direction 1, this gives the 60 mm width in the SIZE line.
  job.label->layout = SheetLayout{{0, 0, 2, 0, 1, 0}};
  auto c = job.context();
  TsplGenerator().begin_job(c);
  EXPECT_EQ(job.out.bytes,
            "SIZE 60.00 mm,50.00 mm\r\nGAP 0.00 mm,0.00 mm\r\n"
            "SPEED 1\r\nDENSITY 0\r\nREFERENCE 0,0\r\n"
            "SET CUTTER OFF\r\nSET PEEL OFF\r\nSET RIBBON ON\r\nDIRECTION 1\r\n")
      << "direction 1 turns the sheet: two labels across its 30 mm height";
  EXPECT_EQ(job.label->header.settings[7], 3) << "the label is read, never written";
}

// Some objects do not appear in the expected stream: the object with data_kind 2, the text at x
// 400 (while the one at x 399 is kept), and the kind 8 object. The code 39 barcode is absent as
// well, since no renderer is set. Box sizes are added to its origin, giving 1+300 and 2+200.
TEST(Tspl, ObjectsOfEveryKind) {
  TsplJob job;
  Label& l = *job.label;
  LabelObject& text = add(l, 0, 10, 20, "AB\"C");
  text.font = 1, text.width = 24, text.height = 40, text.rotation = 1;
  LabelObject& ean = add(l, 3, 30, 40, "590123412345");
  ean.font = 6, ean.height = 60, ean.narrow = 2, ean.width = 4, ean.readable = 1, ean.readable_position = 1;
  LabelObject& plan = add(l, 3, 30, 50, "AB1234");
  plan.font = 19, plan.height = 70, plan.narrow = 2, plan.width = 3;
  set_field(plan.template_, "B2C4");
  LabelObject& code39 = add(l, 3, 30, 60, "CODE39");  // readable line centred: drawn as a bitmap
  code39.font = 15, code39.readable = 1, code39.readable_position = 1;
  LabelObject& bar = add(l, 7, 5, 6);
  bar.width = 100, bar.gap = 3;
  LabelObject& box = add(l, 9, 1, 2);
  box.width = 300, box.height = 200, box.gap = 4;
  add(l, 0, 5, 5, "reference").data_kind = 2;
  add(l, 0, 400, 0, "outside");
  add(l, 0, 399, 0, "edge");
  add(l, 8, 1, 1);  // bars are not sent in this language
  auto c = job.context();
  TsplGenerator tspl;
  tspl.emit_label(c);
  tspl.emit_print(c, 10, 3);
  EXPECT_EQ(job.out.bytes,
            "CLS\r\n"
            "TEXT 10,20,\"2\",90,2,2,\"AB\\[\"]C\"\r\n"
            "BARCODE 50,40,\"EAN13\",60,1,0,2,4,\"590123412345\"\r\n"
            "BARCODE 30,50,\"128M\",70,0,0,2,3,\"!104AB!0991234\"\r\n"
            "BAR 5,6,100,3\r\n"
            "BOX 1,2,301,202,4\r\n"
            "TEXT 399,0,\"1\",0,1,1,\"edge\"\r\n"
            "PRINT 3,3\r\n");
}

// With print_mode 1 each field becomes a counter variable @n. The second label across is 399 dots
// to the right (10 becomes 409), and there the serial has advanced from 007 to 008, with the
// linked barcode's data following it.
TEST(Tspl, PrinterCountedSerialOnTwoAcross) {
  TsplJob job;
  job.print_mode = 1;
  job.label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};
  LabelObject& serial = add(*job.label, 0, 10, 10, "007");
  serial.serial_on = 1, serial.serial_step = 1;
  set_field(serial.serial_alphabet, "(0-9)");
  LabelObject& linked = add(*job.label, 3, 10, 100, "");
  linked.link = 0, linked.font = 18, linked.height = 50, linked.narrow = 1, linked.width = 1;
  resolve_links(job.label->objects, job.label->count);
  auto c = job.context();
  TsplGenerator tspl;
  tspl.emit_label(c);
  tspl.emit_print(c, 4, 0);
  EXPECT_EQ(job.out.bytes,
            "CLS\r\n"
            "SET COUNTER @1 2\r\n@1=\"007\"\r\nTEXT 10,10,\"1\",0,1,1,@1\r\n"
            "SET COUNTER @2 2\r\n@2=\"!10500!1007\"\r\nBARCODE 10,100,\"128M\",50,0,0,1,1,@2\r\n"
            "SET COUNTER @3 2\r\n@3=\"008\"\r\nTEXT 409,10,\"1\",0,1,1,@3\r\n"
            "SET COUNTER @4 2\r\n@4=\"!10500!1008\"\r\nBARCODE 409,100,\"128M\",50,0,0,1,1,@4\r\n"
            "PRINT 4\r\n");
}

TEST(Tspl, DirectionOneTurnsObjects) {
  TsplJob job;
  job.label = test::tspl_label(30.0f, 50.05f);
  job.label->header.direction = 1;
  add(*job.label, 0, 10, 20, "T");
  auto c = job.context();
  // This is the 50.05 mm label height in dots, used as the pitch for the turn.
  ASSERT_EQ(c.geometry.pitch_across, 400);
  TsplGenerator().emit_label(c);
  // Turning maps x to pitch minus y (400 - 20 = 380) and y to the old x (10), and adds 90 degrees
  // of rotation.
  EXPECT_EQ(job.out.bytes, "CLS\r\nTEXT 380,10,\"1\",90,1,1,\"T\"\r\n");
}

TEST(Tspl, VariableBitmapsAreErasedBeforeTheyAreDrawnAgain) {
  TsplJob job;
  job.label->layout = SheetLayout{{0, 0, 2, 0, 1, 0}};
  LabelObject& picture = add(*job.label, 2, 100, 20, "text");
  picture.link = 0;  // not fixed data
  picture.rotation = 1;
  int reverse_seen = -1;
  job.render = [&](const LabelObject& o) -> std::optional<Bitmap> {
    reverse_seen = o.reverse;
    Bitmap b;
    b.width = 12;
    b.height = 2;
    b.stride = 2;
    b.bytes = {0xAB, 0xC0, 0x00, 0x10};
    return b;
  };
  auto c = job.context();
  TsplGenerator().emit_label(c);
  EXPECT_EQ(reverse_seen, 1) << "TSPL prints the 0 bits: the reverse flag is inverted for rendering";
  const std::string rows("\xAB\xC0\x00\x10", 4);
  // The 12 by 2 dot bitmap is drawn at 88 and again 399 dots further at 487. Only the repeat is
  // preceded by an ERASE of its 12 by 2 dots.
  EXPECT_EQ(job.out.bytes, "CLS\r\nBITMAP 88,20,2,2,2," + rows + "ERASE 487,20,12,2\r\nBITMAP 487,20,2,2,2," + rows);
}

TEST(Tspl, ReversePageAndBlankLabels) {
  TsplJob job;
  job.label->header.reverse_page = 1;
  auto c = job.context();
  TsplGenerator tspl;
  tspl.emit_print(c, 2, 0);
  tspl.feed_blank(c);
  // REVERSE covers the whole label, dots 0 to 399 across and 0 to 239 down, before PRINT.
  // feed_blank writes FORMFEED.
  EXPECT_EQ(job.out.bytes, "REVERSE 0,0,399,239\r\nPRINT 2\r\nFORMFEED\r\n");
}

// A serial printer that answers status requests from a script.
class ScriptedPrinter : public BufferSink {
 public:
  std::string replies;
  // Hands out scripted replies front to back, and -1 once none are left.
  int read_byte() override {
    if (replies.empty()) return -1;
    int b = static_cast<unsigned char>(replies[0]);
    replies.erase(0, 1);
    return b;
  }
  int bytes_waiting() override { return static_cast<int>(replies.size()); }
};

TEST(Tspl, StatusReplies) {
  struct Case {
    std::string reply;
    int ready;
    const char* message;
  } cases[] = {
      {"", 1, ""},
      {std::string(1, '\0'), 1, ""},
      {"\x12", 0, "Paper Jam..."},
      {"\x04", 0, "Out of Paper..."},
      {"\x80", 0, "On Error..."},
      {std::string("\xFF\x00", 2), 1, ""},
      {"\xFF\x40", 0, "Cover Opened..."},
  };
  for (const Case& k : cases) {
    TsplJob job;
    ScriptedPrinter printer;
    printer.replies = k.reply;
    auto base = job.context();
    // A copy of the context that writes to the scripted printer instead of job.out, with no
    // renderer and print mode 0.
    GeneratorContext c{base.config, base.label, base.geometry, printer, nullptr, 0};
    PrinterStatus status = TsplGenerator().query_status(c);
    EXPECT_EQ(status.ready, k.ready != 0);
    EXPECT_EQ(status.message, k.message);
    // Every case sends the same three-byte request, whatever the reply turns out to be.
    EXPECT_EQ(printer.bytes, "\x1B!?");
  }
}

}  // namespace
}  // namespace lbl
