#pragma once
// Pieces every TPCL command shares: the framing of a command on the wire,
// signed fine adjusts, field data the framing can carry, and the
// magnification texts of the printer fonts.

#include <string>
#include <string_view>

#include "output/output_sink.h"

namespace lbl {

// Sends commands "{" … "|}" framed as the printer expects them. With ESC
// framing on, the leading "{" goes as ESC and the closing "|}" as LF
// followed by NUL. On the FILE channel the line end follows the braces, so
// the closing stays "|}" and the line end, and no NUL is written: a file
// stays readable line by line.
class TpclWriter {
 public:
  // Commands collect in buffer and go to the sink in pieces of a few
  // kilobytes, at flush() and when the writer ends.
  TpclWriter(OutputSink& out, std::string& buffer, bool esc_framing, bool to_file, std::string_view line_end)
      : out_(out), buffer_(buffer), esc_(esc_framing), to_file_(to_file), line_end_(line_end) {}
  ~TpclWriter() { flush(); }
  TpclWriter(const TpclWriter&) = delete;
  TpclWriter& operator=(const TpclWriter&) = delete;

  // The opening of a command, beginning with "{" (sent without its closing).
  void open(std::string_view opening);
  // Bytes inside the command, sent as they are.
  void raw(std::string_view bytes);
  void byte(unsigned char b) { buffer_ += static_cast<char>(b); }
  // "|}", with or without the line end.
  void close(bool with_line_end = true);
  // A whole command: opening and closing.
  void command(std::string_view opening, bool with_line_end = true);
  // Sends what has collected.
  void flush();
  bool esc_framing() const { return esc_; }

 private:
  void flush_when_full();

  OutputSink& out_;
  std::string& buffer_;
  bool esc_;
  bool to_file_;
  std::string_view line_end_;
};

// "+" or "-" and the absolute value, at most max_abs (the digits the field
// has), as the fine adjusts and increments take it.
struct SignedValue {
  char sign;
  long long magnitude;
};
SignedValue signed_value(long long value, long long max_abs, char plus = '+', char minus = '-');

// Field data as the framing can carry it. Control bytes (below 0x20) end a
// command under ESC framing and are dropped in either framing; under brace
// framing "{", "|" and "}" are dropped as well, since "|}" inside the data
// would end the command and shift what follows. Bytes of a two-byte Big5
// character are kept whole, whatever their value.
void append_field_data(std::string& out, std::string_view value, bool esc_framing);

// Two characters for the magnification m (0 and 1 both "05", 2 "10", up to
// 18 "90"); a magnification above 18 is sent as 18, the printer's largest.
std::string_view magnification_text(int m);

// A length in millimetres in 0.1 mm for a four-digit field: + 0.05 and
// truncated, within 0 to 9999 (a damaged size gives 0 or 9999).
int tenth_of_mm(float mm);

// The increment of a first-dialect field: "+0000000000", or the signed step
// in ten digits when the printer counts the field.
void append_increment(std::string& out, long long step);

}  // namespace lbl
