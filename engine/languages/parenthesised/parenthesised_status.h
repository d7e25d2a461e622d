#pragma once
// What a printer of the parenthesised command language reports about itself:
// a few bytes whose second and third are "@" while it is ready.

#include <string_view>

#include "languages/common/printer_status.h"
#include "output/output_sink.h"

namespace lbl {

// Bytes of a report that are kept; anything after them is read and dropped.
constexpr std::size_t kParenthesisedReplyBytes = 120;

// The report decoded. Every error bit of the second byte writes its message
// in turn, so the last one set is what the operator sees. A report shorter
// than three bytes is not ready, without a message.
PrinterStatus decode_parenthesised_status(std::string_view reply);

// Whether the report asks for the error status to be read out ("EST(1)").
bool parenthesised_reports_error(std::string_view reply);

// Everything that has arrived: when nothing has, "EST(1)" asks the printer
// to report and its answer is awaited briefly.
std::string read_parenthesised_report(OutputSink& port);

}  // namespace lbl
