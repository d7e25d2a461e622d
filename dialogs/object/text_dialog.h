#pragma once
// The text object dialog (TForm3) over TextForm: printer font or Windows
// font, the font with its width and height lists, gap, Windows styles, the
// data, serial numbers, date/time data and a preview drawn by the rendering
// library.
//
// Controls: RadioButton1 (printer font), RadioButton2 (Windows font),
// ComboBox1 (font), ComboBox2 (width), ComboBox3 (height), Edit1 in UpDown1
// (gap), CheckBox8, CheckBox9, CheckBox4, CheckBox5, CheckBox6 (italic, bold,
// underline, strike-out, fixed pitch), Edit3 (data), the serial group
// (CheckBox1, CheckBox2, ComboBox5, Edit2 in UpDown2), CheckBox3 and
// ComboBox4 (date/time), Image1 (preview), StaticText1 (hints), BitBtn1
// (OK), BitBtn2 (cancel).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/text_form.h"
#include "i18n/string_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lbl {

class HintToggle;
class PreviewImage;
class SerialControls;

class TextDialog : public QDialog {
  Q_OBJECT
 public:
  // directory holds vardel.doc and takes the preview bitmap; object is
  // edited in place; fonts may be null (no Windows fonts).
  TextDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object,
             const raster::WindowsFontTable* fonts, int type, int language_offset, QWidget* parent = nullptr);
  ~TextDialog() override;

  TextForm& form() { return *form_; }
  WarningSink warn = warn_with_beep;
  MessageSink say = plain_message;

 public slots:
  void done(int result) override;

 protected:
  // The first preview is drawn when the dialog shows.
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void set_texts();
  void show_font();
  void show_sizes();
  void show_date();
  void redraw();
  TextForm::Controls controls() const;

  std::filesystem::path directory_;
  const raster::WindowsFontTable* fonts_;
  std::shared_ptr<const KeyedRecordFile> config_;
  std::unique_ptr<TextForm> form_;
  StringTable strings_;
  bool filling_ = false;
  bool shown_ = false;

  QRadioButton* printer_font_;
  QRadioButton* windows_font_;
  QLabel* font_label_;
  QComboBox* font_;
  QLabel* width_label_;
  QComboBox* width_;
  QLabel* height_label_;
  QComboBox* height_;
  QLabel* gap_label_;
  QSpinBox* gap_;
  QGroupBox* style_group_;
  QCheckBox* styles_[5];
  QLabel* data_label_;
  QLineEdit* data_;
  SerialControls* serial_;
  QGroupBox* date_group_;
  QCheckBox* date_on_;
  QComboBox* date_format_;
  PreviewImage* image_;
  HintToggle* hints_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
