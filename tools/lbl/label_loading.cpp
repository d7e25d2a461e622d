/*
 * Loads a label for the lbl commands and reports failures in the runners' own words. load_label
 * reads the file against the suite's vardel.doc and BP-PRINT.LST, maps the reader's result to a
 * message number, prints that message, and then prints a detail line.
 */
#include "tools/lbl/label_loading.h"

#include "config/keyed_record_file.h"

#include <QFile>
#include <cstdio>

#include "job/runner_startup.h"
#include "model/label_file.h"

namespace lbl::tool {

StringTable suite_strings(const std::filesystem::path& suite) {
  StringTable strings = StringTable::load("jobprint");
  // The offset selects the language section named by the suite's configuration.
  strings.set_offset(language_offset(suite / "vardel.doc"));
  return strings;
}

void print_message(const StringTable& strings, int number, const std::string& argument, const std::string& reason) {
  // decodeName turns the path from the local 8-bit encoding into the QString that format fills
  // into "%s".
  QByteArray text = strings.format(number, QFile::decodeName(argument.c_str())).toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
  if (!reason.empty()) std::fprintf(stderr, "%s: %s\n", argument.c_str(), reason.c_str());
}

bool load_label(const std::string& path, const std::filesystem::path& suite, LoadedLabel& loaded) {
  std::string problem;
  int result =
      read_label_file(path, suite / "vardel.doc", suite / "BP-PRINT.LST", *loaded.label, &loaded.stored_name, &problem);
  if (result == kLabelRead) return true;
  // Any result other than "cannot open" or "not a label" is reported as unsupported.
  int message = result == kLabelCannotOpen  ? kMsgLabelCannotOpen
                : result == kLabelNotALabel ? kMsgLabelMismatch
                                            : kMsgLabelUnsupported;
  // A label reported unsupported may be fine while the configuration is not.
  if (result == kLabelUnsupported)
    problem = configuration_problem(suite / "vardel.doc", suite / "BP-PRINT.LST");
  else if (!problem.empty())
    problem = path + ": " + problem;
  print_message(suite_strings(suite), message, path);
  if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
  return false;
}

}  // namespace lbl::tool
