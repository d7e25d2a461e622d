/*
 * Prints a label's whole bound table with no window open. load_job_label reads the label and
 * refuses it when it cannot be read or binds no column, showing the front end's warning first.
 * print_all_records then opens the job's data source, reads its rows and hands all of them to
 * jobprint. Callers see only an empty optional, or 0 for a started print and 1 otherwise.
 */
#include "apps/database/unattended_print.h"

#include <QFile>

#include "apps/database/front_end_strings.h"
#include "i18n/message_format.h"
#include "text/big5.h"

namespace lbl::database {

std::optional<FrontEndLabel> load_job_label(const FrontEnd& front_end, const std::string& label_path) {
  Result<FrontEndLabel> label = load_front_end_label(front_end, label_path);
  // A failed load carries its own message, which is filled in with the label path that was given.
  if (!label) {
    front_end.warning(nullptr, label.failure().message, QFile::decodeName(label_path.c_str()));
    return std::nullopt;
  }
  // A label that reads fine but binds no column is refused, and this message names the job file,
  // not the label.
  if (!label->settings.any_bound()) {
    front_end.warning(nullptr, kMsgNothingBound, QFile::decodeName(label->job_path.c_str()));
    return std::nullopt;
  }
  return std::move(*label);
}

int print_unattended(const FrontEnd& front_end, const std::string& label_path) {
  const std::optional<FrontEndLabel> label = load_job_label(front_end, label_path);
  // 1 when loading failed, because the warning has already been shown.
  return label ? print_all_records(front_end, *label) : 1;
}

int print_all_records(const FrontEnd& front_end, const FrontEndLabel& label) {
  // Errors of the data source are not reported on their own: a source that
  // cannot be read gives no records, and that is what the user is told.
  std::vector<PrintRow> rows;
  if (Result<Connection> connection = open_job_source(front_end, label.settings)) {
    auto read = read_print_rows(connection->database(), label.settings, label.summary.objects.size());
    if (read) rows = std::move(*read);
  }
  // An unreadable source and an empty table both end here, with the source name and the Big5 table
  // name in the message.
  if (rows.empty()) {
    const JobSettings& settings = label.settings;
    front_end.warn(nullptr, front_end.text(kTextWarningCaption),
                   format_message(front_end.text(kMsgNoRecords),
                                  {front_end.source_name(settings), big5_to_qstring(settings.table)}));
    return 1;
  }
  // Every row is selected, as the indices 0 to n-1, so three rows give {0, 1, 2}.
  std::vector<std::size_t> all(rows.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return hand_off(front_end, label, rows, all, nullptr) ? 0 : 1;
}

}  // namespace lbl::database
