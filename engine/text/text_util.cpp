/*
 * Byte-level helpers over Big5 strings: cutting and copying into fixed buffers on character
 * boundaries, trimming, reading fields at ',' or ';', and parsing and formatting numbers
 * independent of the locale.
 */
#include "text/text_util.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace lbl {

bool is_big5_text(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return false;
    if (byte < 0x80) continue;
    // A lead byte must have a trail byte after it; 0x80 and 0xFF never start a character.
    if (byte == 0x80 || byte == 0xFF || i + 1 == text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (!((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE))) return false;
  }
  return true;
}

std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t n = 0;
  while (n < max_bytes) {
    std::size_t width = is_lead_byte(text[n]) ? 2 : 1;
    // A two-byte character that would cross the limit is left out whole: 'a' followed by one
    // two-byte character, cut to 2 bytes, gives 'a'.
    if (n + width > max_bytes) break;
    n += width;
  }
  return text.substr(0, n);
}

void copy_to_field(char* field, std::size_t field_size, std::string_view text) {
  if (field_size == 0) return;
  // Stop at an embedded NUL: the field could not hold more anyway.
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  // One byte is kept for the terminator, and the rest of the field after the text is zero-filled.
  std::string_view kept = cut_to_bytes(text, field_size - 1);
  if (!kept.empty()) std::memcpy(field, kept.data(), kept.size());
  std::memset(field + kept.size(), 0, field_size - kept.size());
}

std::string trim_right(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
  return std::string(text.substr(0, n));
}

std::string trim_left(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && text[n] == ' ') ++n;
  return std::string(text.substr(n));
}

std::string remove_blanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

void copy_window(std::string_view source, std::string& destination, int start, int position, int count) {
  // A negative count also replaces the destination with the source.
  if (count <= 0) {
    destination = std::string(source);
    return;
  }
  if (start < 0) start = 0;
  if (position < 0) position = 0;
  std::size_t need = static_cast<std::size_t>(position) + static_cast<std::size_t>(count);
  if (destination.size() < need) destination.resize(need, ' ');
  for (int i = 0; i < count; ++i) {
    std::size_t from = static_cast<std::size_t>(start) + static_cast<std::size_t>(i);
    destination[static_cast<std::size_t>(position + i)] = from < source.size() ? source[from] : ' ';
  }
}

std::string read_string_field(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return {};
  std::size_t end = text.find_first_of(",;", pos);
  if (end == std::string_view::npos) end = text.size();
  std::string field(text.substr(pos, end - pos));
  // After the last field pos stops at the end, so further calls return empty text.
  pos = end < text.size() ? end + 1 : end;
  return field;
}

int read_number_field(std::string_view text, std::size_t& pos) { return parse_int(read_string_field(text, pos)); }

int parse_int(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Accumulation stops once the value is beyond 2^32, so the long long cannot overflow; the
    // clamps then give INT_MAX or, with a minus sign, INT_MIN, e.g. '-99999999999' gives INT_MIN.
    if (value > 1LL << 32) break;  // far outside int: clamped below
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double parse_double(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // from_chars accepts no '+', so it is skipped here.
  if (i < text.size() && text[i] == '+') ++i;
  double value = 0;
  auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  // Unreadable text, and the inf and nan that from_chars accepts, give 0.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

std::string format_fixed(double value, int decimals) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // A value whose digits exceed the 64-byte buffer gives '0'.
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

}  // namespace lbl
