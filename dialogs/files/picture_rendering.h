#pragma once
// PCX and ETO previews: the rendering library draws the picture into the
// preview bitmap (directory/cdefghij.bmp).

#include <QImage>
#include <QString>
#include <filesystem>

#include "files/picture_preview.h"

namespace lbl {

// 1 when the preview bitmap was written, 0 otherwise. source is kPcx or kEto.
int draw_picture_preview(PreviewSource source, const std::filesystem::path& directory, const QString& picture);

// A label's preview: its .umx bitmap, or when it has none, the label drawn
// with its stored values as the printer prints it (the configuration read
// from suite). A null image when neither can be had.
QImage label_picture(const std::string& label_path, const std::filesystem::path& suite);

// The path of the preview bitmap in a directory.
QString preview_bitmap_path(const std::filesystem::path& directory);

}  // namespace lbl
