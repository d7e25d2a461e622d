/*
 * Builds the designer benchmarks' suite directory once per process, in a temporary folder. It
 * copies vardel.doc and BP-PRINT.LST from SUITE_DIR, points a DesignEnvironment at the folder and
 * writes many.lei with kMaxObjects objects. Benchmarks reach it through suite(), so the file
 * exists before any timed loop and lasts until the process exits.
 */
#pragma once
// The designer benchmarks' label: a suite directory of its own holding a
// label of 200 objects (texts, barcodes and boxes in turn).

#include <QTemporaryDir>
#include <filesystem>

#include "document/design_environment.h"
#include "document/object_templates.h"
#include "model/label_file.h"
#include "text/text_util.h"

namespace lbl::design::bench {

struct BenchSuite {
  QTemporaryDir dir;
  DesignEnvironment environment;
  std::filesystem::path label;

  BenchSuite() {
    const std::filesystem::path path = dir.path().toStdString();
    for (const char* name : {"vardel.doc", "BP-PRINT.LST"})
      std::filesystem::copy_file(std::filesystem::path(SUITE_DIR) / name, path / name);
    environment.program_directory = path;
    label = path / "many.lei";
    Label l;
    reset_to_new_label(l.header, l.layout);
    set_field(l.header.model, "TSC TTP-244 PRO");
    for (int i = 0; i < kMaxObjects; ++i) {
      // Ten objects per row, spaced 80 across and 40 down. For example, i=23 lands at x=250, y=90.
      const int x = 10 + (i % 10) * 80, y = 10 + (i / 10) * 40;
      // Kinds cycle text, barcode, box, starting from i=0.
      ObjectTemplate kind = i % 3 == 0   ? ObjectTemplate::Text
                            : i % 3 == 1 ? ObjectTemplate::Barcode
                                         : ObjectTemplate::Box;
      LabelObject o = make_object(kind, x, y);
      // Shapes get an end corner 60 by 30 from their start and an empty value. The others carry
      // ITEM- and their index.
      if (o.is_shape()) {
        o.x_end = x + 60;
        o.y_end = y + 30;
      }
      set_field(o.value, o.is_shape() ? "" : "ITEM-" + std::to_string(i));
      // count grows with each object, so it equals kMaxObjects when the file is written.
      l.objects[l.count++] = o;
    }
    write_label_file(label, l.header, l.layout, l.objects, l.count);
  }
};

inline BenchSuite& suite() {
  static BenchSuite s;
  return s;
}

}  // namespace lbl::design::bench
