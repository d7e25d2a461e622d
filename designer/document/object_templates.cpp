/*
 * Creates the object a tool places: every field starts zeroed, the link is set to kNoLink, and
 * each template fills in its kind, sizes and strings. Shapes get an end point equal to their
 * start.
 */
#include "document/object_templates.h"

#include "text/text_util.h"

namespace lbl::design {

LabelObject make_object(ObjectTemplate t, int x, int y, const TemplateOptions& options) {
  // Value-initialisation zeroes every field first, so the template only sets what differs.
  LabelObject o{};
  o.link = kNoLink;
  o.x = x;
  o.y = y;
  auto kind = [&o](ObjectKind k) { o.kind = static_cast<int>(k); };
  switch (t) {
    case ObjectTemplate::Text:
      kind(ObjectKind::WindowsText);
      o.width = 24;
      o.height = 46;
      set_field(o.value, "TEXT");
      set_field(o.font_name, "Arial");
      set_field(o.field_name, "Font");
      break;
    case ObjectTemplate::Barcode:
      kind(ObjectKind::Barcode);
      o.font = 15;
      o.gap = 1;
      o.width = 5;
      o.height = 60;
      o.narrow = 2;
      set_field(o.value, "CODE 39");
      set_field(o.font_name, "Code 39");
      set_field(o.field_name, "Barcode");
      break;
    case ObjectTemplate::Pdf417:
      kind(ObjectKind::Pdf417);
      o.font = 0;
      o.gap = 3;  // data columns
      o.width = 2;
      o.height = 12;
      o.narrow = 1;  // security level
      set_field(o.value, "PDF417.TXT");
      set_field(o.font_name, "PDF417");
      set_field(o.field_name, "2D_Barcode");
      break;
    case ObjectTemplate::TextBlock:
      kind(ObjectKind::TextBlock);
      o.width = 16;
      o.height = 38;
      set_field(o.value, "TAGORA.TXT");
      set_field(o.font_name, "Arial");
      set_field(o.field_name, "TextFile");
      break;
    case ObjectTemplate::Picture:
      kind(ObjectKind::Picture);
      // Only the file name comes from the options; the picture's width and height stay 0.
      set_field(o.value, options.file);
      set_field(o.field_name, "Graphic Map");
      break;
    case ObjectTemplate::Line:
      // With the model's line mode 0 the line tool makes a bar (kind 8) in place of a line.
      kind(options.line_mode == 0 ? ObjectKind::Bar : ObjectKind::Line);
      o.gap = options.line_thickness;
      set_field(o.field_name, "Line");
      break;
    case ObjectTemplate::Box:
      kind(ObjectKind::Box);
      o.gap = options.line_thickness;
      set_field(o.field_name, "Box");
      break;
  }
  // The line template may yield a bar, so this covers every shape kind. The shape has zero length
  // until the drawing tool moves its end point.
  if (o.is_shape()) {
    o.x_end = x;
    o.y_end = y;
  }
  return o;
}

}  // namespace lbl::design
