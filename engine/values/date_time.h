#pragma once
// Date and time stamps of text objects, from a clock that tests and tools can fix.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lbl {

struct LocalTime {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

using Clock = std::function<LocalTime()>;
// The machine's local time.
LocalTime system_local_time();
Clock system_clock();
Clock fixed_clock(LocalTime time);
// "YYYY-MM-DDTHH:MM:SS"; none when malformed.
std::optional<LocalTime> parse_iso_time(std::string_view text);

// Replaces the codes of a date/time format (YX, XY, YY, MX, XX, XM, MM, DD,
// XD, hh, mm, ss, Xh, Xm, Xs, hX) by the parts of time; everything else is
// copied. Two-byte characters are copied whole.
std::string format_date_time(std::string_view format, const LocalTime& time);

}  // namespace lbl
