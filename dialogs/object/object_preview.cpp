#include "dialogs/object/object_preview.h"

#include <QFile>
#include <system_error>

#include "dialogs/files/picture_rendering.h"
#include "rasterlib/capi/rasterlib.h"
#include "text/big5.h"

namespace lbl {

namespace {

// The bitmap of an earlier preview goes first, so that a failed drawing
// never shows it again.
void remove_preview_bitmap(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::remove(directory / kPreviewBitmapName, ignored);
}

// The preview bitmap shows a set bit white: drawing the object reversed
// shows its ink black, as it prints.
void reverse_for_screen(LabelObject& object) { object.reverse = object.reverse == 1 ? 0 : 1; }

QImage load_preview_bitmap(const std::filesystem::path& directory, bool drawn) {
  if (!drawn) return {};
  QImage image(preview_bitmap_path(directory));
  return image;
}

}  // namespace

QImage draw_barcode_preview(const std::filesystem::path& directory, LabelObject object) {
  remove_preview_bitmap(directory);
  reverse_for_screen(object);
  const std::string dir = directory.string();
  unsigned char* result = GetBarBits(&object, dir.c_str(), 0);
  return load_preview_bitmap(directory, result != nullptr);
}

QImage draw_text_preview(const std::filesystem::path& directory, TextPreview preview,
                         const raster::WindowsFontTable* fonts) {
  remove_preview_bitmap(directory);
  reverse_for_screen(preview.object);
  const std::string dir = directory.string();
  const int drawn = preview.call == TextPreview::Call::kReadAllEgo ? ReadAllEgo(dir.c_str(), &preview.object)
                                                                   : ReadFont(dir.c_str(), &preview.object, fonts);
  return load_preview_bitmap(directory, drawn != 0);
}

SerialWindow big5_selection(const QString& text, int start, int length) {
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  length = std::clamp(length, 0, static_cast<int>(text.size()) - start);
  const int byte_start = static_cast<int>(qstring_to_big5(text.left(start)).size());
  const int byte_length = static_cast<int>(qstring_to_big5(text.mid(start, length)).size());
  return {byte_start, byte_length};
}

std::pair<int, int> qt_selection(const QString& text, SerialWindow window) {
  // The first characters whose Big5 bytes reach the window's start and end.
  const int size = static_cast<int>(text.size());
  int bytes = 0;
  int start = -1;
  int end = -1;
  for (int i = 0; i <= size; ++i) {
    if (start < 0 && bytes >= window.start) start = i;
    if (end < 0 && bytes >= window.start + window.length) end = i;
    if (i < size) bytes += static_cast<int>(qstring_to_big5(text.mid(i, 1)).size());
  }
  if (start < 0) start = size;
  if (end < 0) end = size;
  if (end < start) end = start;
  return {start, end - start};
}

}  // namespace lbl
