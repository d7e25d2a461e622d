#pragma once
// The PDF417 dialog (TForm13, entry point set2Dbarcode) over Pdf417Form: the
// symbol's data file with its memo, security level, density, height and
// columns, and a preview drawn by the rendering library.
//
// Controls: the data file panel (Edit1, BitBtn1 browse, BitBtn4 save,
// Memo1), GroupBox1 "sample" with Image1, LevelRate, DenEdit in DenUp,
// HEdit in HUp, ColEdit in ColUp, BitBtn2 (OK), BitBtn3 (cancel).

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/common/message_boxes.h"
#include "forms/pdf417_form.h"
#include "i18n/string_table.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lbl {

class DataFilePanel;
class FittedImage;

class Pdf417Dialog : public QDialog {
  Q_OBJECT
 public:
  // directory: the program directory (data files, the preview bitmap);
  // object is edited in place.
  Pdf417Dialog(const std::filesystem::path& directory, const QString& caption, LabelObject& object, int language_offset,
               QWidget* parent = nullptr);
  ~Pdf417Dialog() override;

  Pdf417Form& form() { return *form_; }
  DataFilePanel* data_file() const { return panel_; }
  FittedImage* preview() const { return image_; }
  // Draws the preview again (as every change does once the dialog shows).
  void draw_preview();

  // How message 153 is shown; tests replace it.
  std::function<void(QWidget*, const QString&)> inform = plain_message;

 public slots:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void set_texts();
  void show_values();
  QSpinBox* make_number(const char* up_name, const char* edit_name, const Pdf417Range& range);
  void connect_number(QSpinBox* box, void (Pdf417Form::*set)(int));

  std::filesystem::path directory_;
  std::unique_ptr<Pdf417Form> form_;
  StringTable strings_;
  bool shown_ = false;

  DataFilePanel* panel_;
  QGroupBox* sample_;
  FittedImage* image_;
  QLabel* level_label_;
  QComboBox* level_;
  QLabel* density_label_;
  QSpinBox* density_;
  QLabel* height_label_;
  QSpinBox* height_;
  QLabel* columns_label_;
  QSpinBox* columns_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lbl
