#pragma once
// The printer's answer to the ZPL host status request ~HS.

#include <string>
#include <string_view>

#include "output_sink.h"

namespace lbl {

// Bytes of the answer that are kept; the rest is read and dropped.
constexpr std::size_t kZplStatusBytes = 100;

struct ZplStatus {
  bool ready = false;
  std::string message;  // empty when ready or when the answer was not understood
};

// Decodes an answer: it must begin with STX. The flags are read at their
// places in the three status strings (each STX … ETX CR LF), the STX of the
// first at place 0: 32 head over temperature, 18 buffer full, 43 head open,
// 45 ribbon out, 5 paper out; the first of these that is "1" gives the
// message. Places the answer does not reach count as not set.
ZplStatus decode_zpl_status(std::string_view reply);

// Reads the answer to a request just sent: every byte that arrives, up to
// kZplStatusBytes kept, waiting a little while the flags are still missing.
std::string read_zpl_status_reply(OutputSink& port);

}  // namespace lbl
