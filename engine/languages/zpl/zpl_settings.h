#pragma once
// The printer settings a label stores for a ZPL printer type, by name.

#include "model/label_model.h"

namespace lbl {

struct ZplSettings {
  int home_x = 0;  // ^LH
  int home_y = 0;
  int pause_count = 0;      // ^PQ: labels between pauses
  int speed = 0;            // ^PR, index into the speed letters
  int media_mode = 0;       // ^MM: 0 tear-off (or rewind), 1 peel-off, 2 to 4 the other modes
  int tear_off_adjust = 0;  // ~TA, 0: none
  int darkness = 0;         // ^MD
  int direct_thermal = 0;   // ^MT: 0 thermal transfer, else direct thermal
  int media_tracking = 0;   // ^MN, index into the tracking letters
  int backfeed = 0;         // 0: ^XB, no backfeed after the label

  static ZplSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]};
  }
};

}  // namespace lbl
