/*
 * Converts between Big5 byte positions and QString character positions, so that a read-only line
 * edit can show and report selections as byte spans. SpanLineEdit emits span_selected when its
 * selection changes, and quiet_ mutes that signal while the widget changes its own text or
 * selection.
 */
#include "dialogs/fields/span_line_edit.h"

#include <QFocusEvent>
#include <algorithm>

#include "text/big5.h"

namespace lbl {

TextSpan byte_span(const QString& text, int start, int length) {
  // Clamping keeps the range inside the text, so an overlong length counts only the characters
  // that exist.
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  length = std::clamp(length, 0, static_cast<int>(text.size()) - start);
  const int before = static_cast<int>(qstring_to_big5(text.left(start)).size());
  const int inside = static_cast<int>(qstring_to_big5(text.mid(start, length)).size());
  return TextSpan{before, inside};
}

TextSpan character_span(const QString& text, TextSpan span) {
  TextSpan chars;
  int bytes = 0;
  int i = 0;
  // A byte position inside a multi-byte character rounds up to the next character. For two 2-byte
  // characters and span {1,2}, start becomes 1, end is 3, and length is 1.
  for (; i < text.size() && bytes < span.start; ++i) bytes += static_cast<int>(qstring_to_big5(text.mid(i, 1)).size());
  chars.start = i;
  const int end = span.start + span.length;
  for (; i < text.size() && bytes < end; ++i) bytes += static_cast<int>(qstring_to_big5(text.mid(i, 1)).size());
  chars.length = i - chars.start;
  return chars;
}

SpanLineEdit::SpanLineEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  connect(this, &QLineEdit::selectionChanged, this, [this] {
    if (!quiet_) emit span_selected(selected_span());
  });
}

void SpanLineEdit::show_value(std::string_view value) {
  quiet_ = true;
  setText(big5_to_qstring(value));
  deselect();
  setCursorPosition(0);
  quiet_ = false;
}

void SpanLineEdit::select_span(TextSpan span) {
  quiet_ = true;
  const TextSpan chars = character_span(text(), span);
  if (chars.length > 0)
    setSelection(chars.start, chars.length);
  else
    deselect();
  quiet_ = false;
}

void SpanLineEdit::sync(std::string_view value, TextSpan span) {
  if (text() != big5_to_qstring(value)) show_value(value);
  const TextSpan shown = selected_span();
  // With an empty span the cursor is left where it is.
  if (shown.length != span.length || (span.length > 0 && shown.start != span.start)) select_span(span);
}

TextSpan SpanLineEdit::selected_span() const {
  if (!hasSelectedText()) return TextSpan{byte_span(text(), cursorPosition(), 0).start, 0};
  return byte_span(text(), selectionStart(), static_cast<int>(selectedText().size()));
}

// The base handler may clear the selection, so it is saved and restored without emitting
// span_selected.
void SpanLineEdit::focusOutEvent(QFocusEvent* event) {
  const int start = selectionStart();
  const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
  quiet_ = true;
  QLineEdit::focusOutEvent(event);
  if (length > 0) setSelection(start, length);
  quiet_ = false;
}

}  // namespace lbl
