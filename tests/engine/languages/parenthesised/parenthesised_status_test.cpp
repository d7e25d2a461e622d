// What the printer of the parenthesised language reports, decoded, and what
// the query sends to it.

#include "languages/parenthesised/parenthesised_status.h"

#include <gtest/gtest.h>

#include <deque>

#include "languages/parenthesised/parenthesised_generator.h"
#include "tests/engine/languages/parenthesised/parenthesised_fixture.h"

namespace lbl {
namespace {

// A port with bytes waiting, and an answer that arrives after the request.
class ReportingPort : public BufferSink {
 public:
  // Bytes the query can read straight away; read_byte hands them out front first and returns -1
  // once they run out, so an empty deque behaves like a printer that has reported nothing.
  std::deque<int> waiting;
  std::string answer;  // arrives once something has been sent
  int read_byte() override {
    if (waiting.empty()) return -1;
    int b = waiting.front();
    waiting.pop_front();
    return b;
  }
  // The answer is released only after the query has written something to the sink's bytes. It is
  // moved into waiting once and then cleared, so a second wait returns false. The timeout argument
  // is ignored.
  bool wait_for_input(int) override {
    if (answer.empty() || bytes.empty()) return false;
    for (char c : answer) waiting.push_back(static_cast<unsigned char>(c));
    answer.clear();
    return true;
  }
};

// Cases whose report is already waiting expect nothing sent, so a report on the port is decoded
// without asking. Only an empty port makes the query send EST(1), and then only the answer decides
// ready. The last case shows that a request with no answer leaves the printer not ready.
TEST(ParenthesisedStatus, Reports) {
  struct Case {
    const char* what;
    std::string waiting;
    std::string answer;
    bool ready;
    const char* message;
    std::string sent;
  } cases[] = {
      {"ready", "\x02@@", "", true, "", ""},
      {"paper out", "\x02\x42@", "", false, "Out of Paper! Please Check...", "EST(1)"},
      {"0x06: the later message wins", "\x02\x06@", "", false, "Out of Ribbon! Please Check...", "EST(1)"},
      {"every bit: transfer error last", std::string("\x02\x3E@"), "", false, "Transfer Error! Please Check...",
       "EST(1)"},
      {"head open", "\x02\x48@", "", false, "Head Opened! Please Check...", "EST(1)"},
      {"head error", "\x02\x50@", "", false, "Head Error! Please Check...", "EST(1)"},
      {"third byte not @: busy, no message", "\x02@A", "", false, "", ""},
      {"a short report is not ready", "\x02", "", false, "", ""},
      {"nothing reported: EST(1) asks, the answer counts", "", "\x02@@", true, "", "EST(1)"},
      {"nothing reported and no answer: not ready", "", "", false, "", "EST(1)"},
  };
  // A fresh job and port for each case, so bytes sent in one case never show up in the next case's
  // expected output.
  for (const Case& k : cases) {
    test::paren::ParenJob job;
    ReportingPort port;
    for (char c : k.waiting) port.waiting.push_back(static_cast<unsigned char>(c));
    port.answer = k.answer;
    job.sink = &port;
    auto c = job.context();
    PrinterStatus status = ParenthesisedGenerator().query_status(c);
    EXPECT_EQ(status.ready, k.ready) << k.what;
    EXPECT_EQ(status.message, k.message) << k.what;
    EXPECT_EQ(port.bytes, k.sent) << k.what;
  }
}

// A 5000-byte run of '@' still decodes as ready. Read from the port, the report stops at
// kParenthesisedReplyBytes, and the rest of the bytes stay waiting.
TEST(ParenthesisedStatus, LongReportsAreBounded) {
  std::string report(5000, '@');
  PrinterStatus status = decode_parenthesised_status(report);
  EXPECT_TRUE(status.ready);
  ReportingPort port;
  for (char c : report) port.waiting.push_back(static_cast<unsigned char>(c));
  EXPECT_EQ(read_parenthesised_report(port).size(), kParenthesisedReplyBytes);
}

}  // namespace
}  // namespace lbl
