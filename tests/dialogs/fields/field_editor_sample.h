#pragma once
// A label for the field editor's tests and the dialog gallery: texts, a
// barcode, a line, a picture, a single link and a multi link.

#include "model/label_model.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::uitest {

inline LabelObject& add_sample_object(Label& label, ObjectKind kind, const char* name_utf8, const char* value) {
  LabelObject& o = label.objects[label.count++];
  o = LabelObject{};
  o.link = kNoLink;
  o.kind = static_cast<int>(kind);
  o.x = 20 + 10 * label.count;
  o.y = 30 * label.count;
  set_field(o.field_name, utf8_to_big5(name_utf8));
  set_field(o.value, utf8_to_big5(value));
  return o;
}

// 0 "品名" text, 1 "條碼" barcode, 2 "說明" Windows text, 3 a line, 4 a
// picture, 5 "複本" linked whole to 1, 6 "組合" multi-linked to 0 and 1,
// 7 "備註" text.
inline void fill_field_editor_sample(Label& label) {
  label.count = 0;
  add_sample_object(label, ObjectKind::PrinterText, "品名", "ABCDEFGH");
  LabelObject& barcode = add_sample_object(label, ObjectKind::Barcode, "條碼", "12345");
  barcode.font = 4;
  LabelObject& windows = add_sample_object(label, ObjectKind::WindowsText, "說明", "XYZW");
  windows.data_kind = static_cast<int>(DataKind::Reference);
  set_field(windows.template_, "##\\n##");
  windows.line_spacing = 4;
  LabelObject& line = add_sample_object(label, ObjectKind::Line, "", "");
  line.font = 1;
  line.data_kind = static_cast<int>(DataKind::Fixed);
  line.x_end = 400;
  line.y_end = 10;
  LabelObject& picture = add_sample_object(label, ObjectKind::Picture, "圖形", "logo.bmp");
  picture.width = 120;
  picture.height = 80;
  picture.data_kind = static_cast<int>(DataKind::Fixed);
  LabelObject& copy = add_sample_object(label, ObjectKind::PrinterText, "複本", "12345");
  copy.link = 1;
  LabelObject& combined = add_sample_object(label, ObjectKind::PrinterText, "組合", "AB123");
  combined.link = kMultiLink;
  combined.item_count = 2;
  combined.items[0] = {0, 0, 2};
  combined.items[1] = {1, 0, 3};
  LabelObject& note = add_sample_object(label, ObjectKind::PrinterText, "備註", "PQRS");
  note.length_rule = 1;
  note.length = 6;
}

}  // namespace lbl::uitest
