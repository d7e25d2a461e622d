#pragma once
// What gridentry's windows share: the program directory, the string table
// with gridentry's language offset, and the ways they warn, choose files,
// show modal windows and start jobprint, which tests replace.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

#include "apps/common/program_launcher.h"
#include "dialogs/common/message_boxes.h"
#include "i18n/string_table.h"

namespace lbl::entry {

// Which file a window asks for.
enum class FileQuestion { kOpenLabel, kLoadRecords, kSaveRecords };
using FileChooser = std::function<std::optional<QString>(QWidget* parent, FileQuestion question)>;

struct EntryEnvironment {
  std::filesystem::path program_directory = ".";
  StringTable strings;    // gridentry.tsv with the offset set
  int dialog_offset = 0;  // the dialog library's offset (0, 400, 800) for its file dialogs and about box
  WarningSink warn = warn_with_beep;
  ProgramLauncher launch = start_detached;
  FileChooser choose_file;  // set by the program; the dialog library's file dialogs
  std::function<void(QDialog& window)> show_modal = [](QDialog& window) { window.exec(); };

  // The language of the string table from the offset (0, 200, 400).
  void set_offset(int offset) {
    strings.set_offset(offset);
    dialog_offset = 2 * offset;
  }
  QString text(int number) const { return strings.text(number); }
  void warning(QWidget* parent, int message, const QString& argument = {}) const {
    warn(parent, strings.text(127), strings.format(message, argument));
  }
};

// The file dialogs of the dialog library for each question.
std::optional<QString> choose_file_with_dialogs(const EntryEnvironment& environment, QWidget* parent,
                                                FileQuestion question);

}  // namespace lbl::entry
