/*
 * Tests the job settings that bind a label's input fields to database columns. The tests cover the
 * summary of a label's input objects, the name of the job file derived from the label file, the
 * defaults, and the text format of alias and connection-string job files. A job file is written
 * and then read back to the same settings. A file that does not fit the label gives the defaults.
 * Overlong texts are cut to fixed widths, and columns can be bound and unbound one by one or all
 * at once.
 */
#include "database/job_settings.h"

#include <gtest/gtest.h>

#include "../engine/label_builders.h"
#include "text/text_util.h"

namespace lbl::database {
namespace {

// A label with two input fields. The second value holds a semicolon, so the job text must carry a
// separator inside a value.
LabelSummary two_fields(bool same_number = false) {
  LabelSummary label;
  label.objects = {0, 1};
  label.names = {"Code", "Name"};
  label.values = {"123", "A;B"};
  label.same_number = same_number;
  return label;
}

TEST(JobSettings, SummaryTakesInputObjectsAndSerialFlag) {
  // The objects get indexes 0 to 3 in the order they are added.
  Label label;
  LabelObject& text = test::add(label, 0, 0, 0, "abc");
  set_field(text.field_name, "Code");
  LabelObject& fixed = test::add(label, 0, 0, 0, "fixed");
  // data_kind 1 leaves this text out of the summary.
  fixed.data_kind = 1;
  test::add(label, 6, 0, 0);  // a line
  LabelObject& serial = test::add(label, 2, 0, 0, "0001");
  set_field(serial.field_name, "Serial");
  // A serial object with serial_on set is an input and sets same_number. Of indexes 0 (named
  // text), 1 (fixed), 2 (line) and 3 (serial), only 0 and 3 remain.
  serial.serial_on = 1;
  const LabelSummary summary = summarize_label(label);
  EXPECT_EQ(summary.objects, (std::vector<int>{0, 3}));
  EXPECT_EQ(summary.names, (std::vector<std::string>{"Code", "Serial"}));
  EXPECT_EQ(summary.values, (std::vector<std::string>{"abc", "0001"}));
  EXPECT_TRUE(summary.same_number);
}

TEST(JobSettings, JobFileNameReplacesEverythingFromTheFirstDot) {
  // Only the file name is cut at its first dot: the dot in "v1.2" is kept, and "box.lab.lei"
  // becomes "box.vek". The alias kind gives .vek; the connection-string kind gives .ado.
  EXPECT_EQ(job_file_path("/data/v1.2/box.lab.lei", JobKind::kAlias), std::filesystem::path("/data/v1.2/box.vek"));
  EXPECT_EQ(job_file_path("box.lei", JobKind::kConnectionString), std::filesystem::path("box.ado"));
}

TEST(JobSettings, DefaultsFromTheLabel) {
  const JobSettings settings = default_job_settings(two_fields(true));
  // Each column holds the database field, the label field name, the fixed value and the bound
  // flag. The defaults add PrnQty and SkipQty after the label's fields, each with the value "1".
  EXPECT_EQ(settings.columns, (std::vector<JobColumn>{{"Code", "Code", "123", false},
                                                      {"Name", "Name", "A;B", false},
                                                      {"PrnQty", "PrnQty", "1", false},
                                                      {"SkipQty", "SkipQty", "1", false}}));
  EXPECT_FALSE(settings.any_bound());
}

constexpr std::string_view kAliasJob =
    "2\r\nsample\r\nproducts\r\nscott\r\ntiger\r\n"
    "code;Code;123;1;\r\nName;Name;A;B;0;\r\nPrnQty;PrnQty;1;0;\r\n";

TEST(JobSettings, AliasJobFileWrittenLineByLine) {
  JobSettings settings = default_job_settings(two_fields());
  settings.alias = "sample";
  settings.table = "products";
  settings.user = "scott";
  settings.password = "tiger";
  bind_column(settings, 0, "code");
  // No SkipQty line is written. The read-back at the next line still equals the four-column
  // settings, so parsing takes SkipQty from the defaults.
  EXPECT_EQ(job_file_text(settings, 2, JobKind::kAlias), kAliasJob);
  // The value "A;B" reads back whole even though it contains the separator.
  EXPECT_EQ(parse_job_text(kAliasJob, two_fields(), JobKind::kAlias), settings);
}

TEST(JobSettings, ConnectionJobFile) {
  constexpr std::string_view text =
      "2\r\nDRIVER={SQLite3};Database=/tmp/x.db\r\nproducts\r\n"
      "Code;Code;123;0;\r\nname;Name;A;B;1;\r\nPrnQty;PrnQty;1;0;\r\n";
  // A connection-string job has one line for the connection string where an alias job has alias,
  // user and password.
  const JobSettings settings = parse_job_text(text, two_fields(), JobKind::kConnectionString);
  EXPECT_EQ(settings.connection_string, "DRIVER={SQLite3};Database=/tmp/x.db");
  EXPECT_EQ(settings.table, "products");
  EXPECT_TRUE(settings.columns[1].bound);
  EXPECT_EQ(settings.columns[1].fixed_value, "A;B");
  // The parsed settings write back the same text.
  EXPECT_EQ(job_file_text(settings, 2, JobKind::kConnectionString), text);
}

TEST(JobSettings, UnusableJobFilesGiveTheDefaults) {
  const LabelSummary label = two_fields();
  const JobSettings defaults = default_job_settings(label);
  // Written for another number of fields.
  EXPECT_EQ(
      parse_job_text("3\r\na\r\nt\r\nu\r\np\r\nx;x;;1;\r\nx;x;;1;\r\nx;x;;1;\r\nq;q;1;0;\r\n", label, JobKind::kAlias),
      defaults);
  // One line short (N + 6 needed).
  EXPECT_EQ(parse_job_text("2\r\na\r\nt\r\nu\r\np\r\nc;Code;1;1;\r\nn;Name;2;1;\r\n", label, JobKind::kAlias),
            defaults);
  // The same-number line is needed when the label counts serial numbers.
  EXPECT_EQ(parse_job_text(kAliasJob, two_fields(true), JobKind::kAlias), default_job_settings(two_fields(true)));
  // A job file that cannot be read gives the defaults.
  EXPECT_EQ(read_job_file("/nonexistent/x.vek", label, JobKind::kAlias), defaults);
}

TEST(JobSettings, OverlongTextsAreCut) {
  const std::string long_name(50, 'f');
  // The alias has 45 characters, the database field 50 and the fixed value 70; each is cut to its
  // width constant.
  std::string text = "1\r\n" + std::string(45, 'a') + "\r\nt\r\nu\r\np\r\n" + long_name + ";L;" + std::string(70, 'v') +
                     ";1;\r\nPrnQty;PrnQty;1;0;\r\n";
  LabelSummary label;
  label.objects = {0};
  label.names = {"L"};
  label.values = {""};
  const JobSettings settings = parse_job_text(text, label, JobKind::kAlias);
  EXPECT_EQ(settings.alias.size(), kSourceWidth);
  EXPECT_EQ(settings.columns[0].database_field.size(), kFieldNameWidth);
  EXPECT_EQ(settings.columns[0].fixed_value.size(), kFixedValueWidth);
}

TEST(JobSettings, BindAndUnbind) {
  JobSettings settings = default_job_settings(two_fields());
  // Binding sets the database field and the bound flag.
  bind_column(settings, 1, "title");
  EXPECT_TRUE(settings.any_bound());
  EXPECT_EQ(settings.columns[1].database_field, "title");
  unbind_column(settings, 1);
  // Unbinding puts the label field name back as the database field.
  EXPECT_EQ(settings.columns[1].database_field, "Name");
  EXPECT_FALSE(settings.any_bound());
  bind_column(settings, 0, "a");
  // Column 2 is PrnQty, which can be bound like a label field.
  bind_column(settings, 2, "qty");
  unbind_all(settings);
  // After unbind_all the settings equal the defaults again.
  EXPECT_EQ(settings, default_job_settings(two_fields()));
  bind_column(settings, 9, "beyond");  // no such column: nothing happens
  EXPECT_FALSE(settings.any_bound());
}

}  // namespace
}  // namespace lbl::database
