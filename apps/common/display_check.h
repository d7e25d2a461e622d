#pragma once
// A windowed program started where there is no display says so in one line
// and ends with a non-zero status, instead of aborting inside Qt.

namespace lbl {

// Whether a Qt platform can show windows here: a platform chosen with
// QT_QPA_PLATFORM, or an X or Wayland display.
bool display_available();

// The exit status of a windowed program started without a display.
constexpr int kNoDisplayExitStatus = 2;

// Checks for a display; without one writes "<program>: no display ..." to
// standard error and returns false.
bool require_display(const char* program);

}  // namespace lbl
