/*
 * Holds the helpers that aliasprint and linkprint share. They send warnings and unhandled errors
 * through the front end's sinks, load a label with its job file, and open the job's data source
 * for the build's job kind. They also read the bound table as print rows and hand chosen rows to
 * jobprint. hand_off runs its steps in order: it stops on an empty choice, checks the cells,
 * writes the record file and only then starts jobprint.
 */
#include "apps/database/front_end.h"

#include <QFile>
#include <QLineEdit>

#include "apps/database/front_end_strings.h"
#include "database/connection_string.h"
#include "model/label_file.h"
#include "text/big5.h"

namespace lbl::database {

// The message text is formatted with the argument, always under the shared warning caption.
void FrontEnd::warning(QWidget* parent, int message, const QString& argument) const {
  warn(parent, strings.text(kTextWarningCaption), strings.format(message, argument));
}

void FrontEnd::report_error(QWidget* parent, const Failure& failure) const {
  errors->report(parent, big5_to_qstring(failure.detail()));
}

// Character code 42 is "*", the mask that the header promises.
void mask_password(QLineEdit* edit) {
  edit->setEchoMode(QLineEdit::Password);
  edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

QString FrontEnd::source_name(const JobSettings& settings) const {
  return big5_to_qstring(kind == JobKind::kAlias ? settings.alias
                                                 : connection_string_for_display(settings.connection_string));
}

Result<FrontEndLabel> load_front_end_label(const FrontEnd& front_end, const std::string& path) {
  FrontEndLabel loaded;
  loaded.path = path;
  const std::filesystem::path& directory = front_end.program_directory;
  // The label is accepted only when read_label_file returns kLabelRead. It reads its configuration
  // and model list from the program directory.
  if (read_label_file(path, directory / "vardel.doc", directory / "BP-PRINT.LST", *loaded.label) != kLabelRead)
    return Failure{kMsgLabelCannotOpen, path, {}};
  loaded.summary = summarize_label(*loaded.label);
  if (loaded.summary.objects.empty()) return Failure{kMsgLabelHasNoFields, path, {}};
  loaded.job_path = job_file_path(path, front_end.kind);
  loaded.settings = read_job_file(loaded.job_path, loaded.summary, front_end.kind);
  return loaded;
}

Result<Connection> open_job_source(const FrontEnd& front_end, const JobSettings& settings) {
  if (front_end.kind == JobKind::kConnectionString) return open_connection_string(settings.connection_string);
  // The alias file is read again on every call, so changes to it are picked up the next time a
  // source is opened.
  const std::vector<DatabaseAlias> aliases = read_aliases(front_end.alias_file(), front_end.program_directory);
  const DatabaseAlias* alias = find_alias(aliases, settings.alias);
  // A missing alias fails with message number 0 and the detail "no alias " followed by the name.
  if (!alias) return Failure{0, settings.alias, "no alias " + settings.alias};
  return open_alias(*alias, settings.user, settings.password);
}

Result<std::vector<PrintRow>> read_print_rows(const QSqlDatabase& database, const JobSettings& settings,
                                              std::size_t field_count) {
  auto records = read_rows(database, settings.table, bound_fields(settings));
  if (!records) return records.failure();
  std::vector<PrintRow> rows;
  rows.reserve(records->size());
  for (const std::vector<std::string>& record : *records) rows.push_back(make_print_row(settings, field_count, record));
  return rows;
}

bool hand_off(const FrontEnd& front_end, const FrontEndLabel& label, const std::vector<PrintRow>& rows,
              const std::vector<std::size_t>& taken, QWidget* parent) {
  if (taken.empty()) return false;
  // A refused row is shown 1-based with its label field. For example, row index 2 in column NAME
  // shows "3 / NAME".
  if (const auto problem = find_unwritable_cell(rows, taken)) {
    const JobColumn& column = label.settings.columns[problem->column];
    front_end.warning(parent, kMsgUnwritableValue,
                      QString::number(problem->row + 1) + QStringLiteral(" / ") + big5_to_qstring(column.label_field));
    return false;
  }
  const std::filesystem::path record_path = front_end.program_directory / kRecordFileName;
  if (!write_record_file(record_path, rows, taken)) {
    front_end.warn(parent, front_end.text(kTextWarningCaption), QFile::decodeName(record_path.c_str()));
    return false;
  }
  // jobprint beside this program, by its full path: a bare name would be
  // looked for along PATH.
  const QString directory = QFile::decodeName(front_end.program_directory.c_str());
  // The record file is passed by its bare name, and the working directory is the program
  // directory, where it was written.
  return front_end.launch(directory + QStringLiteral("/jobprint"),
                          {QFile::decodeName(label.path.c_str()), QString::fromLatin1(kRecordFileName)}, directory);
}

}  // namespace lbl::database
