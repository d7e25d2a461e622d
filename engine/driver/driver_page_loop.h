#pragma once
// The page loop of printing through the printer driver: every page holds one
// group of labels, laid out as the SheetLayout asks, with lines, bars and
// boxes drawn directly and the other objects (PDF417, Windows-font text,
// barcodes, pictures, text blocks) drawn from their bitmaps. Printer-font
// text (kind 0) and reference data are not drawn.
//
// The loop draws on any page target (a printer, a PDF file, images in tests)
// and knows nothing of the value rules or of the rendering library: both
// come in as hooks, so that the loop runs headless.

#include <QImage>
#include <QSizeF>
#include <functional>
#include <optional>

#include "driver/driver_geometry.h"
#include "model/label_model.h"

class QPainter;

namespace lbl {

// Pages to draw on. The first page is ready when the loop starts.
class DriverPageTarget {
 public:
  virtual ~DriverPageTarget() = default;
  virtual QPainter& painter() = 0;
  // Ends the current page and starts the next; false when that fails.
  virtual bool new_page() = 0;
};

struct DriverPageHooks {
  // The bitmap of an object of kind 1 to 5 in dots of the printer type's
  // resolution, black dots being the object (the rendering library's
  // bitmap). A null image, or no hook, skips the object.
  std::function<QImage(const LabelObject& object, int index)> object_bitmap;
  // Sets the values of one sheet position (row, column) from the values the
  // page started with: the multi-up serial offsets and the links.
  std::function<void(LabelObject* objects, int count, int row, int column)> position_values;
  // The value rules applied to an object just before it is drawn.
  std::function<void(LabelObject& object)> prepare_value;
  // Program-counted serials: advance by one group between pages.
  std::function<void(LabelObject* objects, int count)> advance_group;
  // Called after each page with the pages done so far; the window shows the
  // progress and handles its messages here. False when the user aborted.
  std::function<bool(int pages_done, int pages)> page_done;
};

struct DriverPageJob {
  const LabelHeader* header = nullptr;
  const SheetLayout* layout = nullptr;
  LabelObject* objects = nullptr;
  int count = 0;
  int type_dots = 203;             // DOT of the printer type
  int pages = 1;                   // groups of labels of this record
  std::optional<int> barcode_out;  // value 0 of the type's key Out, for barcode types below 6
};

struct DriverPageResult {
  int pages = 0;         // pages drawn
  bool aborted = false;  // page_done returned false
  bool failed = false;   // a new page could not be started
};

// The resolution of the job's pages (printer setting 2, else DOT).
int driver_job_resolution(const DriverPageJob& job);

// The size of the job's page in millimetres: the label, or the sheet of
// labels across and down with their gaps, as the pages draw it.
QSizeF driver_sheet_size_mm(const DriverPageJob& job);

// Draws the job's pages on target, whose resolution must be
// driver_job_resolution(job). Object values are the same after the loop as
// before it, apart from the group advances between pages.
DriverPageResult run_driver_pages(DriverPageTarget& target, const DriverPageJob& job, const DriverPageHooks& hooks);

}  // namespace lbl
