#include "rasterlib/text/printer_font.h"

#include <QFontDatabase>

#include "config/keyed_record_file.h"
#include "model/label_model.h"
#include "rasterlib/text/font_support.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::raster {

namespace {

// Empty names and a missing QGuiApplication count as unknown, so QFontDatabase is not queried in
// those cases.
bool known_family(const QString& face) {
  return !face.isEmpty() && fonts_available() && QFontDatabase::hasFamily(face);
}

}  // namespace

PrinterFontFace printer_font_face(const LabelObject& object, const RenderContext& context) {
  PrinterFontFace result{QString::fromLatin1(kPrinterFontFace)};
  if (!context.config_path.empty() && context.printer_type >= 0) {
    // The MFont value of the object's font: "0" = our own stand-in.
    int first = type_section_first(context.printer_type), last = type_section_last(context.printer_type);
    std::string mfont = trim_right(key_value(context.config_path, first, last, "MFont", object.font));
    if (!mfont.empty() && mfont[0] != '0') result.face = big5_to_qstring(mfont);
    int style = parse_int(trim_right(key_value(context.config_path, first, last, "Type", object.font)));
    // Type 1 gives bold and 2 gives bold italic; any other value gives plain.
    result.bold = style == 1 || style == 2;
    result.italic = style == 2;
    return result;
  }
  // Callers without a configuration put the MFont face into the font name.
  QString named = big5_to_qstring(field_text(object.font_name)).trimmed();
  if (known_family(named)) result.face = named;
  return result;
}

}  // namespace lbl::raster
