/*
 * Chooses the drawing window's status string number from a StatusFacts record. An unloaded label
 * is checked first, then the mode, and idle mode is refined by the active tool command and the
 * object count.
 */
#include "rules/status_text.h"

#include "interaction/design_modes.h"

namespace lbl::design {

int status_text_number(const StatusFacts& f) {
  if (!f.loaded) return 302;
  switch (f.mode) {
    case kModeIdle:
      switch (f.active) {
        case kActiveReverseTool: return 320;
        case kActiveRotateTool: return 319;
        case kActiveDataKindTool: return 321;
        // Idle with no special tool gives 304 for a label with objects and 303 for an empty one.
        default: return f.objects > 0 ? 304 : 303;
      }
    case kModeLineTool: return 305;
    case kModeBoxTool: return 307;
    case kModeTextTool:
    case kModeTextBlockTool: return 309;
    case kModeAreaDrag: return 314;
    case kModeGroup: return f.left_button_down ? 313 : 315;
    case kModeLineDrag: return 306;
    case kModeBoxDrag: return 308;
    case kModeLineSelected:
    case kModeObjectSelected: return 312;
    case kModeLineHandle:
    case kModeObjectHandle: return 313;
    case kModePictureTool: return 310;
    case kModeBarcodeTool:
    case kModePdf417Tool: return 311;
    default: return 0;
  }
}

}  // namespace lbl::design
