// The status text chosen for each mode of the drawing window.

#include "rules/status_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "interaction/design_modes.h"

namespace lbl::design {
namespace {

// Checks status_text_number, which picks a status text number from five inputs: whether a label is
// loaded, the object count, the mode, the active command and whether the left button is down. Each
// Case row holds one such input and the expected number, where 0 stands for the rows in which a
// command's dialog is running. The rows show the order of the checks: an absent label decides
// first whatever the mode, and the reverse, rotate and data-kind tools decide in idle mode even
// with no objects. Drag modes such as kModeLineDrag give numbers of their own, apart from their
// tool modes.
struct Case {
  bool loaded;
  int objects;
  int mode;
  int active;
  bool left_down;
  int text;
};

TEST(StatusText, ForEveryMode) {
  const std::vector<Case> cases = {
      {false, 0, kModeIdle, 0, false, 302},
      {false, 5, kModeTextTool, kModeTextTool, false, 302},  // no label wins over the mode
      {true, 0, kModeIdle, 0, false, 303},
      {true, 1, kModeIdle, 0, false, 304},
      {true, 1, kModeIdle, kActiveReverseTool, false, 320},
      {true, 1, kModeIdle, kActiveRotateTool, false, 319},
      {true, 1, kModeIdle, kActiveDataKindTool, false, 321},
      {true, 0, kModeIdle, kActiveRotateTool, false, 319},
      {true, 1, kModeIdle, kActivePrint, false, 304},
      {true, 1, kModeLineTool, kModeLineTool, false, 305},
      {true, 1, kModeBoxTool, kModeBoxTool, false, 307},
      {true, 1, kModeBoxTool, kModeLineTool, false, 307},  // the Line tool with line mode 0
      {true, 1, kModeTextTool, kModeTextTool, false, 309},
      {true, 1, kModeTextBlockTool, kModeTextBlockTool, false, 309},
      {true, 1, kModeAreaDrag, 0, true, 314},
      {true, 2, kModeGroup, kActiveSelectAll, false, 315},
      {true, 2, kModeGroup, 0, true, 313},
      {true, 1, kModeLineDrag, kModeLineTool, true, 306},
      {true, 1, kModeBoxDrag, kModeBoxTool, true, 308},
      {true, 1, kModeLineSelected, 0, false, 312},
      {true, 1, kModeObjectSelected, 0, false, 312},
      {true, 1, kModeLineHandle, 0, true, 313},
      {true, 1, kModeObjectHandle, 0, true, 313},
      {true, 1, kModePictureTool, kModePictureTool, false, 310},
      {true, 1, kModeBarcodeTool, kModeBarcodeTool, false, 311},
      {true, 1, kModePdf417Tool, kModePdf417Tool, false, 311},
      // A command's dialog runs: the last text stays.
      {true, 1, kActiveHeader, kActiveHeader, false, 0},
      {true, 1, kActiveLineThickness, kActiveLineThickness, false, 0},
      {true, 1, kActiveFieldEditor, kActiveFieldEditor, false, 0},
  };
  // The brace list passes loaded, objects, mode, active and left_down in that order, so the
  // argument type's members must keep this order. When a row fails, the message names its mode and
  // active values.
  for (const Case& c : cases)
    EXPECT_EQ(status_text_number({c.loaded, c.objects, c.mode, c.active, c.left_down}), c.text)
        << "mode " << c.mode << " active " << c.active;
}

}  // namespace
}  // namespace lbl::design
