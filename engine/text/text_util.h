#pragma once
// Byte-string helpers for the Big5 strings of the label model and the
// configuration files.

#include <cstddef>
#include <string>
#include <string_view>

namespace lbl {

// A byte with the high bit set starts a two-byte character.
inline bool is_lead_byte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Whether text is Big5 text as the suite writes it: single bytes below 0x80
// other than NUL, and two-byte characters of a lead byte 0x81-0xFE and a
// trail byte 0x40-0x7E or 0xA1-0xFE.
bool is_big5_text(std::string_view text);
// The longest prefix of text that fits in max_bytes without splitting a
// two-byte character.
std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes);

// Copies text into a fixed NUL-terminated buffer of the given size; an
// overlong text is cut on a character boundary, never written past the buffer.
void copy_to_field(char* field, std::size_t field_size, std::string_view text);

template <std::size_t N>
void set_field(char (&field)[N], std::string_view text) {
  copy_to_field(field, N, text);
}

// The text held in a fixed buffer, up to its NUL or its end.
template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string_view(field, n);
}

std::string trim_right(std::string_view text);  // trailing blanks, CR and LF
std::string trim_left(std::string_view text);   // leading blanks
std::string remove_blanks(std::string_view text);

// Copies count characters of source from start into destination at position,
// padding with blanks where the source ends early. Count 0 copies the whole
// source over the destination. The destination grows as needed.
void copy_window(std::string_view source, std::string& destination, int start, int position, int count);

// Reads up to "," or ";" (or the end) from pos and advances pos past the
// separator.
std::string read_string_field(std::string_view text, std::size_t& pos);
// The same, converted as a decimal integer (leading blanks and a sign allowed,
// conversion stops at the first non-digit, nothing readable gives 0).
int read_number_field(std::string_view text, std::size_t& pos);

// Decimal integer as the C library's strtol reads it, clamped to int.
int parse_int(std::string_view text);
// Floating-point number as strtod reads it, independent of the locale.
double parse_double(std::string_view text);

// "%.1f" / "%.2f" of a value, always with a decimal point whatever the locale.
std::string format_fixed(double value, int decimals);

// Splits text into lines at LF; a CR before the LF is dropped.
template <typename F>
void for_each_line(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    pos = next;
  }
}

}  // namespace lbl
