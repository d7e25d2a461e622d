#pragma once
// The semicolon-language printer's status: asked with ENQ, answered with
// STX and a byte of condition bits.

#include <string>
#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

constexpr std::size_t kSemicolonReplyBytes = 40;

// Not ready without a message unless the answer starts with STX; the first
// condition bit set names the problem.
PrinterStatus decode_semicolon_status(std::string_view reply);

// Drops what is still waiting, sends ENQ and reads the answer.
std::string ask_semicolon_status(OutputSink& port);

}  // namespace lbl
