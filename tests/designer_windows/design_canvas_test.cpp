// The drawing window: the sample label at zoom 10 is, inside the label
// area, exactly the picture that lbl render draws; zoom, scrolling and the
// rulers follow the label's geometry.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

#include "canvas/design_canvas.h"
#include "canvas/screen_scale.h"
#include "document/object_templates.h"
#include "tests/designer/designer_test_support.h"

using namespace lbl;
using namespace lbl::design;

namespace {

// Drives DesignCanvas without a window. paint fills an image with magenta and then has the canvas
// draw into it through paint_to, so any pixel the canvas leaves untouched stays magenta and fails
// a colour check. window_for sizes that image to the label's display size, plus kLabelOrigin and a
// 40-pixel margin. Each test opens the sample label from a TestSuite into a LabelDocument, builds
// a canvas over it, and samples pixels offset by kLabelOrigin, where the label's own coordinates
// start. The first test matches the canvas at zoom 10 against a PNG that the LBL_TOOL executable
// renders, and the rest check zoom, scrolling, rulers, the unit button and colours.
QImage paint(const DesignCanvas& canvas, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  canvas.paint_to(painter, size);
  return image;
}

QSize window_for(const DesignCanvas& canvas) {
  return {kLabelOrigin + canvas.geometry().display_width + 40, kLabelOrigin + canvas.geometry().display_height + 40};
}

// Only exact 0,0,0 counts, so a dark grey edge pixel is not black.
bool black(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }

}  // namespace

class DesignCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void zoom_ten_shows_what_lbl_render_draws() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    // Every test that opens the sample expects 100 back from open.
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    DesignCanvas canvas(&document);
    // A new canvas starts at zoom 10, the scale at which the pixel comparison below is made.
    QCOMPARE(canvas.zoom(), 10);
    const QImage screen = paint(canvas, window_for(canvas));

    const QString png = QString::fromStdString((suite / "render.png").string());
    QProcess lbl_render;
    // Runs the render subcommand of LBL_TOOL on the same sample file and suite directory, writing
    // a PNG into the suite.
    lbl_render.start(
        QStringLiteral(LBL_TOOL),
        {QStringLiteral("render"), QString::fromStdString((suite / "sample.lei").string()), QStringLiteral("--png"),
         png, QStringLiteral("--suite"), QString::fromStdString(suite.path().string()), QStringLiteral("--now"),
         QStringLiteral("2002-03-05T09:07:00")});
    // Waits up to 60000 ms, so a render that hangs fails the test instead of stalling it.
    QVERIFY(lbl_render.waitForFinished(60000));
    QCOMPARE(lbl_render.exitCode(), 0);
    const QImage printed(png);
    QVERIFY(!printed.isNull());

    // The label area: the whole label as the canvas draws it at zoom 10.
    const int width = std::min(printed.width(), canvas.geometry().display_width);
    const int height = std::min(printed.height(), canvas.geometry().display_height);
    QVERIFY(width > 100 && height > 100);
    QVERIFY(std::abs(printed.width() - canvas.geometry().display_width) <= 1);
    QVERIFY(std::abs(printed.height() - canvas.geometry().display_height) <= 1);
    int ink = 0, differing = 0;
    constexpr int kCorner = 6;  // the sheet's rounded corners show the work area
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool printed_black = black(printed.pixel(x, y));
        const QRgb shown = screen.pixel(kLabelOrigin + x, kLabelOrigin + y);
        ink += printed_black;
        // in_corner is true only when both x and y lie within 6 pixels of an edge, which makes
        // four 6 by 6 squares.
        const bool in_corner = (x < kCorner || x >= width - kCorner) && (y < kCorner || y >= height - kCorner);
        // Where the render is black, the screen must be black. Anywhere else the screen must be
        // pure white, except in the corner squares, where any colour other than black passes, such
        // as the grey of the work area.
        const bool same = printed_black ? black(shown) : shown == qRgb(255, 255, 255) || (in_corner && !black(shown));
        // Logs the first five mismatches with their coordinates, and the count keeps going past
        // them.
        if (!same && ++differing <= 5) qWarning("differs at %d,%d", x, y);
      }
    // Requiring more than 500 black pixels keeps an empty render from passing the comparison by
    // default.
    QVERIFY(ink > 500);
    QCOMPARE(differing, 0);
  }

  void every_zoom_from_two_to_ten_scales_the_sheet() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    DesignCanvas canvas(&document);
    // QSignalSpy counts every zoomChanged emission from here on.
    QSignalSpy zooms(&canvas, &DesignCanvas::zoomChanged);
    const float label_width = canvas.geometry().label_width;
    // The first set_zoom moves from the starting 10 to 2, and every later step changes the zoom by
    // one. So each of the nine calls in the loop emits zoomChanged.
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
      canvas.set_zoom(zoom);
      QCOMPARE(canvas.zoom(), zoom);
      // The display width is int(zoom * label_width * 0.1). For example, a label_width of 480 at
      // zoom 5 gives 240 pixels.
      QCOMPARE(canvas.geometry().display_width, static_cast<int>(zoom * label_width * 0.1));
      const QImage image = paint(canvas, window_for(canvas));
      // White sheet in the middle, grey work area just beyond its right edge.
      const int middle_y = kLabelOrigin + canvas.geometry().display_height / 2;
      // 5 pixels right of the sheet's edge must be the grey work area, 192,192,192. A point 3
      // pixels inside that edge and 8 pixels down must be white.
      QCOMPARE(image.pixel(kLabelOrigin + canvas.geometry().display_width + 5, middle_y), qRgb(192, 192, 192));
      QVERIFY(image.pixel(kLabelOrigin + canvas.geometry().display_width - 3, kLabelOrigin + 8) == qRgb(255, 255, 255));
    }
    // Values out of range are clamped rather than ignored: 1 becomes 2 and 11 becomes 10, and each
    // of these changes emits.
    canvas.set_zoom(1);
    QCOMPARE(canvas.zoom(), 2);
    canvas.set_zoom(11);
    QCOMPARE(canvas.zoom(), 10);
    QCOMPARE(zooms.count(), 11);  // 2 ... 10, then 2 and 10 again
  }

  void scrolling_stays_on_the_label_and_moves_the_rulers() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    DesignCanvas canvas(&document);
    // scroll_to clamps both axes: a negative x becomes 0, and a y past the end becomes
    // scroll_height().
    canvas.scroll_to(-5, 100000);
    QCOMPARE(canvas.scroll_x(), 0);
    QCOMPARE(canvas.scroll_y(), canvas.geometry().scroll_height());

    // Scrolled one centimetre of dots to the right: the tick numbered 1 at
    // column 20, the one numbered 0 gone.
    canvas.scroll_to(canvas.page_unit(), 0);
    const QImage scrolled = paint(canvas, QSize(400, 300));
    // A black pixel at column 20, row 10 is the tick numbered 1, brought there by scrolling
    // exactly one page_unit.
    QVERIFY(black(scrolled.pixel(20, 10)));
    canvas.scroll_to(canvas.page_unit() + 10, 0);
    const QImage past = paint(canvas, QSize(400, 300));
    QVERIFY(!black(past.pixel(20, 10)));  // tick 1 is now left of the ruler
    // Zoom 2: no millimetre ticks, the half-centimetre tick stays.
    canvas.scroll_to(0, 0);
    canvas.set_zoom(2);
    const QImage small = paint(canvas, QSize(400, 300));
    // s is zoom 2 as a fraction of zoom 10, and u is dots per cm, so a millimetre tick lies s*u/10
    // pixels from column 20 and the half-centimetre tick lies s*u/2 pixels from it. With u = 80,
    // for example, these are columns 21 and 28.
    const double s = 0.2, u = canvas.geometry().dots_per_cm;
    QVERIFY(!black(small.pixel(static_cast<int>(20 + s * u / 10), 16)));
    QVERIFY(black(small.pixel(static_cast<int>(20 + s * u / 2), 10)));
  }

  void the_unit_button_switches_to_inches() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    DesignCanvas canvas(&document);
    QCOMPARE(canvas.page_unit(), static_cast<int>(canvas.geometry().dots_per_cm));
    // Takes the first QPushButton under the viewport, which is the unit button. Its text reads
    // "cm" before the click and "in" after it.
    auto* button = canvas.viewport()->findChild<QPushButton*>();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("cm"));
    button->click();
    QVERIFY(canvas.inch_rulers());
    QCOMPARE(button->text(), QStringLiteral("in"));
    // After the switch, page_unit is dots_per_inch cut to an int, just as it was dots_per_cm
    // before.
    QCOMPARE(canvas.page_unit(), static_cast<int>(canvas.geometry().dots_per_inch));
  }

  void without_a_label_only_rulers_and_work_area() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    DesignCanvas canvas(&document);
    // With no label opened, the display width is 0, so only the rulers and the work area are
    // drawn.
    QCOMPARE(canvas.geometry().display_width, 0);
    const QImage image = paint(canvas, QSize(300, 200));
    QCOMPARE(image.pixel(100, 100), qRgb(192, 192, 192));
    // The ruler row at y = 19 may be yellow or black, depending on whether a tick falls on column
    // 100.
    QCOMPARE(image.pixel(100, 19) == qRgb(255, 255, 0) || black(image.pixel(100, 19)), true);
  }

  void an_object_without_a_bitmap_shows_error() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    // A Picture object made from the template at 300,300 without a picture file, so the document
    // holds no bitmap for it.
    LabelObject blank = make_object(ObjectTemplate::Picture, 300, 300);  // no picture file
    const int index = document.append_object(blank);
    QVERIFY(index >= 0);
    QVERIFY(!document.bitmap(index));
    // Clearing the selection keeps selection drawing out of the area sampled below.
    document.clear_selection();
    DesignCanvas canvas(&document);
    const QImage image = paint(canvas, window_for(canvas));
    int ink = 0;
    // Counts the dark pixels, gray below 128, in the 30 by 14 area at the object's position. More
    // than 10 shows that the canvas drew something there even without a bitmap.
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 30; ++x) ink += qGray(image.pixel(kLabelOrigin + 300 + x, kLabelOrigin + 300 + y)) < 128;
    QVERIFY(ink > 10);
  }

  void a_selected_box_is_light_blue_and_reverse_page_is_black() {
    design::test::TestSuite suite;
    LabelDocument document(suite.environment());
    QCOMPARE(document.open(suite / "sample.lei"), 100);
    int box = -1;
    // Keeps the last Box object in the document.
    for (int i = 0; i < document.count(); ++i)
      if (document.object(i).is(ObjectKind::Box)) box = i;
    QVERIFY(box >= 0);
    DesignCanvas canvas(&document);
    document.select_object(box);
    const LabelObject& o = document.object(box);
    QImage image = paint(canvas, window_for(canvas));
    // The box's left edge a quarter of the way down, away from the handles.
    const int y = kLabelOrigin + o.y + o.height / 4;
    bool blue = false;
    for (int x = kLabelOrigin + o.x - 2; x < kLabelOrigin + o.x + 4; ++x)
      blue = blue || image.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(blue);

    LabelHeader header = document.header();
    // reverse_page = 1 goes through change_header. A point 10 pixels inside the sheet's
    // bottom-left corner must then be black.
    header.reverse_page = 1;
    QVERIFY(document.change_header(header));
    document.clear_selection();
    image = paint(canvas, window_for(canvas));
    QVERIFY(black(image.pixel(kLabelOrigin + 10, kLabelOrigin + canvas.geometry().display_height - 10)));
  }
};

QTEST_MAIN(DesignCanvasTest)
#include "design_canvas_test.moc"
