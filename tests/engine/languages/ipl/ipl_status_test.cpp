// The STX ENQ ETX status request of IPL printers: the answer byte, reading
// it from a serial printer (scripted in memory, and the simulated serial
// printer on a pseudo-terminal), and the job runner waiting on an IPL
// printer that is out of paper.

#include <gtest/gtest.h>

#include <deque>

#include "job/job_runner.h"
#include "languages/ipl/ipl_status.h"
#include "languages/language_registry.h"
#include "output/output_channel.h"
#include "tests/engine/languages/common/scripted_printer.h"
#include "tests/engine/languages/ipl/ipl_fixture.h"
#include "tests/engine/output/channel_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"

namespace lbl {
namespace {

using test::add;
using test::ipl_bytes;
using test::IplJob;

// The three request bytes that each status query must write, and nothing more. The later checks
// compare what was written against one, two or three copies of this string.
const std::string kRequest = "\x02\x05\x03";

// decode_ipl_status maps one answer byte, or -1 when no answer came, to a ready flag and a
// message. 0x00, 0x40 and 0x1E count as ready with an empty message. 0x1D, 0x1F, 0x19, 0x15 and
// 0x1C are not ready, and their message names the byte in hex between angle brackets. -1 is not
// ready but has no message.
TEST(IplStatus, AnswerBytes) {
  struct Case {
    int byte;
    bool ready;
    const char* message;
  } cases[] = {
      {0x00, true, ""},
      {0x40, true, ""},
      {0x1D, false, "Please Check Error Code : <1D>"},
      {0x1F, false, "Please Check Error Code : <1F>"},
      {0x19, false, "Please Check Error Code : <19>"},
      {0x15, false, "Please Check Error Code : <15>"},
      {0x1C, false, "Please Check Error Code : <1C>"},
      {0x1E, true, ""},
      {-1, false, ""},  // no answer
  };
  for (const Case& k : cases) {
    PrinterStatus status = decode_ipl_status(k.byte);
    // Streaming k.byte names the failing input when a case does not match.
    EXPECT_EQ(status.ready, k.ready) << k.byte;
    EXPECT_EQ(status.message, k.message) << k.byte;
  }
}

// Runs the query through the generator that the registry makes for code 3, against a scripted
// printer. printer.waiting holds bytes already pending before the request, and answers holds one
// reply. In the third case a pending 0x1D 0x1D is not taken as the answer, so the fresh 0 byte
// decides ready. In the fourth case an empty reply means not ready.
TEST(IplStatus, QueryThroughTheGenerator) {
  struct Case {
    const char* what;
    std::string stale;
    std::string answer;
    bool ready;
  } cases[] = {
      {"ready", "", std::string(1, '\0'), true},
      {"out of paper", "", "\x1D", false},
      {"an old answer waiting is not taken for the new one", "\x1D\x1D", std::string(1, '\0'), true},
      {"a silent printer is not ready", "", "", false},
  };
  for (const Case& k : cases) {
    IplJob job;
    test::ScriptedPrinter printer(kRequest);
    printer.waiting = k.stale;
    printer.answers.push_back(k.answer);
    // With an empty line end the written bytes must equal the request alone, which the check on
    // printer.bytes relies on.
    job.line_end = "";
    job.label->header.port = kPortCom1;
    auto geometry = set_up_job(job.config, job.label->header, job.label->layout, job.program_directory);
    GeneratorContext c{job.config, *job.label, geometry, printer, nullptr, 0};
    PrinterStatus status = language_traits(3).make_generator()->query_status(c);
    EXPECT_EQ(status.ready, k.ready) << k.what;
    // Every case, stale bytes or silence included, must send exactly one request.
    EXPECT_EQ(printer.bytes, kRequest) << k.what;
  }
}

// Runs the same query over a real serial device. The simulated printer serves a pseudo-terminal,
// ports.ini in a temporary directory maps COM1 to its device, and the channel opens COM1 through
// that directory. The script answers one condition per request in order, so the three queries see
// out of paper (<1D>), head open (<19>) and then ready.
TEST(IplStatus, AnswersOfTheSimulatedSerialPrinter) {
  using test::PrinterCondition;
  test::SimulatedSerialPrinter printer(test::ipl_status_protocol());
  std::string error;
  ASSERT_TRUE(printer.start(&error)) << error;
  test::TempDir dir;
  test::write_ports_ini(dir, "COM1=" + printer.device() + "\n");
  printer.set_script({PrinterCondition::OutOfPaper, PrinterCondition::HeadOpen, PrinterCondition::Ready});
  OutputChannel channel;
  ChannelRequest request;
  request.port = kPortCom1;
  request.suite_directory = dir.path();
  ASSERT_TRUE(channel.open(request)) << channel.open_failure_detail();
  IplJob job;
  auto geometry = set_up_job(job.config, job.label->header, job.label->layout, job.program_directory);
  GeneratorContext c{job.config, *job.label, geometry, channel, nullptr, 0};
  IplGenerator ipl;
  EXPECT_EQ(ipl.query_status(c).message, "Please Check Error Code : <1D>");
  EXPECT_EQ(ipl.query_status(c).message, "Please Check Error Code : <19>");
  EXPECT_TRUE(ipl.query_status(c).ready);
  // The channel is closed and the printer stopped before received() is read, so all three requests
  // are in it.
  channel.close();
  printer.stop();
  EXPECT_EQ(printer.received(), kRequest + kRequest + kRequest);
}

// Keeps every message the runner passes to printer_message, in order, including the empty ones
// given for a ready printer.
class Messages : public JobObserver {
 public:
  std::vector<std::string> shown;
  void printer_message(const std::string& message) override { shown.push_back(message); }
};

// Two records go to a scripted printer that answers 1D, 1D, 0, 0 to successive requests. After
// record a, the first query gets 1D, shows the message and waits 5000 ms. The second query also
// gets 1D and waits again, and the third gets 0 and ends the wait. Then <ESC><FF> goes out, a
// fourth query gets 0, and record b follows. That makes two waits and four messages, two of them
// empty.
TEST(IplStatus, TheRunnerWaitsUntilThePrinterIsReady) {
  IplJob job;
  job.label->header.port = kPortCom1;
  job.label->header.direction = 1;
  job.label->header.blank_label = 1;
  add(*job.label, 0, 10, 10, "").font = 0;
  test::ScriptedPrinter printer(kRequest);
  printer.answers = {"\x1D", "\x1D", std::string(1, '\0'), std::string(1, '\0')};
  Messages messages;
  std::vector<int> waits;
  JobSettings settings;
  settings.program_directory = std::filesystem::temp_directory_path();
  // The fixed clock and the recording wait make the run instant and repeatable; waits only collect
  // the milliseconds asked for.
  settings.clock = fixed_clock(LocalTime{});
  settings.wait = [&](int ms) { waits.push_back(ms); };
  settings.print_mode = 1;  // whatever is asked, the program counts
  JobRunner runner(*job.label, job.config, std::vector<Record>{{{"a"}, 1, 0}, {{"b"}, 1, 0}}, printer, nullptr,
                   settings, &messages);
  runner.start();
  runner.run();
  EXPECT_TRUE(runner.completed());
  EXPECT_EQ(waits, (std::vector<int>{5000, 5000}));
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"Please Check Error Code : <1D>", "Please Check Error Code : <1D>", "", ""}));
  // The printer set-up that the expected stream repeats ahead of each record.
  const std::string set_up = "<STX><EOT><ETX><STX><SOH><ETX><STX><SI>I0<ETX><STX><SI>S20<ETX><STX><SI>d0<ETX>";
  auto label = [](const char* value) {
    return std::string("<STX><ESC>P<ETX><STX>E4;F4<ETX><STX>H0;o0,0;f0;c0;h1;w1;d3, ;<ETX>") +
           "<STX>H1;o10,10;f0;c0,0;h1;w1;b0;d3," + value + ";<ETX><STX>R;<ETX><STX><ESC>E4<ETX>" +
           "<STX><US>1<RS>1<ETB><ETX>";
  };
  // The expected stream in readable form: record a, three queries, the <ESC><FF> command with one
  // more query, then set-up and record b.
  EXPECT_EQ(printer.bytes, ipl_bytes(set_up + label("a") + "<STX><ENQ><ETX><STX><ENQ><ETX><STX><ENQ><ETX>" +
                                         "<STX><ESC><FF><ETX><STX><ENQ><ETX>" + set_up + label("b"),
                                     ""))
      << "on a port the commands run together; the set-up goes with every record";
}

}  // namespace
}  // namespace lbl
