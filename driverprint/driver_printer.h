#pragma once
// Printing through the printer driver (printer types whose generator number
// is 2): one document per record on a QPrinter, its pages drawn by the
// engine's driver page loop.

#include <QString>
#include <functional>

#include "driver/driver_page_loop.h"

namespace lbl {

struct DriverPrinterSettings {
  QString printer;         // queue name; empty: the default printer
  QString pdf_file;        // when set, the document goes into this PDF file instead
  QString document_title;  // text 215
  int copies = 1;          // the record's print quantity as passed to the job
};

struct DriverPrintOutcome {
  bool opened = false;   // false: the printer could not be started (message 214)
  QString printer_name;  // the printer (or PDF file) used, for messages
  QString reason;        // why it could not be started, when known
  DriverPageResult pages;
};

// Waits while the queue is printing, asking again every half second;
// keep_waiting is called between checks and ends the wait (false) when it
// returns false.
bool wait_until_printer_idle(const QString& printer, const std::function<bool()>& keep_waiting);

// Waits for the printer, sets resolution (printer setting 2 or DOT),
// orientation (landscape for directions 1 and 3), copies and title, and runs
// the page loop. keep_waiting is only used while waiting for the printer;
// the page loop asks hooks.page_done. Into a PDF file the pages are the
// label's size; a file that cannot be written is not opened, with the
// reason.
DriverPrintOutcome print_through_driver(const DriverPageJob& job, const DriverPageHooks& hooks,
                                        const DriverPrinterSettings& settings,
                                        const std::function<bool()>& keep_waiting = {});

}  // namespace lbl
