#pragma once
// The reset stream of the print settings dialog for the one model that has
// it: clears the printer's stored formats and graphics and sends the label's
// printer settings again. Each string is one write to the output channel.

#include <string>
#include <vector>

#include "model/label_model.h"
#include "output/output_sink.h"

namespace lbl {

// density: the printer type's Density list as stored, with its blank
// padding (the first three characters of item settings[4] are sent).
std::vector<std::string> printer_reset_writes(const LabelHeader& header, const std::vector<std::string>& density);

// Sends every write in order; false as soon as one cannot be delivered.
bool send_printer_reset(OutputSink& sink, const std::vector<std::string>& writes);

}  // namespace lbl
