#pragma once
// Byte codings shared by the generators: PCX run-length rows and header, and
// sending a file's bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "output/output_sink.h"

namespace lbl {

// One row as PCX run-length data: runs of 2 to 63 equal bytes as 0xC0 + run
// and the byte, a single byte of 0xC0 or more as 0xC1 and the byte, any
// other single byte as it is.
std::string pcx_rle_row(const std::uint8_t* row, int bytes);
int pcx_rle_size(const std::uint8_t* row, int bytes);

// The 128-byte PCX header of a one-bit picture.
std::array<std::uint8_t, 128> pcx_header(int width, int height);

// How a language sends the bytes of a data file inside a command.
enum class DataFileCoding {
  kUnchanged,
  kControlsEscaped,    // a byte below 0x20 as ">" and the byte + 0x40, ">" as ">0"
  kLineBreaksEscaped,  // CR or LF as "\&"
};

// Sends a file's bytes one by one in the given coding; a CR LF pair goes as
// CR alone. A file that cannot be opened sends "NULL FILE".
void send_file(OutputSink& sink, const std::filesystem::path& path, DataFileCoding coding);

}  // namespace lbl
