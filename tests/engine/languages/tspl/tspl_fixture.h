/*
 * Builds a hand-made keyed configuration for a TSPL printer and a fresh label, and bundles them
 * with a buffer sink and a renderer into TsplJob. TsplJob fills its members from tspl_config and
 * tspl_label. Tests change the label and then call context(), which recomputes the geometry from
 * the current header and layout, so any change made after context() is not reflected in that
 * geometry.
 */
#pragma once
// A TSPL printer type of 203 dpi (type 0) in a hand-made configuration, and
// helpers to build labels for it.

#include <memory>

#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl::test {

inline KeyedRecordFile tspl_config() {
  // Records are placed by record number and offset, then serialised and loaded back through
  // KeyedRecordFile::from_bytes.
  RawRecords raw;
  raw.put(0, 0, "Kind=31,0,1,2;");
  raw.put(0, 20, "DOT=31,2,1,3;");
  raw.put(31, 0, "10203");
  raw.put(200, 0, "Wide=11,0,7,2;");
  raw.put(200, 20, "High=11,2,7,2;");
  raw.put(200, 40, "BarD=20,0,25,5;");
  raw.put(200, 60, "JP=50,0,2,5;");
  const char* cells[] = {"0812", "1220", "1624", "2432", "3248", "2424", "1616"};
  // Puts the seven cell strings into records 211 to 217, one each.
  for (int i = 0; i < 7; ++i) raw.put(211 + i, 0, cells[i]);
  // Barcode types 3 to 27 go into records 220 to 244. Only types 3, 6, 15, 18 and 19 get a name;
  // every other type gets "-".
  for (int t = 3; t <= 27; ++t) {
    const char* code = t == 3 ? "EAN8" : t == 6 ? "EAN13" : t == 15 ? "39" : (t == 18 || t == 19) ? "128M" : "-";
    raw.put(220 + t - 3, 0, code);
  }
  raw.put(250, 0, "(0-9)");
  raw.put(251, 0, "0123");
  return KeyedRecordFile::from_bytes(raw.bytes());
}

inline std::unique_ptr<Label> tspl_label(float width_mm = 50.0f, float height_mm = 30.0f) {
  auto label = std::make_unique<Label>();
  // The reset comes first so that the width, height, gap and port set below are not overwritten.
  reset_to_new_label(label->header, label->layout);
  label->header.width = width_mm;
  label->header.height = height_mm;
  label->header.gap = 2.0f;
  label->header.port = kPortFile;
  return label;
}

// Everything a generator needs, over a buffer.
struct TsplJob {
  KeyedRecordFile config = tspl_config();
  std::unique_ptr<Label> label = tspl_label();
  JobGeometry geometry;
  BufferSink out;
  ObjectRenderer render;
  int print_mode = 0;

  GeneratorContext context() {
    // Recomputed on every call from the label as it stands at that moment.
    geometry = set_up_job(config, label->header, label->layout, TempDirPath());
    return GeneratorContext{config, *label, geometry, out, render, print_mode};
  }
  static std::filesystem::path TempDirPath() { return std::filesystem::temp_directory_path(); }
};

}  // namespace lbl::test
