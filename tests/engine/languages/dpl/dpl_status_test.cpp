// The DPL status request and the printer's one-byte answer.

#include "languages/dpl/dpl_status.h"

#include <gtest/gtest.h>

#include <deque>

#include "languages/dpl/dpl_generator.h"
#include "tests/engine/languages/common/scripted_printer.h"
#include "tests/engine/languages/dpl/dpl_fixture.h"

namespace lbl {
namespace {

TEST(DplStatus, Answers) {
  struct Case {
    std::string reply;
    bool ready;
    std::string message;
  } cases[] = {
      {"", false, ""},  // nothing received: asked again later
      {std::string(1, '\0'), true, ""},
      {"\x02", false, "Paper Jam! Please Check..."},
      {"\x04", false, "Out of Ribbon! Please Check..."},
      {"\x20", false, "On Pause! Please Check..."},
      {"\x24", false, "Out of Ribbon! Please Check..."},  // the first bit among 0x02, 0x04, 0x20
      {"\x01", false, ""},                                // another bit: not ready, no message
      {std::string("\0\x02", 2), true, ""},               // the first byte decides
  };
  for (const Case& k : cases) {
    PrinterStatus s = decode_dpl_status(k.reply);
    EXPECT_EQ(s.ready, k.ready) << testing::PrintToString(k.reply);
    EXPECT_EQ(s.message, k.message) << testing::PrintToString(k.reply);
  }
}

TEST(DplStatus, QueryOnThePort) {
  test::ScriptedPrinter port(kDplStatusRequest);
  port.waiting = "\x04";  // left from an earlier answer: dropped
  port.answers = {std::string("\x20\x00", 2), std::string(1, '\0')};
  PrinterStatus paused = query_dpl_status(port);
  EXPECT_FALSE(paused.ready);
  EXPECT_EQ(paused.message, "On Pause! Please Check...");
  EXPECT_TRUE(query_dpl_status(port).ready);
  EXPECT_FALSE(query_dpl_status(port).ready) << "no answer";
  EXPECT_EQ(port.bytes,
            "\x01"
            "F\r\x01"
            "F\r\x01"
            "F\r");
}

TEST(DplStatus, GeneratorAsksThePort) {
  test::DplJob job;
  test::ScriptedPrinter port(kDplStatusRequest);
  port.answers = {std::string(1, '\0')};
  auto c = job.context();
  GeneratorContext on_port{c.config, c.label, c.geometry, port, c.render, c.print_mode};
  EXPECT_TRUE(DplGenerator().query_status(on_port).ready);
}

}  // namespace
}  // namespace lbl
