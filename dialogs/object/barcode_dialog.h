#pragma once
// The barcode dialog (TForm6) over BarcodeForm: symbology, wide:narrow
// ratio, bar height, gap, guard-bar extension, data with its check digit,
// the Code 128 conversion text, the human-readable line and its position,
// serial numbers, and a preview drawn by the rendering library.
//
// Controls: ComboBox1 (symbology), ComboBox2 (ratio), ComboBox3 (height),
// Edit1 in UpDown1 (gap), Edit2 in UpDown2 (guard bars), Edit3 (data),
// Edit4 (check digit), GroupBox1 with Edit6 (conversion), CheckBox3
// (human-readable), RadioGroup1 (position), the serial group (CheckBox1,
// CheckBox2, ComboBox5, Edit5 in UpDown4), Image1 (preview), StaticText1
// (hints), BitBtn1 (OK), BitBtn2 (cancel).

#include <QDialog>
#include <filesystem>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/barcode_form.h"
#include "i18n/string_table.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lbl {

class HintToggle;
class PreviewImage;
class SerialControls;

class BarcodeDialog : public QDialog {
  Q_OBJECT
 public:
  // directory holds vardel.doc and takes the preview bitmap; object is
  // edited in place.
  BarcodeDialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object, int resolution,
                int type, int language_offset, QWidget* parent = nullptr);
  ~BarcodeDialog() override;

  BarcodeForm& form() { return *form_; }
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
  void show_symbology();
  void show_readable();
  void redraw();
  BarcodeForm::Controls controls() const;

  std::filesystem::path directory_;
  std::shared_ptr<const KeyedRecordFile> config_;
  std::unique_ptr<BarcodeForm> form_;
  StringTable strings_;
  bool filling_ = false;
  bool shown_ = false;

  QLabel* symbology_label_;
  QComboBox* symbology_;
  QLabel* ratio_label_;
  QComboBox* ratio_;
  QLabel* height_label_;
  QComboBox* height_;
  QLabel* gap_label_;
  QSpinBox* gap_;
  QLabel* guard_label_;
  QSpinBox* guard_;
  QLabel* data_label_;
  QLineEdit* data_;
  QGroupBox* check_group_;
  QLineEdit* check_digit_;
  QGroupBox* conversion_group_;
  QLabel* conversion_label_;
  QLineEdit* conversion_;
  QCheckBox* readable_;
  QGroupBox* position_group_;
  QButtonGroup* positions_;
  SerialControls* serial_;
  PreviewImage* image_;
  HintToggle* hints_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
