#pragma once
// Who counts the serial numbers of a label: nobody (0), the printer (1) or
// the program (2).

#include <filesystem>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl {

enum PrintMode : int { kNoSerials = 0, kPrinterCounts = 1, kProgramCounts = 2 };

// The printer counts only when every serial object uses an alphabet its JP
// list marks as countable (a value ending in ")"), no serial barcode is one
// the printer cannot draw, and no serial object is rendered as a picture or
// is a line.
int decide_print_mode(const LabelObject* objects, int count, const KeyedRecordFile& config, int printer_type);
int decide_print_mode(const LabelObject* objects, int count, const std::filesystem::path& config_path,
                      int printer_type);

// Mode 1 becomes 2 for labels printed in reverse and for printers without
// counters of their own (among them every printer driven through the
// printer driver, where each page is a picture).
int job_print_mode(int decided, const LabelHeader& header, bool printer_has_counters);

}  // namespace lbl
