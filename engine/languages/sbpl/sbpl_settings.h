#pragma once
// The printer settings a label stores for an SBPL printer type, by name.

#include "model/label_model.h"

namespace lbl {

struct SbplSettings {
  int origin_across = 0;  // dots added to the head width: the head origin
  int origin_down = 0;    // dots
  int extra_command = 0;  // an additional print command above 0 (none is defined)
  int darkness = 0;       // #E
  int speed = 0;          // CS is sent with speed + 1

  static SbplSettings from(const LabelHeader& header) {
    const auto* s = header.settings;
    return {s[0], s[1], s[2], s[3], s[4]};
  }
};

}  // namespace lbl
