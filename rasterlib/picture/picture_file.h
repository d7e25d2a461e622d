#pragma once
// Picture files of picture objects and previews: BMP (through Qt), PCX and
// ETO, told apart by their first bytes.

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/bitmap.h"

namespace lbl::raster {

// Pictures larger than this are refused unread.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u * 1024 * 1024;

std::optional<Bitmap> read_picture_bytes(std::string_view bytes);
std::optional<Bitmap> read_picture(const std::filesystem::path& path);

// The picture scaled as a picture object asks: with scale_on the picture's own
// size times scale_percent / 100; otherwise width and height in dots, 0
// keeping the picture's own size in that direction.
// Empty when the result would be unreasonably large.
std::optional<Bitmap> scale_picture(const Bitmap& picture, int width, int height, bool scale_on, int scale_percent);

}  // namespace lbl::raster
