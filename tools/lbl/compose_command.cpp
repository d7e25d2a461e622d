// lbl compose: the values a print job would send, pass by pass and position
// by position, without a printer language. Serial numbers are counted by the
// program (print mode 2) whenever the label has any.

#include <cstdio>
#include <vector>

#include "job/pass_plan.h"
#include "job/print_session.h"
#include "records/record_lines.h"
#include "text/big5.h"
#include "tools/lbl/commands.h"
#include "tools/lbl/json_writer.h"
#include "tools/lbl/label_loading.h"
#include "values/date_time.h"
#include "values/field_values.h"
#include "values/print_mode.h"
#include "values/serial_number.h"
#include "values/sheet_values.h"

namespace lbl::tool {

int compose_command(const Args& args, const std::filesystem::path& default_suite) {
  std::string problem;
  std::optional<CommandLine> line = CommandLine::parse(args, {"suite", "now"}, &problem);
  if (!line) return usage("compose", problem);
  if (line->positional.size() != 2) return usage("compose", "compose takes a LABEL and its RECORDS");
  const std::optional<LocalTime> now = line->now(&problem);
  if (!now) return usage("compose", problem);
  const std::filesystem::path suite = line->suite(default_suite);
  const std::vector<std::string>& paths = line->positional;

  LoadedLabel loaded;
  if (!load_label(paths[0], suite, loaded)) return 1;
  Label& label = *loaded.label;
  auto config = KeyedRecordFile::open(suite / "vardel.doc");
  const std::vector<int> inputs = input_list(label.objects, label.count);
  // The program counts every serial number: the values of every label.
  int mode = label_print_mode(label, *config);
  if (mode > 0) mode = kProgramCounts;

  // One record at a time: a file of any length is composed in flat memory.
  std::unique_ptr<FileRecordSource> records =
      FileRecordSource::open(paths[1], record_delimiter(*config, label.header.delimiter), label.objects, inputs, mode);
  if (!records) {
    print_message(suite_strings(suite), kMsgRecordFileCannotOpen, paths[1]);
    return 1;
  }

  const int across = sheet_across(label.layout);
  const int down = sheet_down(label.layout);
  std::vector<LabelObject> position(static_cast<std::size_t>(label.count) + 1);
  std::string prepared;
  int refused = 0;
  std::string json_line;
  for (std::size_t r = 0; !records->at_end(); ++r) {
    const Record record = records->take();
    // A record the job runner refuses is not listed either.
    if (!record.problem.empty()) {
      std::fprintf(stderr, "lbl compose: record %zu: %s: not printed\n", r + 1, record.problem.c_str());
      ++refused;
      continue;
    }
    if (int cut = store_record_values(label.objects, inputs, record.values); cut > 0)
      std::fprintf(stderr, "lbl compose: record %zu: %d value(s) longer than %zu bytes were cut\n", r + 1, cut,
                   kMaxValueBytes);
    refresh_dates(label.objects, label.count, *now);
    resolve_links(label.objects, label.count);

    // The passes the job runner sends; none for a record with no labels.
    const PassPlan plan = plan_passes(record, mode);
    const int quantity = plan.quantity;

    for (int pass = 1; pass <= plan.passes; ++pass) {
      for (int j = 0; j < down; ++j) {
        for (int k = 0; k < across; ++k) {
          position_values(label, k, j, position.data());
          JsonWriter json;
          json.begin_object();
          json.key("record");
          json.value(static_cast<long long>(r + 1));
          json.key("pass");
          json.value(pass);
          json.key("position");
          json.begin_array();
          json.value(k);
          json.value(j);
          json.end_array();
          json.key("quantity");
          json.value(quantity);
          json.key("values");
          json.begin_array();
          for (int i = 0; i < label.count; ++i) {
            prepare_value(position[static_cast<std::size_t>(i)], prepared);
            json.value(big5_to_utf8(prepared));
          }
          json.end_array();
          json.end_object();
          json_line = json.take();
          json_line += '\n';
          std::fwrite(json_line.data(), 1, json_line.size(), stdout);
        }
      }
      if (int advance = plan.serial_advance(mode); advance > 0) advance_after_print(label, advance);
    }
  }
  return refused == 0 ? 0 : 1;
}

}  // namespace lbl::tool
