#pragma once
// The designer's drawing window: rulers with the unit button in their
// corner, the grey work area and the label at the zoom and scroll position,
// every object as its picture, the marks and the overlays. Everything is
// painted from state in the paint event; the mouse gestures set the
// overlay and ask for a repaint.

#include <QAbstractScrollArea>
#include <QPushButton>

#include "canvas/canvas_geometry.h"
#include "canvas/label_painter.h"
#include "canvas/object_pictures.h"
#include "document/label_document.h"

namespace lbl::design {

class DesignCanvas : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit DesignCanvas(LabelDocument* document, QWidget* parent = nullptr);

  LabelDocument* document() const { return document_; }
  const CanvasGeometry& geometry() const { return geometry_; }
  int zoom() const { return geometry_.zoom; }
  int scroll_x() const { return scroll_x_; }
  int scroll_y() const { return scroll_y_; }
  bool inch_rulers() const { return inches_; }
  // Dots of one scroll page: a centimetre or an inch of label.
  int page_unit() const { return geometry_.page_unit(inches_); }

  // The zoom (clamped to 2 to 10); the scroll position stays.
  void set_zoom(int zoom);
  // Scrolls to the position, clamped to the label.
  void scroll_to(int x, int y);
  // After a label was opened or created or its header changed: the
  // geometry anew and the scroll position back to 0, 0.
  void reset_view();
  void set_inch_rulers(bool inches);
  void set_marks(const CanvasMarks& marks);
  const CanvasMarks& marks() const { return marks_; }
  void set_overlay(const CanvasOverlay& overlay);
  const CanvasOverlay& overlay() const { return overlay_; }
  void set_title(const QString& title);

  // The label point (dots) under a point of the drawing area.
  QPoint label_point(QPoint pixel) const;
  // The window as the paint event draws it, onto any device.
  void paint_to(QPainter& painter, QSize size) const;
  DesignView view() const;

 signals:
  void zoomChanged(int zoom);
  void rulerUnitChanged(bool inches);
  // The mouse moved over the drawing area (window pixels).
  void pointerMoved(QPoint pixel);
  // The same move with the buttons held and the keyboard modifiers.
  void mouseMoved(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  // The left button went down, came up or was double-clicked; the right
  // button went down (window pixels).
  void leftPressed(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void leftReleased(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void leftDoubleClicked(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void rightPressed(QPoint pixel, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void update_geometry();
  void update_scroll_bars();
  void objects_changed();

  LabelDocument* document_;
  ObjectPictures pictures_;
  CanvasGeometry geometry_;
  int scroll_x_ = 0, scroll_y_ = 0;
  bool inches_ = false;
  bool syncing_bars_ = false;
  CanvasMarks marks_;
  CanvasOverlay overlay_;
  QString title_;
  QPushButton* unit_button_;
};

}  // namespace lbl::design
