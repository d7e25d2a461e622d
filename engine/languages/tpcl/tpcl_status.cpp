/*
 * Reads the printer's answer to a status request from the port, and turns the two characters at
 * offsets 2 and 3 into a ready status or an error message.
 */
#include "languages/tpcl/tpcl_status.h"

namespace lbl {

namespace {

constexpr int kQuietMs = 100;
// An answer that never ends is read no further than this.
constexpr int kMostBytesRead = 4096;

}  // namespace

PrinterStatus decode_tpcl_status(std::string_view reply) {
  if (reply.size() < 4) return {false, "Please Check Error Code : <NULL>"};
  const std::string_view code = reply.substr(2, 2);
  if (code == "00" || code == "02") return {};
  return {false, "Please Check Error Code : " + std::string(code)};
}

std::string read_tpcl_status_reply(OutputSink& port) {
  std::string reply;
  for (int read = 0; read < kMostBytesRead;) {
    const int b = port.read_byte();
    // A negative byte means nothing is waiting; waits do not count toward the byte limit, and a
    // wait with no input ends the read.
    if (b < 0) {
      if (!port.wait_for_input(kQuietMs)) break;
      continue;
    }
    ++read;
    if (reply.size() < kTpclStatusBytes) reply += static_cast<char>(b);
    if (b == '\n') break;
  }
  return reply;
}

}  // namespace lbl
