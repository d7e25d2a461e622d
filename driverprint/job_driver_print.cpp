/*
 * Builds the job runner's print backends and, for printer types that print through the printer
 * driver, a per-record driver_print callback. suite_print_backends makes one render context that
 * serves the object renderer and the driver hooks. When a PDF file is set, it creates a single
 * PdfJobDocument that every record appends to, and end_driver_job saves that document once the job
 * ends. Each driver_print call fills a DriverPageJob from the label and the configuration. It then
 * wires hooks that render objects, place, prepare and advance values, and either appends the pages
 * to the document or runs a driver job on the printer.
 */
#include "driverprint/job_driver_print.h"

#include <memory>

#include "i18n/string_ids.h"

#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/render/engine_renderer.h"
#include "rasterlib/render/object_renderer.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl {

DriverPrint driver_print_for_job(const KeyedRecordFile& config, const DriverJobOptions& options,
                                 std::shared_ptr<PdfJobDocument> document) {
  // config is captured by reference, so the KeyedRecordFile must outlive the returned function.
  // options and the document pointer are captured by value, and the shared_ptr keeps the one
  // document alive across every record.
  return [&config, options, document](Label& label, int print_mode, int pages, int copies) {
    const int type = label.header.printer_type;
    DriverPageJob job;
    job.header = &label.header;
    job.layout = &label.layout;
    job.objects = label.objects;
    job.count = label.count;
    // DOT is looked up in the global section at the printer type's index and parsed as an integer.
    job.type_dots = parse_int(config.value(kGlobalFirst, kGlobalLast, "DOT", type));
    job.pages = pages;
    // The type's Out value is trimmed on both sides. When it is empty, barcode_out keeps the
    // default that DriverPageJob gives it.
    std::string out = trim_left(trim_right(config.value(type_section_first(type), type_section_last(type), "Out", 0)));
    if (!out.empty()) job.barcode_out = parse_int(out);

    // scratch is made once per record and reused by every position_values call, so each call only
    // refreshes its layout, count and objects.
    auto scratch = std::make_shared<Label>();
    DriverPageHooks hooks;
    // A render that yields no bitmap gives an empty QImage rather than failing the page.
    hooks.object_bitmap = [render = options.render](const LabelObject& object, int) {
      auto bitmap = raster::render_bitmap(object, render);
      return bitmap ? raster::to_qimage(*bitmap) : QImage();
    };
    hooks.position_values = [scratch, &label](LabelObject* objects, int count, int row, int column) {
      scratch->layout = label.layout;
      scratch->count = count;
      // Copies count objects into scratch, so count must fit in Label's objects array.
      std::copy(objects, objects + count, scratch->objects);
      position_values(*scratch, column, row, objects);
    };
    hooks.prepare_value = [](LabelObject& object) {
      std::string value;
      prepare_value(object, value);
      set_value(object, value);
    };
    // Serial numbers advance between groups only in print mode 2, by job_advance_amount for one
    // step. resolve_links then runs over the whole group after the advance.
    hooks.advance_group = [&label, print_mode](LabelObject* objects, int count) {
      if (print_mode != 2) return;
      long long amount = job_advance_amount(label.layout, 1);
      for (int i = 0; i < count; ++i)
        if (objects[i].serial_on) advance_serial(objects[i], amount);
      resolve_links(objects, count);
    };
    // Without a keep_going function every page continues; otherwise the loop stops as soon as
    // keep_going returns false.
    hooks.page_done = [keep_going = options.keep_going](int, int) { return !keep_going || keep_going(); };

    // Into a PDF file every record's pages join the job's one document.
    if (document) return document->append(job, hooks).pages == job.pages;
    // The PDF branch above counts a record as done only when every requested page was drawn. For
    // the driver, the copies passed to this call replace the settings' default of 1.
    DriverPrinterSettings settings = options.printer;
    settings.copies = copies;
    DriverPrintOutcome outcome = print_through_driver(job, hooks, settings, options.keep_going);
    // Only a printer that could not be started fills failed_printer. Aborted or failed pages just
    // make the call return false.
    if (!outcome.opened && options.failed_printer)
      *options.failed_printer =
          Failure{kMsgChannelCannotOpen, outcome.printer_name.toStdString(), outcome.reason.toStdString()};
    return outcome.opened && !outcome.pages.aborted && !outcome.pages.failed;
  };
}

// The render context is built for every printer type, because the object renderer needs it whether
// or not the driver is used.
PrintBackends suite_print_backends(const Label& label, const KeyedRecordFile& config, PrintBackendOptions options) {
  raster::RenderContext render;
  render.directory = options.program_directory;
  render.config_path = options.config_path;
  render.printer_type = label.header.printer_type;
  PrintBackends backends;
  backends.render = raster::engine_object_renderer(render);
  if (label_language(label, config).prints_through_driver) {
    DriverJobOptions driver;
    driver.printer = std::move(options.printer);
    driver.render = render;
    driver.keep_going = std::move(options.keep_going);
    driver.failed_printer = options.failed_printer;
    // A document exists only when a PDF file name is set. It is one document for the whole job,
    // not one per record.
    std::shared_ptr<PdfJobDocument> document;
    if (!driver.printer.pdf_file.isEmpty())
      document = std::make_shared<PdfJobDocument>(driver.printer.pdf_file, driver.printer.document_title);
    // The pointer is taken before driver is moved into driver_print_for_job.
    Failure* failed = driver.failed_printer;
    backends.driver_print = driver_print_for_job(config, std::move(driver), document);
    // end_driver_job saves once, at the job's end. A save failure is reported like a printer that
    // cannot start, naming the file and giving the save's reason. A document without pages writes
    // nothing and succeeds.
    if (document)
      backends.end_driver_job = [document, failed] {
        Status saved = document->save();
        if (!saved && failed)
          *failed = Failure{kMsgChannelCannotOpen, document->file().toStdString(), saved.failure().reason};
      };
  }
  return backends;
}

}  // namespace lbl
