// The "#!X0" status request of Easy Plug printers: the answer's error code,
// a job that the answer never holds, and "#!P1" at the end of every job.

#include <gtest/gtest.h>

#include <deque>

#include "job/job_runner.h"
#include "languages/easyplug/easyplug_status.h"
#include "languages/language_registry.h"
#include "tests/engine/languages/common/scripted_printer.h"
#include "tests/engine/languages/easyplug/easyplug_fixture.h"
#include "tests/engine/languages/zpl/zpl_fixture.h"  // a language that ends without a stop text

namespace lbl {
namespace {

using test::add;
using test::EasyPlugJob;

// The answer is "E" and two digits, and only 00 is ready; the code is shown without its leading
// zero. An answer that is too short, or has letters in place of digits, is not ready and shows no
// message.
TEST(EasyPlugStatus, ErrorCodeOfTheAnswer) {
  struct Case {
    std::string reply;
    bool ready;
    const char* message;
  } cases[] = {
      {"E00\r\n", true, ""},
      {"E12\r\n", false, "Please Check Error Code : <12>"},
      {"E07", false, "Please Check Error Code : <7>"},
      {"", false, ""},     // nothing arrived
      {"E1", false, ""},   // too short
      {"EAB", false, ""},  // not a code
  };
  for (const Case& k : cases) {
    PrinterStatus status = decode_easyplug_status(k.reply);
    EXPECT_EQ(status.ready, k.ready) << k.reply;
    EXPECT_EQ(status.message, k.message) << k.reply;
  }
}

TEST(EasyPlugStatus, TheRequestReadsWhatHasArrivedWithoutWaiting) {
  EasyPlugJob job;
  test::ScriptedPrinter printer("#!X0");
  printer.waiting = "E12" + std::string(100, 'x');  // kept to 40 bytes, the rest dropped
  auto geometry = set_up_job(job.config, job.label->header, job.label->layout, job.program_directory);
  // The scripted printer is both the output and the port that is read, and no renderer is given.
  GeneratorContext c{job.config, *job.label, geometry, printer, nullptr, 0};
  PrinterStatus status = language_traits(12).make_generator()->query_status(c);
  EXPECT_EQ(status.message, "Please Check Error Code : <12>");
  // The request is written once; the text already waiting is read as the answer, rather than the
  // queued answers.
  EXPECT_EQ(printer.bytes, "#!X0");
  EXPECT_TRUE(printer.waiting.empty());
}

class Messages : public JobObserver {
 public:
  // Every message the runner shows is appended in order, including the empty one that clears the
  // line.
  std::vector<std::string> shown;
  void printer_message(const std::string& message) override { shown.push_back(message); }
};

struct RunnerJob {
  EasyPlugJob job;
  test::ScriptedPrinter printer{"#!X0"};
  Messages messages;
  // The delays requested through settings.wait; none is slept.
  std::vector<int> waits;

  std::unique_ptr<JobRunner> runner(std::vector<Record> records) {
    // A COM port sends no line ends, and a blank label is fed after each record but the last.
    job.label->header.port = kPortCom1;
    job.label->header.blank_label = 1;
    JobSettings settings;
    settings.program_directory = std::filesystem::temp_directory_path();
    settings.clock = fixed_clock(LocalTime{});
    settings.wait = [&](int ms) { waits.push_back(ms); };
    return std::make_unique<JobRunner>(*job.label, job.config, std::move(records), printer, nullptr, settings,
                                       &messages);
  }
};

TEST(EasyPlugStatus, TheAnswerNeverHoldsTheJobAndEveryJobEndsInP1) {
  RunnerJob r;
  LabelObject& name = add(*r.job.label, 0, 80, 100, "");
  name.width = 8, name.height = 12;
  // The first request finds E12 and the second E00; later requests find nothing.
  r.printer.answers = {"E12", "E00"};
  auto runner = r.runner({{{"a"}, 1, 0}, {{"b"}, 1, 0}, {{"c"}, 1, 0}});
  runner->start();
  runner->run();
  runner->finish();
  EXPECT_TRUE(runner->completed());
  EXPECT_TRUE(r.waits.empty()) << "no wait for a printer that reports an error";
  // The error is shown and the job goes on; the ready answer clears it; the
  // requests that find no answer leave the line as it is.
  EXPECT_EQ(r.messages.shown, (std::vector<std::string>{"Please Check Error Code : <12>", ""}));
  const std::string set_up = "#!A1#IMNE100.0/60.0#PR2/2/#RX0#!H0#DC";
  auto label = [](const char* value) { return std::string("#ER0#T10.01#J47.42#M1/1#YT100/0///") + value + "#Q1/#G"; };
  EXPECT_EQ(r.printer.bytes,
            set_up + label("a") + "#!X0#FF#!X0" + set_up + label("b") + "#!X0#FF#!X0" + set_up + label("c") + "#!P1");
}

TEST(EasyPlugStatus, AnAbortedJobSendsP1Once) {
  RunnerJob r;
  add(*r.job.label, 0, 80, 100, "").width = 8;
  auto runner = r.runner({{{"a"}, 1, 0}, {{"b"}, 1, 0}});
  runner->start();
  runner->step();  // the first record
  // Aborted after the first of two records.
  runner->abort();
  runner->finish();
  EXPECT_FALSE(runner->completed());
  const std::string& bytes = r.printer.bytes;
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "#!P1");
  // The stop text occurs only at the very end, so aborting and finishing do not both send it.
  EXPECT_EQ(bytes.find("#!P1"), bytes.size() - 4) << "sent once";
}

TEST(EasyPlugStatus, OtherLanguagesEndWithoutAStopText) {
  EasyPlugJob job;
  // The Easy Plug fixture is reused, but the printer type is switched to ZPL, so the run ends on
  // "^XZ" with its line end.
  job.label->header.printer_type = test::kZpl203;
  BufferSink out;
  JobSettings settings;
  settings.program_directory = std::filesystem::temp_directory_path();
  JobRunner runner(*job.label, job.config, std::vector<Record>{{{}, 1, 0}}, out, nullptr, settings);
  runner.start();
  runner.run();
  runner.finish();
  EXPECT_EQ(out.bytes.substr(out.bytes.size() - 5), "^XZ\r\n");
}

}  // namespace
}  // namespace lbl
