/*
 * Applies a content template to a value in two passes. The first pass walks template and value
 * together until one runs out. The second pass finishes the template with nothing left to take, so
 * "?" and "\\" give nothing there, and fields give only blanks. Any value the first pass leaves
 * over is appended between the two passes.
 */
#include "values/edit_mask.h"

#include "text/text_util.h"

namespace lbl {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Width in bytes of the character at i.
std::size_t char_width(std::string_view s, std::size_t i) { return is_lead_byte(s[i]) && i + 1 < s.size() ? 2 : 1; }

// A "\NN\" field starting at i: its byte count, or -1.
int field_length(std::string_view mask, std::size_t i) {
  if (i + 3 < mask.size() && mask[i] == '\\' && is_digit(mask[i + 1]) && is_digit(mask[i + 2]) && mask[i + 3] == '\\')
    return (mask[i + 1] - '0') * 10 + (mask[i + 2] - '0');
  return -1;
}

}  // namespace

std::string apply_edit_mask(std::string_view value, std::string_view mask, bool keep_line_breaks) {
  std::string out;
  out.reserve(value.size() + mask.size());
  std::size_t t = 0;  // in mask
  std::size_t v = 0;  // in value

  while (t < mask.size() && v < value.size()) {
    char c = mask[t];
    if (c == '?') {
      std::size_t w = char_width(value, v);
      out.append(value.substr(v, w));
      v += w;
      ++t;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == 'n') {
      if (keep_line_breaks) out += '\n';
      t += 2;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == '\\') {
      out.append(value.substr(v));
      v = value.size();
      t += 2;
    } else if (int n = field_length(mask, t); n >= 0) {
      std::size_t taken = 0;
      while (v < value.size()) {
        std::size_t w = char_width(value, v);
        if (taken + w > static_cast<std::size_t>(n)) break;  // a two-byte character that does not fit stays
        out.append(value.substr(v, w));
        v += w;
        taken += w;
      }
      // Blanks pad the field only when the value ran out. If a character did not fit, it is left
      // for the next template item instead.
      if (v >= value.size()) out.append(static_cast<std::size_t>(n) - taken, ' ');
      t += 4;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == '?') {
      out += '?';
      t += 2;
    } else if (c == '\\') {
      out += '\\';  // the next character is read on its own
      ++t;
    } else {
      std::size_t w = char_width(mask, t);
      out.append(mask.substr(t, w));
      t += w;
    }
  }
  // Here the template is used up, so the rest of the value is appended. The loop below then does
  // nothing.
  if (v < value.size()) out.append(value.substr(v));

  // The rest of the template, with the value used up.
  while (t < mask.size()) {
    char c = mask[t];
    if (c == '?') {
      ++t;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == 'n') {
      if (keep_line_breaks) out += '\n';
      t += 2;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == '\\') {
      t += 2;
    } else if (int n = field_length(mask, t); n >= 0) {
      out.append(static_cast<std::size_t>(n), ' ');
      t += 4;
    } else if (c == '\\' && t + 1 < mask.size() && mask[t + 1] == '?') {
      out += '?';
      t += 2;
    } else if (c == '\\') {
      out += '\\';
      ++t;
    } else {
      std::size_t w = char_width(mask, t);
      out.append(mask.substr(t, w));
      t += w;
    }
  }
  return out;
}

}  // namespace lbl
