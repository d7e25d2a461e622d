#pragma once
// The previews of the text and barcode dialogs: the rendering library draws
// a working copy of the object into the preview bitmap of the directory
// (cdefghij.bmp), which is then loaded. A null image means nothing could be
// drawn or loaded; a bitmap left from an earlier preview is never shown.

#include <QImage>
#include <filesystem>

#include "forms/text_form.h"
#include "model/label_model.h"

namespace lbl {

namespace raster {
struct WindowsFontTable;
}

// GetBarBits (object, directory, 0).
QImage draw_barcode_preview(const std::filesystem::path& directory, LabelObject object);
// ReadFont (directory, object, fonts) or ReadAllEgo (directory, object).
QImage draw_text_preview(const std::filesystem::path& directory, TextPreview preview,
                         const raster::WindowsFontTable* fonts);

// A line edit's selection (or, with none, the caret) as bytes of its text
// in Big5; and the reverse, for showing a stored window.
SerialWindow big5_selection(const QString& text, int start, int length);
std::pair<int, int> qt_selection(const QString& text, SerialWindow window);

}  // namespace lbl
