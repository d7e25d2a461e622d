#pragma once
// The status text of the drawing window, chosen on every mouse move from
// the label's state and the interaction mode.

namespace lbl::design {

struct StatusFacts {
  bool loaded = false;
  int objects = 0;  // objects in the label
  int mode = 0;     // EditMode
  int active = 0;   // ActiveCommand
  bool left_button_down = false;
};

// The string number of the status text; 0 when the last text stays.
int status_text_number(const StatusFacts& facts);

}  // namespace lbl::design
