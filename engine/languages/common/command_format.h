#pragma once
// printf-style formatting of one command, of any length, without a fixed
// output buffer to overrun.

#include <cstdarg>
#include <string>

namespace lbl {

#if defined(__GNUC__)
#define LBL_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define LBL_PRINTF_FORMAT(f, a)
#endif

// Appends the formatted text to out.
void append_format(std::string& out, const char* format, ...) LBL_PRINTF_FORMAT(2, 3);

}  // namespace lbl
