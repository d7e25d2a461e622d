#pragma once
// The DPL printer types as shipped (compiled from config/), a job over a
// buffer for them, and a renderer that draws every object as the same
// small bitmap.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_source.h"
#include "languages/common/generator.h"
#include "languages/common/job_geometry.h"
#include "languages/dpl/dpl_generator.h"
#include "tests/engine/label_builders.h"
#include "tests/engine/languages/common/language_job.h"
#include "text/text_util.h"

namespace lbl::test {

// Printer type numbers of the shipped configuration.
constexpr int kDpl203 = 6;
constexpr int kDpl300 = 7;

// The values of one key of a printer type's section in a source, to change
// a copy of the shipped configuration.
inline std::vector<std::string>* dpl_key(ConfigSource& source, int printer_type, const std::string& key) {
  for (ConfigKey& k : source.types[static_cast<std::size_t>(printer_type)].keys)
    if (k.name == key) return &k.values;
  return nullptr;
}

// A 50 x 30 mm label (399 x 239 dots at 203 dpi) printed to a file.
struct DplJob : LanguageJob {
  explicit DplJob(int printer_type = kDpl203, const KeyedRecordFile* cfg = nullptr) : LanguageJob(printer_type, cfg) {}
};

// Renders every object as a 16 x 2 bitmap (rows F0 00 and 0F FF), except the value it
// is told to fail on, and notes what it was asked to render: kind, rotation,
// reverse flag and value.
struct DplFakeRenderer {
  std::vector<std::string> calls;
  std::string fail_on = "\x01";
  int width = 16;
  int height = 2;
  ObjectRenderer renderer() {
    return [this](const LabelObject& o) -> std::optional<Bitmap> {
      std::string value(field_text(o.value));
      calls.push_back(std::to_string(o.kind) + ":" + std::to_string(o.rotation) + ":" + std::to_string(o.reverse) +
                      ":" + value);
      if (value == fail_on) return std::nullopt;
      Bitmap b(width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          if ((x < 4) != (y % 2 == 1)) b.set(x, y);
      return b;
    };
  }
};

}  // namespace lbl::test
