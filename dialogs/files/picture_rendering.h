#pragma once
// PCX and ETO previews: the rendering library draws the picture into the
// preview bitmap (directory/cdefghij.bmp).

#include <QString>
#include <filesystem>

#include "files/picture_preview.h"

namespace lbl {

// 1 when the preview bitmap was written, 0 otherwise. source is kPcx or kEto.
int draw_picture_preview(PreviewSource source, const std::filesystem::path& directory, const QString& picture);

// The path of the preview bitmap in a directory.
QString preview_bitmap_path(const std::filesystem::path& directory);

}  // namespace lbl
