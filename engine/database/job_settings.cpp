/*
 * Builds, reads and writes the job settings of a label for the database front ends.
 * summarize_label collects the label's input objects; default_job_settings or parse_job_text turns
 * them into columns; the bind functions change single columns; fit_job_settings and job_file_text
 * prepare the CRLF text that write_job_file saves. A job file is used only when its first line
 * matches the label's field count and it has enough lines.
 */
#include "database/job_settings.h"

#include "base/file_io.h"
#include "entry/input_fields.h"
#include "text/text_util.h"

namespace lbl::database {

namespace {

// A read limit of 1 MiB for a job file.
constexpr std::size_t kMaxJobFileBytes = 1 << 20;

std::string cut(std::string_view text, std::size_t width) { return std::string(cut_to_bytes(text, width)); }

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> lines;
  for_each_line(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// "database field;label field;fixed value;flag;". A fixed value may itself
// hold ";" (a label's content): the names are the first two fields, the flag
// the last, the fixed value everything between.
JobColumn parse_column(std::string_view line) {
  JobColumn column;
  // The trailing ";" is removed first so the last part is not taken as empty; parts that are
  // missing keep their defaults and bound stays false.
  if (!line.empty() && line.back() == ';') line.remove_suffix(1);
  const std::size_t first = line.find(';');
  if (first == std::string_view::npos) {
    column.database_field = cut(line, kFieldNameWidth);
    return column;
  }
  column.database_field = cut(line.substr(0, first), kFieldNameWidth);
  std::string_view rest = line.substr(first + 1);
  const std::size_t second = rest.find(';');
  if (second == std::string_view::npos) {
    column.label_field = cut(rest, kFieldNameWidth);
    return column;
  }
  column.label_field = cut(rest.substr(0, second), kFieldNameWidth);
  rest = rest.substr(second + 1);
  // The flag is after the last ";", so "Code;Code;a;b;1;" gives fixed value "a;b" and bound true;
  // any flag other than "1" is false.
  const std::size_t last = rest.rfind(';');
  if (last == std::string_view::npos) {
    column.fixed_value = cut(rest, kFixedValueWidth);
    return column;
  }
  column.fixed_value = cut(rest.substr(0, last), kFixedValueWidth);
  column.bound = rest.substr(last + 1) == "1";
  return column;
}

std::string column_line(const JobColumn& column) {
  // Written with a trailing ";" and CRLF, the form parse_column strips again.
  return column.database_field + ";" + column.label_field + ";" + column.fixed_value + ";" +
         (column.bound ? "1" : "0") + ";\r\n";
}

}  // namespace

bool JobSettings::any_bound() const {
  for (const JobColumn& column : columns)
    if (column.bound) return true;
  return false;
}

LabelSummary summarize_label(const Label& label) {
  LabelSummary summary;
  const entry::LabelInputs inputs = entry::find_label_inputs(label);
  summary.objects = inputs.objects;
  summary.same_number = inputs.serial;
  for (int index : summary.objects) {
    const LabelObject& object = label.objects[index];
    summary.names.emplace_back(field_text(object.field_name));
    summary.values.emplace_back(field_text(object.value));
  }
  return summary;
}

std::filesystem::path job_file_path(const std::filesystem::path& label_path, JobKind kind) {
  std::string name = label_path.filename().string();
  // Everything from the first "." goes: "box.v2.lbl" becomes "box.vek"; a name without "." is kept
  // whole.
  name = name.substr(0, name.find('.'));
  name += kind == JobKind::kAlias ? ".vek" : ".ado";
  return label_path.parent_path() / name;
}

JobSettings default_job_settings(const LabelSummary& label) {
  JobSettings settings;
  for (std::size_t i = 0; i < label.objects.size(); ++i) {
    const std::string name = cut(label.names[i], kFieldNameWidth);
    // An unbound column names the label field in both places and starts with the label's own
    // contents as its fixed value.
    settings.columns.push_back({name, name, cut(label.values[i], kFixedValueWidth), false});
  }
  // Both quantity columns start at "1".
  settings.columns.push_back({"PrnQty", "PrnQty", "1", false});
  if (label.same_number) settings.columns.push_back({"SkipQty", "SkipQty", "1", false});
  return settings;
}

JobSettings parse_job_text(std::string_view text, const LabelSummary& label, JobKind kind) {
  const std::vector<std::string> lines = text_lines(text);
  const std::size_t n = label.objects.size();
  const std::size_t header = kind == JobKind::kAlias ? 5 : 3;
  // Example: an alias job for 2 fields with same_number needs 5 + 2 + 1 + 1 = 9 lines; lines
  // beyond that are ignored.
  const std::size_t needed = header + n + 1 + (label.same_number ? 1 : 0);
  // The first line must equal the decimal count exactly, so "02" for 2 fields falls back to the
  // defaults.
  if (lines.size() < needed || lines[0] != std::to_string(n)) return default_job_settings(label);
  JobSettings settings;
  if (kind == JobKind::kAlias) {
    settings.alias = cut(lines[1], kSourceWidth);
    settings.table = cut(lines[2], kSourceWidth);
    settings.user = cut(lines[3], kSourceWidth);
    settings.password = cut(lines[4], kSourceWidth);
  } else {
    settings.connection_string = cut(lines[1], kConnectionStringWidth);
    settings.table = cut(lines[2], kSourceWidth);
  }
  // Columns are taken by position from the lines after the header.
  for (std::size_t i = header; i < needed; ++i) settings.columns.push_back(parse_column(lines[i]));
  return settings;
}

JobSettings read_job_file(const std::filesystem::path& path, const LabelSummary& label, JobKind kind) {
  Result<std::string> bytes = read_file(path, kMaxJobFileBytes);
  if (!bytes) return default_job_settings(label);
  return parse_job_text(*bytes, label, kind);
}

void fit_job_settings(JobSettings& settings) {
  const auto fit = [](std::string& text, std::size_t width) {
    // Line breaks become blanks before cutting, so no value can split a job file line and shift
    // the lines after it.
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    text = cut(text, width);
  };
  fit(settings.alias, kSourceWidth);
  fit(settings.connection_string, kConnectionStringWidth);
  fit(settings.table, kSourceWidth);
  fit(settings.user, kSourceWidth);
  fit(settings.password, kSourceWidth);
  for (JobColumn& column : settings.columns) {
    fit(column.database_field, kFieldNameWidth);
    fit(column.label_field, kFieldNameWidth);
    fit(column.fixed_value, kFixedValueWidth);
  }
}

std::string job_file_text(const JobSettings& settings, int field_count, JobKind kind) {
  // field_count is written as the first line; parse_job_text accepts the file only when it equals
  // the label's count at reading.
  std::string text = std::to_string(field_count) + "\r\n";
  if (kind == JobKind::kAlias)
    text += settings.alias + "\r\n" + settings.table + "\r\n" + settings.user + "\r\n" + settings.password + "\r\n";
  else
    text += settings.connection_string + "\r\n" + settings.table + "\r\n";
  for (const JobColumn& column : settings.columns) text += column_line(column);
  return text;
}

bool write_job_file(const std::filesystem::path& path, const JobSettings& settings, int field_count, JobKind kind) {
  return save_file(path, job_file_text(settings, field_count, kind)).ok();
}

void bind_column(JobSettings& settings, std::size_t column, const std::string& database_field) {
  // A column index past the end is ignored.
  if (column >= settings.columns.size()) return;
  settings.columns[column].database_field = cut(database_field, kFieldNameWidth);
  settings.columns[column].bound = true;
}

void unbind_column(JobSettings& settings, std::size_t column) {
  if (column >= settings.columns.size()) return;
  // Unbinding puts back the label field name, as default_job_settings sets it.
  settings.columns[column].database_field = settings.columns[column].label_field;
  settings.columns[column].bound = false;
}

void unbind_all(JobSettings& settings) {
  for (std::size_t i = 0; i < settings.columns.size(); ++i) unbind_column(settings, i);
}

}  // namespace lbl::database
