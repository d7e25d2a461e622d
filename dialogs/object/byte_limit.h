#pragma once
// A line edit whose text must fit a fixed Big5 field: typing or pasting past
// the field's bytes is cut on a character boundary at once, so that the box
// shows what the object keeps. Text set by the program is left as it is.

#include <cstddef>

class QLineEdit;

namespace lbl {

void limit_to_big5_bytes(QLineEdit* edit, std::size_t max_bytes);

}  // namespace lbl
