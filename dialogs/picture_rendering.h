#pragma once
// PCX and ETO previews: the rendering library draws the picture into the
// preview bitmap (directory/cdefghij.bmp). The library is loaded by name for
// each call, from the program's directory, then the preview directory, then
// the system's library path; without it no preview can be drawn.

#include <QString>
#include <filesystem>

#include "picture_preview.h"

namespace lbl {

// 1 when the preview bitmap was written, 0 otherwise (also when the library
// or its entry point is missing). source is kPcx or kEto.
int draw_picture_preview(PreviewSource source, const std::filesystem::path& directory, const QString& picture);

// The path of the preview bitmap in a directory.
QString preview_bitmap_path(const std::filesystem::path& directory);

}  // namespace lbl
