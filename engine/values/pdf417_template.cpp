/*
 * Builds PDF417 data from a template file: placeholders are replaced by the values of the label's
 * objects, and the result is written to a scratch file whose name then becomes the object's value.
 */
#include "values/pdf417_template.h"

#include "base/file_io.h"

#include <fstream>

#include "text/text_util.h"

namespace lbl {

std::string expand_pdf417_template(std::string_view text, const LabelObject* objects, int count) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_lead_byte(text[i]) && i + 1 < text.size()) {  // a 0x5C second byte opens nothing
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    if (text.compare(i, 2, "\\\"") == 0) {
      std::size_t end = text.find("\"\\", i + 2);
      // The closing quote and backslash must come within 20 characters of the opening one.
      // Otherwise the text is copied byte by byte like any other text.
      if (end != std::string_view::npos && end - (i + 2) <= 20) {
        std::string_view name = text.substr(i + 2, end - (i + 2));
        const LabelObject* match = nullptr;
        // The first object with that field name wins.
        for (int k = 0; k < count && !match; ++k)
          if (field_text(objects[k].field_name) == name) match = &objects[k];
        if (match) {
          std::string_view value = field_text(match->value);
          for (std::size_t v = 0; v < value.size(); ++v) {
            if (value[v] == '\\' && v + 1 < value.size() && (value[v + 1] == 'r' || value[v + 1] == 'f')) {
              out += value[v + 1] == 'r' ? '\r' : '\n';
              ++v;
            } else {
              if (is_lead_byte(value[v]) && v + 1 < value.size()) out += value[v++];
              out += value[v];
            }
          }
          i = end + 2;
          continue;
        }
      }
    }
    // An unknown name also ends here, so the placeholder is copied one byte at a time as written.
    out += text[i++];
  }
  return out;
}

bool prepare_pdf417(LabelObject& object, const LabelObject* objects, int count,
                    const std::filesystem::path& directory) {
  std::string expanded = "PDF417";
  // A template that cannot be read leaves the fixed text "PDF417" as the data.
  if (Result<std::string> text = read_file(std::string(field_text(object.value)), kPdf417TemplateBytes))
    expanded = expand_pdf417_template(*text, objects, count);
  std::ofstream out(directory / kPdf417ScratchFile, std::ios::binary | std::ios::trunc);
  // The object's value is changed only after the write and flush succeed. On failure it still
  // names the template.
  if (!out || !out.write(expanded.data(), static_cast<std::streamsize>(expanded.size())).flush()) return false;
  set_field(object.value, kPdf417ScratchFile);
  return true;
}

}  // namespace lbl
