#pragma once
// The language registry: one row of traits for every language code. Adding a
// language is one folder under languages/ and one row in
// language_registry.cpp.

#include <span>

#include "config/keyed_record_file.h"
#include "languages/common/language.h"

namespace lbl {

// Every row, by language code.
std::span<const LanguageTraits> all_languages();

// The row of a language code; a row that can do nothing (no generator, no
// status query) for a code that is not in the table.
const LanguageTraits& language_traits(int code);

// The language of a printer type, from its Kind in the configuration.
const LanguageTraits& printer_type_language(const KeyedRecordFile& config, int printer_type);

// The programs that print a language differently.
enum class PrintingProgram {
  kDialogLibrary,  // printing from the designer, through lblkit
  kPrintRunner,    // jobprint, keyprint, batchprint, and lbl print (jobprint's job without a window)
};

// The options a program sets for the languages it prints.
LanguageDialect program_dialect(PrintingProgram program);

}  // namespace lbl
