#pragma once
// The job runner's printing through the printer driver: every object drawn
// by the rendering library, values as the value rules make them.

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "config/keyed_record_file.h"
#include "driverprint/driver_printer.h"
#include "driverprint/pdf_job_document.h"
#include "job/print_session.h"
#include "rasterlib/render/render_context.h"

namespace lbl {

struct DriverJobOptions {
  DriverPrinterSettings printer;      // queue (or PDF file) and title; copies are the job's
  raster::RenderContext render;       // where the rendering library finds files and fonts
  std::function<bool()> keep_going;   // false once the user aborted
  Failure* failed_printer = nullptr;  // receives the printer and the reason when it cannot be started
};

// A driver_print function for JobSettings. Each record is one document on the
// printer; with a document, every record's pages go into it instead.
DriverPrint driver_print_for_job(const KeyedRecordFile& config, const DriverJobOptions& options,
                                 std::shared_ptr<PdfJobDocument> document = nullptr);

// What a program prints with: the rendering library for what the printer
// cannot draw and, for printer types without a command language, the driver.
// A driver job into a PDF file gathers every page in that one file, written
// when the job ends (a file that cannot be written goes to failed_printer).
struct PrintBackendOptions {
  std::filesystem::path program_directory;  // pictures, text blocks, PDF417 data
  std::filesystem::path config_path;        // vardel.doc, for the printer fonts
  DriverPrinterSettings printer;            // queue or PDF file and title, for the driver
  std::function<bool()> keep_going;         // false once the user aborted a driver job
  Failure* failed_printer = nullptr;        // receives a driver printer that cannot start, and why
};
PrintBackends suite_print_backends(const Label& label, const KeyedRecordFile& config, PrintBackendOptions options);

}  // namespace lbl
