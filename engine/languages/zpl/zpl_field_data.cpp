/*
 * Writes the data part of a ZPL field. append_zpl_field_data chooses ^FD or ^SN and switches to
 * ^FH hex escapes when the data holds a command prefix. zpl_code128_data turns the kZplMarker
 * characters of planned Code 128 text into ZPL invocation codes.
 */
#include "languages/zpl/zpl_field_data.h"

#include "languages/common/command_format.h"

namespace lbl {

namespace {

// An underscore alone does not trigger escaping; it is ordinary data unless ^FH is in effect.
bool needs_hex_escape(std::string_view data) { return data.find_first_of("^~") != std::string_view::npos; }

void append_escaped(std::string& out, std::string_view data) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : data) {
    // Once ^FH is on, "_" must be escaped too, or the printer would read it as the start of a hex
    // pair. Example: "^" becomes "_5E".
    if (ch == '^' || ch == '~' || ch == '_') {
      auto b = static_cast<unsigned char>(ch);
      out += '_';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += ch;
    }
  }
}

}  // namespace

void append_zpl_field_data(std::string& out, std::string_view data, int counter_step, bool zero_suppression,
                           std::string_view line_end) {
  const bool escape = needs_hex_escape(data);
  if (escape) out += "^FH";
  out += counter_step != 0 ? "^SN" : "^FD";
  if (escape)
    append_escaped(out, data);
  else
    out.append(data);
  // Example: step 1 with zero suppression on gives ",1,N".
  if (counter_step != 0) append_format(out, ",%d,%c", counter_step, zero_suppression ? 'N' : 'Y');
  out += "^FS";
  out.append(line_end);
}

std::string zpl_code128_data(std::string_view planned) {
  static constexpr const char* kStart[] = {">9", ">:", ">;"};
  static constexpr const char* kChange[] = {">7", ">6", ">5"};
  std::string out;
  out.reserve(planned.size() + 8);
  bool started = false;
  for (char ch : planned) {
    // Example: the planned text "@AB#12" becomes ">:AB>512", a start in B and then a change to C.
    int subset = ch == kZplMarkerA ? 0 : ch == kZplMarkerB ? 1 : ch == kZplMarkerC ? 2 : -1;
    if (subset < 0) {
      out += ch;
      continue;
    }
    out += started ? kChange[subset] : kStart[subset];
    started = true;
  }
  return out;
}

}  // namespace lbl
