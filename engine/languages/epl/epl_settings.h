#pragma once
// The printer settings a label stores for an EPL printer type, by name.

#include "model/label_model.h"

namespace lbl {

struct EplSettings {
  int reference_x = 0;     // R x, dots
  int reference_y = 0;     // R y, dots
  int copies = 0;          // second value of P, 0: none; 1 also adds the option C
  int media = 0;           // Q: 0 gap, 1 black line, 2 gap with offset (adds the option S)
  int speed = 0;           // S
  int density = 0;         // D is sent with density + 2
  int option_n = 0;        // 1 adds the option N
  int mark_offset_mm = 0;  // black line or gap offset of Q, mm
  int option_d = 0;        // 1 adds the option D

  static EplSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]};
  }
};

}  // namespace lbl
