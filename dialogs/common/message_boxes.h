#pragma once
// The message boxes of the dialogs: warnings with a beep under the title of
// string 127, plain messages, and OK/Cancel questions.

#include <QString>
#include <functional>

class QWidget;

namespace lbl {

// How a window shows its warnings; tests replace it to read them.
using WarningSink = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
// How a window shows a plain message; tests replace it to read them.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;
// How a window asks an OK/Cancel question: true for OK.
using QuestionSink = std::function<bool(QWidget* parent, const QString& title, const QString& text)>;

// A beep, then a modal box with an OK button.
void warn_with_beep(QWidget* parent, const QString& title, const QString& text);
// A modal box without a title and without a beep.
void plain_message(QWidget* parent, const QString& text);
bool ask_ok_cancel(QWidget* parent, const QString& title, const QString& text);
// The same for a step that cannot be undone (replacing or deleting a file):
// Cancel is the default button.
bool ask_before_losing_data(QWidget* parent, const QString& title, const QString& text);

}  // namespace lbl
