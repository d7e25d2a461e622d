#pragma once
// The animation of the job runner window while the generator works: a label
// printer feeding out a label. Drawn, not stored.

#include <QWidget>

class QTimer;

namespace lbl {

class JobAnimation : public QWidget {
  Q_OBJECT
 public:
  explicit JobAnimation(QWidget* parent = nullptr);
  void start();
  void stop();
  bool running() const;
  QSize sizeHint() const override { return {96, 56}; }  // room for the whole label

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  int frame_ = 0;
};

}  // namespace lbl
