/*
 * Reads a DPL printer's condition. query_dpl_status drops up to 4096 stale bytes, sends the
 * request, waits up to three times 500 ms for a first byte, then gathers what has arrived, up to
 * kDplStatusBytes, for decode_dpl_status.
 */
#include "languages/dpl/dpl_status.h"

#include <string>

namespace lbl {

namespace {

constexpr int kFirstByteWaitMs = 500;
constexpr int kFirstByteWaits = 3;
constexpr int kStaleBytesDropped = 4096;

}  // namespace

PrinterStatus decode_dpl_status(std::string_view reply) {
  if (reply.empty()) return {false, {}};
  const auto status = static_cast<unsigned char>(reply[0]);
  if (status == 0) return {};
  if (status & 0x02) return {false, "Paper Jam! Please Check..."};
  if (status & 0x04) return {false, "Out of Ribbon! Please Check..."};
  if (status & 0x20) return {false, "On Pause! Please Check..."};
  return {false, {}};
}

PrinterStatus query_dpl_status(OutputSink& port) {
  // Whatever is still waiting answers an earlier request.
  for (int dropped = 0; dropped < kStaleBytesDropped && port.read_byte() >= 0; ++dropped) {}
  port.write_text(kDplStatusRequest);
  std::string reply;
  int b = port.read_byte();
  for (int waits = 0; b < 0 && waits < kFirstByteWaits; ++waits) {
    port.wait_for_input(kFirstByteWaitMs);
    b = port.read_byte();
  }
  // If no byte came during the waits, the reply stays empty, the loop below reads nothing, and the
  // decode reports not ready.
  if (b >= 0) reply += static_cast<char>(b);
  // The rest of what has arrived belongs to this answer.
  while (!reply.empty() && static_cast<int>(reply.size()) < kDplStatusBytes && (b = port.read_byte()) >= 0)
    reply += static_cast<char>(b);
  return decode_dpl_status(reply);
}

}  // namespace lbl
