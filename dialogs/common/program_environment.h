#pragma once
// What a windowed program checks and sets up before its first window: that
// there is a display to show it on, and Qt's own texts (the standard buttons
// of message boxes, the context menus of text boxes) in the language the
// suite is set to.

#include <optional>
#include <string>

namespace lbl {

// Why windows cannot be shown here, in a few words; none when there is a
// display (or a platform that needs none, such as QT_QPA_PLATFORM=offscreen).
// Without one, Qt would abort while starting.
std::optional<std::string> missing_display();
inline bool display_available() { return !missing_display(); }

// The one line a program prints when it has no display.
std::string no_display_message(const std::string& program);

// The exit status of a windowed program started without a display.
constexpr int kNoDisplayExitStatus = 2;

// Checks for a display; without one writes no_display_message to standard
// error and returns false. Call before the QApplication is made.
bool require_display(const std::string& program);

// Qt's texts for language offset 0 (Traditional Chinese), 400 (English) or
// 800 (Simplified Chinese); step 200 for the front ends that count so.
// Replaces the texts loaded before; English needs none.
void use_qt_translations(int language_offset, int step = 400);

}  // namespace lbl
