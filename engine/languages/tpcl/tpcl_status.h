#pragma once
// The first TPCL dialect's status: the printer answers {WS} with a status
// block whose characters at places 2 and 3 are the status code.

#include <string>
#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// Bytes of an answer that are kept; the rest is read and dropped.
constexpr std::size_t kTpclStatusBytes = 64;

// "00" (ready) and "02" (printing) at places 2 and 3 are ready; any other
// code is shown as "Please Check Error Code : " and the two characters, an
// answer too short to hold them as "Please Check Error Code : <NULL>".
PrinterStatus decode_tpcl_status(std::string_view reply);

// Reads an answer: bytes until a LF arrives or 100 ms pass without a byte.
std::string read_tpcl_status_reply(OutputSink& port);

}  // namespace lbl
