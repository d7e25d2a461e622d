#pragma once
// Conversions between Bitmap and QImage, and the files written from bitmaps.

#include <QImage>
#include <filesystem>

#include "model/bitmap.h"

namespace lbl::raster {

// A QImage::Format_Mono image: colour 0 white, colour 1 black.
QImage to_qimage(const Bitmap& bitmap);

// One bit per pixel: a pixel whose grey level is below 128 is black. Fully
// transparent pixels count as white.
Bitmap from_qimage(const QImage& image);
// The same over an 8-bit grey image, without conversions (the text renderer).
Bitmap from_grayscale8(const QImage& image);

// A 1-bit PNG, white background, black ink.
bool write_png(const Bitmap& bitmap, const std::filesystem::path& path);

// The preview file "cdefghij.bmp" of the dialogs and of printing through the
// Windows driver: a 1-bit BMP whose palette is black (0) and white (1), the
// bitmap's bits written unchanged, so a black dot shows white. Callers that
// show it invert the object's reverse flag before rendering; the driver path
// copies it with source-invert onto a white page.
inline constexpr const char* kPreviewFileName = "cdefghij.bmp";
bool write_preview_bmp(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace lbl::raster
