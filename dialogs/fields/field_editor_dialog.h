#pragma once
// The field editor (TForm8) over FieldEditorForm: every object of a label in
// one list, with tabs to edit the selected object's fields, to link objects
// (single and multi links) and to change their order. Every change reaches
// the caller's objects at once; OK closes, there is no cancel.
//
// Controls: StringGrid1 (the object list), PageControl1 with TabSheet1 to
// TabSheet4; field edit: Edit1 (name), UpDown1 to UpDown4 (x, y, end point
// or picture size), RadioGroup1 (data kind), Edit5 (data), Panel1 with
// RadioButton1 to RadioButton3, Edit6 (length), CheckBox1 to CheckBox3
// (blank removal), CheckBox4 and Edit7 (picture scale), TpEdit (template),
// UpDown5 with Edit21 (line gap); single link: Edit8 (target), Edit9
// (source), RadioGroup2 (whole or partial), BitBtn2 to BitBtn4; multi link:
// ListBox1 (items), Edit11 (combined), Edit12 (source), BitBtn5 to BitBtn8
// and BitBtn13; order: BitBtn9 to BitBtn12; BitBtn1 (OK), StaticText3
// (hints).

#include <QDialog>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/field_editor_form.h"
#include "i18n/string_table.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace lbl {

class HintToggle;
class SpanLineEdit;

class FieldEditorDialog : public QDialog {
  Q_OBJECT
 public:
  // objects: the caller's array, count objects (taken as 0 to 200), edited
  // in place.
  FieldEditorDialog(const QString& caption, LabelObject* objects, int count, int language_offset,
                    QWidget* parent = nullptr);
  ~FieldEditorDialog() override;

  FieldEditorForm& form() { return *form_; }
  WarningSink warn = warn_with_beep;

 private:
  void build();
  QWidget* build_field_tab();
  QWidget* build_single_tab();
  QWidget* build_multi_tab();
  QWidget* build_order_tab();
  void connect_field_tab();
  void connect_link_tabs();
  void set_texts();

  void fill_list();
  void refresh_row(int row);
  void select_row(int row);
  void show_field();
  void show_single();
  void show_multi();
  void show_order();
  void show_tab();
  void show_span(QLabel* label, TextSpan span);
  // The line edit shows what the model kept when it cut a text.
  void keep(QLineEdit* edit, std::string_view kept);
  void warn_message(int number, const QString& argument = QString());

  std::unique_ptr<FieldEditorForm> form_;
  StringTable strings_;
  bool filling_ = false;

  QTableWidget* list_;
  QTabWidget* tabs_;
  HintToggle* hints_;
  QPushButton* ok_;

  // Field edit.
  QLabel* name_label_;
  QLineEdit* name_;
  QLabel* x_label_;
  QLabel* y_label_;
  QSpinBox* x_;
  QSpinBox* y_;
  QLabel* extent_x_label_;
  QLabel* extent_y_label_;
  QSpinBox* extent_x_;
  QSpinBox* extent_y_;
  QGroupBox* data_kind_group_;
  QButtonGroup* data_kinds_;
  QLabel* data_label_;
  QLineEdit* data_;
  QGroupBox* length_panel_;
  QButtonGroup* length_rules_;
  QLabel* length_label_;
  QLineEdit* length_;
  QCheckBox* blank_boxes_[3];
  QWidget* scale_panel_;
  QCheckBox* scale_;
  QLabel* factor_label_;
  QLineEdit* factor_;
  QLabel* template_label_;
  QLineEdit* template_;
  QLabel* line_gap_label_;
  QSpinBox* line_gap_;

  // Single link.
  QLabel* single_prompt_;
  QLabel* single_target_label_;
  SpanLineEdit* single_target_;
  QLabel* single_target_span_;
  QLabel* single_source_label_;
  SpanLineEdit* single_source_;
  QLabel* single_source_span_;
  QGroupBox* mode_group_;
  QButtonGroup* modes_;
  QPushButton* link_;
  QPushButton* unlink_;
  QPushButton* single_restart_;

  // Multi link.
  QLabel* multi_prompt_;
  QLabel* items_label_;
  QListWidget* items_;
  QLineEdit* combined_;
  QLabel* multi_source_label_;
  SpanLineEdit* multi_source_;
  QLabel* multi_source_span_;
  QPushButton* chain_;
  QPushButton* remove_item_;
  QPushButton* multi_unlink_;
  QPushButton* finish_;
  QPushButton* multi_restart_;
  QWidget* items_panel_;

  // Order.
  QPushButton* moves_[4];
};

}  // namespace lbl
