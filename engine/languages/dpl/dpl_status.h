#pragma once
// The answer of a DPL printer to the status request SOH "F" CR: one byte of
// condition bits.

#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

constexpr std::string_view kDplStatusRequest =
    "\x01"
    "F\r";
// Bytes of an answer that are read before deciding; the rest stays unread
// until the next request drops it.
constexpr int kDplStatusBytes = 64;

// Nothing received: not ready, without a message. A first byte of 0: ready.
// Otherwise not ready, with the message of its first set bit among 0x02
// (paper jam), 0x04 (ribbon out) and 0x20 (paused); other bits give no
// message.
PrinterStatus decode_dpl_status(std::string_view reply);

// Drops what an earlier request left, sends the request and reads the
// answer, waiting a little for its first byte.
PrinterStatus query_dpl_status(OutputSink& port);

}  // namespace lbl
