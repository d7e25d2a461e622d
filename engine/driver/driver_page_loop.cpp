/*
 * Draws driver print jobs on a DriverPageTarget, one grid of labels per page. run_driver_pages
 * checks the job, computes the geometry once, then for each page saves a copy of the object
 * values, draws every sheet position and reports progress. draw_page restores that copy before
 * each position and again at the end, so hook changes never carry from one position to the next.
 * Only advance_group, called between pages, changes the values that a later page starts from.
 */
#include "driver/driver_page_loop.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace lbl {

namespace {

// Indexes into LabelHeader::settings: settings 0 and 1 are offsets in millimetres, setting 2
// chooses the page resolution.
constexpr int kSettingOffsetX = 0;
constexpr int kSettingOffsetY = 1;
constexpr int kSettingResolution = 2;

struct PageGeometry {
  DriverGeometry dots;
  int label_width = 0;
  int label_height = 0;
  int offset_x = 0;
  int offset_y = 0;
  int step_x = 0;  // across gap plus label width
  int step_y = 0;  // down gap plus label height
  int across = 1;
  int down = 1;
};

PageGeometry page_geometry(const DriverPageJob& job) {
  // Label size and offsets are millimetres taken straight to page dots, while gaps are type dots
  // passed through convert.
  PageGeometry g{DriverGeometry(driver_job_resolution(job), job.type_dots)};
  const LabelHeader& h = *job.header;
  const SheetLayout& layout = *job.layout;
  g.label_width = g.dots.mm_to_dots(h.width);
  g.label_height = g.dots.mm_to_dots(h.height);
  g.offset_x = g.dots.mm_to_dots(static_cast<float>(h.settings[kSettingOffsetX]));
  g.offset_y = g.dots.mm_to_dots(static_cast<float>(h.settings[kSettingOffsetY]));
  g.step_x = g.dots.convert(layout[SheetLayout::kAcrossGap]) + g.label_width;
  g.step_y = g.dots.convert(layout[SheetLayout::kDownGap]) + g.label_height;
  // A damaged layout still draws between 1 and 20 labels across and between 1 and 50 down.
  g.across = std::clamp(layout[SheetLayout::kAcross], 1, 20);
  g.down = std::clamp(layout[SheetLayout::kDown], 1, 50);
  return g;
}

using Values = std::vector<std::array<char, sizeof(LabelObject::value)>>;

Values save_values(const DriverPageJob& job) {
  Values values(static_cast<std::size_t>(job.count));
  for (int i = 0; i < job.count; ++i) std::memcpy(values[i].data(), job.objects[i].value, sizeof(LabelObject::value));
  return values;
}

void restore_values(const DriverPageJob& job, const Values& values) {
  for (int i = 0; i < job.count; ++i) std::memcpy(job.objects[i].value, values[i].data(), sizeof(LabelObject::value));
}

// Source-invert copy: where the device can combine bits, the object's dots
// invert what is below them (overlapping objects cancel out, as reverse
// printing expects); where it cannot (PDF, printers), the dots are painted
// black over what is below.
void draw_bitmap(QPainter& painter, const QRect& target, const QImage& bitmap) {
  // Only the raster engine really combines bits; the PDF engine claims the
  // raster operations but draws the source as it is.
  const bool invert = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
  // Only the colour table is rewritten. An entry counts as a dot when it is opaque and darker than
  // mid grey. With invert, dots turn white and non-dots transparent black.
  QImage mono = bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  QList<QRgb> colours = mono.colorTable();
  for (QRgb& c : colours) {
    bool dot = qAlpha(c) >= 128 && qGray(c) < 128;
    if (invert)
      c = dot ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0);
    else
      c = dot ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
  }
  mono.setColorTable(colours);
  painter.save();
  if (invert) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // RGB32 drops alpha, so non-dots become black, and XOR with zero leaves the page unchanged
    // while white dots invert it.
    painter.drawImage(target, mono.convertToFormat(QImage::Format_RGB32));
  } else {
    painter.drawImage(target, mono);
  }
  painter.restore();
}

void draw_object(QPainter& painter, const PageGeometry& g, const DriverPageHooks& hooks, LabelObject& object, int index,
                 int x, int y) {
  const int width = g.dots.convert(object.width);
  const int height = g.dots.convert(object.height);
  switch (static_cast<ObjectKind>(object.kind)) {
    case ObjectKind::Pdf417:
    case ObjectKind::WindowsText:
    case ObjectKind::Barcode:
    case ObjectKind::Picture:
    case ObjectKind::TextBlock: {
      if (!hooks.object_bitmap) return;
      QImage bitmap = hooks.object_bitmap(object, index);
      if (bitmap.isNull()) return;
      const int w = g.dots.convert(bitmap.width());
      const int h = g.dots.convert(bitmap.height());
      // Rotations 1 to 3 move the top-left corner left, up or both, by the bitmap size. Rotation 2
      // with a 100 by 40 bitmap moves it 100 left and 40 up.
      switch (object.rotation & 3) {
        case 1: x -= w; break;
        case 2:
          x -= w;
          y -= h;
          break;
        case 3: y -= h; break;
        default: break;
      }
      draw_bitmap(painter, QRect(x, y, w, h), bitmap);
      return;
    }
    case ObjectKind::Line: {
      // The thickness comes from the object's gap value, scaled by r / d.
      QPen pen(Qt::black, g.dots.pen_width(object.gap), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
      painter.setPen(pen);
      painter.drawLine(QLineF(x, y, x + width, y + height));
      return;
    }
    case ObjectKind::Bar: painter.fillRect(QRect(x, y, width, height), Qt::black); return;
    case ObjectKind::Box: {
      // The outline lies inside the box, as an inside-frame pen draws it.
      const int pen = g.dots.pen_width(object.gap);
      // When the two outlines would meet, the box is filled solid; pen 3 with height 6 fills.
      if (2 * pen >= width || 2 * pen >= height) {
        painter.fillRect(QRect(x, y, width, height), Qt::black);
        return;
      }
      // The side strips fit between the top and bottom strips, so no dot is painted twice.
      painter.fillRect(QRect(x, y, width, pen), Qt::black);
      painter.fillRect(QRect(x, y + height - pen, width, pen), Qt::black);
      painter.fillRect(QRect(x, y + pen, pen, height - 2 * pen), Qt::black);
      painter.fillRect(QRect(x + width - pen, y + pen, pen, height - 2 * pen), Qt::black);
      return;
    }
    default: return;  // printer-font text and unknown kinds
  }
}

void draw_page(QPainter& painter, const PageGeometry& g, const DriverPageJob& job, const DriverPageHooks& hooks,
               const Values& start_values) {
  painter.fillRect(painter.window(), Qt::white);
  for (int row = 0; row < g.down; ++row) {
    for (int column = 0; column < g.across; ++column) {
      restore_values(job, start_values);
      if (hooks.position_values) hooks.position_values(job.objects, job.count, row, column);
      for (int i = 0; i < job.count; ++i) {
        LabelObject& object = job.objects[i];
        // Reference objects are skipped.
        if (object.data_kind == static_cast<std::int32_t>(DataKind::Reference)) continue;
        if (hooks.prepare_value) hooks.prepare_value(object);
        if (object.kind == static_cast<std::int32_t>(ObjectKind::Barcode) && object.font < 6 && job.barcode_out)
          object.line_spacing = *job.barcode_out;
        // With step_x 650, column 2 sits 1300 dots right of column 0.
        const int x = g.dots.convert(object.x) + g.offset_x + g.step_x * column;
        const int y = g.dots.convert(object.y) + g.offset_y + g.step_y * row;
        draw_object(painter, g, hooks, object, i, x, y);
      }
    }
  }
  // The caller gets the page's starting values back, and advance_group works from them.
  restore_values(job, start_values);
}

}  // namespace

QSizeF driver_sheet_size_mm(const DriverPageJob& job) {
  if (!job.header || !job.layout) return {};
  const PageGeometry g = page_geometry(job);
  // n labels take n - 1 steps plus one label, so the gap after the last label is left out. With 3
  // across, step 650 and width 600 the width is 1900 dots.
  const double width = static_cast<double>(g.step_x) * (g.across - 1) + g.label_width;
  const double height = static_cast<double>(g.step_y) * (g.down - 1) + g.label_height;
  const double mm_per_dot = 25.4 / g.dots.resolution();
  return QSizeF(width * mm_per_dot, height * mm_per_dot);
}

int driver_job_resolution(const DriverPageJob& job) {
  return driver_resolution(job.header ? job.header->settings[kSettingResolution] : 0, job.type_dots);
}

DriverPageResult run_driver_pages(DriverPageTarget& target, const DriverPageJob& job, const DriverPageHooks& hooks) {
  DriverPageResult result;
  // A bad job returns zero pages with neither flag set.
  if (!job.header || !job.layout || job.count < 0 || job.count > kMaxObjects || (job.count > 0 && !job.objects))
    return result;
  const PageGeometry g = page_geometry(job);
  const int pages = std::max(job.pages, 0);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) {
      // The target's first page is already open, so only later pages advance the group and start a
      // new page.
      if (hooks.advance_group) hooks.advance_group(job.objects, job.count);
      if (!target.new_page()) {
        result.failed = true;
        break;
      }
    }
    const Values start_values = save_values(job);
    draw_page(target.painter(), g, job, hooks, start_values);
    ++result.pages;
    if (hooks.page_done && !hooks.page_done(result.pages, pages)) {
      // A false return after the last page does not count as an abort.
      result.aborted = result.pages < pages;
      if (result.aborted) break;
    }
  }
  return result;
}

}  // namespace lbl
