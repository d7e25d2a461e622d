// The DPL status request and the printer's one-byte answer.

#include "languages/dpl/dpl_status.h"

#include <gtest/gtest.h>

#include <deque>

#include "languages/dpl/dpl_generator.h"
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

// A serial port whose printer answers each request with the next reply.
class ScriptedPort : public BufferSink {
 public:
  std::deque<std::string> replies;
  std::string pending;
  bool write_text(std::string_view text) override {
    BufferSink::write_text(text);
    if (text == kDplStatusRequest && !replies.empty()) {
      pending += replies.front();
      replies.pop_front();
    }
    return true;
  }
  int read_byte() override {
    if (pending.empty()) return -1;
    int b = static_cast<unsigned char>(pending[0]);
    pending.erase(0, 1);
    return b;
  }
  bool wait_for_input(int) override { return !pending.empty(); }
};

TEST(DplStatus, QueryOnThePort) {
  ScriptedPort port;
  port.pending = "\x04";  // left from an earlier answer: dropped
  port.replies = {std::string("\x20\x00", 2), std::string(1, '\0')};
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
  ScriptedPort port;
  port.replies = {std::string(1, '\0')};
  auto c = job.context();
  GeneratorContext on_port{c.config, c.label, c.geometry, port, c.render, c.print_mode};
  EXPECT_TRUE(DplGenerator().query_status(on_port).ready);
}

}  // namespace
}  // namespace lbl
