// The ~HS status request of ZPL printers: decoding the three status strings,
// reading the answer from a serial printer (scripted in memory, and the
// simulated serial printer on a pseudo-terminal), and the job runner waiting
// on a ZPL printer that is out of paper.

#include <gtest/gtest.h>

#include <deque>

#include "job/job_runner.h"
#include "languages/language_registry.h"
#include "languages/zpl/zpl_status.h"
#include "output/output_channel.h"
#include "tests/engine/languages/common/scripted_printer.h"
#include "tests/engine/languages/zpl/zpl_fixture.h"
#include "tests/engine/output/channel_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"

namespace lbl {
namespace {

using test::add;
using test::ZplJob;

// A ~HS answer with the given places set to "1" (place 0 is the first STX).
std::string hs_reply(std::initializer_list<std::size_t> set = {}) {
  // The Ready answer from the test helper is the base, so a reply with no places set decodes as
  // ready. Each listed place is a byte index into the whole answer, STX and commas included, and
  // is overwritten with '1'. For example, hs_reply({5}) differs from the ready answer only at byte
  // 5. Every place passed in must lie inside the answer.
  std::string reply = test::zpl_status_answer(test::PrinterCondition::Ready);
  for (std::size_t place : set) reply[place] = '1';
  return reply;
}

// When several flags are set, the decoder reports only one of them: a head error beats ribbon out,
// and ribbon out beats paper out. A pause flag alone still reads ready. An empty answer, or one
// without STX, is not ready and has no message. An answer cut short is read only as far as it
// goes, so the flags it holds are all clear and it reads ready.
TEST(ZplStatus, Decoding) {
  struct Case {
    const char* what;
    std::string reply;
    bool ready;
    const char* message;
  } cases[] = {
      {"all clear", hs_reply(), true, ""},
      {"paper out", hs_reply({5}), false, "Out of Paper! Please Check..."},
      {"buffer full", hs_reply({18}), false, "Buffer Full Error! Please Check..."},
      {"head over temperature", hs_reply({32}), false, "Head Error! Please Check..."},
      {"head open", hs_reply({43}), false, "Head Opened Error! Please Check..."},
      {"ribbon out", hs_reply({45}), false, "Out of Ribbon! Please Check..."},
      {"ribbon is reported before paper", hs_reply({5, 45}), false, "Out of Ribbon! Please Check..."},
      {"head error before everything", hs_reply({5, 18, 32, 43, 45}), false, "Head Error! Please Check..."},
      {"pause is not a reason to wait", hs_reply({7}), true, ""},
      {"no answer", "", false, ""},
      {"an answer without STX", "030,1,0", false, ""},
      {"a first string only, clear", hs_reply().substr(0, 36), true, ""},
      {"cut short before the ribbon flag", hs_reply({45}).substr(0, 45), true, ""},
  };
  // Each row is decoded on its own, and its name is streamed into any failure so the failing row
  // can be seen.
  for (const Case& k : cases) {
    PrinterStatus status = decode_zpl_status(k.reply);
    EXPECT_EQ(status.ready, k.ready) << k.what;
    EXPECT_EQ(status.message, k.message) << k.what;
  }
}

// The query goes out and is read through the channel the job context holds. Bytes already waiting
// before the request must be discarded, and a long answer must be read to its end.
TEST(ZplStatus, QueryThroughTheGenerator) {
  struct Case {
    const char* what;
    std::string stale;  // bytes waiting before the request
    std::string answer;
    int ready;
    const char* message;
  } cases[] = {
      {"ready", "", hs_reply(), 1, ""},
      {"out of paper", "", hs_reply({5}), 0, "Out of Paper! Please Check..."},
      {"an old answer waiting is not taken for the new one", hs_reply({5}), hs_reply(), 1, ""},
      {"answers longer than 100 bytes are read to their end", "", hs_reply({43}) + std::string(300, 'x'), 0,
       "Head Opened Error! Please Check..."},
      {"a silent printer is not ready", "", "", 0, ""},
  };
  for (const Case& k : cases) {
    // A new job and printer are built for each row, so neither the answers nor the leftover bytes
    // of one row reach the next.
    ZplJob job;
    test::ScriptedPrinter printer("~HS");
    printer.waiting = k.stale;
    printer.answers.push_back(k.answer);
    job.sink = &printer;
    // With an empty line_end the request is sent as the bare "~HS", which is what the check on
    // printer.bytes below compares against.
    job.line_end = "";
    auto c = job.context();
    PrinterStatus status = language_traits(9).make_generator()->query_status(c);
    EXPECT_EQ(status.ready, k.ready != 0) << k.what;
    EXPECT_EQ(status.message, k.message) << k.what;
    // Each query sends exactly one request, even for the stale and silent rows, so a missing
    // answer does not lead to a second send.
    EXPECT_EQ(printer.bytes, "~HS") << k.what;
    // Both the stale answer and the 300-byte tail have been consumed, so nothing is left over for
    // a later query.
    EXPECT_TRUE(printer.waiting.empty()) << k.what;
  }
}

// The simulator answers each request with the next condition in its script. Five queries therefore
// see the five conditions in order, and Paused reads as ready, as in the decoding table.
TEST(ZplStatus, AnswersOfTheSimulatedSerialPrinter) {
  using test::PrinterCondition;
  test::SimulatedSerialPrinter printer(test::zpl_status_protocol());
  std::string error;
  ASSERT_TRUE(printer.start(&error)) << error;
  test::TempDir dir;
  // The port map points COM1 at the pseudo-terminal of the simulator, so opening kPortCom1 reaches
  // it.
  test::write_ports_ini(dir, "COM1=" + printer.device() + "\n");
  printer.set_script({PrinterCondition::OutOfPaper, PrinterCondition::HeadOpen, PrinterCondition::RibbonOut,
                      PrinterCondition::Paused, PrinterCondition::Ready});
  OutputChannel channel;
  ChannelRequest request;
  request.port = kPortCom1;
  request.suite_directory = dir.path();
  ASSERT_TRUE(channel.open(request)) << channel.open_failure_detail();
  ZplJob job;
  job.sink = &channel;
  job.line_end = "";
  auto c = job.context();
  ZplGenerator zpl;
  const struct {
    int ready;
    const char* message;
  } expected[] = {{0, "Out of Paper! Please Check..."},
                  {0, "Head Opened Error! Please Check..."},
                  {0, "Out of Ribbon! Please Check..."},
                  {1, ""},
                  {1, ""}};
  for (const auto& e : expected) {
    PrinterStatus status = zpl.query_status(c);
    EXPECT_EQ(status.ready, e.ready != 0) << e.message;
    EXPECT_EQ(status.message, e.message);
  }
  // The channel is closed and the simulator stopped before received() is read. This way all five
  // requests are counted, sent back to back with no line ends.
  channel.close();
  printer.stop();
  EXPECT_EQ(printer.received(), "~HS~HS~HS~HS~HS");
}

class Messages : public JobObserver {
 public:
  std::vector<std::string> shown;
  // Every message is recorded in order, including the empty ones sent for ready answers.
  void printer_message(const std::string& message) override { shown.push_back(message); }
};

TEST(ZplStatus, TheRunnerWaitsUntilThePrinterIsReady) {
  ZplJob job;
  job.label->header.port = kPortCom1;
  job.label->header.blank_label = 1;
  LabelObject& name = add(*job.label, 0, 10, 10, "");
  // The size 5 by 9 shows up in the output as ^AAN,9,5. The text field at y 10 with height 9 is
  // placed at ^FT10,19.
  name.width = 5, name.height = 9, name.y_end = 9;
  test::ScriptedPrinter printer("~HS");
  // Trace of the expected bytes: after label "a", ~HS gets paper out and the runner waits. A
  // second ~HS gets paper out and it waits again. A third ~HS gets ready, then ^XA^PH^XZ is sent,
  // then a fourth ~HS gets ready, and only then is label "b" sent.
  printer.answers = {hs_reply({5}), hs_reply({5}), hs_reply(), hs_reply()};
  Messages messages;
  std::vector<int> waits;
  JobSettings settings;
  settings.program_directory = std::filesystem::temp_directory_path();
  // With a fixed clock, nothing time-based in the output changes from run to run.
  settings.clock = fixed_clock(LocalTime{});
  // The wait is replaced by a recorder, so the test does not sleep and can check the 5000 ms asked
  // for after each not-ready answer.
  settings.wait = [&](int ms) { waits.push_back(ms); };
  JobRunner runner(*job.label, job.config, std::vector<Record>{{{"a"}, 1, 0}, {{"b"}, 1, 0}}, printer, nullptr,
                   settings, &messages);
  runner.start();
  runner.run();
  EXPECT_TRUE(runner.completed());
  EXPECT_EQ(waits, (std::vector<int>{5000, 5000}));
  // Each of the four status answers is passed to the observer, the ready ones as empty strings.
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{"Out of Paper! Please Check...", "Out of Paper! Please Check...", "", ""}));
  // The set-up commands appear once, before label "a". Label "b" follows the last ~HS with no
  // second set-up.
  const std::string set_up = "~JO^XA^EG^XZ^XA^PMN^PR2^MD0^MTT^MNY^MMR^JMA^XZ";
  EXPECT_EQ(printer.bytes, set_up +
                               "^XA^LL239^FS^LH0,0^FS^FT10,19^AAN,9,5^FDa^FS^PON^FS^PQ1,0,1,Y^FS^XZ"
                               "~HS~HS~HS^XA^PH^XZ~HS"
                               "^XA^LL239^FS^LH0,0^FS^FT10,19^AAN,9,5^FDb^FS^PON^FS^PQ1,0,1,Y^FS^XZ")
      << "on a port the commands run together; the set-up is sent once per job";
}

}  // namespace
}  // namespace lbl
