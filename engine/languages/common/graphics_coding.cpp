/*
 * Codes PCX run-length rows, builds a one-bit PCX header and streams a file's bytes into a sink in
 * a language's escaping. code_row holds the only coding rule and takes an emit callback:
 * pcx_rle_row collects the bytes and pcx_rle_size only counts them, so a size always matches its
 * row.
 */
#include "languages/common/graphics_coding.h"

#include "base/file_io.h"

#include <fstream>
#include <iterator>

namespace lbl {

namespace {

template <typename Emit>
void code_row(const std::uint8_t* row, int bytes, Emit&& emit) {
  int i = 0;
  while (i < bytes) {
    std::uint8_t b = row[i];
    int run = 1;
    while (i + run < bytes && row[i + run] == b && run < 63) ++run;
    if (run >= 2) {
      emit(static_cast<std::uint8_t>(0xC0 + run));
      emit(b);
    } else if (b >= 0xC0) {
      emit(0xC1);
      emit(b);
    } else {
      emit(b);
    }
    i += run;
  }
}

}  // namespace

std::string pcx_rle_row(const std::uint8_t* row, int bytes) {
  std::string out;
  code_row(row, bytes, [&](std::uint8_t b) { out.push_back(static_cast<char>(b)); });
  return out;
}

int pcx_rle_size(const std::uint8_t* row, int bytes) {
  int n = 0;
  code_row(row, bytes, [&](std::uint8_t) { ++n; });
  return n;
}

std::array<std::uint8_t, 128> pcx_header(int width, int height) {
  std::array<std::uint8_t, 128> h{};
  auto put16 = [&](int at, int v) {
    h[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v & 0xFF);
    h[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  h[0] = 10;
  h[1] = 0;
  h[2] = 1;
  h[3] = 1;
  // The header holds the last column and row, low byte first: a 100 x 50 picture stores 99 and 49.
  put16(8, width - 1);
  put16(10, height - 1);
  h[65] = 1;
  // Bytes per row are rounded up to whole bytes, so width 100 gives 13.
  put16(66, (width + 7) / 8);
  put16(68, 1);
  return h;
}

void send_file(OutputSink& sink, const std::filesystem::path& path, DataFileCoding coding) {
  Result<std::string> file = read_file(path);
  if (!file) {
    sink.write_text("NULL FILE");
    return;
  }
  const std::string& bytes = *file;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<std::uint8_t>(bytes[i]);
    // Only the LF is skipped; b still holds the CR, which is then coded like any other byte.
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;  // CR LF goes as CR
    if (coding == DataFileCoding::kControlsEscaped && b < 0x20) {
      sink.write_byte('>');
      sink.write_byte(static_cast<std::uint8_t>(b + 0x40));
    } else if (coding == DataFileCoding::kControlsEscaped && b == '>') {
      sink.write_byte('>');
      sink.write_byte('0');
    } else if (coding == DataFileCoding::kLineBreaksEscaped && (b == '\r' || b == '\n')) {
      sink.write_byte('\\');
      sink.write_byte('&');
    } else {
      sink.write_byte(b);
    }
  }
}

}  // namespace lbl
