#include "apps/gridentry/jobprint_handoff.h"

#include <QFile>

#include "entry/entry_record_line.h"
#include "entry/entry_string_ids.h"

namespace lbl::entry {

bool hand_off_to_jobprint(const EntryEnvironment& environment, const std::string& label_path,
                          const std::vector<std::string>& lines, QWidget* parent) {
  const std::filesystem::path record_path = environment.program_directory / kPrintFileName;
  if (!write_print_file(record_path, lines)) {
    environment.warning(parent, kMsgFileCannotWrite, QFile::decodeName(record_path.c_str()));
    return false;
  }
  // A bare program name would be looked for along PATH, not in the program
  // directory: jobprint is named by its full path.
  const QString directory = QFile::decodeName(environment.program_directory.c_str());
  return environment.launch(directory + QStringLiteral("/jobprint"),
                            {QFile::decodeName(label_path.c_str()), QString::fromLatin1(kPrintFileName)}, directory);
}

}  // namespace lbl::entry
