#pragma once
// The printer settings a label stores for a TSPL printer type, by name.

#include "model/label_model.h"

namespace lbl {

struct TsplSettings {
  int speed = 0;      // index into 1, 1.5, 2, 3 inches a second
  int offset_mm = 0;  // OFFSET, 0: none
  int density = 0;
  int reference_x = 0;
  int reference_y = 0;
  int black_line_mm = 0;  // BLINE height, 0: gap media
  int black_line_offset_mm = 0;
  int gap_offset_mm = 0;  // 0 without a gap
  int cutter = 0;         // SET CUTTER n, below 1: off
  int peel = 0;           // SET PEEL, below 1: off
  int ribbon_off = 0;     // SET RIBBON OFF when not 0
  int backup = 0;         // BACKUP n, 0: none

  static TsplSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], header.gap == 0.0f ? 0 : s[7], s[8], s[9], s[10], s[11]};
  }
};

}  // namespace lbl
