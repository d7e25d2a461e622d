#pragma once
// The designer's main frame: the menu, the zoom list, the drawing window
// and the status bar around one LabelDocument. The File commands (new,
// open, save, save as, header change, sheet layout, exit) call the dialog
// library's entry points; every change they make is a step on the
// document's undo stack, which the Edit menu's Undo and Redo walk.

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <memory>

#include "app/lblkit_binding.h"
#include "canvas/design_canvas.h"
#include "config/keyed_record_file.h"
#include "document/label_document.h"
#include "i18n/string_table.h"

namespace lbl::design {

class DesignFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Every message box and question of the frame goes through this; tests
  // answer in place of the user. Returns the button chosen.
  using MessageBox =
      std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons)>;

  // kit: the dialog library's entry points; language: 0, 400 or 800.
  DesignFrame(DesignEnvironment environment, LblkitEntryPoints kit, int language, QWidget* parent = nullptr);

  void set_message_box(MessageBox box) { message_box_ = std::move(box); }
  LabelDocument& document() { return document_; }
  DesignCanvas* canvas() const { return canvas_; }
  QComboBox* zoom_list() const { return zoom_list_; }
  const StringTable& strings() const { return strings_; }

  QAction* new_action() const { return new_; }
  QAction* open_action() const { return open_; }
  QAction* save_action() const { return save_; }
  QAction* save_as_action() const { return save_as_; }
  QAction* header_action() const { return header_; }
  QAction* layout_action() const { return layout_; }
  QAction* exit_action() const { return exit_; }
  QAction* undo_action() const { return undo_; }
  QAction* redo_action() const { return redo_; }

  // The read procedure: opens path (a bare name is taken from the program
  // directory); a label that cannot be read is reported and leaves the
  // designer without a label.
  bool open_label(const std::filesystem::path& path);
  // The frame caption for the label shown.
  QString title_line() const;
  // The status text for the present state.
  QString status_text() const;

  void new_label();
  void open_from_dialog();
  // The write procedure (no overwrite question): true when written.
  bool save();
  void save_as();
  void change_header();
  void change_layout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_menus();
  void update_title();
  void update_commands();
  void show_position(QPoint pixel);
  // The save question before New and Open replace a label: false only
  // when the user answered Yes and the label could not be written.
  bool ask_to_save();
  bool write(bool ask_overwrite);
  QString config_text(const char* key) const;
  int kit_language() const;
  QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons);

  DesignEnvironment environment_;
  // The main configuration, read once: the title line asks it for the
  // printer type's language.
  std::shared_ptr<const KeyedRecordFile> config_;
  LblkitEntryPoints kit_;
  StringTable strings_;
  LabelDocument document_;
  DesignCanvas* canvas_;
  QComboBox* zoom_list_ = nullptr;
  QLabel* status_text_ = nullptr;
  QLabel* position_ = nullptr;
  MessageBox message_box_;
  QAction *new_ = nullptr, *open_ = nullptr, *save_ = nullptr, *save_as_ = nullptr, *header_ = nullptr,
          *layout_ = nullptr, *exit_ = nullptr, *undo_ = nullptr, *redo_ = nullptr;
};

}  // namespace lbl::design
