/*
 * Asks for a file name: a file browser, a name box, and save and cancel buttons with hints.
 * Selecting a file in the browser copies its name into the box, and activating it also confirms.
 * confirm joins the box's text to the browser's directory and asks before replacing an existing
 * file when that check is on. It then keeps the result for name(). ask_output_file wraps the
 * dialog for print output: it starts from the last name it stored and stores the new one on
 * success.
 */
#include "dialogs/files/save_as_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/common/hint_toggle.h"
#include "dialogs/common/window_memory.h"
#include "dialogs/files/file_browser.h"
#include "dialogs/files/file_dialog_layout.h"
#include "files/file_names.h"

namespace lbl {

SaveAsDialog::SaveAsDialog(const std::filesystem::path& directory, const QString& caption, const QString& initial_name,
                           const QString& filter, int language_offset, QWidget* parent)
    : QDialog(parent), strings_(StringTable::load("lblkit")) {
  setObjectName("TForm7");
  // The offset is set before any text is fetched, so every label below comes in the chosen
  // language.
  strings_.set_offset(language_offset);
  setWindowTitle(caption);

  browser_ = new FileBrowser(this);
  browser_->set_directory(QFile::decodeName(directory.c_str()));
  browser_->set_filter(filter);
  name_label_ = new QLabel(this);
  name_ = new QLineEdit(initial_name, this);
  name_->setObjectName("Edit1");
  save_ = new QPushButton(this);
  save_->setObjectName("BitBtn1");
  save_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("BitBtn2");
  hints_ = new HintToggle(this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(name_row(name_label_, name_));
  layout->addWidget(browser_, 1);
  layout->addLayout(button_row({hints_}, {save_, cancel_}));

  browser_->set_texts(strings_, hints_);
  name_label_->setText(strings_.text(kTextSaveAs));
  save_->setText(strings_.text(kTextSave));
  cancel_->setText(strings_.text(kTextCancel));
  hints_->setText(strings_.text(kTextHints));
  hints_->setToolTip(strings_.text(kHintHints));
  hints_->set_hint(name_, strings_.text(kHintSaveAs));

  connect(browser_, &FileBrowser::file_selected, this,
          [this](const QString& path) { name_->setText(QFileInfo(path).fileName()); });
  // Activating a file both takes its name and confirms at once, as if Save had been pressed.
  connect(browser_, &FileBrowser::file_activated, this, [this](const QString& path) {
    name_->setText(QFileInfo(path).fileName());
    confirm();
  });
  connect(save_, &QPushButton::clicked, this, &SaveAsDialog::confirm);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The name box has the focus first: a file list that gets it selects its
  // first file at once.
  name_->setFocus();
  resize(560, 420);
}

void SaveAsDialog::set_confirm_text(const QString& text) { save_->setText(text); }
void SaveAsDialog::set_name_label(const QString& text) { name_label_->setText(text); }

void SaveAsDialog::confirm() {
  // An empty name box gives a warning and leaves the dialog open.
  if (name_->text().isEmpty()) {
    warn(this, strings_.text(kWarningTitle), strings_.text(kMsgNoFileName));
    return;
  }
  std::string joined = save_as_name(QFile::encodeName(name_->text()).toStdString(),
                                    QFile::encodeName(browser_->directory()).toStdString());
  // The joined name goes back through the local file name decoding to become a QString again.
  const QString chosen = QFile::decodeName(joined.c_str());
  // Only an existing regular file raises the question. Declining leaves the dialog open with
  // nothing stored.
  if (confirm_replace_ && QFileInfo(chosen).isFile() &&
      !ask(this, strings_.text(kTextSaveBackTitle), strings_.format(kMsgReplaceFile, chosen)))
    return;
  name_result_ = chosen;
  accept();
}

std::optional<std::string> ask_output_file(QWidget* parent, const std::filesystem::path& program_directory,
                                           int language_offset) {
  StringTable strings = StringTable::load("lblkit");
  strings.set_offset(language_offset);
  // The name used last time, "sample.dat" the first time.
  const QString last = remembered_value(QStringLiteral("FileOutput/name")).toString();
  // A remembered name counts only while its directory still exists. Otherwise the dialog starts in
  // the program directory with sample.dat.
  const bool last_usable = !last.isEmpty() && QFileInfo(last).absoluteDir().exists();
  SaveAsDialog dialog(
      last_usable ? std::filesystem::path(QFile::encodeName(QFileInfo(last).absolutePath()).toStdString())
                  : program_directory,
      QStringLiteral("Save data To File"), last_usable ? QFileInfo(last).fileName() : QStringLiteral("sample.dat"),
      strings.text(kTextSaveDataFilter), language_offset, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Only an accepted dialog updates the remembered name.
  remember_value(QStringLiteral("FileOutput/name"), dialog.name());
  return QFile::encodeName(dialog.name()).toStdString();
}

}  // namespace lbl
