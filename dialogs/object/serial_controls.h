#pragma once
// The serial number group of the text and barcode dialogs over SerialSetup:
// "use serial number" (CheckBox1), "remove leading zeros" (CheckBox2), the
// alphabet box (ComboBox5) and the step (a spin box whose editor carries the
// dialog's name for it). The serial window is the selection of the dialog's
// data box, kept when the box loses the focus (a line edit drops its
// selection then).

#include <QGroupBox>

#include "forms/serial_setup.h"
#include "i18n/string_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace lbl {

class HintToggle;

class SerialControls : public QGroupBox {
  Q_OBJECT
 public:
  // step_edit, step_spin: the object names of the step's editor and spin box.
  SerialControls(const char* step_edit, const char* step_spin, QWidget* parent = nullptr);

  // The data box whose selection is the window; must be set before show_setup.
  void set_data_edit(QLineEdit* data_edit);
  void set_texts(const StringTable& strings, HintToggle& hints);
  // Shows the setup's state: the check box (disabled while a date or time
  // prints), the controls while serial numbers are on, the stored window
  // selected in the data box.
  void show_setup(SerialSetup& setup);

  QCheckBox* use_box() const { return use_; }
  QComboBox* alphabet_box() const { return alphabet_; }
  QSpinBox* step_box() const { return step_; }
  QCheckBox* zeros_box() const { return zeros_; }
  // The alphabet box's text in Big5.
  std::string alphabet_text() const;
  // The data box's selection (or caret) in bytes of the Big5 data.
  SerialWindow selection() const;

 signals:
  // Serial numbers were switched on or off, or the alphabet chosen.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill();
  void keep_selection();

  SerialSetup* setup_ = nullptr;
  QLineEdit* data_ = nullptr;
  SerialWindow kept_;
  bool focus_gone_ = false;
  bool filling_ = false;
  QCheckBox* use_;
  QCheckBox* zeros_;
  QLabel* alphabet_label_;
  QComboBox* alphabet_;
  QLabel* step_label_;
  QSpinBox* step_;
};

}  // namespace lbl
