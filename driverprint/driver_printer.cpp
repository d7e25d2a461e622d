/*
 * Prints one job either into a PDF file or through a system printer; the printer path runs the
 * page loop over DevicePages, which wraps the QPrinter and its painter. Before a printer job
 * starts, the spooler queue is polled until it is idle. The outcome records the printer or file
 * name, whether output was opened, and the pages run.
 */
#include "driverprint/driver_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QThread>

#include "driverprint/pdf_job_document.h"
#include "output/spooler_queues.h"

namespace lbl {

namespace {

// The pages of a printer or a PDF writer.
class DevicePages final : public DriverPageTarget {
 public:
  DevicePages(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {}
  QPainter& painter() override { return painter_; }
  bool new_page() override { return device_.newPage(); }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
};

}  // namespace

bool wait_until_printer_idle(const QString& printer, const std::function<bool()>& keep_waiting) {
  const std::string queue = printer.toStdString();
  // Polls every 500 ms; keep_waiting is checked before each sleep and a false answer ends the wait
  // with false, while an empty callback waits without limit.
  while (spooler_queue_printing(queue)) {
    if (keep_waiting && !keep_waiting()) return false;
    QThread::msleep(500);
  }
  return true;
}

namespace {

// PDF output: one record's pages in a document of their own.
DriverPrintOutcome print_to_pdf(const DriverPageJob& job, const DriverPageHooks& hooks,
                                const DriverPrinterSettings& settings) {
  DriverPrintOutcome outcome;
  outcome.printer_name = settings.pdf_file;
  PdfJobDocument document(settings.pdf_file, settings.document_title);
  outcome.pages = document.append(job, hooks);
  Status saved = document.save();
  if (!saved) {
    // The save's failure reason is passed on with opened left false.
    outcome.reason = QString::fromStdString(saved.failure().reason);
    return outcome;  // not opened: message 214 with the file, then the reason
  }
  outcome.opened = true;
  return outcome;
}

}  // namespace

DriverPrintOutcome print_through_driver(const DriverPageJob& job, const DriverPageHooks& hooks,
                                        const DriverPrinterSettings& settings,
                                        const std::function<bool()>& keep_waiting) {
  DriverPrintOutcome outcome;
  if (!job.header) return outcome;
  // A non-empty PDF file name takes precedence over any printer setting.
  if (!settings.pdf_file.isEmpty()) return print_to_pdf(job, hooks, settings);
  QPrinter printer(QPrinter::HighResolution);
  if (!settings.printer.isEmpty()) printer.setPrinterName(settings.printer);
  outcome.printer_name = settings.printer.isEmpty() ? printer.printerName() : settings.printer;
  // Only a valid native printer is used; otherwise the outcome is returned with opened false.
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return outcome;
  if (!wait_until_printer_idle(printer.printerName(), keep_waiting)) {
    // A cancelled wait counts as opened but aborted, unlike a printer that could not be used.
    outcome.opened = true;
    outcome.pages.aborted = true;
    return outcome;
  }
  printer.setResolution(driver_job_resolution(job));
  // Direction 1 or 3 selects landscape, any other value portrait.
  const bool turned = job.header->direction == 1 || job.header->direction == 3;
  printer.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
  // A copy count below 1 is raised to 1.
  printer.setCopyCount(std::max(settings.copies, 1));
  printer.setDocName(settings.document_title);

  QPainter painter;
  // If the painter cannot start on the printer, opened stays false and no pages run.
  if (!painter.begin(&printer)) return outcome;
  outcome.opened = true;
  DevicePages pages(printer, painter);
  outcome.pages = run_driver_pages(pages, job, hooks);
  painter.end();
  return outcome;
}

}  // namespace lbl
