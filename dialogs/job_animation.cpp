/*
 * Draws a small printer with a label sliding out of its slot, for job windows to show that a job
 * is running. A 120 ms timer steps a frame counter through eight frames and repaints; start() is
 * idempotent while running, and stop() returns to frame 0 and redraws the still picture with a
 * grey lamp and the shortest label.
 */
#include "job_animation.h"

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
    // Wraps after the last frame, 7 back to 0.
    frame_ = (frame_ + 1) % kFrames;
    update();
  });
}

void JobAnimation::start() {
  if (!timer_->isActive()) timer_->start();
}

void JobAnimation::stop() {
  timer_->stop();
  frame_ = 0;
  update();
}

bool JobAnimation::running() const { return timer_->isActive(); }

void JobAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor body(0x4a, 0x5a, 0x70);
  // The printer.
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawRoundedRect(QRect(8, 10, 44, 36), 4, 4);
  p.setBrush(QColor(0x2b, 0x36, 0x45));
  p.drawRect(QRect(48, 22, 6, 14));
  // The lamp is green on odd frames only while the timer runs, so it blinks every 120 ms.
  p.setBrush(timer_->isActive() && frame_ % 2 ? QColor(0x30, 0xc0, 0x50) : QColor(0x90, 0x90, 0x90));
  p.drawEllipse(QPoint(16, 18), 3, 3);
  // The label coming out, a little further each frame.
  const int out = timer_->isActive() ? 4 + frame_ * 4 : 4;
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.drawRect(QRect(54, 24, out, 10));
  p.setPen(QPen(Qt::black, 1));
  // Marks every 3 px from x = 57, stopping 2 px short of the label's end; the 4 px rest label gets
  // none.
  for (int x = 57; x < 54 + out - 2; x += 3) p.drawLine(x, 26, x, 32);
}

}  // namespace lbl
