// The send loop: passes, quantities, status waits, blank labels, pause and abort.

#include "job/job_runner.h"

#include <gtest/gtest.h>

#include "job/batch_startup.h"

#include "tests/engine/languages/tspl/tspl_fixture.h"
#include "values/field_values.h"
#include "values/print_mode.h"

namespace lbl {
namespace {

using test::add;

// A serial printer: records what it receives, answers each status request
// with the next scripted reply (ready once the script is used up).
class FakePrinter : public BufferSink {
 public:
  // Status bytes to answer with, taken from the front; each status request uses up one.
  std::vector<int> replies;
  // Hands out the reply armed by the last status request once, then -1 until another request
  // arrives.
  int read_byte() override {
    if (pending_ < 0) return -1;
    int b = pending_;
    pending_ = -1;
    return b;
  }
  // The status request ESC ! ? is not stored: it is counted, arms the next scripted reply (0,
  // ready, once the script is empty) and leaves a single ? in bytes, so outline can show where
  // requests fell among the commands.
  bool write_text(std::string_view text) override {
    if (text == "\x1B!?") {
      ++queries;
      pending_ = replies.empty() ? 0 : replies.front();
      if (!replies.empty()) replies.erase(replies.begin());
      bytes += "?";
      return true;
    }
    return BufferSink::write_text(text);
  }
  // Status requests seen so far; stays 0 when the runner never asks.
  int queries = 0;

 private:
  // -1 while no reply is waiting.
  int pending_ = -1;
};

// The commands received, one word per command, to compare the order of things.
std::string outline(const std::string& bytes) {
  // Walks the bytes one CRLF line at a time, but takes a ? as one byte because a status request
  // has no line end; only TEXT, PRINT and FORMFEED lines are kept, so TEXT ...\r\nPRINT 1\r\n?
  // becomes "TEXT ... PRINT 1 ? ".
  std::string out;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (bytes[pos] == '?') {
      out += "? ";
      ++pos;
      continue;
    }
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (line.starts_with("PRINT") || line == "FORMFEED" || line.starts_with("TEXT")) out += line + " ";
    // Skips the CRLF; past the last line pos goes beyond size and the loop ends.
    pos = end + 2;
  }
  return out;
}

// A TSPL label with a text object "name" at 0,0 and, when serial is set, a numbered object at y 50
// starting at 01 whose alphabet 0123 counts in base 4, so 01, 02, 03 is followed by 10.
struct RunnerFixture {
  KeyedRecordFile config = test::tspl_config();
  std::unique_ptr<Label> label = test::tspl_label();
  FakePrinter printer;
  // Each pause the runner asks for, in milliseconds, recorded so the test never sleeps.
  std::vector<int> waits;

  RunnerFixture(int port, bool serial) {
    label->header.port = port;
    LabelObject& name = add(*label, 0, 0, 0, "name");
    (void)name;
    if (serial) {
      LabelObject& number = add(*label, 0, 0, 50, "01");
      number.serial_on = 1;
      number.serial_step = 1;
      number.data_kind = 1;
      set_field(number.serial_alphabet, "0123");  // counted by the program
    }
  }
  // Each record is {values, quantity, C}; mode selects how serials are counted, and the fixed
  // clock keeps date and time objects the same on every run.
  std::unique_ptr<JobRunner> runner(std::vector<Record> records, int mode, bool multi = true) {
    JobSettings settings;
    settings.multi = multi;
    settings.print_mode = mode;
    settings.program_directory = std::filesystem::temp_directory_path();
    settings.clock = fixed_clock(LocalTime{});
    settings.wait = [this](int ms) { waits.push_back(ms); };
    return std::make_unique<JobRunner>(*label, config, std::move(records), printer, nullptr, settings);
  }
};

// On COM1 each record is followed by a status request, the blank label (FORMFEED) between records
// gets its own request, and nothing follows the last record; record b's quantity of 2 goes out as
// one PRINT 2.
TEST(JobRunner, MultiPrintWithBlankLabelsOnACommPort) {
  RunnerFixture f(kPortCom1, false);
  f.label->header.blank_label = 1;
  auto runner = f.runner({{{"a"}, 1, 0}, {{"b"}, 2, 0}, {{"c"}, 1, 0}}, 0);
  runner->start();
  runner->run();
  EXPECT_TRUE(runner->completed());
  EXPECT_EQ(outline(f.printer.bytes),
            "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 ? FORMFEED ? "
            "TEXT 0,0,\"1\",0,1,1,\"b\" PRINT 2 ? FORMFEED ? "
            "TEXT 0,0,\"1\",0,1,1,\"c\" PRINT 1 ");
}

// Program counting with C 1 sends one pass per label, stepping the number each time; the blank
// label comes after a's second pass, and a FILE port asks for no status.
TEST(JobRunner, BlankLabelsSeparateRecordsNotPasses) {
  RunnerFixture f(kPortFile, true);
  f.label->header.blank_label = 1;
  auto runner = f.runner({{{"a"}, 2, 1}, {{"b"}, 2, 1}}, 2);  // the program counts
  runner->start();
  runner->run();
  EXPECT_TRUE(runner->completed());
  EXPECT_EQ(outline(f.printer.bytes),
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"01\" PRINT 1 "
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"02\" PRINT 1 FORMFEED "
            "TEXT 0,0,\"1\",0,1,1,\"b\" TEXT 0,50,\"1\",0,1,1,\"03\" PRINT 1 "
            "TEXT 0,0,\"1\",0,1,1,\"b\" TEXT 0,50,\"1\",0,1,1,\"10\" PRINT 1 ")
      << "after the record's last pass, not after its first; none after the last record";
}

// With multi off only the first record is sent, and no blank label follows it.
TEST(JobRunner, SinglePrintSendsNoBlankLabel) {
  RunnerFixture f(kPortCom1, false);
  f.label->header.blank_label = 1;
  auto runner = f.runner({{{"a"}, 1, 0}, {{"b"}, 1, 0}}, 0, false);
  runner->start();
  runner->run();
  EXPECT_EQ(outline(f.printer.bytes), "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 ");
}

// Quantity 5 in groups of C 2 gives three groups, each sent as its own pass with its own number.
TEST(JobRunner, ProgramCountedSerialsSendOnePassPerGroup) {
  RunnerFixture f(kPortFile, true);
  auto runner = f.runner({{{"a"}, 5, 2}}, 2);
  runner->start();
  runner->run();
  EXPECT_EQ(outline(f.printer.bytes),
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"01\" PRINT 2 "
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"02\" PRINT 2 "
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"03\" PRINT 2 ")
      << "FILE output never asks for status";
  EXPECT_EQ(f.printer.queries, 0);
  // The runner's label has stepped three times from 01, giving 10 in base 4.
  EXPECT_EQ(field_text(runner->label().objects[1].value), "10") << "three steps in base 4";
  EXPECT_EQ(field_text(f.label->objects[1].value), "01") << "the job prints its own copy of the label";
}

// Printer counting sends the label once per record with a counter, @1 holding the starting number.
TEST(JobRunner, PrinterCountedSerialsSendOnePass) {
  RunnerFixture f(kPortFile, true);
  auto runner = f.runner({{{"a"}, 5, 2}, {{"b"}, 1, 0}}, 1);
  runner->start();
  runner->run();
  std::string bytes = f.printer.bytes;
  EXPECT_NE(bytes.find("PRINT 2,2\r\n"), std::string::npos) << "quantity 5 and copies 2";
  EXPECT_NE(bytes.find("@1=\"01\""), std::string::npos);
  // Record a took three numbers in base 4 (01, 02, 03), so b starts at 10.
  EXPECT_NE(bytes.find("@1=\"10\""), std::string::npos) << "the second record starts three steps on";
  EXPECT_NE(bytes.find("PRINT 1,1\r\n"), std::string::npos) << "C of 0 counts as 1";
}

// Replies 4, 4, 0 after a's first pass: two waits of 5000 ms before the third request answers
// ready, then the number goes on to 02, so no label is lost or sent twice; the script is then
// empty, so the later request answers ready at once.
TEST(JobRunner, WaitsForTheStatusToClearWithoutLosingOrRepeatingLabels) {
  RunnerFixture f(kPortCom2, true);
  f.printer.replies = {0x04, 0x04, 0x00};  // out of paper twice, then ready
  auto runner = f.runner({{{"a"}, 2, 1}, {{"b"}, 1, 1}}, 2);
  runner->start();
  runner->run();
  EXPECT_TRUE(runner->completed());
  EXPECT_EQ(f.waits, (std::vector<int>{5000, 5000}));
  EXPECT_EQ(outline(f.printer.bytes),
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"01\" PRINT 1 ? ? ? "
            "TEXT 0,0,\"1\",0,1,1,\"a\" TEXT 0,50,\"1\",0,1,1,\"02\" PRINT 1 ? "
            "TEXT 0,0,\"1\",0,1,1,\"b\" TEXT 0,50,\"1\",0,1,1,\"03\" PRINT 1 ");
}

// A reply of 4 holds the runner at the first status request.
TEST(JobRunner, PauseResumesWithTheSameRecordAndAbortStops) {
  RunnerFixture f(kPortCom1, false);
  f.printer.replies = {0x04};
  auto runner = f.runner({{{"a"}, 1, 0}, {{"b"}, 1, 0}, {{"c"}, 1, 0}}, 0);
  runner->start();
  while (runner->status_attempts() == 0) runner->step();  // waiting on the out-of-paper reply
  runner->pause();
  EXPECT_FALSE(runner->running());
  EXPECT_EQ(outline(f.printer.bytes), "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 ? ");
  // run resumes at the pending status request; with the script now empty it answers ready, and b
  // follows without a's label being sent again.
  runner->run();  // continue
  EXPECT_TRUE(runner->completed());
  EXPECT_EQ(outline(f.printer.bytes),
            "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 ? ? TEXT 0,0,\"1\",0,1,1,\"b\" PRINT 1 ? TEXT 0,0,\"1\",0,1,1,\"c\" "
            "PRINT 1 ");

  RunnerFixture g(kPortCom1, false);
  // Three out-of-paper replies keep the runner waiting past the point where abort is called.
  g.printer.replies = {0x04, 0x04, 0x04};
  auto aborted = g.runner({{{"a"}, 1, 0}, {{"b"}, 1, 0}}, 0);
  aborted->start();
  while (aborted->status_attempts() < 2) aborted->step();
  aborted->abort();
  // After abort, run ends the job without sending anything further: finished but not completed.
  aborted->run();
  EXPECT_TRUE(aborted->finished());
  EXPECT_FALSE(aborted->completed());
  EXPECT_EQ(outline(g.printer.bytes), "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 ? ? ");
}

TEST(JobRunner, SerialsSentAsPicturesAreCountedByTheProgram) {
  // A Code 39 whose readable line is centred leaves as a bitmap in this
  // language: a printer-side counter could not change the picture.
  RunnerFixture f(kPortFile, false);
  LabelObject& code = add(*f.label, 3, 0, 100, "A1");
  // font 15 is the Code 39, readable_position 1 the centred line, and the alphabet (0-9) steps the
  // last digit, A1 to A2.
  code.font = 15, code.readable = 1, code.readable_position = 1, code.serial_on = 1, code.serial_step = 1;
  code.data_kind = 1;
  set_field(code.serial_alphabet, "(0-9)");
  std::vector<std::string> drawn;
  JobSettings settings;
  settings.print_mode = 1;
  settings.clock = fixed_clock(LocalTime{});
  // The callback records the value it is asked to draw and returns an 8 by 1 bitmap.
  JobRunner runner(
      *f.label, f.config, {{{"a"}, 2, 1}}, f.printer,
      [&](const LabelObject& o) -> std::optional<Bitmap> {
        drawn.emplace_back(field_text(o.value));
        Bitmap b;
        b.width = 8, b.height = 1, b.stride = 1, b.bytes = {0xF0};
        return b;
      },
      settings);
  runner.start();
  runner.run();
  EXPECT_EQ(drawn, (std::vector<std::string>{"A1", "A2"})) << "one picture per number";
  EXPECT_EQ(f.printer.bytes.find("SET COUNTER"), std::string::npos);
  std::size_t prints = 0;
  // Counts PRINT 1 lines; moving one past each match finds the next.
  for (std::size_t at = 0; (at = f.printer.bytes.find("PRINT 1\r\n", at)) != std::string::npos; ++at) ++prints;
  EXPECT_EQ(prints, 2u) << "two passes of one label, not one PRINT 2,1";
}

TEST(JobRunner, MayRenderWhenAnObjectGoesAsAPicture) {
  // Printer text, shapes and barcodes the printer draws need no renderer;
  // a Windows-font text, a reversed text or a barcode sent as a picture may.
  struct Case {
    // Case fields: the description, the object kind, its font, readable line position, reverse
    // flag, and whether a renderer may be needed.
    const char* what;
    int kind;
    int font;
    int readable_position;
    int reverse;
    bool may_render;
  } cases[] = {
      {"printer text", 0, 1, 0, 0, false},
      {"a box", 9, 0, 0, 0, false},
      {"a Code 128 with its line below", 3, 18, 0, 0, false},
      {"a Code 39 with a centred line", 3, 15, 1, 0, true},
      {"Windows-font text", 2, 0, 0, 0, true},
      {"reversed printer text", 0, 1, 0, 1, true},
  };
  // Each case gets a fresh fixture, and may_render is read before the runner starts.
  for (const Case& c : cases) {
    RunnerFixture f(kPortFile, false);
    LabelObject& o = add(*f.label, c.kind, 0, 100, "A1");
    o.font = c.font, o.readable = 1, o.readable_position = c.readable_position, o.reverse = c.reverse;
    o.width = 100, o.height = 40;
    EXPECT_EQ(f.runner({{{"a"}, 1, 0}}, 0)->may_render(), c.may_render) << c.what;
  }
}

TEST(JobRunner, ALanguageWithoutCountersIsCountedByTheProgram) {
  // An EPL printer type whose serial alphabet "(0-9)" would let the printer
  // count: EPL has no counters, so every label of a pass carries its own
  // number, counted by the program.
  test::RawRecords raw;
  raw.put(0, 0, "Kind=31,0,1,2;");
  raw.put(0, 20, "DOT=31,2,1,3;");
  raw.put(31, 0, "4 203");
  raw.put(200, 0, "JP=50,0,1,5;");
  raw.put(250, 0, "(0-9)");
  KeyedRecordFile config = KeyedRecordFile::from_bytes(raw.bytes());
  auto label = test::tspl_label();
  // Two labels across, each with its own number.
  label->layout = SheetLayout{{1, 0, 2, 0, 1, 0}};  // two across, a number per label
  LabelObject& number = add(*label, 0, 0, 0, "");
  number.serial_on = 1, number.serial_step = 1;  // the record's value, numbered on
  set_field(number.serial_alphabet, "(0-9)");
  // From the label and JP alone, the printer would be asked to count.
  ASSERT_EQ(decide_print_mode(label->objects, label->count, config, 0), kPrinterCounts);
  BufferSink printer;
  JobSettings settings;
  settings.print_mode = kPrinterCounts;  // as a caller that read JP would decide
  settings.clock = fixed_clock(LocalTime{});
  JobRunner runner(*label, config, {{{"07"}, 4, 2}}, printer, nullptr, settings);
  runner.start();
  runner.run();
  EXPECT_TRUE(runner.completed());
  std::string texts;
  // Collects each line that starts with A, EPL's text command: quantity 4 across two columns gives
  // 07 to 10, two numbers per pass.
  for (std::size_t at = 0; (at = printer.bytes.find("A", at)) != std::string::npos; ++at)
    if (at == 0 || printer.bytes[at - 1] == '\n')
      texts += printer.bytes.substr(at, printer.bytes.find('\r', at) - at) + " ";
  EXPECT_EQ(texts,
            "A0,0,0,1,1,1,N,\"07\" A399,0,0,1,1,1,N,\"08\" "
            "A0,0,0,1,1,1,N,\"09\" A399,0,0,1,1,1,N,\"10\" ");
  EXPECT_EQ(printer.bytes.find("P4"), std::string::npos) << "not one print of all labels";
  std::size_t prints = 0;
  // Each pass ends in a P2 line, two labels per pass.
  for (std::size_t at = 0; (at = printer.bytes.find("\nP2\r\n", at)) != std::string::npos; ++at) ++prints;
  EXPECT_EQ(prints, 2u) << "two passes of two labels";
}

TEST(JobRunner, RecordsWithoutLabelsArePassedOver) {
  RunnerFixture f(kPortFile, false);
  // Quantities of 0 and -3 skip the record altogether; only c is printed.
  auto runner = f.runner({{{"a"}, 0, 0}, {{"b"}, -3, 0}, {{"c"}, 1, 0}}, 0);
  runner->start();
  runner->run();
  EXPECT_TRUE(runner->completed());
  EXPECT_EQ(outline(f.printer.bytes), "TEXT 0,0,\"1\",0,1,1,\"c\" PRINT 1 ");
}

// batchprint's lines through the same loop: three lines give three labels
// with a blank label between them (none after the last), a quantity of 0
// prints one, and the status is asked on the COM port only.
TEST(JobRunner, BatchLinesPrintEveryLineWithBlanksBetween) {
  // Runs the same job on COM1 and on a FILE port, comparing status requests.
  for (int port : {kPortCom1, kPortFile}) {
    RunnerFixture f(port, false);
    f.label->header.blank_label = 1;
    const std::vector<int> inputs{0};
    // The layout comes from the first line, as for a batch start-up; a;0; asks for quantity 0,
    // which prints one label.
    RecordLayout layout = batch_record_layout("a;0;", *f.label, inputs, 0);
    JobSettings settings;
    settings.print_mode = 0;
    settings.program_directory = std::filesystem::temp_directory_path();
    settings.clock = fixed_clock(LocalTime{});
    JobRunner runner(
        *f.label, f.config,
        std::make_unique<LineRecordSource>(std::vector<std::string>{"a;0;", "b;2;", "c;"}, layout, inputs.size()),
        f.printer, nullptr, settings);
    runner.start();
    runner.run();
    EXPECT_TRUE(runner.completed());
    // Status requests appear only on the COM port, after each record but the last and after each
    // blank label.
    const std::string status = port == kPortCom1 ? "? " : "";
    EXPECT_EQ(outline(f.printer.bytes), "TEXT 0,0,\"1\",0,1,1,\"a\" PRINT 1 " + status + "FORMFEED " + status +
                                            "TEXT 0,0,\"1\",0,1,1,\"b\" PRINT 2 " + status + "FORMFEED " + status +
                                            "TEXT 0,0,\"1\",0,1,1,\"c\" PRINT 1 ");
  }
}

}  // namespace
}  // namespace lbl
