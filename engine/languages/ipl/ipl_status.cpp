#include "languages/ipl/ipl_status.h"

#include "languages/common/command_format.h"

namespace lbl {

namespace {

constexpr int kErrorBytes[] = {0x1D, 0x1F, 0x19, 0x15, 0x1C};
constexpr int kAnswerWaitMs = 1000;
// Bytes dropped before asking, so that a late answer to an earlier request
// cannot be taken for this one; bounded so that a port that keeps sending
// cannot hold the job.
constexpr int kDropLimit = 4096;

}  // namespace

PrinterStatus decode_ipl_status(int byte) {
  if (byte < 0) return {false, {}};
  for (int error : kErrorBytes) {
    if (byte == error) {
      PrinterStatus status{false, {}};
      append_format(status.message, "Please Check Error Code : <%02X>", byte);
      return status;
    }
  }
  return {};
}

PrinterStatus query_ipl_status(OutputSink& port) {
  for (int dropped = 0; dropped < kDropLimit && port.read_byte() >= 0; ++dropped) {}
  port.write_text("\x02\x05\x03");
  int byte = port.read_byte();
  if (byte < 0 && port.wait_for_input(kAnswerWaitMs)) byte = port.read_byte();
  return decode_ipl_status(byte);
}

}  // namespace lbl
