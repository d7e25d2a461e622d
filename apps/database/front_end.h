#pragma once
// What aliasprint and linkprint share: which data layer the build uses, the
// program directory, the string table with the front ends' language offset,
// and the ways they warn and start jobprint, which tests replace.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "apps/common/program_launcher.h"
#include "apps/database/program_errors.h"
#include "database/database_connection.h"
#include "database/job_settings.h"
#include "database/print_rows.h"
#include "dialogs/common/message_boxes.h"
#include "i18n/string_table.h"
#include "model/label_model.h"

class QLineEdit;
class QWidget;

namespace lbl::database {

struct FrontEnd {
  JobKind kind = JobKind::kAlias;  // aliasprint or linkprint
  std::filesystem::path program_directory = ".";
  StringTable strings;  // database.tsv with the offset set
  WarningSink warn = warn_with_beep;
  ProgramLauncher launch = start_detached;
  // Errors no operation handles; shared, since aliasprint's settings install
  // the program's handler for the rest of the run.
  SharedProgramErrors errors = std::make_shared<ProgramErrors>();

  QString text(int number) const { return strings.text(number); }
  void warning(QWidget* parent, int message, const QString& argument = {}) const;
  // A database error that the operation does not handle itself: its reason.
  void report_error(QWidget* parent, const Failure& failure) const;
  // Where the job's records come from, as the windows name it: the alias,
  // or the connection string without its password.
  QString source_name(const JobSettings& settings) const;
  std::filesystem::path alias_file() const { return program_directory / kAliasFileName; }
};

// A password box that masks with "*".
void mask_password(QLineEdit* edit);

// The label in use with its print columns and job settings.
struct FrontEndLabel {
  std::string path;
  std::unique_ptr<Label> label = std::make_unique<Label>();
  LabelSummary summary;
  std::filesystem::path job_path;
  JobSettings settings;
};

// Reads the label (configuration and model list from the program directory)
// and its job file. Fails with message 108 (cannot be read) or 110 (no
// variable fields), naming the label.
Result<FrontEndLabel> load_front_end_label(const FrontEnd& front_end, const std::string& path);

// Opens the job's data source: the alias with user name and password, or
// the connection string.
Result<Connection> open_job_source(const FrontEnd& front_end, const JobSettings& settings);

// Every record of the job's table as a print row.
Result<std::vector<PrintRow>> read_print_rows(const QSqlDatabase& database, const JobSettings& settings,
                                              std::size_t field_count);

// Writes the taken rows to "aa.rec" in the program directory and starts
// jobprint there with the label and "aa.rec", without waiting. Rows with a
// value that would shift their fields are refused with a warning, and
// nothing is written or started. False when nothing was started.
bool hand_off(const FrontEnd& front_end, const FrontEndLabel& label, const std::vector<PrintRow>& rows,
              const std::vector<std::size_t>& taken, QWidget* parent);

}  // namespace lbl::database
