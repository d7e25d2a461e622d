/*
 * Supplies the current local time through a Clock that can be swapped for a fixed one, reads times
 * in ISO form and renders date/time format strings. format_date_time walks the format and copies
 * two-byte characters whole. It hands each pair of date letters, or each pair of time letters, to
 * append_code. append_code either writes the matching part of the time or reports that the pair is
 * no code, and then the pair is copied as written.
 */
#include "values/date_time.h"

#include <cstdio>
#include <ctime>

#include "text/text_util.h"

namespace lbl {

LocalTime system_local_time() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // localtime_r counts years from 1900 and months from 0, hence the corrections below.
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Clock system_clock() { return system_local_time; }

Clock fixed_clock(LocalTime time) {
  // The time is captured by value, so every call returns the same moment.
  return [time] { return time; };
}

std::optional<LocalTime> parse_iso_time(std::string_view text) {
  LocalTime t;
  char sep = 0;
  int used = 0;
  std::string s(text);
  // %n is not counted in sscanf's result, so 7 means all fields were read. used must cover the
  // whole text, so anything trailing is rejected.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                  &t.second, &used) != 7 ||
      used != static_cast<int>(s.size()) || (sep != 'T' && sep != ' '))
    return std::nullopt;
  // Day is checked only against 31, whatever the month. Second 60 is accepted.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60 ||
      t.hour < 0 || t.minute < 0 || t.second < 0)
    return std::nullopt;
  return t;
}

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

bool date_letter(char c) { return c == 'Y' || c == 'M' || c == 'D' || c == 'X'; }
bool time_letter(char c) { return c == 'h' || c == 'm' || c == 's' || c == 'X'; }

void append_number(std::string& out, const char* format, int value) {
  char buffer[16];
  int n = std::snprintf(buffer, sizeof buffer, format, value);
  if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
}

// Output of a two-character code; false when it is not a code.
bool append_code(std::string& out, char a, char b, const LocalTime& t) {
  // An out-of-range month falls back to the first name instead of reading outside the table.
  const char* month = kMonths[(t.month >= 1 && t.month <= 12) ? t.month - 1 : 0];
  // Both characters are packed into one int so that each code is a single case label.
  switch (a << 8 | b) {
    case 'Y' << 8 | 'X': append_number(out, "%4d", t.year); return true;
    case 'X' << 8 | 'Y': append_number(out, "%2d", t.year - 1911); return true;
    // The double modulo keeps the two digits between 00 and 99 even for a negative year.
    case 'Y' << 8 | 'Y': append_number(out, "%02d", ((t.year % 100) + 100) % 100); return true;
    case 'M' << 8 | 'X': out += month; return true;
    case 'X' << 8 | 'X': out.append(month, 3); return true;
    case 'X' << 8 | 'M': append_number(out, "%d", t.month); return true;
    case 'M' << 8 | 'M': append_number(out, "%02d", t.month); return true;
    case 'D' << 8 | 'D': append_number(out, "%02d", t.day); return true;
    case 'X' << 8 | 'D': append_number(out, "%d", t.day); return true;
    case 'h' << 8 | 'h': append_number(out, "%02d", t.hour); return true;
    case 'm' << 8 | 'm': append_number(out, "%02d", t.minute); return true;
    case 's' << 8 | 's': append_number(out, "%02d", t.second); return true;
    case 'X' << 8 | 'h': append_number(out, "%d", t.hour); return true;
    case 'X' << 8 | 'm': append_number(out, "%d", t.minute); return true;
    case 'X' << 8 | 's': append_number(out, "%d", t.second); return true;
    // The hour is on a 12-hour scale without padding: 15 gives "3", while 0 stays "0".
    case 'h' << 8 | 'X': append_number(out, "%d", t.hour > 12 ? t.hour - 12 : t.hour); return true;
    default: return false;
  }
}

}  // namespace

std::string format_date_time(std::string_view format, const LocalTime& time) {
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    char a = format[i];
    if (is_lead_byte(a)) {
      // A lead byte at the very end is copied alone.
      std::size_t width = i + 1 < format.size() ? 2 : 1;
      out.append(format.substr(i, width));
      i += width;
      continue;
    }
    if (i + 1 < format.size()) {
      char b = format[i + 1];
      // 'X' belongs to both groups. A pair such as "YM" passes this test but is no code, so both
      // letters are copied and skipped together. As a result, "YMM" gives "YMM" and not "Y" plus
      // the month.
      if ((date_letter(a) && date_letter(b)) || (time_letter(a) && time_letter(b))) {
        if (!append_code(out, a, b, time)) out.append(format.substr(i, 2));
        i += 2;
        continue;
      }
    }
    out += a;
    ++i;
  }
  return out;
}

}  // namespace lbl
