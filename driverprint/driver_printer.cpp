#include "driverprint/driver_printer.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QThread>

#include "base/file_io.h"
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
  while (spooler_queue_printing(queue)) {
    if (keep_waiting && !keep_waiting()) return false;
    QThread::msleep(500);
  }
  return true;
}

namespace {

// PDF output: the pages are drawn into memory and then saved as the file,
// so that a full disk or a file that cannot be written is reported.
DriverPrintOutcome print_to_pdf(const DriverPageJob& job, const DriverPageHooks& hooks,
                                const DriverPrinterSettings& settings) {
  DriverPrintOutcome outcome;
  outcome.printer_name = settings.pdf_file;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(driver_job_resolution(job));
  writer.setTitle(settings.document_title);
  // The page is the label (or the sheet) itself: no margins, no paper around
  // it; the label's own offsets are the only ones.
  const QSizeF sheet = driver_sheet_size_mm(job);
  if (sheet.width() > 0 && sheet.height() > 0)
    writer.setPageLayout(QPageLayout(QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&writer)) return outcome;
  DevicePages pages(writer, painter);
  outcome.pages = run_driver_pages(pages, job, hooks);
  painter.end();
  Status saved = save_file(QFile::encodeName(settings.pdf_file).toStdString(),
                           std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size())));
  if (!saved) {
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
  if (!settings.pdf_file.isEmpty()) return print_to_pdf(job, hooks, settings);
  QPrinter printer(QPrinter::HighResolution);
  if (!settings.printer.isEmpty()) printer.setPrinterName(settings.printer);
  outcome.printer_name = settings.printer.isEmpty() ? printer.printerName() : settings.printer;
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return outcome;
  if (!wait_until_printer_idle(printer.printerName(), keep_waiting)) {
    outcome.opened = true;
    outcome.pages.aborted = true;
    return outcome;
  }
  printer.setResolution(driver_job_resolution(job));
  const bool turned = job.header->direction == 1 || job.header->direction == 3;
  printer.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setCopyCount(std::max(settings.copies, 1));
  printer.setDocName(settings.document_title);

  QPainter painter;
  if (!painter.begin(&printer)) return outcome;
  outcome.opened = true;
  DevicePages pages(printer, painter);
  outcome.pages = run_driver_pages(pages, job, hooks);
  painter.end();
  return outcome;
}

}  // namespace lbl
