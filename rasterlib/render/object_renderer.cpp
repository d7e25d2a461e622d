/*
 * Renders a single label object to a bitmap. render_upright chooses a drawing routine by the
 * object's kind and maps the object's fields onto text, PDF417 or picture settings. render_bitmap
 * then inverts and turns the result. render_object_bitmap does the same and also writes the final
 * size back into the object. Files named by values are resolved through value_path and read with a
 * size cap.
 */
#include "rasterlib/render/object_renderer.h"

#include "base/file_io.h"

#include <fstream>
#include <string>

#include "rasterlib/barcode/barcode_object.h"
#include "rasterlib/barcode/pdf417_drawing.h"
#include "rasterlib/picture/picture_file.h"
#include "rasterlib/text/printer_font.h"
#include "rasterlib/text/text_encoding.h"
#include "rasterlib/text/text_renderer.h"
#include "rasterlib/text/windows_font_table.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::raster {

namespace {

// Text files of text blocks and PDF417 data are small; longer files are cut.
constexpr std::size_t kMaxDataFileBytes = 64 * 1024;

// At most kMaxDataFileBytes are read. A failed read gives none, and the caller then draws nothing.
std::optional<std::string> read_data_file(const RenderContext& context, std::string_view name) {
  Result<std::string> bytes = read_file(value_path(context, name), kMaxDataFileBytes);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// The object's own face name, trimmed on the right, takes precedence. Otherwise the font number
// selects from the table, but only within both the table's count and kMaxWindowsFonts. If neither
// applies, the face is an empty string.
QString windows_face(const LabelObject& o, const RenderContext& context) {
  std::string_view name = field_text(o.font_name);
  if (!is_blank(name)) return big5_to_qstring(trim_right(name));
  if (context.fonts && o.font >= 0 && o.font < context.fonts->count && o.font < kMaxWindowsFonts)
    return big5_to_qstring(field_text(context.fonts->face[o.font]));
  return {};
}

// Text objects of kinds 2 and 5: the style fields as the text dialogs set them.
TextStyle windows_text_style(const LabelObject& o, const RenderContext& context) {
  // Several object fields carry style flags here: narrow sets fixed pitch, guard strike-out,
  // readable underline and readable_position italic.
  TextStyle s;
  s.face = windows_face(o, context);
  s.char_width = o.width;
  s.char_height = o.height;
  s.gap = o.gap;
  s.line_spacing = o.line_spacing;
  s.fixed_pitch = o.narrow == 1;
  s.strike_out = o.guard == 1;
  s.underline = o.readable == 1;
  s.italic = o.readable_position == 1;
  s.bold = o.bold == 1;
  // Text blocks pass centred through as the alignment. Windows text only centres, within
  // centring_width, when centred is 1.
  if (o.kind == static_cast<int>(ObjectKind::TextBlock)) {
    s.align = o.centred;
  } else if (o.centred == 1) {
    s.box_width = o.centring_width;
  }
  return s;
}

std::optional<Bitmap> render_printer_text(const LabelObject& o, const RenderContext& context) {
  PrinterFontFace face = printer_font_face(o, context);
  TextStyle s;
  s.face = face.face;
  s.bold = face.bold;
  s.italic = face.italic;
  s.char_width = o.width;
  s.char_height = o.height;
  s.gap = o.gap;
  s.fixed_pitch = true;
  s.em_cell = true;
  // Printer fonts with square cells are two-byte (Chinese) fonts.
  s.full_width_cells = 4LL * o.width >= 3LL * o.height;
  if (o.centred == 1) s.box_width = o.centring_width;
  return render_text(text_lines(field_text(o.value)), s);
}

std::optional<Bitmap> render_text_block(const LabelObject& o, const RenderContext& context) {
  // A text block's value is the name of the file that holds its text.
  std::optional<std::string> text = read_data_file(context, field_text(o.value));
  if (!text || is_blank(*text)) return std::nullopt;
  QStringList lines = text_lines(*text);
  while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // the file's last line end
  return render_text(lines, windows_text_style(o, context));
}

std::optional<Bitmap> render_pdf417_object(const LabelObject& o, const RenderContext& context) {
  std::optional<std::string> data = read_data_file(context, field_text(o.value));
  if (!data || data->empty()) return std::nullopt;
  Pdf417Geometry g;
  // The PDF417 geometry comes from width, height, gap and narrow.
  g.module_width = o.width;
  g.row_height = o.height;
  g.columns = o.gap;
  g.security = o.narrow;
  return draw_pdf417(*data, g);
}

std::optional<Bitmap> render_picture_object(const LabelObject& o, const RenderContext& context) {
  std::optional<Bitmap> picture = read_picture(value_path(context, field_text(o.value)));
  if (!picture) return std::nullopt;
  // bold = 1 switches to percent scaling, with readable_position as the percent.
  return scale_picture(*picture, o.width, o.height, o.bold == 1, o.readable_position);
}

}  // namespace

std::optional<Bitmap> render_upright(const LabelObject& o, const RenderContext& context) {
  // A blank value gives no bitmap for every kind, before any file is read.
  if (is_blank(field_text(o.value))) return std::nullopt;
  switch (static_cast<ObjectKind>(o.kind)) {
    case ObjectKind::PrinterText: return render_printer_text(o, context);
    case ObjectKind::Pdf417: return render_pdf417_object(o, context);
    case ObjectKind::WindowsText: return render_text(text_lines(field_text(o.value)), windows_text_style(o, context));
    case ObjectKind::Barcode: return render_barcode(o);
    case ObjectKind::Picture: return render_picture_object(o, context);
    case ObjectKind::TextBlock: return render_text_block(o, context);
    // Lines, bars, boxes and unknown kinds give no bitmap here.
    default: return std::nullopt;
  }
}

std::optional<Bitmap> render_bitmap(const LabelObject& object, const RenderContext& context) {
  std::optional<Bitmap> bitmap = render_upright(object, context);
  // An empty bitmap counts as no bitmap, so the steps below never run on one.
  if (!bitmap || bitmap->empty()) return std::nullopt;
  // The image is inverted before it is turned.
  if (object.reverse == 1) bitmap->invert();
  // Only the low two bits of rotation count, so a rotation of 5 turns like 1.
  if (object.rotation & 3) *bitmap = rotated(*bitmap, object.rotation & 3);
  return bitmap;
}

std::optional<Bitmap> render_object_bitmap(LabelObject& object, const RenderContext& context) {
  std::optional<Bitmap> bitmap = render_bitmap(object, context);
  if (bitmap) {
    // The size is taken after rotation, so a quarter-turned object reports its turned width and
    // height.
    object.x_end = bitmap->width;
    object.y_end = bitmap->height;
  }
  return bitmap;
}

}  // namespace lbl::raster
