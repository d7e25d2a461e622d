/*
 * Caps a line edit at a Big5 byte count. setMaxLength limits characters, and each user edit that
 * still runs over the byte count is cut back on a character boundary, with the caret kept within
 * the kept text.
 */
#include "dialogs/object/byte_limit.h"

#include <QLineEdit>

#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

void limit_to_big5_bytes(QLineEdit* edit, std::size_t max_bytes) {
  edit->setMaxLength(static_cast<int>(max_bytes));
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, max_bytes](const QString& text) {
    const std::string bytes = qstring_to_big5(text);
    if (bytes.size() <= max_bytes) return;
    const int cursor = edit->cursorPosition();
    const QString kept = big5_to_qstring(cut_to_bytes(bytes, max_bytes));
    edit->setText(kept);
    edit->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
  });
}

}  // namespace lbl
