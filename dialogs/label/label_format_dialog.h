#pragma once
// The label format dialog (TForm4) over LabelFormatForm: printer model,
// label name, paper size and gap, channel, direction, inverse page and the
// printer type's command grid with its in-place editors.
//
// Controls: UserList, nameEdit, wideEdit, highEdit, gapEdit, portGp,
// dirGp, CheckBox1, StringGrid1 (names), StringGrid2 (values), Edit1 (free
// number), Edit2 in UpDown4 (bounded number), ComboBox1 (choices),
// StaticText4 (hints), BitBtn1 (OK), BitBtn2 (cancel).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/label_format_form.h"
#include "i18n/string_table.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QCheckBox;

namespace lbl {

class HintToggle;

class LabelFormatDialog : public QDialog {
  Q_OBJECT
 public:
  // directory holds vardel.doc and BP-PRINT.LST; header is edited in place.
  LabelFormatDialog(const std::filesystem::path& directory, const QString& caption, LabelHeader& header,
                    int language_offset, QWidget* parent = nullptr);
  ~LabelFormatDialog() override;

  // Shows the dialog modally: 1 when closed with OK. An empty or unmatched
  // model list is reported and the dialog closes at once with 0; the header
  // still takes the controls' contents, as on every close.
  int run();

  LabelFormatForm& form() { return *form_; }
  WarningSink warn = warn_with_beep;

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void set_texts();
  void show_form();
  void show_model();
  void fill_grid();
  void select_row(int row);
  void place_editor();
  void commit_editor();
  void hide_editors();
  void edit_text_field(QLineEdit* edit, void (LabelFormatForm::*set)(std::string_view),
                       const std::string& (LabelFormatForm::*get)() const);
  void warn_number(const NumberCheck& check, const QString& text, const QString& minimum, const QString& maximum);
  void sync_to_form();

  std::shared_ptr<const KeyedRecordFile> config_;
  std::unique_ptr<LabelFormatForm> form_;
  LabelFormatForm::Opening opening_ = LabelFormatForm::Opening::kReady;
  StringTable strings_;
  int editing_row_ = -1;
  bool filling_ = false;

  QLabel* model_label_;
  QComboBox* user_list_;
  QGroupBox* basic_;
  QLabel* name_label_;
  QLabel* width_label_;
  QLabel* height_label_;
  QLabel* gap_label_;
  QLabel* gap_unit_;
  QLineEdit* name_edit_;
  QLineEdit* width_edit_;
  QLineEdit* height_edit_;
  QLineEdit* gap_edit_;
  QGroupBox* port_group_;
  QButtonGroup* ports_;
  QGroupBox* direction_group_;
  QButtonGroup* directions_;
  QCheckBox* inverse_;
  QWidget* grid_panel_;
  QLabel* grid_title_;
  QTableWidget* names_;
  QTableWidget* values_;
  QLineEdit* free_edit_;
  QSpinBox* bounded_edit_;
  QComboBox* choice_edit_;
  HintToggle* hints_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
