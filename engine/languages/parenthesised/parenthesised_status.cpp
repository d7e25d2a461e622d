/*
 * Reads and decodes a printer's short self-report. read_parenthesised_report first drains the
 * bytes already waiting and sends the EST(1) query only when none are waiting.
 * decode_parenthesised_status then takes readiness or an error message from the second and third
 * bytes.
 */
#include "languages/parenthesised/parenthesised_status.h"

#include <string>

namespace lbl {

namespace {

struct Flag {
  int bit;
  const char* message;
};

// Checked in this order, so with several bits set the message of the highest bit wins; for example
// 0x06 shows the ribbon message.
constexpr Flag kFlags[] = {
    {0x02, "Out of Paper! Please Check..."},   {0x04, "Out of Ribbon! Please Check..."},
    {0x08, "Head Opened! Please Check..."},    {0x10, "Head Error! Please Check..."},
    {0x20, "Transfer Error! Please Check..."},
};

// A port that keeps sending cannot hold the query: at most this many bytes
// are read in one query.
constexpr int kReadLimit = 4096;
constexpr int kFirstByteWaitMs = 1000;
constexpr int kNextByteWaitMs = 200;
constexpr std::size_t kReportBytes = 3;

// read is shared across calls, so kReadLimit bounds the whole query; bytes past
// kParenthesisedReplyBytes are counted but dropped. A negative read_byte ends the drain.
void read_waiting(OutputSink& port, std::string& reply, int& read) {
  for (int b; read < kReadLimit && (b = port.read_byte()) >= 0; ++read)
    if (reply.size() < kParenthesisedReplyBytes) reply.push_back(static_cast<char>(b));
}

}  // namespace

bool parenthesised_reports_error(std::string_view reply) { return reply.size() >= 2 && reply[1] != '@'; }

PrinterStatus decode_parenthesised_status(std::string_view reply) {
  PrinterStatus status{false, {}};
  if (reply.size() < 2) return status;
  if (parenthesised_reports_error(reply)) {
    const int bits = static_cast<unsigned char>(reply[1]);
    for (const Flag& flag : kFlags)
      if (bits & flag.bit) status.message = flag.message;
    return status;
  }
  // When the second byte reports no error, the printer is ready only if a third byte arrived and
  // is also "@".
  status.ready = reply.size() >= kReportBytes && reply[2] == '@';
  return status;
}

std::string read_parenthesised_report(OutputSink& port) {
  std::string reply;
  int read = 0;
  read_waiting(port, reply, read);
  if (!reply.empty()) return reply;
  port.write_text("EST(1)");
  // Waits kFirstByteWaitMs for the first byte and kNextByteWaitMs for each later one. It stops at
  // three bytes, at the read limit, or when wait_for_input returns false.
  while (read < kReadLimit && reply.size() < kReportBytes &&
         port.wait_for_input(reply.empty() ? kFirstByteWaitMs : kNextByteWaitMs))
    read_waiting(port, reply, read);
  return reply;
}

}  // namespace lbl
