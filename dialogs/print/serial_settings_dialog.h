#pragma once
// The serial line settings dialog (TForm12) over SerialSettingsForm: baud
// rate, parity, data bits and stop bits of COM1 or COM2, written to
// com_port.set on every close (OK or the close box).
//
// Controls: ComboBox1 (baud rate), ComboBox2 (parity), ComboBox3 (data
// bits), ComboBox4 (stop bits), BitBtn1 (OK).

#include <QDialog>
#include <array>

#include "dialogs/common/message_boxes.h"
#include "forms/serial_settings_form.h"
#include "i18n/string_table.h"

class QComboBox;

namespace lbl {

class SerialSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SerialSettingsDialog(SerialSettingsForm& form, int language_offset, QWidget* parent = nullptr);

  QComboBox* list(SerialSettingsForm::List which) const { return lists_[which]; }
  WarningSink warn = warn_with_beep;

 public slots:
  void done(int result) override;

 private:
  SerialSettingsForm& form_;
  StringTable strings_;
  std::array<QComboBox*, SerialSettingsForm::kListCount> lists_{};
};

}  // namespace lbl
