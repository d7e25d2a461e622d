/*
 * Holds the designer's commands, idle keys and both tool bar layouts as constant arrays and hands
 * them out as spans over static storage, so the views stay valid for the whole run. find_command
 * looks an id up in the command array. command_enabled and command_pressed answer each entry's
 * rule from a CommandFacts record the caller fills in. They keep no state, so they may be called
 * in any order and as often as needed.
 */
#include "rules/command_table.h"

#include <array>

#include "interaction/design_modes.h"
#include "model/label_model.h"

namespace lbl::design {

namespace {

using M = CommandMenu;
using B = CommandBar;
using E = Enabler;
using P = Pressed;

// Caption string number of a command: id plus caption::kCommandOffset (140), so an id of 101 gives
// string 241. Exit is the one entry that takes its own caption, caption::kExit, instead.
constexpr int cap(int id) { return id + caption::kCommandOffset; }

// clang-format off
constexpr std::array kCommands = {
  //            id                  menu         caption          hint            keys                   bar     two-state enabled                 pressed       value                 separator
  CommandEntry{kCmdNew,            M::File,     cap(kCmdNew),    kCmdNew,        "Alt+N;Alt+Shift+N",   B::Tool1, true,  E::Always,              P::ActiveIs,  kActiveNew,           false},
  CommandEntry{kCmdOpen,           M::File,     cap(kCmdOpen),   kCmdOpen,       "F3",                  B::Tool1, true,  E::Always,              P::ActiveIs,  kActiveOpen,          false},
  CommandEntry{kCmdSave,           M::File,     cap(kCmdSave),   kCmdSave,       "F2",                  B::Tool1, true,  E::Objects,             P::ActiveIs,  kActiveSave,          true},
  CommandEntry{kCmdSaveAs,         M::File,     cap(kCmdSaveAs), kCmdSaveAs,     "Alt+S;Alt+Shift+S",   B::None,  false, E::Objects,             P::ActiveIs,  kActiveSaveAs,        true},
  CommandEntry{kCmdDeleteFiles,    M::File,     cap(kCmdDeleteFiles), kCmdDeleteFiles, "",              B::None,  false, E::Always,              P::Never,     0,                    true},
  CommandEntry{kCmdAddPrinter,     M::File,     cap(kCmdAddPrinter), kCmdAddPrinter, "",                B::None,  false, E::Always,              P::Never,     0,                    true},
  CommandEntry{kCmdHeader,         M::File,     cap(kCmdHeader), kCmdHeader,     "",                    B::Tool1, true,  E::Loaded,              P::ActiveIs,  kActiveHeader,        true},
  CommandEntry{kCmdLayout,         M::File,     cap(kCmdLayout), kCmdLayout,     "",                    B::Tool1, true,  E::Loaded,              P::ActiveIs,  kActiveLayout,        true},
  CommandEntry{kCmdExit,           M::File,     caption::kExit,  kCmdExit,       "Alt+X;Alt+Shift+X",   B::None,  false, E::Always,              P::Never,     0,                    false},

  CommandEntry{kCmdDelete,         M::Edit,     cap(kCmdDelete), kCmdDelete,     "Del",                 B::Tool1, true,  E::ObjectsSelected,     P::ActiveIs,  kActiveDelete,        false},
  CommandEntry{kCmdFieldEditor,    M::Edit,     cap(kCmdFieldEditor), kCmdFieldEditor, "",              B::Tool1, true,  E::Objects,             P::ActiveIs,  kActiveFieldEditor,   false},
  CommandEntry{kCmdCopy,           M::Edit,     cap(kCmdCopy),   kCmdCopy,       "",                    B::Tool1, true,  E::ObjectsSelectedRoom, P::ActiveIs,  kActiveCopy,          false},
  CommandEntry{kCmdRotate,         M::Edit,     cap(kCmdRotate), kCmdRotate,     "",                    B::Tool1, true,  E::Objects,             P::ActiveIs,  kActiveRotateTool,    false},
  CommandEntry{kCmdReverse,        M::Edit,     cap(kCmdReverse), kCmdReverse,   "",                    B::Tool1, true,  E::Objects,             P::ActiveIs,  kActiveReverseTool,   false},
  CommandEntry{kCmdDataKind,       M::Edit,     cap(kCmdDataKind), kCmdDataKind, "",                    B::Tool1, true,  E::Objects,             P::ActiveIs,  kActiveDataKindTool,  true},
  CommandEntry{kCmdBold,           M::EditText, cap(kCmdBold),   kCmdBold,       "",                    B::Tool2, true,  E::WindowsFontSelection, P::Bold,     0,                    false},
  CommandEntry{kCmdItalic,         M::EditText, cap(kCmdItalic), kCmdItalic,     "",                    B::Tool2, false, E::WindowsFontSelection, P::Italic,   0,                    false},
  CommandEntry{kCmdUnderline,      M::EditText, cap(kCmdUnderline), kCmdUnderline, "",                  B::Tool2, false, E::WindowsFontSelection, P::Underline, 0,                   false},
  CommandEntry{kCmdStrikeOut,      M::EditText, cap(kCmdStrikeOut), kCmdStrikeOut, "",                  B::Tool2, false, E::WindowsFontSelection, P::StrikeOut, 0,                   false},
  CommandEntry{kCmdCentred,        M::EditText, cap(kCmdCentred), kCmdCentred,   "",                    B::Tool2, false, E::CentredSelection,    P::Centred,   0,                    true},
  CommandEntry{kCmdSelectAll,      M::Edit,     cap(kCmdSelectAll), kCmdSelectAll, "",                  B::None,  false, E::Objects,             P::ActiveIs,  kActiveSelectAll,     false},

  CommandEntry{kCmdPdf417Tool,     M::Object,   cap(kCmdPdf417Tool), kCmdPdf417Tool, "",                B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModePdf417Tool,      false},
  CommandEntry{kCmdBarcodeTool,    M::Object,   cap(kCmdBarcodeTool), kCmdBarcodeTool, "",              B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModeBarcodeTool,     false},
  CommandEntry{kCmdTextBlockTool,  M::Object,   cap(kCmdTextBlockTool), kCmdTextBlockTool, "",          B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModeTextBlockTool,   false},
  CommandEntry{kCmdTextTool,       M::Object,   cap(kCmdTextTool), kCmdTextTool, "",                    B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModeTextTool,        false},
  CommandEntry{kCmdLineTool,       M::Object,   cap(kCmdLineTool), kCmdLineTool, "",                    B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModeLineTool,        false},
  CommandEntry{kCmdBoxTool,        M::Object,   cap(kCmdBoxTool), kCmdBoxTool,   "",                    B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModeBoxTool,         false},
  CommandEntry{kCmdPictureTool,    M::Object,   cap(kCmdPictureTool), kCmdPictureTool, "",              B::Tool1, true,  E::Loaded,              P::ActiveIs,  kModePictureTool,     false},

  CommandEntry{kCmdSingleLinkMark, M::Window,   cap(kCmdSingleLinkMark), kCmdSingleLinkMark, "",        B::None,  false, E::Objects,             P::SingleLinksMark, 0,              false},
  CommandEntry{kCmdMultiLinkMark,  M::Window,   cap(kCmdMultiLinkMark), kCmdMultiLinkMark, "",          B::None,  false, E::Objects,             P::MultiLinksMark, 0,               false},
  CommandEntry{kCmdDataKindMark,   M::Window,   cap(kCmdDataKindMark), kCmdDataKindMark, "",            B::None,  false, E::Objects,             P::DataKindsMark, 0,                false},
  CommandEntry{kCmdFramesMark,     M::Window,   cap(kCmdFramesMark), kCmdFramesMark, "",                B::None,  false, E::Objects,             P::FramesMark, 0,                   false},
  CommandEntry{kCmdNumbersMark,    M::Window,   cap(kCmdNumbersMark), kCmdNumbersMark, "",              B::None,  false, E::Objects,             P::NumbersMark, 0,                  true},
  CommandEntry{kCmdLineThickness,  M::Window,   cap(kCmdLineThickness), kCmdLineThickness, "",          B::Tool1, true,  E::Loaded,              P::ActiveIs,  kActiveLineThickness, true},
  CommandEntry{kCmdZoomIn,         M::Window,   cap(kCmdZoomIn), kCmdZoomIn,     "",                    B::Tool1, false, E::ZoomIn,              P::Never,     0,                    false},
  CommandEntry{kCmdZoomOut,        M::Window,   cap(kCmdZoomOut), kCmdZoomOut,   "",                    B::Tool1, false, E::ZoomOut,             P::Never,     0,                    false},

  CommandEntry{kCmdPrint,          M::MenuBar,  cap(kCmdPrint),  kCmdPrint,      "",                    B::Tool1, true,  E::Objects,             P::ActiveIs,  kActivePrint,         false},
  CommandEntry{kCmdHelp,           M::MenuBar,  cap(kCmdHelp),   kCmdHelp,       "",                    B::Tool1, false, E::Always,              P::ActiveIs,  kActiveHelp,          false},
};

// Keys taken only so that they do nothing: each pairs an identifier with portable key-sequence
// text, and "Return;Enter" binds both alternatives to the one identifier.
constexpr std::array kIdleKeys = {
  IdleKey{kArrowLeft, "Left"}, IdleKey{kArrowUp, "Up"}, IdleKey{kArrowRight, "Right"}, IdleKey{kArrowDown, "Down"},
  IdleKey{kEnterKey, "Return;Enter"},
};

// Tool bar 1 from left to right: positive entries are identifiers, negative ones gaps of that many
// pixels (-3 is a 3-pixel gap). The explicit size must match the list: a shorter list is padded
// with zero entries, and a longer one does not compile. kCmdZoomList has no entry in kCommands, so
// find_command returns null for it.
constexpr std::array<int, 35> kToolBar1 = {
  kCmdNew, kCmdOpen, kCmdSave, -3, kCmdHeader, kCmdLayout, -3, kCmdDelete, kCmdFieldEditor, kCmdCopy, -3,
  kCmdRotate, kCmdReverse, kCmdDataKind, -3, kCmdPdf417Tool, -1, kCmdTextBlockTool, -1, kCmdBarcodeTool,
  kCmdTextTool, kCmdLineTool, kCmdBoxTool, kCmdPictureTool, -3, kCmdLineThickness, -3, kCmdPrint, -3,
  kCmdZoomIn, kCmdZoomOut, -2, kCmdZoomList, -3, kCmdHelp,
};

// Tool bar 2 works the same way: the three lists and the value field have no command entry, and
// the five buttons between them are exactly the entries whose bar is Tool2.
constexpr std::array<int, 13> kToolBar2 = {
  kCmdFontList, -5, kCmdWidthList, -5, kCmdHeightList, -10, kCmdBold, kCmdItalic, kCmdUnderline, kCmdStrikeOut,
  kCmdCentred, -10, kCmdValueField,
};
// clang-format on

}  // namespace

// Entries come back in initializer order, which is the menu order the header describes, so new
// entries must be placed in that order.
std::span<const CommandEntry> command_table() { return kCommands; }

// Linear search that returns the first entry with that id, so a duplicate id would hide every
// later entry. Ids with no entry, such as the tool bar controls and the idle keys, give null.
const CommandEntry* find_command(int id) {
  for (const CommandEntry& entry : kCommands)
    if (entry.id == id) return &entry;
  return nullptr;
}

std::span<const IdleKey> idle_keys() { return kIdleKeys; }
std::span<const int> tool_bar_1_layout() { return kToolBar1; }
std::span<const int> tool_bar_2_layout() { return kToolBar2; }

// Group mode, or any mode numbered from kModeLineSelected to kModeObjectHandle. The range test
// relies on those modes' numbers, so a mode renumbered into or out of that range changes which
// commands need a selection.
bool selection_mode(int mode) { return mode == kModeGroup || (mode >= kModeLineSelected && mode <= kModeObjectHandle); }

namespace {

// A single object selected or at its handle; the line modes are left out, so a selected line never
// enables the font buttons.
bool one_object_mode(int mode) { return mode == kModeObjectSelected || mode == kModeObjectHandle; }

// Object kinds converted once to int, the type of CommandFacts::selection_kind, so the comparisons
// below need no casts.
constexpr int kWindowsText = static_cast<int>(ObjectKind::WindowsText);
constexpr int kTextBlock = static_cast<int>(ObjectKind::TextBlock);

// Kinds that carry a Windows font: a Windows-font text or a text block.
bool windows_font_kind(int kind) { return kind == kWindowsText || kind == kTextBlock; }

}  // namespace

// Answers the entry's Enabler from the facts alone. ObjectsSelectedRoom also needs the count to
// stay under kMaxObjects, so once the label holds kMaxObjects objects, Copy is disabled even with
// a selection.
bool command_enabled(const CommandEntry& entry, const CommandFacts& f) {
  const bool objects = f.objects > 0;
  switch (entry.enabled) {
    case Enabler::Always: return true;
    case Enabler::Loaded: return f.loaded;
    case Enabler::Objects: return objects;
    case Enabler::ObjectsSelected: return objects && selection_mode(f.mode);
    case Enabler::ObjectsSelectedRoom: return objects && f.objects < kMaxObjects && selection_mode(f.mode);
    // The font style buttons need a Windows-font kind selected, and either one object in a
    // single-object mode or a group that may be edited as one (group mode with group_editable
    // set).
    case Enabler::WindowsFontSelection:
      return windows_font_kind(f.selection_kind) &&
             (one_object_mode(f.mode) || (f.mode == kModeGroup && f.group_editable));
    // Centred is narrower: it takes a Windows-font text only, not a text block, and never a group.
    case Enabler::CentredSelection: return f.selection_kind == kWindowsText && one_object_mode(f.mode);
    // Zoom in is enabled below 10 and zoom out above 2. With the default zoom of 10 in
    // CommandFacts only zoom out is enabled; at 2 only zoom in is.
    case Enabler::ZoomIn: return f.zoom < 10;
    case Enabler::ZoomOut: return f.zoom > 2;
  }
  // Reached only for a value outside the enumerators; such a rule enables the command.
  return true;
}

// Answers the entry's Pressed rule; two_state is not looked at here. ActiveIs compares the active
// command with pressed_value, so Save shows pressed while the active command is kActiveSave. The
// style rules need exactly 1: a field holding 0, 2 or any other value shows the button up.
bool command_pressed(const CommandEntry& entry, const CommandFacts& f) {
  switch (entry.pressed) {
    case Pressed::Never: return false;
    case Pressed::ActiveIs: return f.active == entry.pressed_value;
    case Pressed::FramesMark: return f.frames;
    case Pressed::NumbersMark: return f.numbers;
    case Pressed::DataKindsMark: return f.data_kinds;
    case Pressed::SingleLinksMark: return f.single_links;
    case Pressed::MultiLinksMark: return f.multi_links;
    case Pressed::Bold: return f.bold == 1;
    case Pressed::Italic: return f.italic == 1;
    case Pressed::Underline: return f.underline == 1;
    case Pressed::StrikeOut: return f.strike_out == 1;
    case Pressed::Centred: return f.centred == 1;
  }
  // A value outside the enumerators shows the command up.
  return false;
}

}  // namespace lbl::design
