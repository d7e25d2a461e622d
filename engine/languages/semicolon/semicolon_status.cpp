/*
 * Queries and decodes the status of the semicolon-language printer. ask_semicolon_status drops
 * stale input, sends ENQ and collects a short reply. decode_semicolon_status turns that reply into
 * either ready or the message of the lowest set condition bit.
 */
#include "languages/semicolon/semicolon_status.h"

namespace lbl {

namespace {

constexpr char kStx = 0x02;
constexpr char kEnq = 0x05;
constexpr const char* kMessages[] = {
    "Command Error! Please Check...",
    "Paper Jam/Ribbon Empty! Please Check...",
    "Multiple Void Error! Please Check...",
    "Cover Open Error! Please Check...",
    "Transfer Error! Please Check...",
    "Hardware Trouble Error! Please Check...",
    "On Pause! Please Check...",
};
// A port that keeps sending cannot hold the query.
constexpr int kReadLimit = 4096;
constexpr int kFirstByteWaitMs = 1000;
constexpr int kNextByteWaitMs = 200;

}  // namespace

PrinterStatus decode_semicolon_status(std::string_view reply) {
  PrinterStatus status{false, {}};
  if (reply.size() < 2 || reply[0] != kStx) return status;
  const int bits = static_cast<unsigned char>(reply[1]);
  // Bits are tested from bit 0 up, so the lowest set bit wins: 0x24 sets bits 2 and 5 and gives
  // the Multiple Void message. Bit 7 is never tested.
  for (int bit = 0; bit < 7; ++bit) {
    if (bits & (1 << bit)) {
      status.message = kMessages[bit];
      return status;
    }
  }
  status.ready = true;
  return status;
}

std::string ask_semicolon_status(OutputSink& port) {
  for (int dropped = 0; dropped < kReadLimit && port.read_byte() >= 0; ++dropped) {}
  port.write_text(std::string_view(&kEnq, 1));
  std::string reply;
  for (int read = 0; read < kReadLimit;) {
    int b = port.read_byte();
    if (b >= 0) {
      ++read;
      if (reply.size() < kSemicolonReplyBytes) reply.push_back(static_cast<char>(b));
      continue;
    }
    // Once two bytes are in, an idle port ends the read. Before that it waits 1000 ms for the
    // first byte and 200 ms for the second.
    if (reply.size() >= 2) break;
    if (!port.wait_for_input(reply.empty() ? kFirstByteWaitMs : kNextByteWaitMs)) break;
  }
  return reply;
}

}  // namespace lbl
