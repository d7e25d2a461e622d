/*
 * Supplies gridentry's default file chooser. The label question opens the dialog library's open
 * dialog in the program directory, and both record questions use its save-as dialog in the current
 * directory, each with a caption and filter from the string table.
 */
#include "apps/gridentry/entry_environment.h"

#include <QDir>
#include <QFile>

#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/save_as_dialog.h"
#include "entry/entry_string_ids.h"

namespace lbl::entry {

std::optional<QString> choose_file_with_dialogs(const EntryEnvironment& environment, QWidget* parent,
                                                FileQuestion question) {
  if (question == FileQuestion::kOpenLabel) {
    FileOpenDialog dialog(environment.program_directory, environment.text(kTextLabelDialogCaption),
                          environment.text(kTextLabelFilter), environment.dialog_offset, parent);
    // A cancelled dialog and an accepted one with an empty name both give no file.
    if (dialog.exec() != QDialog::Accepted || dialog.name().isEmpty()) return std::nullopt;
    return dialog.name();
  }
  // Loading records reuses the save-as dialog, so the caption and, below, the confirm button both
  // carry the open-records text.
  const bool loading = question == FileQuestion::kLoadRecords;
  SaveAsDialog dialog(std::filesystem::path(QFile::encodeName(QDir::currentPath()).toStdString()),
                      environment.text(loading ? kTextOpenRecords : kTextSaveDialogCaption), QString(),
                      environment.text(kTextRecordFilter), environment.dialog_offset, parent);
  if (loading) dialog.set_confirm_text(environment.text(kTextOpenRecords));
  if (dialog.exec() != QDialog::Accepted || dialog.name().isEmpty()) return std::nullopt;
  return dialog.name();
}

}  // namespace lbl::entry
