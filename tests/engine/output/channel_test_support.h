#pragma once
// Helpers of the output channel tests: command streams and how they are fed
// to a channel.

#include <cstddef>
#include <cstdint>
#include <string>

#include "output/output_channel.h"
#include "tests/engine/test_support.h"

namespace lbl::test {

// Every byte value once, 0x00 to 0xFF.
inline std::string all_byte_values() {
  std::string bytes(256, '\0');
  for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
  return bytes;
}

// A reproducible stream of the given size that holds every byte value many
// times (a linear congruential sequence).
inline std::string command_stream(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(state >> 16);
  }
  return bytes;
}

// Sends the stream as a generator would: command lines of up to 256 bytes
// through write_text, with runs of single bytes through write_byte between
// them. False when any write failed.
inline bool send_stream(OutputChannel& channel, const std::string& stream) {
  bool ok = true;
  std::size_t pos = 0;
  for (std::size_t piece = 0; pos < stream.size(); ++piece) {
    std::size_t length = std::min<std::size_t>(stream.size() - pos, 1 + (piece * 37) % 256);
    if (piece % 5 == 4) {
      for (std::size_t i = 0; i < length; ++i)
        ok = channel.write_byte(static_cast<unsigned char>(stream[pos + i])) && ok;
    } else {
      ok = channel.write_text(std::string_view(stream).substr(pos, length)) && ok;
    }
    pos += length;
  }
  return ok;
}

inline void write_ports_ini(const TempDir& dir, const std::string& text) { write_bytes(dir / "ports.ini", text); }

}  // namespace lbl::test
