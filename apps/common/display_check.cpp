/*
 * Decides from environment variables alone whether Qt can show windows, and says so in one line on
 * standard error when it cannot.
 */
#include "apps/common/display_check.h"

#include <QtGlobal>
#include <cstdio>

namespace lbl {

bool display_available() {
  // Any one of the three variables being non-empty is enough.
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool require_display(const char* program) {
  if (display_available()) return true;
  std::fprintf(stderr, "%s: no display to show its windows on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n", program);
  return false;
}

}  // namespace lbl
