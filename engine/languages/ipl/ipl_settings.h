#pragma once
// The printer settings a label stores for an IPL printer type, by name.

#include "model/label_model.h"

namespace lbl {

struct IplSettings {
  int darkness = 0;    // <SI>d
  int speed = 0;       // <SI>S, sent as speed × 10 + 20
  int label_rest = 0;  // <SI>I

  static IplSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[1], s[6], s[12]};
  }
};

}  // namespace lbl
