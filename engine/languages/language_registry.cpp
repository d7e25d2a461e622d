#include "languages/language_registry.h"

#include <array>

#include "config/printer_type.h"
#include "languages/dpl/dpl_generator.h"
#include "languages/easyplug/easyplug_generator.h"
#include "languages/epl/epl_generator.h"
#include "languages/ipl/ipl_generator.h"
#include "languages/parenthesised/parenthesised_generator.h"
#include "languages/sbpl/sbpl_generator.h"
#include "languages/semicolon/semicolon_generator.h"
#include "languages/tpcl/tpcl2_generator.h"
#include "languages/tpcl/tpcl_generator.h"
#include "languages/tspl/tspl_generator.h"
#include "languages/zpl/zpl_generator.h"

namespace lbl {

namespace {

template <typename G>
std::unique_ptr<Generator> create() {
  return std::make_unique<G>();
}

using enum DataFileCoding;

// code, name, generator, line end on ports, status query, status holds the
// job, abort text, printer counters, through the driver, data file coding. Languages without a
// generator yet keep the traits the job runner already honours for them.
constexpr std::array kLanguages{
    LanguageTraits{0, "parenthesised", create<ParenthesisedGenerator>, "\r\n", true, true, "", true, false, kUnchanged},
    LanguageTraits{1, "DPL", create<DplGenerator>, "\r\n", true, true, "", true, false, kUnchanged},
    LanguageTraits{2, "printer driver", nullptr, "", false, true, "", false, true, kUnchanged},
    LanguageTraits{3, "IPL", create<IplGenerator>, "", true, true, "", false, false, kUnchanged},
    LanguageTraits{4, "EPL", create<EplGenerator>, "\n", true, true, "", false, false, kUnchanged},
    LanguageTraits{5, "semicolon", create<SemicolonGenerator>, "", true, true, "", false, false, kUnchanged},
    LanguageTraits{6, "SBPL", create<SbplGenerator>, "", false, true, "", false, false, kUnchanged},
    LanguageTraits{7, "TPCL", create<TpclGenerator>, "", true, true, "", true, false, kControlsEscaped},
    LanguageTraits{8, "semicolon, second form", create<SemicolonGenerator>, "", true, true, "", false, false,
                   kUnchanged},
    LanguageTraits{9, "ZPL", create<ZplGenerator>, "", true, true, "", true, false, kLineBreaksEscaped},
    LanguageTraits{10, "TSPL", create<TsplGenerator>, "\r\n", true, true, "", true, false, kUnchanged},
    LanguageTraits{11, "TPCL, second dialect", create<Tpcl2Generator>, "", false, true, "", true, false,
                   kControlsEscaped},
    LanguageTraits{12, "Easy Plug", create<EasyPlugGenerator>, "", true, false, "#!P1", true, false, kUnchanged},
};

constexpr LanguageTraits kUnknownLanguage{-1, "unknown", nullptr, "", false, true, "", false, false, kUnchanged};

}  // namespace

std::span<const LanguageTraits> all_languages() { return kLanguages; }

const LanguageTraits& language_traits(int code) {
  for (const LanguageTraits& row : kLanguages)
    if (row.code == code) return row;
  return kUnknownLanguage;
}

const LanguageTraits& printer_type_language(const KeyedRecordFile& config, int printer_type) {
  return language_traits(printer_type_kind(config, printer_type));
}

LanguageDialect program_dialect(PrintingProgram program) {
  LanguageDialect dialect;
  // The print runners send a type-22 barcode of the first TPCL dialect as
  // the types without check characters are sent.
  dialect.type22_without_check = program == PrintingProgram::kPrintRunner;
  return dialect;
}

}  // namespace lbl
