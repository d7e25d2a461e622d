// The C entry points over the C++ renderer. Nothing here throws past the
// boundary: a failure is a null result.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "rasterlib/bitmap/bitmap_image.h"
#include "rasterlib/capi/rasterlib.h"
#include "rasterlib/picture/picture_file.h"
#include "rasterlib/render/label_renderer.h"
#include "rasterlib/render/object_renderer.h"

using lbl::Bitmap;
using lbl::LabelObject;
using namespace lbl::raster;

namespace {

// A null or empty string gives an empty path, so the preview file lands in the current directory.
std::filesystem::path directory_of(const char* directory) {
  return directory && *directory ? std::filesystem::path(directory) : std::filesystem::path();
}

std::filesystem::path preview_path(const char* directory) { return directory_of(directory) / kPreviewFileName; }

// The copy belongs to the caller and is released with FreeBits. row_bytes may be null.
unsigned char* to_block(const Bitmap& bitmap, int* row_bytes) {
  auto* block = static_cast<unsigned char*>(std::malloc(bitmap.bytes.size()));
  if (!block) return nullptr;
  std::memcpy(block, bitmap.bytes.data(), bitmap.bytes.size());
  if (row_bytes) *row_bytes = bitmap.stride;
  return block;
}

// Renders the object, sets its x_end and y_end and hands the bitmap out as the
// caller asked.
unsigned char* produce(LabelObject* object, const RenderContext& context, int* row_bytes, int to_file,
                       const char* directory) {
  if (!object) return nullptr;
  try {
    std::optional<Bitmap> bitmap = render_object_bitmap(*object, context);
    if (!bitmap) return nullptr;
    // With to_file 1 the write result is not checked, and null is returned even when the file was
    // written. row_bytes is still set.
    if (to_file == 1) {
      if (row_bytes) *row_bytes = bitmap->stride;
      write_preview_bmp(*bitmap, preview_path(directory));
      return nullptr;
    }
    return to_block(*bitmap, row_bytes);
  } catch (...) {
    return nullptr;
  }
}

// Returns 1 only when a bitmap exists and the file was written.
int preview(const std::optional<Bitmap>& bitmap, const char* directory) {
  try {
    return bitmap && write_preview_bmp(*bitmap, preview_path(directory)) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" {

unsigned char* SendFontBits(LabelObject* object, const WindowsFontTable* fonts, int* row_bytes, int to_file) {
  RenderContext context;
  context.fonts = fonts;
  // No directory is passed, so a to_file preview goes to the current directory.
  return produce(object, context, row_bytes, to_file, nullptr);
}

unsigned char* SendBarBits(LabelObject* object, int* row_bytes, int to_file) {
  return produce(object, RenderContext{}, row_bytes, to_file, nullptr);
}

unsigned char* SendMapBits(LabelObject* object, int* row_bytes, int to_file) {
  return produce(object, RenderContext{}, row_bytes, to_file, nullptr);
}

unsigned char* Pdf417(const char* program_directory, LabelObject* object, int* row_bytes, int to_file) {
  RenderContext context;
  context.directory = directory_of(program_directory);
  // The program directory serves both to find the data file and as the preview's location.
  return produce(object, context, row_bytes, to_file, program_directory);
}

unsigned char* TotalMap(const char* config_path, int section_start, LabelObject* objects, int count, int width_dots,
                        int height_dots, int turned, const char* program_directory, int* width, int* height,
                        int* row_bytes, int, int) {
  try {
    RenderContext context;
    context.directory = directory_of(program_directory);
    // For example, section_start 500 gives printer type 3. Without a path, or with a section_start
    // below 200, no configuration is used.
    if (config_path && *config_path && section_start >= 200) {
      context.config_path = config_path;
      context.printer_type = (section_start - 200) / 100;
    }
    std::optional<Bitmap> bitmap = render_label(objects, count, width_dots, height_dots, turned == 1, context);
    if (!bitmap) return nullptr;
    if (width) *width = bitmap->width;
    if (height) *height = bitmap->height;
    return to_block(*bitmap, row_bytes);
  } catch (...) {
    return nullptr;
  }
}

int CntBarCode(LabelObject* object) {
  if (!object) return 0;
  try {
    // Uses render_bitmap rather than render_object_bitmap. x_end becomes 0 when the barcode cannot
    // be drawn.
    std::optional<Bitmap> bitmap = render_bitmap(*object, RenderContext{});
    int w = bitmap ? bitmap->width : 0;
    object->x_end = w;
    return w;
  } catch (...) {
    return 0;
  }
}

int ReadWinFont(const char* path, WindowsFontTable* table) {
  if (!path || !table) return 0;
  try {
    return read_font_table(path, *table);
  } catch (...) {
    return 0;
  }
}

int ReadPcx(const char* directory, const char* picture_path) {
  if (!picture_path) return 0;
  return preview(read_picture(picture_path), directory);
}

// ETO files share ReadPcx, since both go through read_picture.
int ReadEto(const char* directory, const char* picture_path) { return ReadPcx(directory, picture_path); }

int ReadFont(const char* directory, LabelObject* object, const WindowsFontTable* fonts) {
  if (!object) return 0;
  RenderContext context;
  context.fonts = fonts;
  context.directory = directory_of(directory);
  try {
    return preview(render_object_bitmap(*object, context), directory);
  } catch (...) {
    return 0;
  }
}

int ReadAllEgo(const char* directory, LabelObject* object) {
  if (!object) return 0;
  // Works on a copy forced to be a printer-font text with no font name. Only x_end and y_end go
  // back to the caller's object, and only on success.
  LabelObject own = *object;
  own.kind = static_cast<int>(lbl::ObjectKind::PrinterText);
  own.font_name[0] = '\0';  // our own stand-in, whatever the name says
  try {
    std::optional<Bitmap> bitmap = render_bitmap(own, RenderContext{});
    if (bitmap) {
      object->x_end = bitmap->width;
      object->y_end = bitmap->height;
    }
    return preview(bitmap, directory);
  } catch (...) {
    return 0;
  }
}

unsigned char* GetBarBits(LabelObject* object, const char* directory, int return_bitmap) {
  if (!object) return nullptr;
  // return_bitmap 1 returns a malloc block whose row length is not reported; any other value
  // writes the preview file.
  if (return_bitmap == 1) return produce(object, RenderContext{}, nullptr, 0, nullptr);
  try {
    // The object pointer returned on success here is not a malloc block and must not go to
    // FreeBits.
    std::optional<Bitmap> bitmap = render_object_bitmap(*object, RenderContext{});
    // Any non-null pointer means success; the object itself serves.
    return preview(bitmap, directory) ? reinterpret_cast<unsigned char*>(object) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

// free ignores null, so a failed call's result may be passed here.
void FreeBits(unsigned char* bits) { std::free(bits); }

}  // extern "C"
