/*
 * Appends printf-style formatted text to a string. append_format first tries append_simple, which
 * writes the common conversions itself through a buffered Writer. When it meets anything it does
 * not handle, it returns false; the string is cut back to its old length and the whole format is
 * written again through vsnprintf. The arguments are read twice, so the second pass starts a fresh
 * va_list.
 */
#include "languages/common/command_format.h"

#include <cstdio>
#include <cstring>

namespace lbl {

namespace {

// What one conversion asks for: flags, width and precision as printf reads them.
struct ConversionFormat {
  bool left = false;   // '-'
  bool zeros = false;  // '0'
  int width = 0;       // minimum length, padded
  int precision = -1;  // -1: none
  enum { kInt, kLong, kLongLong, kSize } length = kInt;
};

// Collects a command in a buffer on the stack and hands it to the string in
// large pieces.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  // The destructor flushes, so text written before an early false return still reaches the string;
  // append_format's resize removes it.
  ~Writer() { flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  void put(char c) {
    // A full buffer is emptied into the string before the next byte.
    if (at_ == sizeof buffer_) flush();
    buffer_[at_++] = c;
  }
  void put(const char* text, std::size_t length) {
    // A piece that does not fit flushes first; one longer than the whole buffer bypasses it and is
    // appended directly.
    if (length > sizeof buffer_ - at_) {
      flush();
      if (length > sizeof buffer_) {
        out_.append(text, length);
        return;
      }
    }
    std::memcpy(buffer_ + at_, text, length);
    at_ += length;
  }
  // Room for length bytes written in place by the caller, who then commits them.
  char* reserve(std::size_t length) {
    // The caller must ask for at most 256 bytes; put_number asks for at most 20 digits.
    if (length > sizeof buffer_ - at_) flush();
    return buffer_ + at_;
  }
  void commit(std::size_t length) { at_ += length; }
  void fill(std::size_t count, char c) {
    while (count-- > 0) put(c);
  }
  void flush() {
    out_.append(buffer_, at_);
    at_ = 0;
  }

 private:
  std::string& out_;
  char buffer_[256];
  std::size_t at_ = 0;
};

// text padded to the width, on the left or (with '-') on the right.
void put_padded(Writer& out, const char* text, std::size_t length, const ConversionFormat& form) {
  // A width of 0 or less means no padding.
  const std::size_t width = form.width > 0 ? static_cast<std::size_t>(form.width) : 0;
  const std::size_t fill = width > length ? width - length : 0;
  if (!form.left) out.fill(fill, ' ');
  out.put(text, length);
  if (form.left) out.fill(fill, ' ');
}

// A whole number as %d, %u, %x or %X write it (no precision, no '+', ' ' or '#').
void put_number(Writer& out, unsigned long long magnitude, bool negative, unsigned base, bool upper,
                const ConversionFormat& form) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  if (base == 10) {
    // Digits are written backwards from the end: 305 gives '5', '0', '3', leaving p at "305".
    // Twenty decimal digits fit the 24-byte buffer.
    while (magnitude >= 10) {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    }
    *--p = static_cast<char>('0' + magnitude);
  } else {
    do {
      *--p = digits[magnitude % base];
      magnitude /= base;
    } while (magnitude != 0);
  }
  const auto count = static_cast<std::size_t>(end - p);
  const std::size_t length = count + (negative ? 1 : 0);
  const std::size_t width = form.width > 0 ? static_cast<std::size_t>(form.width) : 0;
  const std::size_t fill = width > length ? width - length : 0;
  // With '0' the sign comes before the zeros: %05d of -42 gives count 2, length 3, fill 2, so
  // "-0042". Without '0' the result is "  -42", and '-' overrides '0', putting spaces after.
  if (form.zeros && !form.left) {
    if (negative) out.put('-');
    out.fill(fill, '0');
  } else {
    if (!form.left) out.fill(fill, ' ');
    if (negative) out.put('-');
  }
  char* to = out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) to[i] = p[i];
  out.commit(count);
  if (form.left) out.fill(fill, ' ');
}

// The conversions the commands use (%d %i %u %x %X %c %s %% with '-', '0',
// widths, string precisions and the length modifiers l, ll, z), written
// as printf writes them. False, with out unchanged by the caller's reset, for
// anything else: the caller then lets vsnprintf write the whole command.
bool append_simple(std::string& text, const char* format, va_list args) {
  Writer out(text);
  for (const char* f = format; *f != '\0';) {
    if (*f != '%') {
      out.put(*f++);
      continue;
    }
    ++f;
    if (*f == '%') {
      out.put('%');
      ++f;
      continue;
    }
    ConversionFormat form;
    // '+', ' ' and '#' are handed to vsnprintf.
    for (;; ++f) {
      if (*f == '-')
        form.left = true;
      else if (*f == '0')
        form.zeros = true;
      else if (*f == '+' || *f == ' ' || *f == '#')
        return false;
      else
        break;
    }
    if (*f == '*') {
      form.width = va_arg(args, int);
      if (form.width < 0) {
        form.left = true;
        // The most negative int has no positive counterpart, so it becomes width 0 and is handed
        // off.
        form.width = form.width == -2147483647 - 1 ? 0 : -form.width;
        if (form.width == 0) return false;
      }
      ++f;
    } else {
      while (*f >= '0' && *f <= '9') {
        form.width = form.width * 10 + (*f - '0');
        // Widths above 4096 are left to vsnprintf.
        if (form.width > 4096) return false;
        ++f;
      }
    }
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        form.precision = va_arg(args, int);
        // A negative precision from '*' counts as none, as in printf.
        if (form.precision < 0) form.precision = -1;
        ++f;
      } else {
        form.precision = 0;
        while (*f >= '0' && *f <= '9') {
          form.precision = form.precision * 10 + (*f - '0');
          if (form.precision > 4096) return false;
          ++f;
        }
      }
    }
    // The h and hh modifiers are left to vsnprintf.
    if (*f == 'h') {
      return false;
    } else if (*f == 'l') {
      ++f;
      form.length = ConversionFormat::kLong;
      if (*f == 'l') {
        form.length = ConversionFormat::kLongLong;
        ++f;
      }
    } else if (*f == 'z') {
      form.length = ConversionFormat::kSize;
      ++f;
    }
    const char conversion = *f++;
    switch (conversion) {
      case 'd':
      case 'i': {
        // Precision on integers is not handled here.
        if (form.precision >= 0) return false;
        long long value = form.length == ConversionFormat::kLongLong ? va_arg(args, long long)
                          : form.length == ConversionFormat::kLong   ? va_arg(args, long)
                          : form.length == ConversionFormat::kSize   ? static_cast<long long>(va_arg(args, std::size_t))
                                                                     : va_arg(args, int);
        const bool negative = value < 0;
        // 0ULL minus the value gives the magnitude even for the most negative long long, which has
        // no positive counterpart.
        const unsigned long long magnitude =
            negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        put_number(out, magnitude, negative, 10, false, form);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        if (form.precision >= 0) return false;
        unsigned long long value = form.length == ConversionFormat::kLongLong ? va_arg(args, unsigned long long)
                                   : form.length == ConversionFormat::kLong   ? va_arg(args, unsigned long)
                                   : form.length == ConversionFormat::kSize   ? va_arg(args, std::size_t)
                                                                              : va_arg(args, unsigned);
        put_number(out, value, false, conversion == 'u' ? 10 : 16, conversion == 'X', form);
        break;
      }
      case 'c': {
        // Length modifiers and '0' with %c are handed off.
        if (form.length != ConversionFormat::kInt || form.zeros) return false;
        const char c = static_cast<char>(va_arg(args, int));
        put_padded(out, &c, 1, form);
        break;
      }
      case 's': {
        if (form.length != ConversionFormat::kInt || form.zeros) return false;
        const char* text = va_arg(args, const char*);
        // A null pointer is left to vsnprintf.
        if (!text) return false;
        const std::size_t length =
            form.precision >= 0 ? strnlen(text, static_cast<std::size_t>(form.precision)) : std::strlen(text);
        put_padded(out, text, length, form);
        break;
      }
      default: return false;
    }
  }
  return true;
}

void append_with_vsnprintf(std::string& out, const char* format, va_list args) {
  char small[256];
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  // Output shorter than 256 bytes is copied from the stack buffer. Longer output is written again
  // straight into the string from the copy of the arguments, since the first call used them up.
  // The extra byte holds the terminator and is trimmed afterwards; when n is 0 or less, nothing is
  // appended.
  if (n > 0 && static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
  } else if (n > 0) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, again);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

}  // namespace

void append_format(std::string& out, const char* format, ...) {
  // The commands of every label pass through here: the usual conversions are
  // written directly, without the stream machinery of vsnprintf.
  const std::size_t at = out.size();
  va_list args;
  va_start(args, format);
  const bool written = append_simple(out, format, args);
  va_end(args);
  if (written) return;
  out.resize(at);
  va_start(args, format);
  append_with_vsnprintf(out, format, args);
  va_end(args);
}

}  // namespace lbl
