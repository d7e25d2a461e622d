#pragma once
// A read-only line that shows a Big5 value and reports the stretch the user
// selects in it in bytes of the value, as the link rules count. Unlike a
// plain line edit it keeps its selection when the focus moves on, so that
// the target's and the source's selections can be seen side by side.

#include <QLineEdit>

#include "forms/field_links.h"

namespace lbl {

// The bytes that characters [start, start + length) of text take in Big5.
TextSpan byte_span(const QString& text, int start, int length);
// The characters that bytes span of text's Big5 form cover.
TextSpan character_span(const QString& text, TextSpan span);

class SpanLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SpanLineEdit(QWidget* parent = nullptr);

  // Shows the value with nothing selected.
  void show_value(std::string_view value);
  // Selects bytes span of the value shown.
  void select_span(TextSpan span);
  // Shows the value with span selected (a span of no length: nothing
  // selected), touching only what differs so that a selection the user is
  // dragging is not disturbed.
  void sync(std::string_view value, TextSpan span);
  // The selection in bytes.
  TextSpan selected_span() const;

 signals:
  // The user changed the selection (bytes).
  void span_selected(lbl::TextSpan span);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool quiet_ = false;
};

}  // namespace lbl
