#pragma once
// The drawing window's behaviour without its widgets: the mode and active
// command, the tools, the mouse gestures (placing, drawing, selecting,
// moving, resizing, arranging), the commands on the selection and the
// property dialogs. Every change of the label goes through the document's
// undo stack; the canvas only forwards its mouse events here and paints the
// overlay this class sets.

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <functional>

#include "app/lblkit_binding.h"
#include "i18n/string_table.h"
#include "interaction/design_modes.h"

namespace lbl::design {

class DesignCanvas;
class LabelDocument;

class DesignInteraction : public QObject {
  Q_OBJECT

 public:
  // Questions of the commands go through this, so that tests can answer.
  using Question = std::function<QMessageBox::StandardButton(const QString& title, const QString& text,
                                                             QMessageBox::StandardButtons buttons)>;

  // strings: the designer's string table (its offset is the language);
  // kit: the dialog library's entry points (may stay empty in tests that
  // open no dialog).
  DesignInteraction(LabelDocument* document, DesignCanvas* canvas, const StringTable* strings,
                    LblkitEntryPoints kit, QObject* parent = nullptr);

  void set_question(Question question) { question_ = std::move(question); }

  // ---- state ----
  int mode() const { return mode_; }
  int active_command() const { return active_; }
  // Mode 105 or 500 to 503: the enablers' "selected".
  bool selected() const;
  bool left_button_down() const { return left_down_; }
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
  void copy_selection();       // 107
  void delete_selection();     // 106, after the question
  void rotate();               // 112
  void reverse();              // 113
  void data_kind();            // 114
  void select_all();           // 130
  void edit_fields();          // 120, the field editor
  void toggle_style(int command);  // 139 to 143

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

 private:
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
};

}  // namespace lbl::design
