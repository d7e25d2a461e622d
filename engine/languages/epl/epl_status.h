#pragma once
// What an EPL printer reports by itself once error reporting is on (US): a
// NAK (0x15) followed by the error code. Nothing is asked; the bytes that
// have arrived are read.

#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// Bytes of a report that are kept; the rest is read and dropped.
constexpr std::size_t kEplStatusBytes = 40;

// Anything but a report that begins with NAK is ready. A NAK shows
// "Please Check Error Code : <code>" with the characters after it, up to the
// line end.
PrinterStatus decode_epl_status(std::string_view report);

// Every byte that has arrived, the first kEplStatusBytes kept.
std::string read_epl_report(OutputSink& port);

}  // namespace lbl
