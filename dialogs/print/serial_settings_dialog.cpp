/*
 * Builds one combo box per serial setting list from SerialSettingsForm's choices and current
 * selections. Each activation updates the form at once, and done copies every combo's index into
 * the form again and saves the file, so any close, by OK or otherwise, writes the settings.
 */
#include "dialogs/print/serial_settings_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "i18n/message_format.h"

namespace lbl {

SerialSettingsDialog::SerialSettingsDialog(SerialSettingsForm& form, int language_offset, QWidget* parent)
    : QDialog(parent), form_(form) {
  setObjectName("TForm12");
  strings_ = StringTable::load("lblkit");
  strings_.set_offset(language_offset);
  const StringTable& strings = strings_;
  setWindowTitle(format_message(strings.text(kTextSerialCaption), {QString::fromStdString(form.port_name())}));
  auto* fields = new QFormLayout;
  // Indexed by list number, so this order must match SerialSettingsForm::List for each label to
  // sit beside its own combo.
  const int labels[] = {kTextBaudRate, kTextParity, kTextDataBits, kTextStopBits};
  for (int i = 0; i < SerialSettingsForm::kListCount; ++i) {
    const auto which = static_cast<SerialSettingsForm::List>(i);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
    for (const std::string& choice : SerialSettingsForm::choices(which)) combo->addItem(QString::fromStdString(choice));
    combo->setCurrentIndex(form.selection(which));
    combo->setMinimumContentsLength(8);
    // which is captured by value, so each combo updates only its own list.
    connect(combo, &QComboBox::activated, this, [this, which](int index) { form_.select(which, index); });
    auto* label = new QLabel(strings.text(labels[i]), this);
    label->setBuddy(combo);
    fields->addRow(label, combo);
    lists_[std::size_t(i)] = combo;
  }
  auto* ok = new QPushButton(strings.text(kTextOk), this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(280);
}

void SerialSettingsDialog::done(int result) {
  for (int i = 0; i < SerialSettingsForm::kListCount; ++i)
    form_.select(static_cast<SerialSettingsForm::List>(i), lists_[std::size_t(i)]->currentIndex());
  // A failed save only warns; the dialog still closes with the given result.
  if (!form_.save())
    warn(this, strings_.text(kWarningTitle),
         format_message(strings_.text(kMsgFileNotWritten), {QFile::decodeName(form_.file().c_str())}));
  QDialog::done(result);
}

}  // namespace lbl
