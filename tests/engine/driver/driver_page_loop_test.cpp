// The driver page loop drawn on images, where every dot can be checked.

#include "driver/driver_page_loop.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "text/text_util.h"

namespace lbl {
namespace {

// Pages as images of one size, grey before the loop paints them.
class ImagePages final : public DriverPageTarget {
 public:
  // Starting a page here lets the loop paint at once, so a run of N pages leaves N images, as the
  // tests count.
  explicit ImagePages(QSize size) : size_(size) { start(); }
  QPainter& painter() override { return painter_; }
  // Painting on the current image is finished before the next image is started.
  bool new_page() override {
    painter_.end();
    start();
    return true;
  }
  // Ending the painter first makes sure that everything drawn is in the image before the tests
  // read it.
  const std::deque<QImage>& pages() {
    if (painter_.isActive()) painter_.end();
    return pages_;
  }

 private:
  void start() {
    pages_.emplace_back(size_, QImage::Format_RGB32);
    // The page starts grey, not white, so the tests can see that the loop itself fills each page
    // white.
    pages_.back().fill(Qt::gray);
    painter_.begin(&pages_.back());
  }
  QSize size_;
  // A deque keeps earlier pages at their addresses when a page is added, so references returned by
  // pages() stay valid; a vector could move them.
  std::deque<QImage> pages_;
  QPainter painter_;
};

// The grey background stays above the 128 threshold, so only drawn dots count as black.
bool black(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The smallest rectangle holding every black dot inside area.
QRect black_bounds(const QImage& image, QRect area = {}) {
  // A null area means the whole image.
  if (area.isNull()) area = image.rect();
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (black(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

bool all_white(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// A 50 × 30 mm label with the default layout, plus helpers that add objects and build a job
// pointing into this struct.
struct TestLabel {
  LabelHeader header{};
  SheetLayout layout{};
  std::vector<LabelObject> objects;

  TestLabel() {
    reset_to_new_label(header, layout);
    header.width = 50;
    header.height = 30;
  }
  // The thickness goes into gap, which the loop draws as the outline width; the returned reference
  // is only good until the next add, since objects may reallocate.
  LabelObject& add(ObjectKind kind, int x, int y, int width, int height, int thickness = 1) {
    LabelObject o{};
    o.link = kNoLink;
    o.kind = static_cast<std::int32_t>(kind);
    o.x = x;
    o.y = y;
    o.width = width;
    o.height = height;
    o.gap = thickness;
    o.data_kind = static_cast<std::int32_t>(DataKind::Fixed);
    objects.push_back(o);
    return objects.back();
  }
  // The job holds pointers into this label, so the label must outlive the job and no object may be
  // added after the job is built; type_dots 203 means positions are given in 203-dpi dots.
  DriverPageJob job(int pages = 1) {
    DriverPageJob j;
    j.header = &header;
    j.layout = &layout;
    j.objects = objects.data();
    j.count = static_cast<int>(objects.size());
    j.type_dots = 203;
    j.pages = pages;
    return j;
  }
};

TEST(DriverGeometry, ResolutionFromPrinterSetting) {
  const std::pair<int, int> rows[] = {{0, 203},  {1, 300},  {2, 400}, {3, 600},
                                      {4, 1200}, {5, 2400}, {6, 203}, {-1, 203}};
  // Settings 0 to 5 each pick a resolution, while 6 and -1 give 203 here.
  for (auto [setting, resolution] : rows) EXPECT_EQ(driver_resolution(setting, 203), resolution) << setting;
}

TEST(DriverGeometry, PositionsPassThroughWholeMillimetres) {
  struct Row {
    const char* what;
    int r, d, dots, converted;
  };
  // Dots are first cut to whole millimetres at 203 dpi and then scaled to the printer: 100 dots
  // are 12.51 mm, cut to 12, and 12 mm at 600 dpi are 283.46, cut to 283. At 203 dpi the same 12
  // mm give 95, and -50 dots are -6.25 mm, cut toward zero to -6, which gives -47.
  const Row rows[] = {
      {"x = 100 dots at 203 dpi is 12 mm, printed at 600 dpi", 600, 203, 100, 283},
      {"40 dots: 5 mm", 600, 203, 40, 118},
      {"16 dots: 2 mm", 600, 203, 16, 47},
      {"same resolution loses the part of a millimetre", 203, 203, 100, 95},
      {"negative gap", 203, 203, -50, -47},
      {"zero", 600, 300, 0, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(DriverGeometry(row.r, row.d).convert(row.dots), row.converted) << row.what;
  DriverGeometry g(600, 203);
  EXPECT_EQ(g.type_dots_to_mm(100), 12);
  EXPECT_EQ(g.mm_to_dots(2.0f), 47);
  EXPECT_EQ(g.pen_width(3), 8) << "3 × 600 / 203";
  // A thickness of 0 still draws a pen one dot wide.
  EXPECT_EQ(g.pen_width(0), 1);
  // 50 mm at 203 dpi are 399.6 dots, cut to 399, the label width the sheet tests below rely on.
  EXPECT_EQ(DriverGeometry(203, 203).mm_to_dots(50.0f), 399);
  EXPECT_EQ(DriverGeometry(600, 203).mm_to_dots(1.0e30f), 1000000000) << "damaged sizes are clamped";
}

// Resolution from printer setting 2, offsets from settings 0 and 1 (mm).
TEST(DriverPageLoop, BarAt600DotsPerInchWithOffsets) {
  TestLabel label;
  label.header.settings[0] = 2;
  label.header.settings[1] = 1;
  label.header.settings[2] = 3;
  label.add(ObjectKind::Bar, 100, 40, 80, 16);
  DriverPageJob job = label.job();
  ASSERT_EQ(driver_job_resolution(job), 600);
  ImagePages target(QSize(800, 400));
  DriverPageResult result = run_driver_pages(target, job, {});
  EXPECT_EQ(result.pages, 1);
  EXPECT_FALSE(result.aborted);
  // Setting 2 = 3 picks 600 dpi, setting 0 = 2 mm adds 47 dots to x, and setting 1 = 1 mm adds 23
  // to y. The bar at 100, 40 of 80 × 16 dots becomes 283, 118 with a size of 236 × 47, so it lands
  // at 330, 141.
  EXPECT_EQ(black_bounds(target.pages().front()), QRect(283 + 47, 118 + 23, 236, 47));
}

TEST(DriverPageLoop, MultiUpPositions) {
  TestLabel label;
  label.layout[SheetLayout::kAcross] = 2;
  label.layout[SheetLayout::kAcrossGap] = 16;
  label.layout[SheetLayout::kDown] = 2;
  label.layout[SheetLayout::kDownGap] = 8;
  // 40 dots are 5 mm, which is 39 dots at 203 dpi, so each label holds a 39 × 39 bar at its own
  // origin.
  label.add(ObjectKind::Bar, 0, 0, 40, 40);
  ImagePages target(QSize(900, 600));
  run_driver_pages(target, label.job(), {});
  const QImage& page = target.pages().front();
  // Label 50 × 30 mm = 399 × 239 dots; gaps 2 mm = 15 and 1 mm = 7 dots.
  const QPoint origins[] = {{0, 0}, {414, 0}, {0, 246}, {414, 246}};
  for (const QPoint& origin : origins)
    EXPECT_EQ(black_bounds(page, QRect(origin, QSize(200, 200))), QRect(origin, QSize(39, 39)))
        << origin.x() << "," << origin.y();
  // The four bars together span from the first origin to the far corner of the last one.
  EXPECT_EQ(black_bounds(page), QRect(0, 0, 414 + 39, 246 + 39));
}

TEST(DriverPageLoop, LinesAndBoxes) {
  TestLabel label;
  // The box at 100, 100 of 200 × 120 dots is 12, 12, 25 and 15 mm, which gives the 95, 95 and 199
  // × 119 checked below.
  label.add(ObjectKind::Box, 100, 100, 200, 120, 3);
  label.add(ObjectKind::Line, 0, 250, 300, 0, 4).font = 1;
  ImagePages target(QSize(400, 300));
  run_driver_pages(target, label.job(), {});
  const QImage& page = target.pages().front();
  // Box: 95,95 size 199 × 119, its three-dot outline inside the rectangle.
  EXPECT_EQ(black_bounds(page, QRect(0, 0, 400, 230)), QRect(95, 95, 199, 119));
  // The three-dot pen covers columns 95 to 97 on the left side, and column 98 is already inside
  // the box.
  EXPECT_TRUE(black(page, 95, 150));
  EXPECT_TRUE(black(page, 97, 150));
  EXPECT_FALSE(black(page, 98, 150));
  EXPECT_FALSE(black(page, 195, 150)) << "a box is not filled";
  // Row 95 + 118 = 213 is the last row of the 119-row box, on its bottom edge.
  EXPECT_TRUE(black(page, 195, 95 + 118));
  // Line: from (0, 247) to (295, 247), four dots thick.
  QRect line = black_bounds(page, QRect(0, 230, 400, 40));
  EXPECT_EQ(line.left(), 0);
  // The line is 300 dots, which is 37 mm and then 295 dots, so its last dot is at 294.
  EXPECT_EQ(line.right(), 294);
  EXPECT_EQ(line.height(), 4);
  EXPECT_TRUE(line.contains(150, 247));
}

TEST(DriverPageLoop, WhatIsNotDrawn) {
  TestLabel label;
  label.add(ObjectKind::PrinterText, 10, 10, 20, 20);
  label.add(ObjectKind::Bar, 10, 10, 50, 50).data_kind = static_cast<std::int32_t>(DataKind::Reference);
  label.add(ObjectKind::Picture, 10, 10, 50, 50);  // no rendering hook
  label.add(ObjectKind::Barcode, 10, 10, 50, 50);
  ImagePages target(QSize(200, 200));
  DriverPageHooks hooks;
  int asked = 0;
  // Returning a null QImage gives the loop nothing to draw for that object, so the page stays
  // white while the calls are still counted.
  hooks.object_bitmap = [&](const LabelObject&, int) {
    ++asked;
    return QImage();
  };
  run_driver_pages(target, label.job(), hooks);
  EXPECT_TRUE(all_white(target.pages().front())) << "the page is filled white, nothing else";
  EXPECT_EQ(asked, 2) << "picture and barcode asked for, reference data and printer text not";
  // Without an object_bitmap hook the loop draws no pictures or barcodes, and it still fills the
  // page white.
  ImagePages bare(QSize(200, 200));
  run_driver_pages(bare, label.job(), {});
  EXPECT_TRUE(all_white(bare.pages().front()));
}

QImage black_bitmap(int width, int height) {
  // The colour table makes pixel index 1 black, so filling with 1 makes every dot black.
  QImage image(width, height, QImage::Format_Mono);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  image.fill(1);
  return image;
}

TEST(DriverPageLoop, BitmapCornerFollowsTheRotation) {
  struct Row {
    int rotation;
    QRect rect;
  };
  // A 16 × 8 bitmap becomes 15 × 7 dots; the object is at 199, 199.
  const Row rows[] = {
      {0, QRect(199, 199, 15, 7)},
      {1, QRect(184, 199, 15, 7)},
      {2, QRect(184, 192, 15, 7)},
      {3, QRect(199, 192, 15, 7)},
  };
  // Rotation moves the bitmap's corner: 1 puts it left of the point (184 = 199 − 15), 2 left and
  // above (192 = 199 − 7), and 3 above only.
  for (const Row& row : rows) {
    TestLabel label;
    label.add(ObjectKind::WindowsText, 200, 200, 0, 0).rotation = row.rotation;
    DriverPageHooks hooks;
    hooks.object_bitmap = [](const LabelObject&, int) { return black_bitmap(16, 8); };
    ImagePages target(QSize(300, 300));
    run_driver_pages(target, label.job(), hooks);
    EXPECT_EQ(black_bounds(target.pages().front()), row.rect) << row.rotation;
  }
}

// Bitmaps are copied source-invert: where two objects overlap on a device
// that can combine dots, they cancel out.
TEST(DriverPageLoop, OverlappingBitmapsInvertEachOther) {
  TestLabel label;
  label.add(ObjectKind::Picture, 200, 200, 0, 0);
  label.add(ObjectKind::Picture, 208, 200, 0, 0);
  DriverPageHooks hooks;
  hooks.object_bitmap = [](const LabelObject&, int) { return black_bitmap(16, 8); };
  ImagePages target(QSize(300, 300));
  run_driver_pages(target, label.job(), hooks);
  const QImage& page = target.pages().front();
  // First 199..213, second 1 mm further: 207..221.
  EXPECT_TRUE(black(page, 200, 200));
  // Column 210 lies in both bitmaps, so the second copy inverts the first and the dot is not
  // black.
  EXPECT_FALSE(black(page, 210, 200)) << "overlap";
  EXPECT_TRUE(black(page, 218, 200));
}

TEST(DriverPageLoop, PagesHooksAndValues) {
  TestLabel label;
  label.layout[SheetLayout::kAcross] = 2;
  LabelObject& text = label.add(ObjectKind::WindowsText, 10, 10, 0, 0);
  set_field(text.value, "A");
  label.add(ObjectKind::Barcode, 10, 100, 0, 0).font = 4;
  label.add(ObjectKind::Barcode, 10, 150, 0, 0).font = 8;
  LabelObject& reference = label.add(ObjectKind::Barcode, 10, 150, 0, 0);
  reference.data_kind = static_cast<std::int32_t>(DataKind::Reference);
  reference.font = 4;

  std::vector<std::string> drawn;
  int groups = 0, prepared = 0;
  std::vector<std::pair<int, int>> progress;
  DriverPageHooks hooks;
  // position_values changes only the copy drawn at each position: every drawn value has one
  // suffix, never two, and afterwards the label's own value shows only the changes made by
  // advance_group.
  hooks.position_values = [](LabelObject* objects, int, int row, int column) {
    std::string value(field_text(objects[0].value));
    set_field(objects[0].value, value + "/r" + std::to_string(row) + "c" + std::to_string(column));
  };
  // prepare_value runs for each drawn object at each position on each page, after position_values,
  // so every drawn value ends in "!".
  hooks.prepare_value = [&](LabelObject& o) {
    ++prepared;
    set_field(o.value, std::string(field_text(o.value)) + "!");
  };
  hooks.object_bitmap = [&](const LabelObject& o, int index) {
    if (index == 0) drawn.emplace_back(field_text(o.value));
    return QImage();
  };
  // advance_group steps the first character from A to B to C, and it runs only between groups,
  // which is twice for three pages.
  hooks.advance_group = [&](LabelObject* objects, int) {
    ++groups;
    objects[0].value[0] = static_cast<char>(objects[0].value[0] + 1);
  };
  hooks.page_done = [&](int done, int pages) {
    progress.emplace_back(done, pages);
    return true;
  };
  DriverPageJob job = label.job(3);
  job.barcode_out = 7;
  ImagePages target(QSize(100, 100));
  DriverPageResult result = run_driver_pages(target, job, hooks);

  EXPECT_EQ(result.pages, 3);
  EXPECT_EQ(target.pages().size(), 3u);
  EXPECT_EQ(groups, 2) << "between pages only";
  EXPECT_EQ(prepared, 3 * 2 * 3) << "three drawn objects, two positions, three pages";
  // Only index 0 is recorded, so each page adds the text at its two positions: A on the first
  // page, then B and C after each advance.
  const std::vector<std::string> expected = {"A/r0c0!", "A/r0c1!", "B/r0c0!", "B/r0c1!", "C/r0c0!", "C/r0c1!"};
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(std::string(field_text(label.objects[0].value)), "C") << "values as the last group started";
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(label.objects[1].line_spacing, 7) << "barcode type below 6 takes Out";
  EXPECT_EQ(label.objects[2].line_spacing, 0);
  EXPECT_EQ(label.objects[3].line_spacing, 0) << "reference data is not printed";
}

TEST(DriverPageLoop, AbortEndsThePageLoop) {
  TestLabel label;
  label.add(ObjectKind::Bar, 0, 0, 40, 40);
  DriverPageHooks hooks;
  // page_done receives the number of finished pages; returning false after page 2 stops the loop
  // with two pages done and aborted set.
  hooks.page_done = [](int done, int) { return done < 2; };
  ImagePages target(QSize(100, 100));
  DriverPageResult result = run_driver_pages(target, label.job(5), hooks);
  EXPECT_EQ(result.pages, 2);
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(target.pages().size(), 2u);
}

TEST(DriverPageLoop, NoPagesForNoGroups) {
  TestLabel label;
  ImagePages target(QSize(10, 10));
  // Zero pages draw nothing, and a count over kMaxObjects is refused before any drawing, so both
  // runs give 0 pages.
  EXPECT_EQ(run_driver_pages(target, label.job(0), {}).pages, 0);
  DriverPageJob broken = label.job(1);
  broken.count = kMaxObjects + 1;
  EXPECT_EQ(run_driver_pages(target, broken, {}).pages, 0);
}

}  // namespace
}  // namespace lbl

namespace lbl {
namespace {

TEST(DriverSheet, IsTheLabelsAcrossAndDownWithTheirGaps) {
  LabelHeader header{};
  SheetLayout layout{};
  reset_to_new_label(header, layout);
  header.width = 50;
  header.height = 30;
  DriverPageJob job;
  job.header = &header;
  job.layout = &layout;
  job.type_dots = 203;
  // One label: 399 x 239 dots at 203 dpi.
  QSizeF one = driver_sheet_size_mm(job);
  // The width comes from the whole dots, 399 × 25.4 / 203, not from the 50 mm given, so it falls
  // just short of 50.
  EXPECT_NEAR(one.width(), 399 * 25.4 / 203, 1e-9);
  EXPECT_NEAR(one.height(), 239 * 25.4 / 203, 1e-9);
  // Two across with a gap of 16 dots (2 mm, 15 dots), two down without one.
  layout[SheetLayout::kAcross] = 2;
  layout[SheetLayout::kAcrossGap] = 16;
  layout[SheetLayout::kDown] = 2;
  QSizeF sheet = driver_sheet_size_mm(job);
  // The across gap of 16 dots becomes 15, as in the page loop, and the down gap stays 0, so the
  // height is exactly two labels.
  EXPECT_NEAR(sheet.width(), (399 + 15 + 399) * 25.4 / 203, 1e-9);
  EXPECT_NEAR(sheet.height(), 2 * 239 * 25.4 / 203, 1e-9);
  job.header = nullptr;
  // Without a header there is nothing to measure, and the result is an empty size.
  EXPECT_TRUE(driver_sheet_size_mm(job).isEmpty());
}

}  // namespace
}  // namespace lbl
