/*
 * Paints the whole drawing window from a DesignView. The rulers and the grey work area are drawn
 * in window pixels. With a loaded document, the label sheet, the object pictures, the marks and
 * the overlays follow in label dots. Label drawing is clipped to start at kLabelOrigin and
 * translated by the scroll position, so every label position passes through Mapper's zoom
 * conversion. The call order of paint_objects, paint_marks and paint_overlays sets what is drawn
 * on top. The overlay's shows_selection flag decides whether the selection is drawn from the
 * document or from the dragged outlines in the overlay.
 */
#include "canvas/label_painter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "canvas/canvas_colors.h"
#include "canvas/ruler_painter.h"
#include "canvas/screen_scale.h"

namespace lbl::design {

namespace {

// A handle is drawn as a square of this many pixels around its point (it
// is hit within 6 dots of it).
constexpr int kHandleSize = 7;

// Draws in the paint's moved coordinates: a label position p dots is at
// kLabelOrigin + dots_to_pixels(p) once the origin is moved by the scroll.
struct Mapper {
  int zoom;
  // at converts a position and adds the label origin; length converts only a size, for widths and
  // heights.
  int at(int dots) const { return kLabelOrigin + dots_to_pixels(dots, zoom); }
  int length(int dots) const { return dots_to_pixels(dots, zoom); }
  QPoint point(int x, int y) const { return {at(x), at(y)}; }
  // The corners are sorted first, so two corners given in any order still make a rectangle of
  // non-negative size.
  QRect rect(int left, int top, int right, int bottom) const {
    return QRect(QPoint(at(std::min(left, right)), at(std::min(top, bottom))),
                 QPoint(at(std::max(left, right)), at(std::max(top, bottom))));
  }
};

QPoint centre_of(const LabelObject& o) { return {(o.bounds[0] + o.bounds[2]) / 2, (o.bounds[1] + o.bounds[3]) / 2}; }

QPen dotted(const QColor& colour) {
  QPen pen(colour, 1, Qt::DotLine);
  pen.setCosmetic(true);
  return pen;
}

void paint_objects(QPainter& p, const DesignView& view, const Mapper& m) {
  const LabelDocument& d = *view.document;
  // Only objects that have both a document entry and a built picture are drawn; any object past
  // the shorter list is skipped.
  const int count = std::min(d.count(), view.pictures ? view.pictures->count() : 0);
  for (int i = 0; i < count; ++i) {
    const LabelObject& o = d.object(i);
    const ObjectPicture& picture = view.pictures->at(i);
    const bool selected = d.is_selected(i);
    // A null picture shows "Error" on a white box at the top-left of the bounds of a non-shape
    // object; a shape with no picture draws nothing.
    if (picture.image.isNull()) {
      if (!o.is_shape()) {
        const QPoint at = m.point(o.bounds[0], o.bounds[1]);
        const QFontMetrics metrics = p.fontMetrics();
        const QRect box(at, metrics.size(0, QStringLiteral("Error")));
        p.fillRect(box, colors::kSheet);
        p.setPen(colors::kInk);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Error"));
      }
    } else {
      const QRect target(m.at(picture.left), m.at(picture.top), m.length(picture.image.width()),
                         m.length(picture.image.height()));
      // A picture that maps to zero pixels in either direction is not drawn.
      if (target.width() > 0 && target.height() > 0) {
        if (selected && o.is_shape()) {
          // Colour index 1 of a copy is set to the selection blue, so a selected line or box shows
          // blue while the stored picture is left unchanged.
          QImage blue = picture.image;
          blue.setColor(1, colors::kSelectedShape.rgb());
          p.drawImage(target, blue);
        } else {
          p.drawImage(target, picture.image);
        }
      }
    }
    // While the overlay shows the selection, paint_dragged_selection draws the selected outline
    // instead of this step.
    if (selected && !view.overlay.shows_selection) {
      p.setPen(dotted(colors::kHighlight));
      p.setBrush(Qt::NoBrush);
      if (o.is(ObjectKind::Line))
        p.drawLine(m.point(o.x, o.y), m.point(o.x + o.width, o.y + o.height));
      else
        p.drawRect(m.rect(o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]));
    }
  }
}

void paint_marks(QPainter& p, const DesignView& view, const Mapper& m) {
  const LabelDocument& d = *view.document;
  const CanvasMarks& marks = view.marks;
  if (marks.frames) {
    QPen pen(colors::kInk, 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < d.count(); ++i) {
      const LabelObject& o = d.object(i);
      // Each data object is framed 2 dots outside its bounds on every side.
      if (o.is_data_object()) p.drawRect(m.rect(o.bounds[0] - 2, o.bounds[1] - 2, o.bounds[2] + 2, o.bounds[3] + 2));
    }
  }
  p.setPen(colors::kHighlight);
  const int ascent = p.fontMetrics().ascent();
  if (marks.numbers)
    for (int i = 0; i < d.count(); ++i) {
      const LabelObject& o = d.object(i);
      // Numbers count from 1: object 0 shows "1", 2 dots inside its top-left corner.
      p.drawText(m.at(o.bounds[0] + 2), m.at(o.bounds[1] + 2) + ascent, QString::number(i + 1));
    }
  if (marks.data_kinds)
    for (int i = 0; i < d.count(); ++i) {
      const LabelObject& o = d.object(i);
      // Only data kinds 0, 1 and 2 have a letter; any other value shows none.
      if (!o.is_data_object() || o.data_kind < 0 || o.data_kind > 2) continue;
      static const char* const kLetters[] = {"U", "F", "R"};
      // The letter sits 20 dots left of the object's right edge, whichever of the two bounds is
      // larger.
      p.drawText(m.at(std::max(o.bounds[0], o.bounds[2]) - 20), m.at(o.bounds[1] + 2) + ascent,
                 QString::fromLatin1(kLetters[o.data_kind]));
    }
  // Draws a circle of radius 10 dots around the linking object's centre and a line to the centre
  // of the source object. A source index outside the document draws nothing.
  auto circle_and_line = [&](const LabelObject& from, int source) {
    if (source < 0 || source >= d.count()) return;
    const QPoint c = centre_of(from);
    p.setPen(colors::kHighlight);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m.rect(c.x() - 10, c.y() - 10, c.x() + 10, c.y() + 10));
    const QPoint to = centre_of(d.object(source));
    p.setPen(colors::kInk);
    p.drawLine(m.point(c.x(), c.y()), m.point(to.x(), to.y()));
  };
  if (marks.single_links)
    for (int i = 0; i < d.count(); ++i) {
      const LabelObject& o = d.object(i);
      // A single link is a non-negative link that is not kNoLink.
      if (o.is_data_object() && o.link >= 0 && o.link != kNoLink) circle_and_line(o, o.link);
    }
  if (marks.multi_links)
    for (int i = 0; i < d.count(); ++i) {
      const LabelObject& o = d.object(i);
      // Only objects whose link is -1 have an item list. item_count is clamped to
      // 0..kMaxLinkItems, so a bad count reads no item past the array.
      if (o.link != -1) continue;
      const int items = std::clamp(o.item_count, 0, kMaxLinkItems);
      for (int k = 0; k < items; ++k) circle_and_line(o, o.items[k].source);
    }
  // The arrange reference object is marked with a "T" at its centre, but only when its index is
  // inside the document.
  if (marks.arrange_reference >= 0 && marks.arrange_reference < d.count()) {
    const QPoint c = centre_of(d.object(marks.arrange_reference));
    p.setPen(colors::kHighlight);
    p.drawText(m.at(c.x()), m.at(c.y()) + ascent, QStringLiteral("T"));
  }
}

void paint_handle_points(QPainter& p, const std::vector<QPoint>& points, const Mapper& m) {
  // Each square is centred on its point: with kHandleSize 7 it starts 3 pixels left of and above
  // the point.
  for (const QPoint& point : points)
    p.fillRect(QRect(m.at(point.x()) - kHandleSize / 2, m.at(point.y()) - kHandleSize / 2, kHandleSize, kHandleSize),
               colors::kHighlight);
}

// The handles of a selected object: the two ends of a line, otherwise the
// corners and the middles of the sides of its bounds.
void paint_handles(QPainter& p, const LabelObject& o, const Mapper& m) {
  std::vector<QPoint> points;
  if (o.is(ObjectKind::Line)) {
    points = {{o.x, o.y}, {o.x + o.width, o.y + o.height}};
  } else {
    const int l = o.bounds[0], t = o.bounds[1], r = o.bounds[2], b = o.bounds[3];
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    // Eight points, going clockwise from the top-left corner.
    points = {{l, t}, {cx, t}, {r, t}, {r, cy}, {r, b}, {cx, b}, {l, b}, {l, cy}};
  }
  paint_handle_points(p, points, m);
}

void paint_dragged_selection(QPainter& p, const CanvasOverlay& overlay, const Mapper& m) {
  p.setBrush(Qt::NoBrush);
  p.setPen(dotted(colors::kHighlight));
  if (overlay.drag_box) {
    const QRect& r = *overlay.drag_box;
    p.drawRect(m.rect(r.left(), r.top(), r.right(), r.bottom()));
  }
  if (overlay.drag_line)
    p.drawLine(m.point(overlay.drag_line->x1(), overlay.drag_line->y1()),
               m.point(overlay.drag_line->x2(), overlay.drag_line->y2()));
  for (const QRect& r : overlay.outlines) p.drawRect(m.rect(r.left(), r.top(), r.right(), r.bottom()));
  for (const QLine& l : overlay.outline_lines) p.drawLine(m.point(l.x1(), l.y1()), m.point(l.x2(), l.y2()));
  paint_handle_points(p, overlay.handles, m);
}

void paint_overlays(QPainter& p, QSize size, const DesignView& view, const Mapper& m, QPoint shift) {
  const LabelDocument& d = *view.document;
  if (view.overlay.shows_selection) {
    paint_dragged_selection(p, view.overlay, m);
  } else {
    if (d.current() >= 0 && d.current() < d.count()) paint_handles(p, d.object(d.current()), m);
  }
  p.setBrush(Qt::NoBrush);
  // Group outlines are drawn only while no dragged selection is shown. Selected objects that are
  // not lines are skipped, because paint_objects has already outlined them.
  for (int i : view.overlay.shows_selection ? std::vector<int>{} : d.group()) {
    if (i < 0 || i >= d.count()) continue;
    const LabelObject& o = d.object(i);
    p.setPen(dotted(colors::kHighlight));
    if (o.is(ObjectKind::Line))
      p.drawLine(m.point(o.x + o.width, o.y + o.height), m.point(o.x, o.y));
    else if (!d.is_selected(i))
      p.drawRect(m.rect(o.bounds[0], o.bounds[1], o.bounds[2], o.bounds[3]));
  }
  const CanvasOverlay& overlay = view.overlay;
  if (overlay.rubber_line) {
    p.setPen(dotted(colors::kInk));
    p.drawLine(m.point(overlay.rubber_line->x1(), overlay.rubber_line->y1()),
               m.point(overlay.rubber_line->x2(), overlay.rubber_line->y2()));
  }
  if (overlay.rubber_box) {
    p.setPen(dotted(colors::kInk));
    const QRect& r = *overlay.rubber_box;
    p.drawRect(m.rect(r.left(), r.top(), r.right(), r.bottom()));
  }
  if (overlay.area) {
    p.setPen(QPen(colors::kHighlight, 1, Qt::DashDotLine));
    const QRect& r = *overlay.area;
    p.drawRect(m.rect(r.left(), r.top(), r.right(), r.bottom()));
  }
  if (overlay.crosshair) {
    // Window pixels: undo the scroll shift of the label drawing.
    const QPoint c = *overlay.crosshair - shift;
    p.setPen(QPen(colors::kCrosshair, 1));
    p.drawLine(QPoint(c.x(), kRulerSize - shift.y()), QPoint(c.x(), size.height() - shift.y()));
    p.drawLine(QPoint(kRulerSize - shift.x(), c.y()), QPoint(size.width() - shift.x(), c.y()));
  }
}

}  // namespace

QRect sheet_rect(const DesignView& view) {
  const int zoom = view.geometry.zoom;
  // Returns the sheet in window pixels. At scroll 0 the sheet starts at kLabelOrigin, and
  // scrolling moves it up and left by the zoomed scroll distance.
  const int left = kLabelOrigin - dots_to_pixels(view.scroll_x, zoom);
  const int top = kLabelOrigin - dots_to_pixels(view.scroll_y, zoom);
  return QRect(left, top, view.geometry.display_width, view.geometry.display_height);
}

void paint_design(QPainter& p, QSize size, const DesignView& view) {
  RulerView rulers;
  rulers.unit = view.geometry.ruler_unit(view.inches);
  rulers.inches = view.inches;
  rulers.scroll_x = view.scroll_x;
  rulers.scroll_y = view.scroll_y;
  rulers.zoom = view.geometry.zoom;
  paint_rulers(p, size, rulers);
  // The work area covers everything below and right of the ruler corner, reaching 10 pixels past
  // the window edge.
  p.fillRect(QRect(QPoint(kRulerSize, kRulerSize), QPoint(size.width() + 10, size.height() + 10)), colors::kWorkArea);
  if (!view.title.isEmpty()) {
    p.setPen(colors::kInk);
    p.drawText(30, size.height() - 30, view.title);
  }
  // Without a loaded document, only the rulers, the work area and the title are painted.
  if (!view.document || !view.document->loaded()) return;

  p.save();
  // The clip is set before the translation, in window coordinates, so label drawing never covers
  // the rulers however far the label is scrolled.
  p.setClipRect(QRect(QPoint(kLabelOrigin, kLabelOrigin), QPoint(size.width() - 1, size.height() - 1)));
  const QPoint shift(-dots_to_pixels(view.scroll_x, view.geometry.zoom),
                     -dots_to_pixels(view.scroll_y, view.geometry.zoom));
  p.translate(shift);
  const Mapper m{view.geometry.zoom};
  const QRect sheet(kLabelOrigin, kLabelOrigin, view.geometry.display_width, view.geometry.display_height);
  p.setPen(Qt::NoPen);
  // A header with reverse_page equal to 1 fills the sheet with ink instead of white.
  p.setBrush(view.document->header().reverse_page == 1 ? colors::kInk : colors::kSheet);
  p.drawRoundedRect(sheet, 6, 6);
  paint_objects(p, view, m);
  paint_marks(p, view, m);
  paint_overlays(p, size, view, m, shift);
  p.restore();
}

}  // namespace lbl::design
