/*
 * Builds a DPL printer's set-up commands from the printer type's COMD rows. dpl_settings_in_range
 * first brings the stored settings into each row's range. dpl_command_text then turns one row and
 * its setting into a command, using dpl_format_setting for printf-style templates and a
 * caller-supplied lookup for list choices. dpl_expand_order joins those command texts in the
 * sequence the Order string gives, adding control bytes and a final LF. The texts it receives must
 * be index-aligned with the rows: text k belongs to row k.
 */
#include "languages/dpl/dpl_command_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "text/text_util.h"

namespace lbl {

// The stored settings are const, so they are copied into a local array that clamp_settings can
// change, and then moved into the returned std::array.
DplSettings dpl_settings_in_range(const std::vector<SettingRow>& rows, const std::int32_t (&stored)[kSettingCount]) {
  std::int32_t settings[kSettingCount];
  std::copy(std::begin(stored), std::end(stored), std::begin(settings));
  clamp_settings(rows, settings);
  DplSettings out{};
  std::copy(std::begin(settings), std::end(settings), out.begin());
  return out;
}

// The `filled` flag limits the template to one argument: after the first accepted conversion,
// every later '%' is copied as a literal character.
std::string dpl_format_setting(std::string_view format, long long value) {
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // % [flags] [width] conversion
    std::size_t j = i + 1;
    std::string directive = "%";
    while (j < format.size() && std::strchr("-+ 0#", format[j]) != nullptr) directive += format[j++];
    int width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
      // The width is capped at 99, so the directive's output (at most 99 characters plus a sign)
      // always fits the 128-byte buffer. For example, "%0500d" reads 5, then 50, then 500, which
      // is capped to 99 and gives "%099lld".
      width = std::min(width * 10 + (format[j] - '0'), 99);
      ++j;
    }
    const char conversion = j < format.size() ? format[j] : '\0';
    // Only the '%' is copied here and the loop moves on by one, so any flags and digits after it
    // are copied as ordinary text: "%5s" comes out as "%5s".
    if (filled || conversion == '\0' || std::strchr("diuxXoc", conversion) == nullptr) {
      out += format[i];  // not a conversion this template may use: sent as written
      continue;
    }
    // Flags that printf leaves undefined for a character are dropped.
    if (conversion == 'c') directive = directive.find('-') != std::string::npos ? "%-" : "%";
    if (conversion != 'x' && conversion != 'X' && conversion != 'o')
      directive.erase(std::remove(directive.begin(), directive.end(), '#'), directive.end());
    if (width > 0) directive += std::to_string(width);
    char buffer[128];
    if (conversion == 'c') {
      directive += 'c';
      std::snprintf(buffer, sizeof buffer, directive.c_str(),
                    static_cast<int>(static_cast<unsigned char>(value & 0xFF)));
    } else {
      // The "ll" modifier matches the long long argument for every integer conversion.
      directive += "ll";
      directive += conversion;
      std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    }
    out += buffer;
    filled = true;
    // The loop's own ++i then steps past the conversion character.
    i = j;
  }
  return out;
}

namespace {

// The number a template holds: its leading digits; -1 when it has none.
int template_number(std::string_view text) {
  std::string t = trim_left(text);
  // Leading blanks are skipped first, so " 12" gives 12, while "x12" or an empty template gives
  // -1.
  if (t.empty() || t[0] < '0' || t[0] > '9') return -1;
  return parse_int(t);
}

}  // namespace

// The row's fifth number selects the output form; the template always comes from the row's long
// text.
std::string dpl_command_text(const SettingRow& row, int value, int sheet_height_hundredths, const DplChoice& choice) {
  const std::string& format = row.long_text;
  switch (row.fifth) {
    case 0: return value != 0 ? dpl_format_setting(format, value) : std::string();
    case 1: return dpl_format_setting(format, value);
    case 2: {
      // A negative value, a row without a list key, or an empty callback gives an empty command.
      if (value < 0 || row.list_key.empty() || !choice) return {};
      std::string text = trim_right(choice(row.list_key, value));
      const int keep = template_number(format);
      // A template without a leading number keeps the whole trimmed choice. A template "3" cuts
      // the choice to its first 3 bytes.
      if (keep < 0) return text;
      return std::string(cut_to_bytes(text, static_cast<std::size_t>(keep)));
    }
    case 3: {
      if (value < 0) return {};
      // The pieces are introduced by "&": piece v follows the v-th "&".
      std::size_t at = std::string_view::npos;
      std::size_t from = 0;
      // The loop finds '&' number value+1, counting from one. With format "&A&H%04d&1%d" and value
      // 1, the piece is "H%04d", which is filled with the sheet height. Text before the first '&'
      // is never used.
      for (int n = 0; n <= value; ++n) {
        at = format.find('&', from);
        if (at == std::string::npos) return {};
        from = at + 1;
      }
      const std::size_t end = format.find('&', from);
      // When no '&' closes the piece, npos makes it run to the end of the template.
      std::string_view piece = std::string_view(format).substr(from, end == std::string::npos ? end : end - from);
      if (!piece.empty() && piece[0] == 'H') return dpl_format_setting(piece.substr(1), sheet_height_hundredths);
      if (!piece.empty() && piece[0] == '1') return dpl_format_setting(piece.substr(1), value);
      return std::string(piece);
    }
    default: return {};
  }
}

std::string dpl_expand_order(std::string_view order, const std::vector<SettingRow>& rows,
                             const std::vector<std::string>& texts) {
  std::string out;
  // Only the text before the first ',' is expanded.
  for (std::size_t i = 0; i < order.size() && order[i] != ','; ++i) {
    const char c = order[i];
    if (c == '@') {
      // An '@' at the end, or just before a ',', stops the expansion without inserting anything.
      if (i + 1 >= order.size() || order[i + 1] == ',') break;
      const char id = order[++i];
      // The search is bounded by both vectors, and the first row whose identifier starts with the
      // character wins. An identifier that matches no row inserts nothing.
      for (std::size_t k = 0; k < rows.size() && k < texts.size(); ++k) {
        if (!rows[k].short_text.empty() && rows[k].short_text[0] == id) {
          out += texts[k];
          break;
        }
      }
    } else if (c == 'a') {
      out += '\x01';
    } else if (c == 's') {
      out += '\x02';
    } else if (c == 'r') {
      out += '\r';
    } else {
      out += c;
    }
  }
  // The LF is added even when Order is empty, so the result is never empty.
  out += '\n';
  return out;
}

}  // namespace lbl
