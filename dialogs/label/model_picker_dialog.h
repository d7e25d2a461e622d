#pragma once
// The printer model picker (TForm19) over ModelPickerForm: the catalogue's
// makers and models, and the user's list written to BP-PRINT.LST on OK.
//
// Controls: ProList (makers), BpList (the maker's models), SelList (the
// user's models), SelBtn (add; also a double click in BpList), EraseBtn
// (remove), BitBtn1 (OK), and the hidden working lists IniList (catalogue
// entries) and IndexList (available models as name;type;maker).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/model_picker_form.h"
#include "i18n/string_table.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace lbl {

class ModelPickerDialog : public QDialog {
  Q_OBJECT
 public:
  ModelPickerDialog(const std::filesystem::path& directory, int language_offset, QWidget* parent = nullptr);
  ~ModelPickerDialog() override;

  ModelPickerForm& form() { return *form_; }
  WarningSink warn = warn_with_beep;

 public slots:
  void accept() override;

 private:
  void build();
  void set_texts();
  void show_maker_models();
  void show_chosen(int select);
  void update_buttons();

  std::filesystem::path model_list_path_;
  std::unique_ptr<ModelPickerForm> form_;
  StringTable strings_;
  QLabel* maker_label_;
  QLabel* available_label_;
  QLabel* chosen_label_;
  QComboBox* makers_;
  QListWidget* models_;
  QListWidget* chosen_;
  QListWidget* entries_;
  QListWidget* index_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* ok_;
};

}  // namespace lbl
