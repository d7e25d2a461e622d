#pragma once
// The printer settings a label stores for a TPCL printer type, by name, for
// both dialects.

#include <algorithm>

#include "model/label_model.h"

namespace lbl {

struct TpclSettings {
  int speed = 0;           // 0: issue speed (setting + 1) x 3, or setting + 2 in the second dialect
  int sensor = 0;          // 1: index into "2301"
  int issue_mode = 0;      // 2: 0 = "C" (batch), otherwise "D" (strip)
  int ribbon = 0;          // 3: index into "201"
  int cut = 0;             // 4: cut interval
  int density_adjust = 0;  // 5: signed
  int adjust_6 = 0;        // 6, 7, 8: fine adjusts of {AX}
  int adjust_7 = 0;
  int adjust_8 = 0;
  int framing = 0;       // 9: non-zero = ESC … LF NUL framing (first dialect)
  int raw_graphics = 0;  // 10: non-zero = SG nibble rows, 0 = TOPIX (first dialect)
  int feed_length = 0;   // 11: 30 or more = {U2}/{U1} around the job (first dialect)

  static TpclSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]};
  }

  static constexpr char kSensors[] = "2301";
  char sensor_char() const { return kSensors[std::clamp(sensor, 0, 3)]; }
  char issue_mode_char() const { return issue_mode == 0 ? 'C' : 'D'; }
  // Cut interval as three digits.
  int cut_interval() const { return std::clamp(cut, 0, 999); }
};

}  // namespace lbl
