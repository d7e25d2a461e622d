#pragma once
// The drawing window's behaviour without its widgets: the mode and active
// command, the tools, the mouse gestures (placing, drawing, selecting,
// moving, resizing, arranging), the commands on the selection and the
// property dialogs. Every change of the label goes through the document's
// undo stack; the canvas only forwards its mouse events here and paints the
// overlay this class sets.

#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/lblkit_binding.h"
#include "document/object_edits.h"
#include "document/object_geometry.h"
#include "i18n/string_table.h"
#include "interaction/design_modes.h"
#include "interaction/selection_lists.h"
#include "model/label_model.h"
#include "rules/command_table.h"

namespace lbl::design {

class DesignCanvas;
class LabelDocument;
struct CanvasOverlay;

class DesignInteraction : public QObject {
  Q_OBJECT

 public:
  // Questions of the commands go through this, so that tests can answer.
  using Question = std::function<QMessageBox::StandardButton(const QString& title, const QString& text,
                                                             QMessageBox::StandardButtons buttons)>;

  // strings: the designer's string table (its offset is the language);
  // kit: the dialog library's entry points (may stay empty in tests that
  // open no dialog). The canvas's mouse signals are connected here (its
  // owner forwards nothing itself), and so is the document's undo stack:
  // undo and redo from outside take the selection again.
  DesignInteraction(LabelDocument* document, DesignCanvas* canvas, const StringTable* strings, LblkitEntryPoints kit,
                    QObject* parent = nullptr);

  void set_question(Question question) { question_ = std::move(question); }

  // ---- state ----
  int mode() const { return mode_; }
  int active_command() const { return active_; }
  // Mode 105 or 500 to 503: the enablers' "selected".
  bool selected() const;
  bool left_button_down() const { return left_down_; }
  // A drag is in progress (a rubber band, a handle or a group is dragged):
  // the window scrolls when the pointer leaves it.
  bool dragging() const { return dragging_; }
  // From the label's printer model (the frame's geometry step).
  void set_line_rules(int line_mode, bool straight_lines_only);
  int default_line_thickness() const { return line_thickness_; }
  void set_default_line_thickness(int dots) { line_thickness_ = dots; }

  // ---- modes ----
  // Ends the current tool or selection: mode and active command 0, no
  // selection, the tool bar lists emptied and disabled, the status text
  // emptied. Nothing when mode and active command are both 0.
  void end_mode();
  // Sets mode and active command (a command whose dialog runs, print, help).
  void set_mode(int mode, int active);
  void set_active_command(int active);
  // The tool commands 121 to 125, 128 and 129: ends the mode and enters the
  // tool's mode with its cursor.
  void start_tool(int command);

  // ---- commands on the selection ----
  void copy_selection();           // 107
  void delete_selection();         // 106, after the question
  void rotate();                   // 112
  void reverse();                  // 113
  void data_kind();                // 114
  void select_all();               // 130
  void edit_fields();              // 120, the field editor
  void toggle_style(int command);  // 139 to 143
  void nudge(int dx, int dy);      // the arrow keys
  // The style commands apply: a Windows-font text or text block is selected
  // (or a group of them that can be edited together); centring (143) only
  // for one Windows-font text.
  bool styles_enabled() const;
  bool centring_enabled() const;

  // ---- the selection tool bar (145, 146, 147, 149) ----
  const SelectionLists& lists() const { return lists_; }
  // The working record of the selection (kind 100 when nothing is selected).
  const LabelObject& selection_record() const { return record_; }
  // Font list entry row chosen (entry: its Big5 text).
  void choose_font_entry(int row, const std::string& entry);
  // The width or height list's text, chosen from the list or typed (Big5).
  void change_width(const std::string& text, bool chosen);
  void change_height(const std::string& text, bool chosen);
  // The value field's text (Big5).
  void change_value(const std::string& text);

  // ---- mouse (the canvas forwards its events; pixel is a window point) ----
  void press(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void move(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void release(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void double_click(QPoint pixel, Qt::KeyboardModifiers modifiers);
  void right_press(QPoint pixel, Qt::KeyboardModifiers modifiers);

 signals:
  // The mode or the active command changed: enablers and status text.
  void modeChanged();
  // A status text of its own (a property dialog runs; empty when the mode
  // ends).
  void statusMessage(const QString& text);
  // The tool bar's lists are to show lists() anew.
  void listsChanged();

 private:
  // Gestures.
  void press_idle(QPoint pixel, QPoint q, Qt::KeyboardModifiers modifiers);
  bool start_handle_drag(QPoint q);
  void place(QPoint q);
  void place_picture(QPoint q);
  void drag_step(QPoint pixel, QPoint q, Qt::KeyboardModifiers modifiers);
  void handle_drag_step(QPoint q, bool straight);
  void group_drag_step(QPoint q);
  void finish_group_move(QPoint pixel);
  void finish_area();
  void finish_handle_drag();
  void cycle_selection(QPoint q);
  void finish_new_shape();
  void toggle_group_member(QPoint q);
  void copy_to_group(int from);
  void arrange_group(QPoint pixel, int reference);
  void move_group_to(const std::vector<Bounds>& bounds);

  // Selection and feedback.
  void take_selection_again();
  void select_step(int index, bool fill);
  void select_group_step(std::vector<int> group);
  void refresh_group_lists();
  void fill_one();
  void publish_lists(const SelectionLists& lists);
  void store_record(bool fill);
  bool run_property_dialog(LabelObject& record);
  void step_command(int active, StepEdit edit);
  void set_state(int mode, int active);
  void show_overlay(const CanvasOverlay& overlay);
  void clear_overlay();
  void set_cursor(const QCursor& cursor);
  QPoint to_pixels(int x, int y) const;
  ListSource list_source() const;
  int kit_language() const;
  CommandFacts style_facts() const;
  void change_size(const SizeEditResult& result, ToolList& list, int group_code);
  std::string text_bytes(int number) const;
  bool straight(Qt::KeyboardModifiers modifiers) const;
  bool line_selected() const { return record_.is(ObjectKind::Line); }
  int current_index() const;

  LabelDocument* document_;
  DesignCanvas* canvas_;
  const StringTable* strings_;
  LblkitEntryPoints kit_;
  Question question_;
  int mode_ = kModeIdle;
  int active_ = kActiveNone;
  bool left_down_ = false;
  int line_mode_ = 1;
  bool straight_only_ = false;
  int line_thickness_ = 1;

  LabelObject record_{};           // the working copy of the selection
  int size_w0_ = 0, size_h0_ = 0;  // the bounds' size when it was selected
  Bounds drag_{};                  // the rectangle or line being drawn, moved or resized
  Bounds start_{};                 // drag_ when a handle drag began
  QPoint press_;                   // dots (handle drags) or pixels (group drags)
  int hit_ = -1;                   // the handle dragged
  bool dragging_ = false;
  std::optional<QRect> last_release_;  // pixels around the last left release
  QElapsedTimer release_clock_;        // since that release
  int reference_ = -1;                 // the group object a group drag or arrange holds
  QPoint group_start_, group_end_;     // dots
  SelectionLists lists_;
  mutable std::shared_ptr<const KeyedRecordFile> config_;
  int own_changes_ = 0;  // handlers of this class running
};

}  // namespace lbl::design
