/*
 * Decides whether the printer or the program counts a label's serial numbers, from the label's
 * serial objects and the printer type's sections in a keyed configuration file. job_print_mode can
 * then turn a printer-counting decision into program counting for one job.
 */
#include "values/print_mode.h"

#include "text/text_util.h"
#include "values/barcode_rules.h"

namespace lbl {

namespace {

bool printer_can_count(const LabelObject& o, const std::vector<std::string>& jp) {
  std::string_view alphabet = field_text(o.serial_alphabet);
  for (const std::string& raw : jp) {
    // The first non-empty JP value that is a prefix of the object's alphabet decides: with value
    // "(0-9)" and alphabet "(0-9)", the closing ')' makes it countable. If no value matches, the
    // printer cannot count.
    std::string value = trim_right(raw);
    if (value.empty()) continue;
    if (alphabet.substr(0, value.size()) == value) return value.back() == ')';
  }
  return false;
}

}  // namespace

int decide_print_mode(const LabelObject* objects, int count, const KeyedRecordFile& config, int printer_type) {
  if (printer_type < 0) printer_type = 0;
  const int first = type_section_first(printer_type);
  const int last = type_section_last(printer_type);
  std::vector<std::string> jp;
  bool jp_read = false;
  bool any_serial = false;
  for (int i = 0; i < count; ++i) {
    const LabelObject& o = objects[i];
    if (!o.serial_on) continue;
    any_serial = true;
    // The JP list is read once, and only when a serial object exists.
    if (!jp_read) {
      jp = config.values(first, last, "JP");
      jp_read = true;
    }
    if (!printer_can_count(o, jp)) return kProgramCounts;
    if (o.kind == static_cast<int>(ObjectKind::Barcode)) {
      // The entry is indexed by list index and chosen by whether the barcode shows readable text.
      // A value starting with '-' marks a barcode the printer cannot draw.
      std::string code = config.value(first, last, o.readable ? "BarC" : "BarD", o.font - kFirstBarcodeType);
      if (!code.empty() && code[0] == '-') return kProgramCounts;
    }
    if (o.is(ObjectKind::WindowsText) || o.is(ObjectKind::Picture) || o.is(ObjectKind::Line) || o.is(ObjectKind::Bar) ||
        o.is(ObjectKind::Box))
      return kProgramCounts;
  }
  // Any serial object that passes every test makes the printer count. Without serial objects there
  // is nothing to count.
  return any_serial ? kPrinterCounts : kNoSerials;
}

int decide_print_mode(const LabelObject* objects, int count, const std::filesystem::path& config_path,
                      int printer_type) {
  return decide_print_mode(objects, count, *KeyedRecordFile::open(config_path), printer_type);
}

int job_print_mode(int decided, const LabelHeader& header, bool printer_has_counters) {
  // Only mode 1 can change, and it changes only to mode 2.
  if (decided == kPrinterCounts && (header.reverse_page == 1 || !printer_has_counters)) return kProgramCounts;
  return decided;
}

}  // namespace lbl
