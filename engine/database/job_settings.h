#pragma once
// What the database front ends keep for a label: its print columns (the
// label's input fields, then the print quantity "PrnQty" and, when the label
// counts serial numbers, the same-number quantity "SkipQty"), which database
// field each column is bound to, and where the data comes from. Kept beside
// the label in a job file: ".vek" for aliasprint (alias, table, user name,
// password), ".ado" for linkprint (connection string, table).

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/label_model.h"

namespace lbl::database {

enum class JobKind { kAlias, kConnectionString };

// Field widths of the job settings (bytes; overlong texts are cut on a
// character boundary).
constexpr std::size_t kSourceWidth = 40;      // alias, table, user name, password
constexpr std::size_t kFieldNameWidth = 30;   // database and label field names
constexpr std::size_t kFixedValueWidth = 60;  // a column's fixed value
// The connection string of linkprint has no width of its own; bounded so
// that a damaged job file cannot make it grow without end.
constexpr std::size_t kConnectionStringWidth = 1024;

struct JobColumn {
  std::string database_field;  // the bound field; the label field name when unbound
  std::string label_field;
  std::string fixed_value;
  bool bound = false;
  bool operator==(const JobColumn&) const = default;
};

struct JobSettings {
  std::string alias;              // aliasprint
  std::string connection_string;  // linkprint
  std::string table;
  std::string user;
  std::string password;
  std::vector<JobColumn> columns;  // N field columns, PrnQty, [SkipQty]
  bool operator==(const JobSettings&) const = default;

  bool any_bound() const;
};

// A label as the front ends see it.
struct LabelSummary {
  std::vector<int> objects;         // the input objects (the print columns), in label order
  std::vector<std::string> names;   // their field names
  std::vector<std::string> values;  // their contents
  bool same_number = false;         // the second quantity column

  int field_count() const { return static_cast<int>(objects.size()); }
};

LabelSummary summarize_label(const Label& label);

// The job file of a label: the label path with everything from the file
// name's first "." replaced by ".vek" or ".ado".
std::filesystem::path job_file_path(const std::filesystem::path& label_path, JobKind kind);

// Settings from the label alone: nothing bound, no data source.
JobSettings default_job_settings(const LabelSummary& label);

// The job file's settings when the file exists, was written for as many
// fields as the label has and has all its lines; otherwise the defaults.
JobSettings read_job_file(const std::filesystem::path& path, const LabelSummary& label, JobKind kind);
JobSettings parse_job_text(std::string_view text, const LabelSummary& label, JobKind kind);

// Cuts every text to its width and turns line breaks into blanks, so that
// the settings fit the job file's lines.
void fit_job_settings(JobSettings& settings);

std::string job_file_text(const JobSettings& settings, int field_count, JobKind kind);
bool write_job_file(const std::filesystem::path& path, const JobSettings& settings, int field_count, JobKind kind);

// Binding a column to a database field and back.
void bind_column(JobSettings& settings, std::size_t column, const std::string& database_field);
void unbind_column(JobSettings& settings, std::size_t column);
void unbind_all(JobSettings& settings);

}  // namespace lbl::database
