#pragma once
// The printer settings a label stores for an Easy Plug printer type, by name.

#include <algorithm>

#include "model/label_model.h"

namespace lbl {

struct EasyPlugSettings {
  int print_speed = 0;    // #PR, sent as setting + 2
  int ribbon_save = 0;    // #RX
  int offset_across = 0;  // #R, signed (with offset_down; neither: no #R)
  int offset_down = 0;
  int label_end = 0;      // #ER before every label; non-zero: blank labels are fed with #FC
  int heat = 0;           // #!H
  int peel_position = 0;  // #PO, signed; 0: none
  int print_method = 0;   // index into "EBR", the second letter after #IM
  int sensor = 0;         // index into "NSX", the first letter after #IM

  static EasyPlugSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    // The letter lists have three entries: other values take the nearest.
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], std::clamp(s[7], 0, 2), std::clamp(s[8], 0, 2)};
  }
};

}  // namespace lbl
