#pragma once
// PDF417 data from a template text file whose placeholders \"NAME\" take the
// values of the label's objects.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/label_model.h"

namespace lbl {

constexpr std::size_t kPdf417TemplateBytes = 2048;
constexpr const char* kPdf417ScratchFile = "pdfcnv.map";

// The expanded text: each \"NAME\" (a name of up to 20 characters) becomes the
// value of the object whose field name is NAME, with "\r" and "\f" in that
// value turned into CR and LF; unknown names stay as written. Only the first
// 2048 bytes of the template are read; the expansion itself is not cut.
std::string expand_pdf417_template(std::string_view text, const LabelObject* objects, int count);

// Reads the template the object's value names, writes the expansion to
// pdfcnv.map in directory and makes that the object's value. A template that
// cannot be opened gives the text "PDF417". False when pdfcnv.map cannot be
// written.
bool prepare_pdf417(LabelObject& object, const LabelObject* objects, int count, const std::filesystem::path& directory);

}  // namespace lbl
