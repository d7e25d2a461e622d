#pragma once
// The designer's commands as data: for each command its menu, caption,
// accelerators, tool bar, and the rules that enable it and show it pressed.
// The rules are plain functions over a few facts about the frame, so that
// the frame only has to gather the facts and apply the answers while idle.
// Nothing here depends on Qt.

#include <span>
#include <string_view>

namespace lbl::design {

enum class CommandMenu { None, File, Edit, EditText, Object, Window, MenuBar };
enum class CommandBar { None, Tool1, Tool2 };

enum class Enabler {
  Always,
  Loaded,                // a label is open
  Objects,               // the label holds at least one object
  ObjectsSelected,       // objects, and something is selected
  ObjectsSelectedRoom,   // objects, fewer than 200, and something is selected
  WindowsFontSelection,  // a Windows-font text or text block is selected
  CentredSelection,      // a Windows-font text is selected
  ZoomIn,                // zoom below 10
  ZoomOut,               // zoom above 2
};

enum class Pressed {
  Never,
  ActiveIs,  // the active command equals the entry's value
  FramesMark,
  NumbersMark,
  DataKindsMark,
  SingleLinksMark,
  MultiLinksMark,
  Bold,
  Italic,
  Underline,
  StrikeOut,
  Centred,
};

struct CommandEntry {
  int id;
  CommandMenu menu;
  int caption;  // string number of the menu text; 0 for no menu item
  int hint;     // string number of the status-bar hint; 0 for none
  // Accelerators in portable key-sequence text, ";" between alternatives.
  std::string_view keys;
  CommandBar bar;
  bool two_state;  // a tool bar button that shows the pressed rule
  Enabler enabled;
  Pressed pressed;
  int pressed_value;  // for Pressed::ActiveIs
  // A separator follows the item in its menu; on the last item of the
  // nested popup it follows the popup in its parent menu.
  bool separator_after;
};

// Every command in menu order (the menus' items first, each menu's items
// in their order), then the commands without a menu item.
std::span<const CommandEntry> command_table();
// The entry of id, or null.
const CommandEntry* find_command(int id);

// Keys bound to commands that no window handles: the arrow keys (134 to
// 137) and Enter (138). They are taken so that they do nothing.
struct IdleKey {
  int id;
  std::string_view keys;
};
std::span<const IdleKey> idle_keys();

// The tool bars from left to right: command and control identifiers, and
// gaps as negative numbers of pixels.
std::span<const int> tool_bar_1_layout();
std::span<const int> tool_bar_2_layout();

// String numbers of the menus and of the frame's own texts.
namespace caption {
constexpr int kFileMenu = 230;
constexpr int kEditMenu = 231;
constexpr int kTextMenu = 232;  // the nested popup of Edit
constexpr int kObjectMenu = 233;
constexpr int kWindowMenu = 234;
constexpr int kUndo = 235;
constexpr int kRedo = 236;
constexpr int kZoomList = 237;
constexpr int kExit = 239;
// The caption of command id (101 to 151) is string id + 140.
constexpr int kCommandOffset = 140;
}  // namespace caption

// What the rules look at.
struct CommandFacts {
  bool loaded = false;
  int objects = 0;  // objects in the label
  int mode = 0;     // EditMode
  int active = 0;   // ActiveCommand
  int zoom = 10;
  // The marks of the Window menu.
  bool frames = false, numbers = false, data_kinds = false, single_links = false, multi_links = false;
  // The selection record: its kind (100 when nothing is selected), whether
  // a group may be edited as one, and its style fields.
  int selection_kind = 100;
  bool group_editable = false;
  int bold = 0, italic = 0, underline = 0, strike_out = 0, centred = 0;
};

// Mode 105 or 500 to 503.
bool selection_mode(int mode);
bool command_enabled(const CommandEntry& entry, const CommandFacts& facts);
bool command_pressed(const CommandEntry& entry, const CommandFacts& facts);

}  // namespace lbl::design
