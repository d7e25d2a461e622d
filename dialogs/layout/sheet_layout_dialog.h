#pragma once
// The label layout dialog (TForm5) over SheetLayoutForm: labels across and
// down with their gaps, group numbering and its order, and the preview of
// the numbers. The caller's SheetLayout takes the dialog's contents on
// every close, OK or cancel.
//
// Controls: Edit1 in UpDown5 (across), Edit2 in UpDown6 (across gap), Edit3
// in UpDown7 (down), Edit4 in UpDown8 (down gap), CheckBox1 (group
// numbering), ComboBox1 (order), StringGrid1 (preview), StaticText1
// (hints), BitBtn1 (OK), BitBtn2 (cancel).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "forms/sheet_layout_form.h"
#include "i18n/string_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lbl {

class HintToggle;
class LayoutPreview;

class SheetLayoutDialog : public QDialog {
  Q_OBJECT
 public:
  // directory holds vardel.doc (the order names); offer_numbering: the label
  // has serial objects.
  SheetLayoutDialog(const std::filesystem::path& directory, SheetLayout& layout, bool offer_numbering,
                    int language_offset, QWidget* parent = nullptr);
  ~SheetLayoutDialog() override;

  // Shows the dialog modally: 1 when closed with OK.
  int run();

  SheetLayoutForm& form() { return *form_; }
  LayoutPreview* preview() const { return preview_; }

 public slots:
  void done(int result) override;

 private:
  void build();
  void set_texts();
  void show_form();
  void show_numbering();
  QSpinBox* make_number(const char* spin_name, const char* edit_name, SheetLayout::Index field, int max_length);

  std::unique_ptr<SheetLayoutForm> form_;
  StringTable strings_;
  QGroupBox* group_;
  QLabel* across_label_;
  QLabel* across_gap_label_;
  QLabel* down_label_;
  QLabel* down_gap_label_;
  QLabel* across_gap_unit_;
  QLabel* down_gap_unit_;
  QSpinBox* across_;
  QSpinBox* across_gap_;
  QSpinBox* down_;
  QSpinBox* down_gap_;
  QCheckBox* numbering_;
  QComboBox* orders_;
  QLabel* preview_label_;
  LayoutPreview* preview_;
  HintToggle* hints_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
