/*
 * Moves one-bit bitmaps to and from QImage and writes them as PNG or preview BMP files. Reading
 * thresholds grey at 128, after flattening any alpha onto white. PNG output goes through to_qimage
 * into a memory buffer and then save_file, while the BMP is assembled byte by byte.
 */
#include "rasterlib/bitmap/bitmap_image.h"

#include "base/file_io.h"

#include <QBuffer>
#include <QFile>
#include <bit>
#include <cstring>

namespace lbl::raster {

static_assert(std::endian::native == std::endian::little, "the grey-to-bit packing reads bytes little-endian");

QImage to_qimage(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  // Format_Mono keeps the leftmost pixel in the most significant bit, as Bitmap does, so rows copy
  // unchanged. The colour table maps bit 1 to black.
  QImage image(bitmap.width, bitmap.height, QImage::Format_Mono);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(image.scanLine(y), bitmap.row(y), static_cast<std::size_t>(bitmap.stride));
  return image;
}

Bitmap from_grayscale8(const QImage& image) {
  Bitmap out(image.width(), image.height());
  const int whole = out.width / 8;
  for (int y = 0; y < out.height; ++y) {
    const uchar* src = image.constScanLine(y);
    std::uint8_t* dst = out.row(y);
    // Eight grey bytes to one bitmap byte: the top bit of each inverted grey
    // level is its black dot; the multiplication gathers the eight bits,
    // the first byte's into the most significant place.
    for (int b = 0; b < whole; ++b, src += 8) {
      std::uint64_t grey;
      std::memcpy(&grey, src, 8);
      // A grey byte below 128 has its top bit clear, so inverting leaves that bit set. The shift
      // moves it to bit 0 of its byte.
      std::uint64_t dark = (~grey & 0x8080808080808080ULL) >> 7;
      // Byte i's bit lands at bit 63 - i of the product, so after the shift byte 0 is bit 7. For
      // example, grey bytes 0, 255, 255, ... give 0x80.
      dst[b] = static_cast<std::uint8_t>((dark * 0x8040201008040201ULL) >> 56);
    }
    // Dots past the last whole group of eight are tested one at a time and ORed into their byte.
    for (int x = whole * 8; x < out.width; ++x, ++src)
      if (*src < 128) dst[x >> 3] |= std::uint8_t(0x80u >> (x & 7));
  }
  return out;
}

Bitmap from_qimage(const QImage& image) {
  if (image.isNull()) return {};
  QImage grey = image;
  if (image.hasAlphaChannel()) {
    // Transparent areas are paper: flatten onto white first.
    grey = QImage(image.size(), QImage::Format_RGB32);
    grey.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        QRgb p = image.pixel(x, y);
        int a = qAlpha(p);
        // Blends towards white by alpha: a = 0 gives 255 and a = 255 leaves c unchanged. With a =
        // 128, black 0 becomes mid grey 127.
        auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
        grey.setPixel(x, y, qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p))));
      }
  }
  return from_grayscale8(grey.convertToFormat(QImage::Format_Grayscale8));
}

bool write_png(const Bitmap& bitmap, const std::filesystem::path& path) {
  QImage image = to_qimage(bitmap);
  // An empty bitmap gives a null image and no file is written.
  if (image.isNull()) return false;
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
  return static_cast<bool>(save_file(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size()))));
}

namespace {

void put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool write_preview_bmp(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (bitmap.empty()) return false;
  // BMP rows are padded to 4 bytes and stored bottom-up.
  const int row_bytes = (bitmap.stride + 3) & ~3;
  const std::uint32_t image_bytes = static_cast<std::uint32_t>(row_bytes) * static_cast<std::uint32_t>(bitmap.height);
  // The offset is a 14-byte file header, a 40-byte info header and two 4-byte palette entries.
  const std::uint32_t offset = 14 + 40 + 8;
  QByteArray b;
  b.reserve(static_cast<qsizetype>(offset + image_bytes));
  b.append("BM");
  put32(b, offset + image_bytes);
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(bitmap.width));
  // A positive height marks the rows as bottom-up, which matches the reverse loop below.
  put32(b, static_cast<std::uint32_t>(bitmap.height));
  put16(b, 1);
  put16(b, 1);
  put32(b, 0);
  put32(b, image_bytes);
  put32(b, 2835);  // 72 dpi; the dialogs ignore it
  put32(b, 2835);
  put32(b, 2);
  put32(b, 2);
  put32(b, 0x00000000);  // colour 0 black
  put32(b, 0x00FFFFFF);  // colour 1 white
  for (int y = bitmap.height - 1; y >= 0; --y) {
    b.append(reinterpret_cast<const char*>(bitmap.row(y)), bitmap.stride);
    for (int i = bitmap.stride; i < row_bytes; ++i) b.append('\0');
  }
  return static_cast<bool>(save_file(path, std::string_view(b.constData(), static_cast<std::size_t>(b.size()))));
}

}  // namespace lbl::raster
