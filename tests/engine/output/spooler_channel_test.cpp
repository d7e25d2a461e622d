// LOCAL LAN against a private CUPS scheduler whose raw queues send to a
// listener on 127.0.0.1.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "output/output_channel.h"
#include "output/spooler_queues.h"
#include "tests/engine/output/channel_test_support.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/tcp_sink.h"

namespace lbl {
namespace {

TEST(SpoolerQueueName, FromPrinterListEntries) {
  struct Row {
    const char* entry;
    const char* queue;
  };
  // Taken row by row, the name is the text before the first " on ", and that rule wins over the
  // backslash rule. Without " on ", the name is the text after the last backslash. A plain entry
  // or an empty entry comes back unchanged.
  const Row rows[] = {
      {"Label Printer on USB001:", "Label Printer"},
      {"labelq on socket://127.0.0.1:9100", "labelq"},
      {"\\\\server\\labelq", "labelq"},
      {"\\\\server\\share on Ne01:", "\\\\server\\share"},
      {"labelq", "labelq"},
      {"", ""},
      {"a on b on c", "a"},
  };
  for (const Row& row : rows) EXPECT_EQ(spooler_queue_name(row.entry), row.queue) << row.entry;
}

class SpoolerChannel : public ::testing::Test {
 protected:
  // This runs once for all tests. When no cupsd program is found, both pointers stay null and
  // every test skips. Any setup error is kept so that every test reports it.
  static void SetUpTestSuite() {
    if (test::PrivateCupsd::program().empty()) return;
    cupsd_ = new test::PrivateCupsd;
    sink_ = new test::TcpSink;
    std::string error;
    if (!sink_->listen(9100, &error) || !cupsd_->start(&error)) {
      setup_error_ = error;
      return;
    }
    // The queues send to the port the sink reports, not to a fixed number.
    const std::string uri = "socket://127.0.0.1:" + std::to_string(sink_->port());
    // There are two raw queues so a test can tell a named queue from the default queue, rawq.
    if (!cupsd_->add_raw_queue("labelq", uri, &error) || !cupsd_->add_raw_queue("rawq", uri, &error) ||
        !cupsd_->set_default_queue("rawq", &error))
      setup_error_ = error + "\n" + cupsd_->log();
  }
  static void TearDownTestSuite() {
    delete cupsd_;
    delete sink_;
    cupsd_ = nullptr;
    sink_ = nullptr;
  }
  void SetUp() override {
    if (!cupsd_) GTEST_SKIP() << "cupsd is not installed on this machine: the spooler tests cannot run";
    // A failed suite setup fails each test with the error and, where available, the scheduler log.
    ASSERT_TRUE(setup_error_.empty()) << setup_error_;
  }

  // The suffix ends up in the job title after the queue name and a space, as the first test
  // checks.
  static ChannelRequest request(const std::string& entry) {
    ChannelRequest r;
    r.port = kPortLocalLan;
    r.printer_entry = entry;
    r.document_suffix = "Tagora printing...";
    return r;
  }

  // This asks for every job, finished ones included, and keeps the title of the job with the
  // highest id, which is the newest. The result is empty when there is no job or the job has no
  // title.
  static std::string job_title(const std::string& queue) {
    cups_job_t* jobs = nullptr;
    int count = cupsGetJobs(&jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::string title;
    int newest = 0;
    for (int i = 0; i < count; ++i) {
      if (jobs[i].id > newest) {
        newest = jobs[i].id;
        title = jobs[i].title ? jobs[i].title : "";
      }
    }
    cupsFreeJobs(count, jobs);
    return title;
  }

  static test::PrivateCupsd* cupsd_;
  static test::TcpSink* sink_;
  static std::string setup_error_;
};

test::PrivateCupsd* SpoolerChannel::cupsd_ = nullptr;
test::TcpSink* SpoolerChannel::sink_ = nullptr;
std::string SpoolerChannel::setup_error_;

TEST_F(SpoolerChannel, EveryByteArrivesUnchanged) {
  // The 256 byte values go out twice, once as a string and once byte by byte, followed by a
  // megabyte stream, all in one document.
  std::string expected = test::all_byte_values() + test::all_byte_values() + test::command_stream(1 << 20);
  OutputChannel channel;
  ASSERT_TRUE(channel.open(request("labelq on socket://127.0.0.1:9100"))) << channel.open_failure_detail();
  EXPECT_EQ(channel.name(), "labelq");
  EXPECT_TRUE(channel.write_text(test::all_byte_values()));
  for (int b = 0; b < 256; ++b) EXPECT_TRUE(channel.write_byte(static_cast<unsigned char>(b)));
  EXPECT_TRUE(test::send_stream(channel, test::command_stream(1 << 20)));
  EXPECT_TRUE(channel.close());
  EXPECT_FALSE(channel.has_write_failure());
  // This waits for the job that the close submitted to reach the sink.
  auto document = sink_->wait_for_document();
  ASSERT_TRUE(document.has_value()) << cupsd_->log();
  EXPECT_EQ(document->size(), expected.size());
  EXPECT_TRUE(*document == expected);
  // The title is "labelq" plus a space and the suffix set in request().
  EXPECT_EQ(job_title("labelq"), "labelq Tagora printing...");
}

TEST_F(SpoolerChannel, QueueFromEntriesAndTheDefault) {
  struct Row {
    const char* what;
    const char* entry;
    const char* queue;
  };
  const Row rows[] = {
      {"no LocalPrn.ini entry: the default queue", "", "rawq"},
      {"entry without \" on\": after the last backslash", "\\\\labelhost\\labelq", "labelq"},
      {"entry with \" on\"", "rawq on socket://127.0.0.1:9100", "rawq"},
  };
  for (const Row& row : rows) {
    OutputChannel channel;
    ASSERT_TRUE(channel.open(request(row.entry))) << row.what << ": " << channel.open_failure_detail();
    EXPECT_EQ(channel.name(), row.queue) << row.what;
    // Each row's text names its row, so a document that came from a different row shows up as a
    // mismatch.
    const std::string text = std::string("^XA^FD") + row.what + "^FS^XZ\r\n";
    channel.write_text(text);
    EXPECT_TRUE(channel.close()) << row.what;
    // Each row produces one document, taken from the sink in order.
    auto document = sink_->wait_for_document();
    ASSERT_TRUE(document.has_value()) << row.what;
    EXPECT_EQ(*document, text) << row.what;
  }
}

TEST_F(SpoolerChannel, AJobWithNothingToPrintIsCancelledQuietly) {
  OutputChannel channel;
  ASSERT_TRUE(channel.open(request("labelq"))) << channel.open_failure_detail();
  // A close with nothing written still reports success and records no write failure.
  EXPECT_TRUE(channel.close()) << "nothing to print is not a channel that cannot be opened";
  EXPECT_FALSE(channel.has_write_failure());
  cups_job_t* jobs = nullptr;
  // Only active jobs are counted, so a cancelled empty job does not count here.
  int waiting = cupsGetJobs(&jobs, "labelq", 0, CUPS_WHICHJOBS_ACTIVE);
  cupsFreeJobs(waiting, jobs);
  EXPECT_EQ(waiting, 0) << "no empty job is left in the queue";
}

TEST_F(SpoolerChannel, UnknownQueueFailsWithItsName) {
  OutputChannel channel;
  // The private scheduler has no queue with this name.
  EXPECT_FALSE(channel.open(request("Label Printer on USB001:")));
  EXPECT_FALSE(channel.is_open());
  EXPECT_EQ(channel.name(), "Label Printer");
  // Closing a channel that never opened reports success.
  EXPECT_TRUE(channel.close());
}

// No scheduler to talk to at all: the open fails with the queue name, or with
// the port name when not even a default queue is known.
TEST(SpoolerWithoutScheduler, OpenFails) {
  test::TempDir dir;
  // The old value is copied first, because setenv may invalidate the pointer that getenv returned.
  const char* saved = std::getenv("CUPS_SERVER");
  const std::string previous = saved ? saved : "";
  ::setenv("CUPS_SERVER", (dir / "no-scheduler.sock").c_str(), 1);
  // After CUPS_SERVER is pointed at a socket path where nothing listens, cupsSetServer(nullptr)
  // makes libcups drop its cached server and read the variable again.
  cupsSetServer(nullptr);
  // The empty entry falls back to the default queue. With no scheduler to ask for that queue, only
  // the port name is left.
  for (auto [entry, name] : {std::pair{"labelq on socket://127.0.0.1:9100", "labelq"}, std::pair{"", "LOCAL LAN"}}) {
    OutputChannel channel;
    ChannelRequest request;
    request.port = kPortLocalLan;
    request.printer_entry = entry;
    EXPECT_FALSE(channel.open(request)) << entry;
    EXPECT_FALSE(channel.is_open()) << entry;
    EXPECT_EQ(channel.name(), name) << entry;
  }
  // The variable is restored and libcups is reset so that later tests reach the server they
  // expect.
  if (saved)
    ::setenv("CUPS_SERVER", previous.c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

}  // namespace
}  // namespace lbl
