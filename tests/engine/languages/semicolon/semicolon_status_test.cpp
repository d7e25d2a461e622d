// The semicolon-language printer's status: ENQ out, STX and condition bits
// back.

#include "languages/semicolon/semicolon_status.h"

#include <gtest/gtest.h>

#include <deque>

namespace lbl {
namespace {

// A port that answers once something has been sent; stale bytes wait ahead.
class AnsweringPort : public BufferSink {
 public:
  // Bytes that read_byte hands out, front first. Each case starts with a stale STX pair here, so
  // the status query must throw it away before it sends ENQ and waits.
  std::deque<int> waiting;
  std::string answer;
  // Gives -1 once nothing is waiting, so the reader sees no byte rather than a zero.
  int read_byte() override {
    if (waiting.empty()) return -1;
    int b = waiting.front();
    waiting.pop_front();
    return b;
  }
  // Answers only after something has been written to bytes, and only once: the answer is queued
  // and then cleared, so a second wait returns false. An empty answer never arrives, which is the
  // "no answer" case.
  bool wait_for_input(int) override {
    if (answer.empty() || bytes.empty()) return false;
    // The unsigned char cast keeps bytes at 0x80 and above as 128..255, so none can come out as
    // the -1 that read_byte uses for nothing waiting.
    for (char c : answer) waiting.push_back(static_cast<unsigned char>(c));
    answer.clear();
    return true;
  }
};

TEST(SemicolonStatus, Answers) {
  struct Case {
    const char* what;
    std::string answer;
    bool ready;
    const char* message;
  } cases[] = {
      {"ready", std::string("\x02\x00", 2), true, ""},
      {"STX 0x03: the first bit", "\x02\x03", false, "Command Error! Please Check..."},
      {"paper jam or ribbon", "\x02\x02", false, "Paper Jam/Ribbon Empty! Please Check..."},
      {"multiple void", "\x02\x04", false, "Multiple Void Error! Please Check..."},
      {"cover open", "\x02\x08", false, "Cover Open Error! Please Check..."},
      {"transfer", "\x02\x10", false, "Transfer Error! Please Check..."},
      {"hardware", "\x02\x20", false, "Hardware Trouble Error! Please Check..."},
      {"paused", "\x02\x40", false, "On Pause! Please Check..."},
      {"not STX: not ready, no message", "\x06\x00", false, ""},
      {"no answer", "", false, ""},
  };
  for (const Case& k : cases) {
    AnsweringPort port;
    // If this stale 0x02 0x01 pair were decoded, no case could see its own answer, including
    // "ready".
    port.waiting = {0x02, 0x01};  // an old answer, dropped before asking
    port.answer = k.answer;
    PrinterStatus status = decode_semicolon_status(ask_semicolon_status(port));
    EXPECT_EQ(status.ready, k.ready) << k.what;
    EXPECT_EQ(status.message, k.message) << k.what;
    // ENQ (0x05) is the only byte sent, also when the printer never answers.
    EXPECT_EQ(port.bytes, "\x05") << k.what;
  }
}

}  // namespace
}  // namespace lbl
