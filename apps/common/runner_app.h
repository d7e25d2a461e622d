#pragma once
// What every print runner does around its windows: it refuses to start
// without a display to show them on, places its start window, and shows a
// start-up failure as its message with what it names and why.

#include <QString>
#include <optional>
#include <string>

#include "base/result.h"
#include "i18n/string_table.h"

class QWidget;

namespace lbl {

// Before the application object: says on standard error, in one line, that
// program cannot start without a display, and returns false then (the
// program ends with kNoDisplayExitStatus). It also makes a vanished pipe
// reader a write failure rather than the end.
bool prepare_runner_process(const char* program);

// The window in the middle of the primary screen.
void center_on_screen(QWidget& window);

// A failure's message from the table: the text filled in with what it names
// (a file, a port, a record line), followed by the reason.
QString failure_message(const StringTable& strings, const Failure& failure);

}  // namespace lbl
