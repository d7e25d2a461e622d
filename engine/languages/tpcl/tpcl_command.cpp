/*
 * Builds TPCL command bytes in a buffer the caller owns and hands them to an output sink. open,
 * raw and close assemble one command and command does both; the buffer goes to the sink once it
 * holds 8192 bytes, at flush, and when the writer is destroyed. The free functions format signed
 * adjusts and increments, filter field data for the framing in use, pick magnification texts and
 * convert millimetres to tenths.
 */
#include "languages/tpcl/tpcl_command.h"

#include <algorithm>
#include <cstdint>

#include "languages/common/command_format.h"
#include "text/text_util.h"

namespace lbl {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr char kMagnifications[] = "05051015202530354045505560657075808590";

}  // namespace

constexpr std::size_t kFlushBytes = 8192;

void TpclWriter::flush() {
  if (buffer_.empty()) return;
  out_.write_text(buffer_);
  buffer_.clear();
}

void TpclWriter::flush_when_full() {
  if (buffer_.size() >= kFlushBytes) flush();
}

void TpclWriter::open(std::string_view opening) {
  if (esc_ && !opening.empty() && opening.front() == '{') {
    buffer_ += static_cast<char>(kEsc);
    opening.remove_prefix(1);
  }
  buffer_ += opening;
}

void TpclWriter::raw(std::string_view bytes) {
  buffer_ += bytes;
  flush_when_full();
}

void TpclWriter::close(bool with_line_end) {
  if (!esc_) {
    buffer_ += "|}";
    if (with_line_end) buffer_ += line_end_;
    flush_when_full();
    return;
  }
  // The closing "|}" and the line end, scanned back from the end over LF,
  // "}" and "|": each "}" dropped, each "|" a LF.
  std::string closing = "|}";
  if (with_line_end) closing += line_end_;
  // Without a line end, "|}" is scanned back to keep 0: the '|' becomes LF and the '}' is dropped,
  // and on a port a NUL follows.
  std::size_t keep = closing.size();
  while (keep > 0 && (closing[keep - 1] == '\n' || closing[keep - 1] == '}' || closing[keep - 1] == '|')) --keep;
  buffer_.append(closing, 0, keep);
  for (std::size_t i = keep; i < closing.size(); ++i) {
    if (closing[i] == '|')
      buffer_ += '\n';
    else if (closing[i] != '}')
      buffer_ += closing[i];
  }
  // On a port a NUL ends every command that ends in LF.
  if (!to_file_ && !buffer_.empty() && buffer_.back() == '\n') buffer_ += '\0';
  flush_when_full();
}

void TpclWriter::command(std::string_view opening, bool with_line_end) {
  open(opening);
  close(with_line_end);
}

SignedValue signed_value(long long value, long long max_abs, char plus, char minus) {
  // -1234 with max_abs 999 gives '-' and 999; 0 takes the plus sign.
  return {value < 0 ? minus : plus, std::min(value < 0 ? -value : value, max_abs)};
}

void append_field_data(std::string& out, std::string_view value, bool esc_framing) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (is_lead_byte(c)) {
      out += c;
      // A lead byte at the very end of the value is copied alone.
      if (i + 1 < value.size()) out += value[++i];
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (!esc_framing && (c == '{' || c == '|' || c == '}')) continue;
    out += c;
  }
}

std::string_view magnification_text(int m) {
  const int at = std::clamp(m, 0, 18);
  return std::string_view(kMagnifications + 2 * at, 2);
}

int tenth_of_mm(float mm) {
  // Adding 0.05 before truncating rounds to the nearest tenth: 25.0 mm gives 250.05 and then 250.
  const double tenth = static_cast<double>(mm) * 10.0 + 0.05;
  if (!(tenth > 0.0)) return 0;  // also NaN
  return tenth >= 9999.0 ? 9999 : static_cast<int>(tenth);
}

void append_increment(std::string& out, long long step) {
  // Ten digits, so a step of -7 gives "-0000000007".
  const SignedValue v = signed_value(step, 9'999'999'999LL);
  append_format(out, "%c%010lld", v.sign, v.magnitude);
}

}  // namespace lbl
