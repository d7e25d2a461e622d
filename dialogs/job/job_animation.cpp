/*
 * Draws a label printer with a label sliding out of it. While it runs, a 120 ms timer advances one
 * of eight frames and repaints; stop() repaints once, so the lamp turns grey on the frame reached.
 */
#include "dialogs/job/job_animation.h"

#include <QPainter>
#include <QTimer>

namespace lbl {

namespace {
constexpr int kFrames = 8;
}

JobAnimation::JobAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setObjectName("Animate1");
  setFixedSize(sizeHint());
  timer_->setInterval(120);
  connect(timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % kFrames;
    update();
  });
}

void JobAnimation::start() {
  // Starting an active QTimer restarts its interval, so a repeated start() would shift the frame
  // timing; this guard keeps the timing steady.
  if (!timer_->isActive()) timer_->start();
}

void JobAnimation::stop() {
  if (!timer_->isActive()) return;
  timer_->stop();
  update();
}

bool JobAnimation::running() const { return timer_->isActive(); }

void JobAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The label coming out of the printer, a little further each frame.
  const int out = 6 + frame_ * 5;
  // At frame 0 the label is 6 px wide. At frame 7 it is 41 px wide and spans x 44 to 84, inside
  // the 96 px wide widget.
  const QRect label(44, 22, out, 16);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::white);
  p.drawRect(label);
  p.setPen(QPen(Qt::black, 1));
  for (int x = label.left() + 3, i = 0; x < label.right() - 2; x += 2 + (i % 3), ++i)
    if (i % 2 == 0) p.drawLine(x, label.top() + 3, x, label.bottom() - 3);
  // The printer in front of it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x5a, 0x70));
  p.drawRoundedRect(QRect(4, 8, 44, 40), 5, 5);
  p.setBrush(QColor(0x2b, 0x36, 0x45));
  p.drawRect(QRect(40, 20, 8, 20));
  const bool lit = timer_->isActive() && frame_ % 2 == 0;
  p.setBrush(lit ? QColor(0x30, 0xc0, 0x50) : QColor(0x90, 0x90, 0x90));
  p.drawEllipse(QPoint(13, 16), 3, 3);
}

}  // namespace lbl
