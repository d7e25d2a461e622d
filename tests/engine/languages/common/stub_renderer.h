#pragma once
// A stand-in for the rendering library whose bitmaps a test can write out by
// hand.

#include <memory>
#include <optional>
#include <vector>

#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl::test {

// Every bitmap is `width` dots wide and 2 rows high: row 0 all 0xA5 bytes,
// row 1 all 0x3C bytes (padding bits included). The objects it was asked
// for are kept.
struct StubRenderer {
  int width = 16;
  std::shared_ptr<std::vector<LabelObject>> asked = std::make_shared<std::vector<LabelObject>>();

  ObjectRenderer renderer() const {
    return [width = width, asked = asked](const LabelObject& object) -> std::optional<Bitmap> {
      asked->push_back(object);
      Bitmap b(width, 2);
      for (int i = 0; i < b.stride; ++i) b.bytes[static_cast<std::size_t>(i)] = 0xA5;
      for (int i = 0; i < b.stride; ++i) b.bytes[static_cast<std::size_t>(b.stride + i)] = 0x3C;
      return b;
    };
  }
};

}  // namespace lbl::test
