#pragma once
// Helpers of the renderer tests: objects as the dialogs leave them, bar
// measurements and decoding through zxing-cpp.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/bitmap.h"
#include "model/label_model.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl::raster::test {

using lbl::test::TempDir;

inline LabelObject make_object(ObjectKind kind, std::string_view value) {
  LabelObject o{};
  o.link = kNoLink;
  o.kind = static_cast<int>(kind);
  set_field(o.value, value);
  return o;
}

// A barcode of the given type with narrow and wide elements in dots.
inline LabelObject barcode(int type, std::string_view value, int narrow = 2, int wide = 5, int height = 60) {
  LabelObject o = make_object(ObjectKind::Barcode, value);
  o.font = type;
  o.narrow = narrow;
  o.width = wide;
  o.height = height;
  return o;
}

// The bitmap with a white margin on every side (decoders want a quiet zone).
inline Bitmap with_margin(const Bitmap& b, int margin) {
  Bitmap out(b.width + 2 * margin, b.height + 2 * margin);
  out.draw(b, margin, margin);
  return out;
}

// Alternating runs along row y, starting with the first black dot: the
// widths of bar, space, bar, … up to the last black dot.
inline std::vector<int> runs(const Bitmap& b, int y) {
  std::vector<int> out;
  int x = 0;
  while (x < b.width && !b.get(x, y)) ++x;
  int last = b.width - 1;
  while (last >= 0 && !b.get(last, y)) --last;
  while (x <= last) {
    bool colour = b.get(x, y);
    int n = 0;
    while (x <= last && b.get(x, y) == colour) {
      ++n;
      ++x;
    }
    out.push_back(n);
  }
  return out;
}

// Height of the black run of column x starting at row y0.
inline int column_run(const Bitmap& b, int x, int y0 = 0) {
  int y = y0;
  while (y < b.height && b.get(x, y)) ++y;
  return y - y0;
}

inline std::string python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// Whether the zxing-cpp Python module can be used; checked once.
inline bool zxing_available() {
  static const bool available = std::system((python() + " -c 'import zxingcpp' >/dev/null 2>&1").c_str()) == 0;
  return available;
}

#define REQUIRE_ZXING()                                                                           \
  do {                                                                                            \
    if (!::lbl::raster::test::zxing_available())                                                  \
      GTEST_SKIP() << "zxing-cpp for Python is not installed (Debian package python3-zxing-cpp)"; \
  } while (0)

struct Decoded {
  std::string format;
  std::string text;
};

// Decodes the bitmap (margin added, scaled up by scale) with zxing-cpp.
inline std::optional<Decoded> zxing_decode(const Bitmap& bitmap, bool addon = false, int scale = 1) {
  TempDir dir;
  Bitmap b = with_margin(bitmap, 30);
  std::filesystem::path image = dir / "symbol.pgm";
  {
    std::ofstream out(image, std::ios::binary);
    out << "P5\n" << b.width * scale << " " << b.height * scale << "\n255\n";
    std::string row(static_cast<std::size_t>(b.width * scale), '\0');
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x)
        for (int k = 0; k < scale; ++k) row[static_cast<std::size_t>(x * scale + k)] = b.get(x, y) ? '\0' : '\xFF';
      for (int k = 0; k < scale; ++k) out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
  }
  std::string command = python() + " " + ZXING_DECODE_SCRIPT + " " + image.string() + (addon ? " addon" : "");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[512];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  std::size_t tab = output.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  return Decoded{output.substr(0, tab), output.substr(tab + 1)};
}

}  // namespace lbl::raster::test
