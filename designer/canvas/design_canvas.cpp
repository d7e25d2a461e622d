/*
 * Holds the drawing window's view state: the geometry taken from the document's printer and
 * header, the scroll position in dots, the ruler unit, the marks, the overlay and the title.
 * Painting goes through paint_design, using a DesignView snapshot of that state. Document signals
 * either rebuild the object pictures, recompute the geometry, or only repaint. The scroll bars and
 * scroll_x_/scroll_y_ are kept in step through update_scroll_bars and scrollContentsBy. Mouse
 * events are only converted to signals in window pixels; the canvas does not interpret gestures
 * itself.
 */
#include "canvas/design_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "canvas/screen_scale.h"

namespace lbl::design {

DesignCanvas::DesignCanvas(LabelDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), unit_button_(new QPushButton(viewport())) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  unit_button_->setGeometry(0, 0, kRulerSize, kRulerSize);
  unit_button_->setFocusPolicy(Qt::NoFocus);
  unit_button_->setText(QStringLiteral("cm"));
  QFont small = unit_button_->font();
  small.setPixelSize(9);
  unit_button_->setFont(small);
  // The corner button toggles between centimetre and inch rulers, and its caption follows the
  // current unit.
  connect(unit_button_, &QPushButton::clicked, this, [this] { set_inch_rulers(!inches_); });

  connect(document_, &LabelDocument::objectsChanged, this, &DesignCanvas::objects_changed);
  connect(document_, &LabelDocument::selectionChanged, viewport(), qOverload<>(&QWidget::update));
  connect(document_, &LabelDocument::layoutChanged, viewport(), qOverload<>(&QWidget::update));
  connect(document_, &LabelDocument::headerChanged, this, [this] {
    update_geometry();
    viewport()->update();
  });
  // Builds the pictures and the geometry for whatever the document already holds when the canvas
  // is created.
  objects_changed();
  update_geometry();
}

void DesignCanvas::update_geometry() {
  // Recomputes everything but the zoom, which is carried over from the current geometry.
  geometry_ = canvas_geometry(document_->printer(), document_->header(), document_->loaded(), geometry_.zoom);
  update_scroll_bars();
}

void DesignCanvas::update_scroll_bars() {
  // While this flag is set, scrollContentsBy ignores the value changes caused below. The clamped
  // scroll_x_/scroll_y_ therefore stay authoritative, and the overlay is not cleared.
  syncing_bars_ = true;
  // The scroll position is in dots and may not pass the label's size; a label of size 0 pins it at
  // 0.
  scroll_x_ = std::clamp(scroll_x_, 0, geometry_.scroll_width());
  scroll_y_ = std::clamp(scroll_y_, 0, geometry_.scroll_height());
  horizontalScrollBar()->setRange(0, geometry_.scroll_width());
  verticalScrollBar()->setRange(0, geometry_.scroll_height());
  // One page is one ruler unit in dots. For example, 203 dpi with centimetre rulers gives 203 ×
  // 0.3937 ≈ 79 dots. The step is at least 1.
  horizontalScrollBar()->setPageStep(std::max(1, page_unit()));
  verticalScrollBar()->setPageStep(std::max(1, page_unit()));
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setValue(scroll_x_);
  verticalScrollBar()->setValue(scroll_y_);
  syncing_bars_ = false;
}

void DesignCanvas::objects_changed() {
  pictures_.rebuild(*document_);
  viewport()->update();
}

void DesignCanvas::set_zoom(int zoom) {
  zoom = clamp_zoom(zoom);
  // A zoom that is unchanged after clamping does nothing and emits no zoomChanged.
  if (zoom == geometry_.zoom) return;
  geometry_.zoom = zoom;
  update_geometry();
  viewport()->update();
  emit zoomChanged(zoom);
}

void DesignCanvas::scroll_to(int x, int y) {
  scroll_x_ = x;
  scroll_y_ = y;
  update_scroll_bars();
  viewport()->update();
}

void DesignCanvas::reset_view() {
  scroll_x_ = scroll_y_ = 0;
  // The overlay is emptied along with the scroll position, so no drag or rubber band from the
  // previous label is drawn.
  overlay_ = {};
  objects_changed();
  update_geometry();
}

void DesignCanvas::set_inch_rulers(bool inches) {
  inches_ = inches;
  unit_button_->setText(inches ? QStringLiteral("in") : QStringLiteral("cm"));
  // The page step depends on the ruler unit, so the scroll bars are set up again.
  update_scroll_bars();
  viewport()->update();
  emit rulerUnitChanged(inches);
}

void DesignCanvas::set_marks(const CanvasMarks& marks) {
  marks_ = marks;
  viewport()->update();
}

void DesignCanvas::set_overlay(const CanvasOverlay& overlay) {
  overlay_ = overlay;
  viewport()->update();
}

void DesignCanvas::set_title(const QString& title) {
  title_ = title;
  viewport()->update();
}

QPoint DesignCanvas::label_point(QPoint pixel) const {
  return {label_dots_at(pixel.x(), scroll_x_, geometry_.zoom), label_dots_at(pixel.y(), scroll_y_, geometry_.zoom)};
}

DesignView DesignCanvas::view() const {
  DesignView v;
  v.document = document_;
  v.pictures = &pictures_;
  v.geometry = geometry_;
  v.scroll_x = scroll_x_;
  v.scroll_y = scroll_y_;
  v.inches = inches_;
  v.marks = marks_;
  v.overlay = overlay_;
  v.title = title_;
  return v;
}

void DesignCanvas::paint_to(QPainter& painter, QSize size) const { paint_design(painter, size, view()); }

void DesignCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  paint_to(painter, viewport()->size());
  // The crosshair is recorded again by the next mouse move.
  overlay_.crosshair.reset();
}

void DesignCanvas::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  update_scroll_bars();
}

// The scroll bar ranges are in dots, so their values become the scroll position directly. A scroll
// made by the user also drops the whole overlay.
void DesignCanvas::scrollContentsBy(int, int) {
  if (syncing_bars_) return;
  scroll_x_ = horizontalScrollBar()->value();
  scroll_y_ = verticalScrollBar()->value();
  overlay_ = {};
  viewport()->update();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  emit pointerMoved(pixel);
  emit mouseMoved(pixel, event->buttons(), event->modifiers());
  QAbstractScrollArea::mouseMoveEvent(event);
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (event->button() == Qt::LeftButton) emit leftPressed(pixel, event->modifiers());
  if (event->button() == Qt::RightButton) emit rightPressed(pixel, event->modifiers());
  // Presses are accepted for every button, so none reach the parent widget, even those that emit
  // no signal.
  event->accept();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftReleased(event->position().toPoint(), event->modifiers());
  event->accept();
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftDoubleClicked(event->position().toPoint(), event->modifiers());
  event->accept();
}

}  // namespace lbl::design
