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

// The record grid raises mode 1 to 2 for labels printed in reverse; the job
// runner raises any serial mode to 2 for printing through the printer driver.
int job_print_mode(int decided, const LabelHeader& header, bool through_driver);

}  // namespace lbl
