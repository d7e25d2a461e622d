#pragma once
// The objects the designer's tools create: each kind starts from its
// template, placed at the point the user chose.

#include <string_view>

#include "model/label_model.h"

namespace lbl::design {

enum class ObjectTemplate { Text, Barcode, Pdf417, TextBlock, Picture, Line, Box };

struct TemplateOptions {
  int line_mode = 1;       // the printer model's FULL value: 0 makes lines bars (kind 8)
  int line_thickness = 1;  // the default line thickness, dots
  std::string_view file;   // the picture's file name (Big5)
};

// A new object of the template at (x, y). Lines and boxes end where they
// start; the tool that draws them sets the end point. Every field the
// template does not name is 0, every string empty, the link 99 and the data
// kind variable.
LabelObject make_object(ObjectTemplate kind, int x, int y, const TemplateOptions& options = {});

}  // namespace lbl::design
