#pragma once
// Where a generator's commands go: an output channel, a file, or a buffer in
// tests. Serial channels also answer status reads.

#include <cstdint>
#include <string>
#include <string_view>

namespace lbl {

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Whole command lines; false when the channel could not take every byte.
  virtual bool write_text(std::string_view text) = 0;
  virtual bool write_byte(std::uint8_t byte) = 0;
  // Status replies of serial printers: a byte, or -1 when none has arrived.
  virtual int read_byte() { return -1; }
  virtual int bytes_waiting() { return 0; }
  // Waits up to ms for more input to arrive; false when none came.
  virtual bool wait_for_input(int ms) {
    (void)ms;
    return false;
  }
};

// Collects everything in memory.
class BufferSink : public OutputSink {
 public:
  bool write_text(std::string_view text) override {
    bytes.append(text);
    return true;
  }
  bool write_byte(std::uint8_t byte) override {
    bytes.push_back(static_cast<char>(byte));
    return true;
  }
  std::string bytes;
};

}  // namespace lbl
