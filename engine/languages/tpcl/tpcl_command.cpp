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

void TpclWriter::open(std::string_view opening) {
  if (esc_ && !opening.empty() && opening.front() == '{') {
    out_.write_byte(kEsc);
    opening.remove_prefix(1);
  }
  out_.write_text(opening);
}

void TpclWriter::close(bool with_line_end) {
  scratch_.assign("|}");
  if (with_line_end) scratch_ += line_end_;
  if (!esc_) {
    out_.write_text(scratch_);
    return;
  }
  // From the end back over LF, "}" and "|": each "}" dropped, each "|" a LF.
  std::size_t keep = scratch_.size();
  while (keep > 0 && (scratch_[keep - 1] == '\n' || scratch_[keep - 1] == '}' || scratch_[keep - 1] == '|')) --keep;
  std::string framed = scratch_.substr(0, keep);
  for (std::size_t i = keep; i < scratch_.size(); ++i) {
    if (scratch_[i] == '|')
      framed += '\n';
    else if (scratch_[i] != '}')
      framed += scratch_[i];
  }
  out_.write_text(framed);
  if (!to_file_ && !framed.empty() && framed.back() == '\n') out_.write_byte(0);
}

void TpclWriter::command(std::string_view opening, bool with_line_end) {
  if (esc_) {
    open(opening);
    close(with_line_end);
    return;
  }
  // One write for the whole command.
  scratch_.assign(opening);
  scratch_ += "|}";
  if (with_line_end) scratch_ += line_end_;
  out_.write_text(scratch_);
}

SignedValue signed_value(long long value, long long max_abs, char plus, char minus) {
  return {value < 0 ? minus : plus, std::min(value < 0 ? -value : value, max_abs)};
}

void append_field_data(std::string& out, std::string_view value, bool esc_framing) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (is_lead_byte(c)) {
      out += c;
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

void append_increment(std::string& out, long long step) {
  const SignedValue v = signed_value(step, 9'999'999'999LL);
  append_format(out, "%c%010lld", v.sign, v.magnitude);
}

}  // namespace lbl
