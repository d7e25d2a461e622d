#pragma once
// What the rest of the system may ask about a printer language. Each
// language code (the printer type's "Kind") has one row in the language
// registry; callers ask a row for a capability instead of testing codes.

#include <memory>
#include <string>
#include <string_view>

#include "languages/common/graphics_coding.h"

namespace lbl {

class Generator;

// Options a program sets for the languages it prints, where programs differ.
struct LanguageDialect {
  // The print runners send a type-22 barcode (Interleaved 2 of 5 with
  // check digit) in the first TPCL dialect like the types without check
  // characters: the value unchanged, no "0" in front, no check characters.
  bool type22_without_check = false;
};

struct LanguageTraits {
  int code = -1;  // the printer type's Kind
  std::string_view name;
  // The language's generator; none while the language has no generator, and
  // for printing through the driver.
  std::unique_ptr<Generator> (*create)() = nullptr;
  // Line end of a command on COM and LPT ports; on the FILE channel every
  // language (but printing through the driver) ends its lines in CR LF.
  std::string_view port_line_end;
  bool has_status_query = false;
  // False when the printer's answer is read but never holds the job.
  bool status_holds_job = true;
  // Sent when a job is aborted, also after the last record (none for most).
  std::string_view abort_text;
  // The printer numbers serial values itself (print mode 1). A language
  // without counters is always counted by the program, whatever "JP" says.
  bool has_printer_counters = false;
  // No command language: pages are drawn through the printer driver.
  bool prints_through_driver = false;
  // How data files (the PDF417 data) are sent inside commands.
  DataFileCoding data_file_coding = DataFileCoding::kUnchanged;

  bool has_generator() const { return create != nullptr; }
  std::unique_ptr<Generator> make_generator() const;
  std::string line_end(int port) const;
};

}  // namespace lbl
