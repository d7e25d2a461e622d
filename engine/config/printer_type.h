#pragma once
// The printer type's entries in the global section of the configuration.

#include "config/keyed_record_file.h"

namespace lbl {

// The printer type's language code ("Kind"); -1 when the key is missing.
int printer_type_kind(const KeyedRecordFile& config, int printer_type);

}  // namespace lbl
