/*
 * Wraps keyprint's record grid around the label already read into RunnerModel. The constructor
 * opens the config file and builds the print context and the RecordGrid from the label's print
 * mode and delimiter. run() makes the window, which loads the command-line record file and arms
 * the save question. It shows the window modally, and when save_back() is still set afterwards it
 * writes the whole label back to label_path. Load and write failures are reported through the
 * environment's warn.
 */
#include "apps/keyprint/screen_entry_grid.h"

#include <QFile>

#include "apps/common/runner_app.h"
#include "base/file_io.h"
#include "i18n/message_format.h"
#include "job/screen_entry_startup.h"
#include "languages/language_registry.h"
#include "model/label_file.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

// context_ is declared after config_, so *config_ is already open when context_ is built from it.
ScreenEntryGrid::ScreenEntryGrid(RunnerModel& model, JobEnvironment environment)
    : model_(model),
      config_(KeyedRecordFile::open(model.config_path)),
      strings_(StringTable::load("keyprint")),
      context_{*config_,
               model.program_directory,
               model.language_offset,
               std::move(environment),
               model.config_path,
               {model.label_path},
               program_dialect(PrintingProgram::kPrintRunner)} {
  strings_.set_offset(model.language_offset);
  grid_ = std::make_unique<RecordGrid>(model.label, grid_print_mode(model.label, *config_),
                                       record_delimiter(*config_, model.label.header.delimiter));
  // The label path is always the first input. The record path is appended only when one was named.
  if (!model.record_path.empty()) context_.inputs.push_back(model.record_path);
}

ScreenEntryGrid::~ScreenEntryGrid() = default;

QString ScreenEntryGrid::caption() const {
  const LabelHeader& header = model_.label.header;
  // The label path is decoded from the local file-name encoding. The printer model is trimmed on
  // the right and converted from Big5 before it is formatted.
  return format_message(strings_.text(kTextKeyprintCaption),
                        {QFile::decodeName(model_.label_path.c_str()), double(header.width), double(header.height),
                         big5_to_qstring(trim_right(field_text(header.model))),
                         QString::fromStdString(screen_entry_port_name(model_.label, *config_))});
}

bool ScreenEntryGrid::load_records(QWidget* parent) {
  // Without a record file there is nothing to load, so the grid stays empty and this counts as
  // success.
  if (model_.record_path.empty()) return true;
  if (grid_->load(model_.record_path)) return true;
  context_.environment.warn(parent, strings_.text(kWarningTitle),
                            strings_.format(kMsgRecordFileCannotOpen, QFile::decodeName(model_.record_path.c_str())));
  return false;
}

std::unique_ptr<RecordGridWindow> ScreenEntryGrid::make_window(QWidget* parent) {
  load_records(parent);
  auto window = std::make_unique<RecordGridWindow>(*grid_, context_, parent);
  window->setWindowTitle(caption());
  // Arms the save question. run() reads save_back() after the window closes to decide whether to
  // write the label.
  window->set_save_back(true);
  return window;
}

Status ScreenEntryGrid::write_back() const {
  const Label& label = model_.label;
  // The whole label is written, including its objects and count, so the serial numbers advanced in
  // model_.label reach the file.
  Status saved = save_file(model_.label_path, label_file_text(label.header, label.layout, label.objects, label.count));
  // The write error is reported under kMsgRecordFileCannotOpen with the label path, and the
  // underlying detail is kept.
  if (!saved) return Failure{kMsgRecordFileCannotOpen, model_.label_path, saved.failure().detail()};
  return saved;
}

bool ScreenEntryGrid::run(QWidget* parent) {
  std::unique_ptr<RecordGridWindow> window = make_window(parent);
  window->exec();
  // When the save was not confirmed, nothing is written and the run counts as successful.
  if (!window->save_back()) return true;
  // Losing the advanced serial numbers without a word would print them
  // again next time: a failed write-back is said.
  Status saved = write_back();
  if (saved) return true;
  context_.environment.warn(parent, strings_.text(kWarningTitle), failure_message(strings_, saved.failure()));
  return false;
}

}  // namespace lbl
