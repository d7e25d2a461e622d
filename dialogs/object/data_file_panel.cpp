/*
 * Keeps DataFileField and its widgets in step. Typed names go into the field and are shown back as
 * the field kept them, and memo edits flow into the field's memo except while the program is
 * filling it. The browse, save and close paths all pass through take_memo_text and a field save,
 * and any failure is reported in a warning box. By default, choose_file opens the suite's file
 * dialog.
 */
#include "dialogs/object/data_file_panel.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_open_dialog.h"
#include "text/big5.h"

namespace lbl {

// Cancelling gives no value. OK gives the dialog's name, which may be empty; browse treats an
// empty name like a cancel.
std::optional<QString> choose_file_with_preview(QWidget* parent, const std::filesystem::path& directory,
                                                const QString& caption, const QString& filter, int language_offset) {
  FileOpenDialog dialog(directory, caption, filter, language_offset, parent);
  dialog.browser()->set_directory(QFile::decodeName(directory.c_str()));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.name();
}

DataFilePanel::DataFilePanel(DataFileField& field, const std::filesystem::path& directory, const StringTable& strings,
                             QWidget* parent)
    : QWidget(parent), field_(field), directory_(directory), strings_(strings) {
  // The default chooser captures the string table's language offset as it is at construction.
  choose_file = [offset = strings.offset()](QWidget* parent, const std::filesystem::path& directory,
                                            const QString& caption, const QString& filter) {
    return choose_file_with_preview(parent, directory, caption, filter, offset);
  };
  name_label_ = new QLabel(this);
  name_ = new QLineEdit(this);
  name_->setObjectName("Edit1");
  // This caps characters. The byte cut is done by the field in set_name_text and shown back in the
  // textEdited handler.
  name_->setMaxLength(static_cast<int>(kDataFileNameBytes));
  name_label_->setBuddy(name_);
  browse_ = new QPushButton(this);
  browse_->setObjectName("BitBtn1");
  browse_->setAutoDefault(false);
  save_ = new QPushButton(this);
  save_->setObjectName("BitBtn4");
  save_->setAutoDefault(false);
  memo_ = new QTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setAcceptRichText(false);
  memo_->setLineWrapMode(QTextEdit::NoWrap);
  // With this set, Tab leaves the memo instead of inserting a tab, so the tab chain continues past
  // it.
  memo_->setTabChangesFocus(true);

  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_label_);
  name_row->addWidget(name_, 1);
  name_row->addWidget(browse_);
  name_row->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(name_row);
  layout->addWidget(memo_, 1);
  setTabOrder(name_, browse_);
  setTabOrder(browse_, save_);
  setTabOrder(save_, memo_);
  set_texts();

  // textEdited fires only on user edits, so the setText in show_field and below does not loop back
  // here. show_memo then loads the memo for the new name.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    field_.set_name_text(qstring_to_big5(text));
    // Show what is kept: a name longer than the value field is cut.
    const QString kept = big5_to_qstring(field_.name_text());
    if (kept != text) {
      const int cursor = std::min(name_->cursorPosition(), static_cast<int>(kept.size()));
      name_->setText(kept);
      name_->setCursorPosition(cursor);
    }
    show_memo();
  });
  connect(memo_, &QTextEdit::textChanged, this, [this] {
    // While show_memo fills the memo, setPlainText must not count as an edit of the file.
    if (showing_) return;
    field_.memo().edit(qstring_to_big5(memo_->toPlainText()));
  });
  connect(browse_, &QPushButton::clicked, this, &DataFilePanel::browse);
  connect(save_, &QPushButton::clicked, this, &DataFilePanel::save);
}

void DataFilePanel::set_texts() {
  name_label_->setText(strings_.text(kTextDataFileName));
  browse_->setText(strings_.text(kTextBrowse));
  save_->setText(strings_.text(kTextSaveDataFile));
}

void DataFilePanel::show_field() {
  name_->setText(big5_to_qstring(field_.name_text()));
  show_memo();
}

void DataFilePanel::show_memo() {
  showing_ = true;
  memo_->setPlainText(big5_to_qstring(field_.memo().text()));
  // The memo can be typed into only when the field says its file is editable.
  memo_->setReadOnly(!field_.memo().editable());
  showing_ = false;
}

void DataFilePanel::browse() {
  const std::optional<QString> chosen =
      choose_file(window(), directory_, window()->windowTitle(), strings_.text(kTextRecordFileFilter));
  if (!chosen || chosen->isEmpty()) return;
  // The name must come back unchanged from the object: Big5 and within the value field.
  std::string name;
  // The bool-returning conversion fails on characters that Big5 lacks. The field may refuse the
  // name too, for example when it does not fit the value field.
  if (!qstring_to_big5(*chosen, name) || !field_.choose_file(name)) {
    warn(window(), strings_.text(kWarningTitle), strings_.format(kMsgFileNameUnusable, *chosen));
    return;
  }
  show_field();
  emit file_chosen();
}

void DataFilePanel::save() {
  // The save button does nothing until the memo has been changed.
  if (!field_.memo().modified()) return;
  if (write(false)) emit saved();
}

bool DataFilePanel::settle_before_close() {
  // This returns true when there is nothing to ask. Answering Cancel to the question also returns
  // true, so the dialog closes without saving.
  if (!field_.close_asks_to_save()) return true;
  if (!ask(window(), strings_.text(kTextDataFileChanged), strings_.text(kMsgDataFileChanged))) return true;
  return write(true);
}

bool DataFilePanel::take_memo_text() {
  std::string text;
  // This converts again with a check, because the textChanged handler stores whatever the plain
  // conversion gives.
  if (!qstring_to_big5(memo_->toPlainText(), text)) {
    warn(window(), strings_.text(kWarningTitle), strings_.text(kMsgTextNotStorable));
    return false;
  }
  field_.memo().edit(text);
  return true;
}

bool DataFilePanel::write(bool on_close) {
  if (!take_memo_text()) return false;
  const Status written = on_close ? field_.save_on_close() : field_.save();
  if (!written) {
    report(written.failure());
    return false;
  }
  return true;
}

void DataFilePanel::report(const Failure& failure) {
  // Only the file-not-written message takes an argument, the file's name. Every other failure
  // message is shown as it stands.
  QString text = failure.message == kMsgFileNotWritten
                     ? strings_.format(kMsgFileNotWritten, QFile::decodeName(failure.argument.c_str()))
                     : strings_.text(failure.message);
  // The system's reason, as it gave it.
  if (!failure.reason.empty()) text += QStringLiteral("\n(%1)").arg(QString::fromLocal8Bit(failure.reason.c_str()));
  warn(window(), strings_.text(kWarningTitle), text);
}

}  // namespace lbl
