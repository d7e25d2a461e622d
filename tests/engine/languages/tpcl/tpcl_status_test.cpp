// The first TPCL dialect's status query {WS}: the answer's code at places 2
// and 3.

#include "languages/tpcl/tpcl_status.h"

#include <gtest/gtest.h>

#include <deque>

#include "languages/language_registry.h"
#include "languages/tpcl/tpcl_generator.h"
#include "tests/engine/languages/tpcl/tpcl_fixture.h"

namespace lbl {
namespace {

// A serial port whose printer has already answered.
class AnsweringPort : public BufferSink {
 public:
  // Queues the answer's bytes; none can be read until something has been written to the port.
  explicit AnsweringPort(std::string answer) : pending_(answer.begin(), answer.end()) {}
  int read_byte() override {
    // Returns -1 before the query has gone out and after the queued answer is used up, so any
    // bytes read come only in reply to a write.
    if (!sent_ || pending_.empty()) return -1;
    // Goes through unsigned char so that bytes from 0x80 up come back as 128 to 255 and are not
    // read as negative, which a caller could mistake for the -1 of "no byte".
    int b = static_cast<unsigned char>(pending_.front());
    pending_.pop_front();
    return b;
  }
  // Records that the query was sent, then stores the text so tests can compare port.bytes.
  bool write_text(std::string_view text) override {
    sent_ = true;
    return BufferSink::write_text(text);
  }
  // Always answers false, so this port never reports input as waiting.
  bool wait_for_input(int) override { return false; }
  std::deque<char> pending_;
  bool sent_ = false;
};

// The codes 00 and 02 mean ready and 11 does not. A reply cut off right after its two digits still
// decodes, while an empty reply or a single digit gives the <NULL> message.
TEST(TpclStatus, DecodesTheCodeAtPlacesTwoAndThree) {
  struct Case {
    std::string reply;
    bool ready;
    std::string message;
  } cases[] = {
      {"\x01\x02"
       "00\x03\x04\n",
       true, ""},
      {"\x01\x02"
       "02\x03\x04\n",
       true, ""},
      {"\x01\x02"
       "11\x03\x04\n",
       false, "Please Check Error Code : 11"},
      {"\x01\x02"
       "06",
       false, "Please Check Error Code : 06"},
      {"", false, "Please Check Error Code : <NULL>"},
      {"\x01\x02"
       "0",
       false, "Please Check Error Code : <NULL>"},
  };
  for (const Case& k : cases) {
    PrinterStatus status = decode_tpcl_status(k.reply);
    EXPECT_EQ(status.ready, k.ready) << k.message;
    EXPECT_EQ(status.message, k.message);
  }
}

// Two answers of 7 bytes each are queued (2 framing bytes, 2 digits, 3 trailing bytes). The query
// must stop at the first line feed, so it consumes 7 bytes and leaves 7.
TEST(TpclStatus, QueryReadsUpToTheLineFeed) {
  test::TpclJob job;
  job.to_port();
  AnsweringPort port(
      "\x01\x02"
      "13\x03\x04\n"
      "\x01\x02"
      "00\x03\x04\n");
  job.sink = &port;
  auto c = job.context();
  TpclGenerator tpcl;
  PrinterStatus status = tpcl.query_status(c);
  EXPECT_EQ(port.bytes, "{WS|}");
  EXPECT_FALSE(status.ready);
  EXPECT_EQ(status.message, "Please Check Error Code : 13");
  EXPECT_EQ(port.pending_.size(), 7u) << "the second answer is left for the next query";
}

TEST(TpclStatus, QueryWithEscFraming) {
  test::TpclJob job;
  job.to_port();
  // With settings[9] set to 1 the query uses the ESC framing that is checked below.
  job.label->header.settings[9] = 1;
  AnsweringPort port(
      "\x01\x02"
      "02\x03\x04\n");
  job.sink = &port;
  auto c = job.context();
  EXPECT_TRUE(TpclGenerator().query_status(c).ready);
  // The expected string is built with a length of 5 because the literal holds a NUL byte, which
  // would otherwise end it at 4 characters.
  EXPECT_EQ(port.bytes, std::string("\x1BWS\n\0", 5));
}

TEST(TpclStatus, RegistryRow) {
  const LanguageTraits& tpcl = language_traits(7);
  EXPECT_TRUE(tpcl.has_generator());
  EXPECT_TRUE(tpcl.has_status_query);
  EXPECT_TRUE(tpcl.has_printer_counters);
  // For language 7 there is no line ending on COM1, but "\r\n" is used when writing to a file.
  EXPECT_EQ(tpcl.line_end(kPortCom1), "");
  EXPECT_EQ(tpcl.line_end(kPortFile), "\r\n");
  EXPECT_EQ(tpcl.data_file_coding, DataFileCoding::kControlsEscaped);
}

}  // namespace
}  // namespace lbl
