#pragma once
// The drawing window's interaction state: the mode (what the mouse does
// next) and the active command (whose tool bar button shows pressed).

namespace lbl::design {

// EditMode values.
enum EditMode : int {
  kModeIdle = 0,
  kModeLineTool = 101,  // waiting for a line's first corner
  kModeBoxTool = 102,   // a box's (or, with line mode 0, a line's) first corner
  kModeTextTool = 103,
  kModeAreaDrag = 104,        // an area selection being dragged
  kModeGroup = 105,           // a set of objects is selected
  kModeLineDrag = 201,        // a new line being drawn out
  kModeBoxDrag = 202,         // a new box being drawn out
  kModeLineSelected = 500,    // a line (kind 7) is selected
  kModeObjectSelected = 501,  // any other object is selected
  kModeLineHandle = 502,      // a handle of the selected line is dragged
  kModeObjectHandle = 503,    // a handle of the selected object is dragged
  kModePictureTool = 506,
  kModeBarcodeTool = 507,
  kModePdf417Tool = 509,
  kModeTextBlockTool = 510,
};

// ActiveCommand values besides the mode values and the dialog commands
// (12 header, 20 new, 21 open, 22 save, 23 save as, 24 sheet layout,
// 28 field editor, 100 line thickness; these are also the mode while the
// dialog runs).
enum ActiveCommand : int {
  kActiveNone = 0,
  kActiveHeader = 12,
  kActiveReverseTool = 14,  // one-click tools
  kActiveRotateTool = 16,
  kActiveNew = 20,
  kActiveOpen = 21,
  kActiveSave = 22,
  kActiveSaveAs = 23,
  kActiveLayout = 24,
  kActiveHelp = 25,
  kActiveDataKindTool = 27,
  kActiveFieldEditor = 28,
  kActiveCopy = 29,
  kActiveDelete = 30,
  kActiveSelectAll = 34,
  kActiveLineThickness = 100,
  kActivePrint = 508,
};

// Command identifiers of the menu, the tool bars and the accelerators.
enum CommandId : int {
  kCmdNew = 101,
  kCmdOpen = 102,
  kCmdSave = 103,
  kCmdSaveAs = 104,
  kCmdLayout = 105,
  kCmdDelete = 106,
  kCmdCopy = 107,
  kCmdZoomIn = 110,
  kCmdZoomOut = 111,
  kCmdRotate = 112,
  kCmdReverse = 113,
  kCmdDataKind = 114,
  kCmdFramesMark = 115,
  kCmdNumbersMark = 116,
  kCmdMultiLinkMark = 117,
  kCmdSingleLinkMark = 118,
  kCmdDataKindMark = 119,
  kCmdFieldEditor = 120,
  kCmdBoxTool = 121,
  kCmdLineTool = 122,
  kCmdTextTool = 123,
  kCmdBarcodeTool = 124,
  kCmdPictureTool = 125,
  kCmdPrint = 126,
  kCmdHelp = 127,
  kCmdPdf417Tool = 128,
  kCmdTextBlockTool = 129,
  kCmdSelectAll = 130,
  kCmdDeleteFiles = 132,
  kCmdHeader = 133,
  kArrowLeft = 134,  // the keys bound without a command of their own
  kArrowUp = 135,
  kArrowRight = 136,
  kArrowDown = 137,
  kEnterKey = 138,
  kCmdBold = 139,
  kCmdItalic = 140,
  kCmdUnderline = 141,
  kCmdStrikeOut = 142,
  kCmdCentred = 143,
  kCmdZoomList = 144,
  kCmdFontList = 145,
  kCmdWidthList = 146,
  kCmdHeightList = 147,
  kCmdValueField = 149,
  kCmdLineThickness = 150,
  kCmdAddPrinter = 151,
  kCmdRulerUnit = 201,
  kCmdExit = 24310,
};

}  // namespace lbl::design
