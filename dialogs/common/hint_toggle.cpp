/*
 * A clickable label that keeps a list of controls with their hints and sets each control's tool
 * tip to its hint or to nothing, whenever a hint is set or hints are switched.
 */
#include "dialogs/common/hint_toggle.h"

#include <QMouseEvent>

namespace lbl {

HintToggle::HintToggle(QWidget* parent) : QLabel(parent) {
  setObjectName("HintLabel");
  setCursor(Qt::PointingHandCursor);
  setFrameStyle(QFrame::NoFrame);
  setMargin(2);
}

// Controls are matched by pointer. A known control gets the new hint, and it is applied at once.
void HintToggle::set_hint(QWidget* control, const QString& hint) {
  for (Entry& e : entries_) {
    if (e.control == control) {
      e.hint = hint;
      apply(e);
      return;
    }
  }
  // Entries are never removed. Their QPointer turns null when a control is deleted, and apply then
  // skips that entry.
  entries_.push_back(Entry{control, hint});
  apply(entries_.back());
}

QString HintToggle::hint_of(const QWidget* control) const {
  for (const Entry& e : entries_)
    if (e.control == control) return e.hint;
  return {};
}

void HintToggle::apply(Entry& entry) {
  // While hints are off, the tool tip is cleared, not only hidden.
  if (entry.control) entry.control->setToolTip(on_ ? entry.hint : QString());
}

void HintToggle::set_hints_on(bool on) {
  on_ = on;
  setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  for (Entry& e : entries_) apply(e);
  emit toggled(on);
}

void HintToggle::mousePressEvent(QMouseEvent* event) {
  // Only the left button switches the hints. The event is still passed on to QLabel.
  if (event->button() == Qt::LeftButton) set_hints_on(!on_);
  QLabel::mousePressEvent(event);
}

}  // namespace lbl
