/*
 * Loads picture files and scales them for picture objects. read_picture checks the file size,
 * reads the whole file and hands the bytes to read_picture_bytes. That function picks the decoder
 * from the leading bytes. scale_picture computes the target size and checks it before scaling.
 */
#include "rasterlib/picture/picture_file.h"

#include "base/file_io.h"

#include <QImage>
#include <algorithm>
#include <fstream>
#include <string>

#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/bitmap/raster_limits.h"
#include "rasterlib/picture/eto_format.h"
#include "rasterlib/picture/pcx_reader.h"

namespace lbl::raster {

std::optional<Bitmap> read_picture_bytes(std::string_view bytes) {
  // The signatures are checked in this order; bytes that match none of them give no bitmap.
  if (bytes.size() >= 4 && bytes.substr(0, 4) == "ETO1") return read_eto(bytes);
  // A first byte of 10 is the PCX manufacturer byte; read_pcx checks the rest.
  if (!bytes.empty() && static_cast<unsigned char>(bytes[0]) == 10) return read_pcx(bytes);
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") {
    QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
    // The size is checked after Qt decodes the picture, since the BMP header is not read here.
    if (image.isNull() || !size_is_reasonable(image.width(), image.height())) return std::nullopt;
    return from_qimage(image);
  }
  return std::nullopt;
}

std::optional<Bitmap> read_picture(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // Empty files, files too large and files whose size cannot be read are all refused.
  if (ec || size == 0 || size > kMaxPictureFileBytes) return std::nullopt;
  Result<std::string> bytes = read_file(path, static_cast<std::size_t>(size));
  // A read that returns fewer bytes than the reported size is refused.
  if (!bytes || bytes->size() != size) return std::nullopt;
  return read_picture_bytes(*bytes);
}

std::optional<Bitmap> scale_picture(const Bitmap& picture, int width, int height, bool scale_on, int scale_percent) {
  // long long keeps w × percent from overflowing before the size check.
  long long w = picture.width, h = picture.height;
  if (scale_on) {
    // The percent is raised to at least 1 and each side to at least one dot. For example, 200 ×
    // 100 at 50 % gives 100 × 50, and at 0 % gives 2 × 1.
    int percent = std::max(1, scale_percent);
    w = std::max(1LL, w * percent / 100);
    h = std::max(1LL, h * percent / 100);
  } else {
    // Any width or height of 0 or less keeps the picture's own size in that direction.
    if (width > 0) w = width;
    if (height > 0) h = height;
  }
  if (!size_is_reasonable(w, h)) return std::nullopt;
  return scaled(picture, static_cast<int>(w), static_cast<int>(h));
}

}  // namespace lbl::raster
