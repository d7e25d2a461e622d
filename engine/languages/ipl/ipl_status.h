#pragma once
// The IPL printer's answer to STX ENQ ETX: one byte.

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// The byte of an answer: 0x1D, 0x1F, 0x19, 0x15 and 0x1C are errors, shown
// with their code; any other byte is ready. -1 (no answer) is not ready,
// without a message.
PrinterStatus decode_ipl_status(int byte);

// Asks the printer and waits for its answer byte.
PrinterStatus query_ipl_status(OutputSink& port);

}  // namespace lbl
