// The command table: which commands are enabled and shown pressed for a
// given state of the frame, and the table's own order and keys.

#include "rules/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "interaction/design_modes.h"

namespace lbl::design {
namespace {

// Checks the designer's command table through its lookup and rule functions: find_command turns an
// id into a CommandEntry, command_enabled and command_pressed judge that entry against a
// CommandFacts value, and command_table, the two tool bar layouts and idle_keys give the fixed
// order. The fact builders stack on one another, from default facts to a loaded label, then an
// object count and mode, then a selection kind on a three-object label, so each case states only
// what differs. The enabled and pressed helpers report an unknown id as a test failure and then
// answer false, so one bad id cannot crash the rest of the run.
CommandFacts no_label() { return CommandFacts{}; }

// Only loaded is set. The object count stays at its default, so rules that need objects treat this
// label as holding none.
CommandFacts empty_label() {
  CommandFacts f;
  f.loaded = true;
  return f;
}

// The mode defaults to kModeIdle, so nothing counts as selected unless the caller passes a
// selection mode.
CommandFacts label_with(int objects, int mode = kModeIdle) {
  CommandFacts f = empty_label();
  f.objects = objects;
  f.mode = mode;
  return f;
}

// The object count is fixed at 3, so rules that need objects always pass and only the kind, the
// mode and group_editable vary from case to case. The kind numbers are used as they stand.
CommandFacts selected_kind(int kind, int mode, bool group_editable = false) {
  CommandFacts f = label_with(3, mode);
  f.selection_kind = kind;
  f.group_editable = group_editable;
  return f;
}

// EXPECT_NE records a failure tagged with the id but does not stop the test. The && guard is what
// keeps a null entry from being dereferenced, and such a case then reads as disabled.
bool enabled(int id, const CommandFacts& f) {
  const CommandEntry* entry = find_command(id);
  EXPECT_NE(entry, nullptr) << id;
  return entry && command_enabled(*entry, f);
}

// Same pattern as enabled: an unknown id fails the test and then reads as not pressed.
bool pressed(int id, const CommandFacts& f) {
  const CommandEntry* entry = find_command(id);
  EXPECT_NE(entry, nullptr) << id;
  return entry && command_pressed(*entry, f);
}

// One row of the table-driven enabler test. what is printed when the row fails, and enabled is the
// expected answer for command id under facts.
struct EnablerCase {
  const char* what;
  int id;
  CommandFacts facts;
  bool enabled;
};

// The rows walk each rule across its boundary: no label, a loaded but empty label, and a label
// with objects, then the selection modes for Delete and Copy, the Copy limit and both zoom ends.
TEST(CommandTable, EnablerRules) {
  CommandFacts dirty_but_empty = empty_label();  // dirtiness is no fact of the rules
  // Zoom 10 and 2 are the two ends. At 10 Zoom In is off and Zoom Out is on, at 2 it is the other
  // way round, and 5 shows that both are allowed in between.
  CommandFacts at_max_zoom = label_with(1);
  at_max_zoom.zoom = 10;
  CommandFacts at_min_zoom = label_with(1);
  at_min_zoom.zoom = 2;
  CommandFacts mid_zoom = label_with(1);
  mid_zoom.zoom = 5;
  // Copy is enabled at 199 objects and disabled at 200, so its limit falls exactly at 200. Delete
  // is on in the object-selected, line-selected, handle, and group modes, and off both in idle and
  // in the text tool.
  const std::vector<EnablerCase> cases = {
      {"new without a label", kCmdNew, no_label(), true},
      {"open without a label", kCmdOpen, no_label(), true},
      {"save without a label", kCmdSave, no_label(), false},
      {"save with no objects, even changed", kCmdSave, dirty_but_empty, false},
      {"save with objects", kCmdSave, label_with(1), true},
      {"save as with no objects", kCmdSaveAs, dirty_but_empty, false},
      {"save as with objects", kCmdSaveAs, label_with(2), true},
      {"delete files always", kCmdDeleteFiles, no_label(), true},
      {"add printer always", kCmdAddPrinter, no_label(), true},
      {"header needs a label", kCmdHeader, no_label(), false},
      {"header on an empty label", kCmdHeader, empty_label(), true},
      {"layout needs a label", kCmdLayout, no_label(), false},
      {"layout on an empty label", kCmdLayout, empty_label(), true},
      {"exit always", kCmdExit, no_label(), true},
      {"delete with nothing selected", kCmdDelete, label_with(2, kModeIdle), false},
      {"delete with one object selected", kCmdDelete, label_with(2, kModeObjectSelected), true},
      {"delete with a line selected", kCmdDelete, label_with(2, kModeLineSelected), true},
      {"delete while a handle is dragged", kCmdDelete, label_with(2, kModeObjectHandle), true},
      {"delete with a group", kCmdDelete, label_with(2, kModeGroup), true},
      {"delete in the text tool", kCmdDelete, label_with(2, kModeTextTool), false},
      {"copy with one selected", kCmdCopy, label_with(5, kModeObjectSelected), true},
      {"copy at 199 objects", kCmdCopy, label_with(199, kModeObjectSelected), true},
      {"copy at 200 objects", kCmdCopy, label_with(200, kModeObjectSelected), false},
      {"copy with nothing selected", kCmdCopy, label_with(5, kModeIdle), false},
      {"field editor with objects", kCmdFieldEditor, label_with(1), true},
      {"field editor without", kCmdFieldEditor, empty_label(), false},
      {"rotate with objects", kCmdRotate, label_with(1), true},
      {"rotate without", kCmdRotate, empty_label(), false},
      {"reverse without", kCmdReverse, empty_label(), false},
      {"data kind without", kCmdDataKind, empty_label(), false},
      {"select all with objects", kCmdSelectAll, label_with(1), true},
      {"select all without", kCmdSelectAll, empty_label(), false},
      {"text tool needs a label", kCmdTextTool, no_label(), false},
      {"text tool on an empty label", kCmdTextTool, empty_label(), true},
      {"line tool on an empty label", kCmdLineTool, empty_label(), true},
      {"box tool without a label", kCmdBoxTool, no_label(), false},
      {"barcode tool on an empty label", kCmdBarcodeTool, empty_label(), true},
      {"PDF417 tool on an empty label", kCmdPdf417Tool, empty_label(), true},
      {"text block tool without a label", kCmdTextBlockTool, no_label(), false},
      {"picture tool on an empty label", kCmdPictureTool, empty_label(), true},
      {"marks with objects", kCmdFramesMark, label_with(1), true},
      {"marks without objects", kCmdNumbersMark, empty_label(), false},
      {"link marks without objects", kCmdSingleLinkMark, empty_label(), false},
      {"line thickness needs a label", kCmdLineThickness, no_label(), false},
      {"line thickness on an empty label", kCmdLineThickness, empty_label(), true},
      {"zoom in at 10", kCmdZoomIn, at_max_zoom, false},
      {"zoom in at 2", kCmdZoomIn, at_min_zoom, true},
      {"zoom out at 2", kCmdZoomOut, at_min_zoom, false},
      {"zoom out at 10", kCmdZoomOut, at_max_zoom, true},
      {"zoom in at 5", kCmdZoomIn, mid_zoom, true},
      {"zoom out at 5", kCmdZoomOut, mid_zoom, true},
      {"print with objects", kCmdPrint, label_with(1), true},
      {"print without objects", kCmdPrint, empty_label(), false},
      {"help always", kCmdHelp, no_label(), true},
  };
  // Every row goes through the same EXPECT_EQ, so the streamed c.what is the only thing that names
  // the row that failed.
  for (const EnablerCase& c : cases) EXPECT_EQ(enabled(c.id, c.facts), c.enabled) << c.what;
}

// The four style buttons and Centred are judged on each case. Kind 2 alone, selected or being
// resized, enables all five. Kind 5, and editable groups of kind 2 or 5, enable the styles but not
// Centred. Kind 0, a group that is not editable, and idle mode enable nothing, even when a kind 2
// is left in the facts.
TEST(CommandTable, StyleButtonsOnlyForWindowsFontSelections) {
  struct Case {
    const char* what;
    CommandFacts facts;
    bool styles;   // 139 to 142
    bool centred;  // 143
  };
  // Each row is the selection's facts followed by the expected state of the style buttons and of
  // Centred. For example, the text block row expects styles on and Centred off.
  const std::vector<Case> cases = {
      {"Windows-font text selected", selected_kind(2, kModeObjectSelected), true, true},
      {"Windows-font text being resized", selected_kind(2, kModeObjectHandle), true, true},
      {"text block selected", selected_kind(5, kModeObjectSelected), true, false},
      {"printer-font text selected", selected_kind(0, kModeObjectSelected), false, false},
      {"barcode selected", selected_kind(3, kModeObjectSelected), false, false},
      {"line selected", selected_kind(7, kModeLineSelected), false, false},
      {"nothing selected", selected_kind(100, kModeIdle), false, false},
      {"Windows-font kind left over in idle", selected_kind(2, kModeIdle), false, false},
      {"group of Windows-font texts", selected_kind(2, kModeGroup, true), true, false},
      {"group of text blocks", selected_kind(5, kModeGroup, true), true, false},
      {"mixed group (not editable)", selected_kind(2, kModeGroup, false), false, false},
      {"group of printer-font texts", selected_kind(0, kModeGroup, true), false, false},
  };
  // All four style ids are held to the same expectation, and Centred is checked on its own because
  // its rule is narrower.
  for (const Case& c : cases) {
    for (int id : {kCmdBold, kCmdItalic, kCmdUnderline, kCmdStrikeOut})
      EXPECT_EQ(enabled(id, c.facts), c.styles) << c.what << " " << id;
    EXPECT_EQ(enabled(kCmdCentred, c.facts), c.centred) << c.what;
  }
}

// Each listed command is paired with the active value that shows it pressed. The inner loop shows
// that no other ActiveIs entry reacts to the same value, so the pairing is one to one.
TEST(CommandTable, PressedFollowsTheActiveCommand) {
  // The active numbers are taken as the table defines them. Some match mode constants: the Line
  // tool's value is used below as kModeLineTool.
  const std::vector<std::pair<int, int>> command_and_active = {
      {kCmdNew, 20},
      {kCmdOpen, 21},
      {kCmdSave, 22},
      {kCmdSaveAs, 23},
      {kCmdHeader, 12},
      {kCmdLayout, 24},
      {kCmdDelete, 30},
      {kCmdFieldEditor, 28},
      {kCmdCopy, 29},
      {kCmdRotate, 16},
      {kCmdReverse, 14},
      {kCmdDataKind, 27},
      {kCmdSelectAll, 34},
      {kCmdPdf417Tool, 509},
      {kCmdBarcodeTool, 507},
      {kCmdTextBlockTool, 510},
      {kCmdTextTool, 103},
      {kCmdLineTool, 101},
      {kCmdBoxTool, 102},
      {kCmdPictureTool, 506},
      {kCmdLineThickness, 100},
      {kCmdPrint, 508},
      {kCmdHelp, 25},
  };
  // For each pair, the button is not pressed while active keeps its default, and it is pressed
  // once active is set to its value.
  for (const auto& [id, active] : command_and_active) {
    CommandFacts f = label_with(1);
    EXPECT_FALSE(pressed(id, f)) << id;
    f.active = active;
    EXPECT_TRUE(pressed(id, f)) << id;
    // Only its own command shows pressed.
    for (const CommandEntry& other : command_table()) {
      // Entries with another pressed rule are skipped, because they do not read active, and
      // checking them here would test the wrong thing.
      if (other.id != id && other.pressed == Pressed::ActiveIs) {
        EXPECT_FALSE(command_pressed(other, f)) << id;
      }
    }
  }
  // The Line tool with line mode 0 runs in the box mode but the Line button
  // shows pressed.
  CommandFacts line_as_box = label_with(1, kModeBoxTool);
  line_as_box.active = kModeLineTool;
  // The pressed state follows active, not mode. Line shows pressed while the mode is the box tool,
  // and Box does not, because active is not Box's value.
  EXPECT_TRUE(pressed(kCmdLineTool, line_as_box));
  EXPECT_FALSE(pressed(kCmdBoxTool, line_as_box));
}

// The flags are switched on one at a time and never cleared. Each check shows that the newest flag
// presses its own button. MultiLink stays up while only single_links is set, so the two link marks
// read separate flags.
TEST(CommandTable, PressedMarksAndStyles) {
  CommandFacts f = label_with(1);
  // With every mark and style flag at its default, none of these ten buttons shows pressed.
  for (int id : {115, 116, 117, 118, 119, 139, 140, 141, 142, 143}) EXPECT_FALSE(pressed(id, f)) << id;
  f.frames = true;
  EXPECT_TRUE(pressed(kCmdFramesMark, f));
  f.numbers = true;
  EXPECT_TRUE(pressed(kCmdNumbersMark, f));
  f.data_kinds = true;
  EXPECT_TRUE(pressed(kCmdDataKindMark, f));
  f.single_links = true;
  EXPECT_TRUE(pressed(kCmdSingleLinkMark, f));
  EXPECT_FALSE(pressed(kCmdMultiLinkMark, f));
  f.multi_links = true;
  EXPECT_TRUE(pressed(kCmdMultiLinkMark, f));
  // The style facts are ints, and a value of 1 presses the matching button.
  f.bold = 1;
  EXPECT_TRUE(pressed(kCmdBold, f));
  EXPECT_FALSE(pressed(kCmdItalic, f));
  f.italic = 1;
  f.underline = 1;
  f.strike_out = 1;
  f.centred = 1;
  for (int id : {140, 141, 142, 143}) EXPECT_TRUE(pressed(id, f)) << id;
  f.centred = -1;  // a group's mixed value
  // 1 presses Centred and -1 does not, so the rule is stricter than a plain nonzero test.
  EXPECT_FALSE(pressed(kCmdCentred, f));
}

// Joins every entry that sits on a menu into one "Menu:id" string, with "|" after each entry
// followed by a separator. A single comparison then pins both the order and where the separators
// fall.
TEST(CommandTable, MenusInOrderWithTheirSeparators) {
  std::vector<std::string> menus;
  // The array is indexed by the CommandMenu value cast to int, so its order must follow the
  // enumeration. Entries whose menu is None are skipped before they are indexed.
  const char* names[] = {"none", "File", "Edit", "Text", "Object", "Window", "bar"};
  std::string line;
  for (const CommandEntry& e : command_table()) {
    if (e.menu == CommandMenu::None) continue;
    line += std::string(names[static_cast<int>(e.menu)]) + ":" + std::to_string(e.id) + (e.separator_after ? "|" : "") +
            " ";
  }
  // Table order and menu are independent of each other. Edit:130 follows the Text entries, and the
  // two bar entries, 126 and 127, come last.
  EXPECT_EQ(line,
            "File:101 File:102 File:103| File:104| File:132| File:151| File:133| File:105| File:24310 "
            "Edit:106 Edit:120 Edit:107 Edit:112 Edit:113 Edit:114| "
            "Text:139 Text:140 Text:141 Text:142 Text:143| Edit:130 "
            "Object:128 Object:124 Object:129 Object:123 Object:122 Object:121 Object:125 "
            "Window:118 Window:117 Window:119 Window:115 Window:116| Window:150| Window:110 Window:111 "
            "bar:126 bar:127 ");
}

// Ids and captions must be unique. Each hint equals its id. Every caption except Exit's is id +
// caption::kCommandOffset, and Exit uses caption::kExit instead.
TEST(CommandTable, CaptionsHintsAndKeys) {
  std::set<int> ids, captions;
  for (const CommandEntry& e : command_table()) {
    // set::insert returns false in .second for a value already present, which is how a repeated id
    // or caption shows up.
    EXPECT_TRUE(ids.insert(e.id).second) << "twice: " << e.id;
    EXPECT_TRUE(captions.insert(e.caption).second) << "caption twice: " << e.id;
    EXPECT_EQ(e.hint, e.id) << "the hint has the command's number";
    if (e.id != kCmdExit) {
      EXPECT_EQ(e.caption, e.id + caption::kCommandOffset) << e.id;
    }
  }
  // Exit is the only entry outside the offset rule, so its caption constant is checked directly.
  EXPECT_EQ(find_command(kCmdExit)->caption, caption::kExit);
  EXPECT_EQ(find_command(999), nullptr);
  // Key strings separate their alternatives with ";", as in "Alt+N;Alt+Shift+N", where both the
  // plain and the shifted Alt key run New.
  EXPECT_EQ(find_command(kCmdNew)->keys, "Alt+N;Alt+Shift+N");
  EXPECT_EQ(find_command(kCmdOpen)->keys, "F3");
  EXPECT_EQ(find_command(kCmdSave)->keys, "F2");
  EXPECT_EQ(find_command(kCmdSaveAs)->keys, "Alt+S;Alt+Shift+S");
  EXPECT_EQ(find_command(kCmdExit)->keys, "Alt+X;Alt+Shift+X");
  EXPECT_EQ(find_command(kCmdDelete)->keys, "Del");
  // Counts the entries with a non-empty key string. The total of 6 equals the six commands checked
  // just above, so no other entry carries keys.
  int keyed = 0;
  for (const CommandEntry& e : command_table()) keyed += !e.keys.empty();
  EXPECT_EQ(keyed, 6);
  // idle_keys is compared in its own order: the ids run from 134 to 138.
  std::vector<int> idle;
  for (const IdleKey& k : idle_keys()) idle.push_back(k.id);
  EXPECT_EQ(idle, (std::vector<int>{134, 135, 136, 137, 138}));
}

// The layouts list ids from left to right. An id with no table entry, such as the negative ones,
// is skipped by the find_command test in the loops below, so only real commands are checked
// against their bar.
TEST(CommandTable, ToolBarsLeftToRight) {
  // Copies the layout range into a vector so that EXPECT_EQ can compare the whole sequence at
  // once.
  const std::vector<int> bar1(tool_bar_1_layout().begin(), tool_bar_1_layout().end());
  EXPECT_EQ(bar1,
            (std::vector<int>{101, 102, 103, -3,  133, 105, -3, 106, 120, 107, -3, 112, 113, 114, -3,  128, -1, 129,
                              -1,  124, 123, 122, 121, 125, -3, 150, -3,  126, -3, 110, 111, -2,  144, -3,  127}));
  const std::vector<int> bar2(tool_bar_2_layout().begin(), tool_bar_2_layout().end());
  EXPECT_EQ(bar2, (std::vector<int>{145, -5, 146, -5, 147, -10, 139, 140, 141, 142, 143, -10, 149}));
  // Every command button on a bar says so in the table; the command buttons
  // (not two-state) are exactly 110, 111, 127 and 140 to 143.
  std::set<int> plain;
  // Each command found on bar 1 must name Tool1 in the table, and a command that is not two-state
  // is collected in plain.
  for (int id : bar1)
    if (const CommandEntry* e = find_command(id)) {
      EXPECT_EQ(e->bar, CommandBar::Tool1) << id;
      if (!e->two_state) plain.insert(id);
    }
  for (int id : bar2)
    if (const CommandEntry* e = find_command(id)) {
      EXPECT_EQ(e->bar, CommandBar::Tool2) << id;
      if (!e->two_state) plain.insert(id);
    }
  // Two-state entries stay out of plain, so this set is exactly the non-two-state commands found
  // on either bar.
  EXPECT_EQ(plain, (std::set<int>{110, 111, 127, 140, 141, 142, 143}));
}

}  // namespace
}  // namespace lbl::design
