#pragma once
// The "小提示" label of a dialog: each click switches the tool tips of the
// dialog's main controls on or off (off at start); its border is sunken
// while they are on.

#include <QLabel>
#include <QPointer>
#include <vector>

namespace lbl {

class HintToggle : public QLabel {
  Q_OBJECT
 public:
  explicit HintToggle(QWidget* parent = nullptr);

  // The control shows hint as its tool tip while hints are on. Calling it
  // again for the same control replaces the hint.
  void set_hint(QWidget* control, const QString& hint);
  bool hints_on() const { return on_; }
  void set_hints_on(bool on);
  // The tool tip a control has while hints are on (empty when it has none).
  QString hint_of(const QWidget* control) const;

 signals:
  void toggled(bool on);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    QPointer<QWidget> control;
    QString hint;
  };
  void apply(Entry& entry);
  std::vector<Entry> entries_;
  bool on_ = false;
};

}  // namespace lbl
