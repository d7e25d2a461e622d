/*
 * Recomputes an object's bitmap, its recorded size and its bounds. set_printer stores the printer
 * type and anchor rule that every later rebuild uses, so it must come first; until it is called
 * the type is -1 and barcodes skip the Out lookup. rebuild handles shapes without drawing and
 * adjusts barcodes, then calls draw. draw builds a render context and, for PDF417, first expands
 * the template into a scratch directory that is created on first use and kept for the builder's
 * life.
 */
#include "document/object_builder.h"

#include "config/keyed_record_file.h"
#include "document/object_geometry.h"
#include "rasterlib/render/object_renderer.h"
#include "rasterlib/render/render_context.h"
#include "text/text_util.h"
#include "values/field_values.h"
#include "values/pdf417_template.h"

namespace lbl::design {

namespace {

constexpr int kLongBarcodeType = 17;
constexpr std::size_t kLongBarcodeChars = 19;
constexpr int kOutBarcodeTypes = 6;  // types below this take "Out"

}  // namespace

ObjectBuilder::ObjectBuilder(const DesignEnvironment& environment) : environment_(environment) {}

void ObjectBuilder::set_printer(int printer_type, int anchor_rule) {
  printer_type_ = printer_type;
  anchor_rule_ = anchor_rule;
}

std::optional<Bitmap> ObjectBuilder::draw(const LabelObject& o, const LabelObject* objects, int count) {
  raster::RenderContext context;
  context.directory = environment_.program_directory;
  context.fonts = environment_.fonts;
  context.config_path = environment_.config_path();
  context.printer_type = printer_type_;
  if (!o.is(ObjectKind::Pdf417)) return raster::render_bitmap(o, context);

  // PDF417 data comes from a template whose placeholders take other objects'
  // values; the expansion is drawn and the object keeps its own value.
  if (!scratch_) scratch_ = std::make_unique<QTemporaryDir>();
  // When the scratch directory cannot be made, there is no bitmap, so rebuild falls back to the
  // recorded size.
  if (!scratch_->isValid()) return std::nullopt;
  LabelObject expanded = o;
  // The value is resolved to a template file path. prepare_pdf417 then writes the expansion,
  // filled from the other objects, into the scratch directory, and the copy is pointed at that
  // file. o itself keeps its value.
  set_value(expanded, raster::value_path(context, field_text(o.value)).string());
  if (!prepare_pdf417(expanded, objects, count, scratch_->path().toStdString())) return std::nullopt;
  set_value(expanded, (std::filesystem::path(scratch_->path().toStdString()) / kPdf417ScratchFile).string());
  return raster::render_bitmap(expanded, context);
}

BitmapRef ObjectBuilder::rebuild(LabelObject& o, const LabelObject* objects, int count) {
  if (o.is_shape()) {
    derive_shape_fields(o);
    // Shapes have no bitmap, so their bounds are taken with zero width and height.
    const Bounds b = object_bounds(o, anchor_rule_, 0, 0);
    o.bounds[0] = b.left, o.bounds[1] = b.top, o.bounds[2] = b.right, o.bounds[3] = b.bottom;
    return nullptr;
  }
  if (o.is(ObjectKind::Barcode)) {
    // Types below 6 read Out from the printer type's sections of the configuration file, which is
    // opened anew on each such rebuild.
    if (o.font < kOutBarcodeTypes && printer_type_ >= 0) {
      auto config = KeyedRecordFile::open(environment_.config_path());
      o.line_spacing = parse_int(
          trim_right(config->value(type_section_first(printer_type_), type_section_last(printer_type_), "Out", 0)));
    }
    // The cut is made on o itself, so the stored value shrinks to 19 bytes, not just the drawing.
    if (o.font == kLongBarcodeType) set_value(o, cut_to_bytes(field_text(o.value), kLongBarcodeChars));
  }

  BitmapRef bitmap;
  if (std::optional<Bitmap> drawn = draw(o, objects, count)) bitmap = std::make_shared<const Bitmap>(std::move(*drawn));
  const bool records_size = o.is(ObjectKind::Pdf417) || o.is(ObjectKind::WindowsText) || o.is(ObjectKind::Picture) ||
                            o.is(ObjectKind::TextBlock);
  // Kinds outside this list keep x_end and y_end as they were read.
  if (bitmap && records_size) {
    o.x_end = bitmap->width;
    o.y_end = bitmap->height;
  }
  // Without a bitmap the last recorded size stands in.
  const int width = bitmap ? bitmap->width : o.x_end;
  const int height = bitmap ? bitmap->height : o.y_end;
  const Bounds b = object_bounds(o, anchor_rule_, width, height);
  o.bounds[0] = b.left, o.bounds[1] = b.top, o.bounds[2] = b.right, o.bounds[3] = b.bottom;
  return bitmap;
}

}  // namespace lbl::design
