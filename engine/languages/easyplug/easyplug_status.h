#pragma once
// The Easy Plug printer's answer to "#!X0". The request is sent and whatever
// has already arrived is read: the answer to an earlier request, so nothing
// is awaited and the job is never held by it.

#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// Bytes of an answer that are kept; the rest is read and dropped.
constexpr std::size_t kEasyPlugStatusBytes = 40;

// The error code is the answer's second and third characters as two decimal
// digits: 00 is ready, any other code is shown. No answer (or one too short
// or not in digits) is not ready, without a message.
PrinterStatus decode_easyplug_status(std::string_view reply);

PrinterStatus query_easyplug_status(OutputSink& port);

}  // namespace lbl
