#pragma once
// The text block dialog (TForm18, entry point settextfont) over
// TextBlockForm: the text file with its memo, shown in the chosen Windows
// font, style and alignment; the font, its width and height lists, the
// character and line gaps.
//
// Controls: the data file panel (Edit1, BitBtn1 browse, BitBtn4 save,
// Memo1), ComboBox1 (font), ComboBox2 (width), ComboBox3 (height), Edit2 in
// UpDown1 (character gap), Edit3 in UpDown2 (line gap), GroupBox1 with
// CheckBox8, CheckBox9, CheckBox4, CheckBox5, CheckBox6 (italic, bold,
// underline, strike-out, fixed pitch), RadioGroup1 (alignment), BitBtn2
// (OK), BitBtn3 (cancel).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "forms/text_block_form.h"
#include "i18n/string_table.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lbl {

class DataFilePanel;

class TextBlockDialog : public QDialog {
  Q_OBJECT
 public:
  // directory: the program directory, where relative file names are taken;
  // object is edited in place; fonts is the caller's Windows font table.
  TextBlockDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
                  const raster::WindowsFontTable& fonts, int language_offset, QWidget* parent = nullptr);
  ~TextBlockDialog() override;

  TextBlockForm& form() { return *form_; }
  DataFilePanel* data_file() const { return panel_; }

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void set_texts();
  void show_values();
  void show_sizes();
  void show_font_in_memo();
  void show_alignment_in_memo();
  void leave_size_box(QComboBox* box);

  std::unique_ptr<TextBlockForm> form_;
  StringTable strings_;
  bool filling_ = false;

  DataFilePanel* panel_;
  QLabel* font_label_;
  QComboBox* font_;
  QLabel* width_label_;
  QComboBox* width_;
  QLabel* height_label_;
  QComboBox* height_;
  QLabel* gap_label_;
  QSpinBox* gap_;
  QLabel* line_gap_label_;
  QSpinBox* line_gap_;
  QGroupBox* styles_;
  QCheckBox* style_boxes_[5];
  QGroupBox* alignment_group_;
  QButtonGroup* alignments_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
