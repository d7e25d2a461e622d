#pragma once
// The printer's answer to the ZPL host status request ~HS.

#include <string>
#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// Bytes of the answer that are kept; the rest is read and dropped.
constexpr std::size_t kZplStatusBytes = 100;

// Decodes an answer: it must begin with STX. The flags are read at their
// places in the three status strings (each STX … ETX CR LF), the STX of the
// first at place 0: 32 head over temperature, 18 buffer full, 43 head open,
// 45 ribbon out, 5 paper out; the first of these that is "1" gives the
// message. Places the answer does not reach count as not set.
// The message is empty when ready or when the answer was not understood.
PrinterStatus decode_zpl_status(std::string_view reply);

// Reads the answer to a request just sent: every byte that arrives, up to
// kZplStatusBytes kept, waiting a little while the flags are still missing.
std::string read_zpl_status_reply(OutputSink& port);

}  // namespace lbl
