#pragma once
// The designer's main frame: the menu, tool bar 1 with the command buttons
// and the zoom list, tool bar 2 for the selection, the drawing window and
// the status bar around one LabelDocument. Every command of the command
// table is one QAction shared by its menu item, its button and its
// accelerators; the table's rules set their enabled and pressed states
// whenever the mode, the label, the zoom or the marks change. The file
// commands call the dialog library's entry points; every change they make
// is a step on the document's undo stack, which Undo and Redo walk.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/lblkit_binding.h"
#include "app/selection_tool_bar.h"
#include "canvas/design_canvas.h"
#include "config/keyed_record_file.h"
#include "document/label_document.h"
#include "i18n/string_table.h"
#include "interaction/design_interaction.h"
#include "rules/command_table.h"

namespace lbl::design {

class DesignFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Every message box and question of the frame goes through this; tests
  // answer in place of the user. Returns the button chosen.
  using MessageBox =
      std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons)>;
  // Shows the help file (an absolute path); false when it cannot be shown.
  using HelpViewer = std::function<bool(const QString& path)>;

  // kit: the dialog library's entry points; language: 0, 400 or 800.
  DesignFrame(DesignEnvironment environment, LblkitEntryPoints kit, int language, QWidget* parent = nullptr);
  // The drawing window and its behaviour go before the document they show.
  ~DesignFrame() override;

  void set_message_box(MessageBox box) { message_box_ = std::move(box); }
  void set_help_viewer(HelpViewer viewer) { help_viewer_ = std::move(viewer); }
  LabelDocument& document() { return document_; }
  DesignCanvas* canvas() const { return canvas_; }
  DesignInteraction* interaction() const { return interaction_; }
  const StringTable& strings() const { return strings_; }

  // The command's action (menu item, button, accelerators); null for an
  // identifier without one.
  QAction* action(int id) const;
  QAction* new_action() const { return action(kCmdNew); }
  QAction* open_action() const { return action(kCmdOpen); }
  QAction* save_action() const { return action(kCmdSave); }
  QAction* save_as_action() const { return action(kCmdSaveAs); }
  QAction* header_action() const { return action(kCmdHeader); }
  QAction* layout_action() const { return action(kCmdLayout); }
  QAction* exit_action() const { return action(kCmdExit); }
  QAction* undo_action() const { return undo_; }
  QAction* redo_action() const { return redo_; }

  QToolBar* tool_bar_1() const { return tool_bar_1_; }
  SelectionToolBar* tool_bar_2() const { return tool_bar_2_; }
  QComboBox* zoom_list() const { return zoom_list_; }
  // Tool bar 2's controls for the selection.
  QComboBox* font_list() const { return tool_bar_2_->font_list(); }
  QComboBox* width_list() const { return tool_bar_2_->width_list(); }
  QComboBox* height_list() const { return tool_bar_2_->height_list(); }
  QLineEdit* value_field() const { return tool_bar_2_->value_field(); }
  QLabel* position_field() const { return position_; }

  // The rest of the start-up, once the frame is on the screen: the product
  // title, the start-up label (when given) and the about box.
  void start_up(const std::optional<std::filesystem::path>& label);
  // The read procedure: opens path (a bare name is taken from the program
  // directory); a label that cannot be read is reported and leaves the
  // designer without a label.
  bool open_label(const std::filesystem::path& path);
  // The frame caption for the label shown.
  QString title_line() const;
  // The status text shown.
  QString status_text() const;
  // What the command rules look at, now.
  CommandFacts command_facts() const;

  // ---- commands ----
  void new_label();
  void open_from_dialog();
  // The write procedure (no overwrite question): true when written.
  bool save();
  void save_as();
  void change_header();
  void change_layout();
  void delete_label_files();
  void add_printer();
  void zoom_in();
  void zoom_out();
  void print();
  void help();
  void choose_line_thickness();
  void toggle_mark(int command);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_actions();
  void build_menus();
  void build_tool_bar_1();
  // Tool bar 2: the font, width and height lists, the five style buttons
  // and the value field of the selection.
  void build_selection_tool_bar();
  void build_status_bar();
  // The arrow keys and Enter: taken over the drawing window, without effect.
  void bind_idle_keys();
  void add_gap(QToolBar* bar, int pixels);
  void run_command(int id);
  // Runs a command whose dialog shows the command's button pressed.
  void with_dialog_mode(int code, const std::function<void()>& dialog);
  void update_commands();
  void update_status();
  void update_title();
  void follow_printer_model();
  void show_position(QPoint pixel);
  // The save question before New and Open replace a label: false only
  // when the user answered Yes and the label could not be written.
  bool ask_to_save();
  bool write(bool ask_overwrite);
  QString config_text(const char* key) const;
  int kit_language() const;
  std::string kit_text(int number) const;
  std::string kit_directory() const;
  QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons);

  DesignEnvironment environment_;
  // The main configuration, read once: the title line and printing ask it
  // whether the printer type prints through its driver.
  std::shared_ptr<const KeyedRecordFile> config_;
  LblkitEntryPoints kit_;
  StringTable strings_;
  LabelDocument document_;
  DesignCanvas* canvas_;
  DesignInteraction* interaction_;
  std::map<int, QAction*> actions_;
  QAction *undo_ = nullptr, *redo_ = nullptr;
  QToolBar* tool_bar_1_ = nullptr;
  SelectionToolBar* tool_bar_2_ = nullptr;
  QComboBox* zoom_list_ = nullptr;
  QLabel* status_text_ = nullptr;
  QLabel* position_ = nullptr;
  MessageBox message_box_;
  HelpViewer help_viewer_;
};

}  // namespace lbl::design
