/*
 * Tests the runners' start-up: joining command-line words into a label path and a record path, the
 * two-line cfg files, shortening the header name, finding the suite directory, and the three
 * start-ups (start_up_runner, start_up_batch and the ticked ScreenEntryStartup). The RunnerStartup
 * fixture changes into a temporary directory, writes a configuration, a model list and several
 * labels there, and restores the previous directory after each test. Failures are compared by
 * their message number and the argument they name, and the record batch tests also cover
 * fixed-width and delimited record lines.
 */
#include "job/runner_startup.h"

#include <gtest/gtest.h>

#include "job/batch_startup.h"
#include "job/screen_entry_startup.h"

#include <algorithm>
#include <set>

#include "config/keyed_record_file.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

using test::TempDir;

// Words are joined with single blanks until the joined text names an existing file; that becomes
// the label path and the rest, joined the same way, the record path. No result comes back with one
// argument, no arguments, or no existing prefix.
TEST(RunnerCommandLine, JoinsArgumentsUntilAFileExists) {
  std::set<std::string> files = {"C:/My Labels/a.lei", "a.lei", "my records.txt"};
  // Replaces the file-system check, so only the paths in files exist.
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  struct Case {
    std::vector<std::string> args;
    std::optional<RunnerPaths> expected;
  } cases[] = {
      {{"C:/My", "Labels/a.lei", "aa.txt"}, RunnerPaths{"C:/My Labels/a.lei", "aa.txt"}},
      {{"a.lei", "aa.rec"}, RunnerPaths{"a.lei", "aa.rec"}},  // the record file need not exist
      {{"a.lei", "my", "records.txt"}, RunnerPaths{"a.lei", "my records.txt"}},
      {{"a.lei", "x", "y"}, RunnerPaths{"a.lei", "x y"}},
      {{"a.lei"}, std::nullopt},                  // one argument
      {{"missing.lei", "aa.txt"}, std::nullopt},  // the label path swallows every argument
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The first argument identifies the failing case.
    EXPECT_EQ(join_arguments(c.args, exists), c.expected) << (c.args.empty() ? "" : c.args[0]);
  }
}

// Lines may end in CRLF or LF; a file with one line, or no file, gives no paths.
TEST(RunnerCommandLine, CfgFileNeedsTwoLines) {
  TempDir dir;
  test::write_bytes(dir / "two.cfg", "label one.lei\r\nrecords.txt");
  test::write_bytes(dir / "one.cfg", "label.lei\n");
  EXPECT_EQ(read_runner_cfg(dir / "two.cfg"), (RunnerPaths{"label one.lei", "records.txt"}));
  EXPECT_EQ(read_runner_cfg(dir / "one.cfg"), std::nullopt);
  EXPECT_EQ(read_runner_cfg(dir / "none.cfg"), std::nullopt);
}

// A path that fits is kept whole, a longer one is cut to its file name, and a file name still too
// long comes back as 29 characters, here all n, without the extension.
TEST(RunnerCommandLine, HeaderNameKeepsThePathWhenItFits) {
  EXPECT_EQ(header_name_for_path("a.lei"), "a.lei");
  EXPECT_EQ(header_name_for_path("/a/very/long/directory/name/that/goes/on/label.lei"), "label.lei");
  std::string long_name = header_name_for_path("/x/" + std::string(40, 'n') + ".lei");
  EXPECT_EQ(long_name, std::string(29, 'n'));
}

// Runs the start-up in a directory prepared as a suite directory.
class RunnerStartup : public testing::Test {
 protected:
  // Relative paths in the tests resolve in the temporary directory; small_config('1') gives
  // language offset 400, as the tests expect.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    test::write_bytes("vardel.doc", test::small_config('1'));
    // The model list entry names TTP-244 and is padded with blanks to 80 characters.
    std::string list = "TTP-244;TSPL 203#####";
    list.resize(80, ' ');
    test::write_bytes("BP-PRINT.LST", test::model_list(list));
    // Objects: 0 input, 1 multi-link, 2 date/time, 3 fixed, 4 box, 5 reference (input).
    std::string label = "\x03;50.0;30.0;TTP-244;x;0;2.0;0;0;0;0;0;0;1;0;1;0;0;\r\n0;\r\n";
    const char* objects[] = {
        ";0;99;0;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
        ";1;-1;0;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
        ";2;99;0;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;1;0;0;0;",
        ";3;99;0;1;10;10;1;1;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
        ";4;99;9;1;10;10;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
        ";5;99;3;1;10;10;1;1;0;0;0;0;2;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;",
    };
    // Each object line ends in CRLF like the header.
    for (const char* o : objects) label += std::string(o) + "\r\n";
    test::write_bytes("my label.lei", label);
    // The same label with values: input 0 "ABCD", input 5 (reference) "XY".
    test::write_bytes("values.lei", label + ": 0;name;;;;ABCD\r\n: 5;ref;;;;XY\r\n");
    // Too short to be a label, so start-up reports a mismatch.
    test::write_bytes("not-a-label.lei", "3;50.0;");
    std::string other = label;
    // other.lei names a model missing from the list, so it is refused as unsupported.
    other.replace(other.find("TTP-244"), 7, "GX-430t");
    test::write_bytes("other.lei", other);
  }
  // Returns to the old directory before the temporary one goes away with the fixture.
  void TearDown() override { std::filesystem::current_path(previous_); }

  // The failure of the start-up, none when it succeeded.
  std::optional<Failure> start(const std::vector<std::string>& args) {
    std::vector<int> steps;
    // Each progress step is collected so tests can compare the whole sequence.
    Status started = start_up_runner(args, "jobprint.cfg", model_, [&](int s) { steps.push_back(s); });
    progress_ = steps;
    // A Status that converts to true means the start-up succeeded.
    if (started) return std::nullopt;
    return started.failure();
  }

  TempDir dir_;
  std::filesystem::path previous_;
  RunnerModel model_;
  std::vector<int> progress_;
};

// The label path joins the first two words, the inputs are objects 0 and 5 (the input and the
// reference input), and the header takes the file name and the current directory.
TEST_F(RunnerStartup, ReadsTheLabelAndBuildsTheInputList) {
  ASSERT_EQ(start({"my", "label.lei", "aa.txt"}), std::nullopt);
  EXPECT_EQ(model_.label_path, "my label.lei");
  EXPECT_EQ(model_.record_path, "aa.txt");
  EXPECT_EQ(model_.language_offset, 400);
  EXPECT_EQ(model_.label.count, 6);

  EXPECT_EQ(model_.inputs, (std::vector<int>{0, 5}));
  EXPECT_EQ(field_text(model_.label.header.name), "my label.lei");
  EXPECT_EQ(field_text(model_.label.header.directory), std::filesystem::current_path().string());
  // The progress steps reported in order; a change to the start-up's stages shows here.
  EXPECT_EQ(progress_, (std::vector<int>{0, 2, 4, 6, 7, 9, 10}));
}

// One argument and no jobprint.cfg both give the no-data-file message; a label path that takes
// every argument gives it too, not the cannot-open message; a directory named as label cannot be
// opened.
TEST_F(RunnerStartup, FailuresCarryTheirMessage) {
  struct Case {
    std::vector<std::string> args;
    int message;
    std::string argument;
  } cases[] = {
      {{"my label.lei"}, kMsgNoDataFile, ""},
      {{}, kMsgNoDataFile, ""},                         // no jobprint.cfg
      {{"missing.lei", "aa.txt"}, kMsgNoDataFile, ""},  // not 419: the label path took every argument
      {{"not-a-label.lei", "aa.txt"}, kMsgLabelMismatch, "not-a-label.lei"},
      {{"other.lei", "aa.txt"}, kMsgLabelUnsupported, "other.lei"},
      {{".", "aa.txt"}, kMsgLabelCannotOpen, "."},
  };
  for (const Case& c : cases) {
    auto failure = start(c.args);
    ASSERT_TRUE(failure.has_value()) << c.message;
    EXPECT_EQ(failure->message, c.message);
    EXPECT_EQ(failure->argument, c.argument);
  }
}

// With no arguments both paths come from jobprint.cfg in the current directory.
TEST_F(RunnerStartup, TakesBothPathsFromTheCfgFile) {
  test::write_bytes("jobprint.cfg", "my label.lei\r\nrecords.txt\r\n");
  ASSERT_EQ(start({}), std::nullopt);
  EXPECT_EQ(model_.record_path, "records.txt");
}

// The suite is passed as the program file's directory, so start-up finds its configuration there
// after starting from a subdirectory.
TEST_F(RunnerStartup, StartedFromElsewhereFindsItsSuiteBesideTheProgramFile) {
  const std::filesystem::path suite = std::filesystem::current_path();
  std::filesystem::create_directory("elsewhere");
  test::write_bytes("elsewhere/records.txt", "x;1;\r\n");
  std::filesystem::current_path("elsewhere");
  std::vector<int> steps;
  // No progress callback is given; the suite is the last argument.
  ASSERT_TRUE(start_up_runner({"../my", "label.lei", "records.txt"}, "jobprint.cfg", model_, {}, suite));
  EXPECT_EQ(model_.program_directory, suite);
  EXPECT_EQ(model_.language_offset, 400);                                         // the suite's language
  EXPECT_EQ(model_.record_path, (suite / "elsewhere" / "records.txt").string());  // the caller's path, made whole
  EXPECT_EQ(std::filesystem::current_path(), suite);                              // from here on, as if started there
  EXPECT_EQ(model_.label.count, 6);

  // The same for the other runners, which join their own arguments: the
  // first word of each path is made whole, a quoted record line is left.
  std::filesystem::current_path("elsewhere");
  std::vector<std::string> args = {"../my", "label.lei", "records.txt", "\"x;1;\""};
  EXPECT_EQ(enter_suite_directory(suite, args), suite);
  const std::string from = (suite / "elsewhere").string();
  // Only the first word of each path gets the caller's directory: label.lei follows ../my and
  // stays, and a word starting with a quote is a record line and is left alone.
  EXPECT_EQ(args, (std::vector<std::string>{from + "/../my", "label.lei", from + "/records.txt", "\"x;1;\""}));
  EXPECT_EQ(std::filesystem::current_path(), suite);
  std::vector<std::string> unchanged = {"my", "label.lei"};
  // Already in the suite directory, the arguments are not touched.
  EXPECT_EQ(enter_suite_directory(suite, unchanged), suite);  // started in the suite: nothing to do
  EXPECT_EQ(unchanged, (std::vector<std::string>{"my", "label.lei"}));

  // Neither directory holds the configuration: the current one is kept, and
  // the failure names the missing file.
  TempDir bare;
  std::filesystem::current_path(bare.path());
  auto failure = start({"x.lei", "y.txt"});
  // The program directory stays the current one when the suite cannot be found.
  EXPECT_EQ(model_.program_directory, bare.path());
  ASSERT_TRUE(failure.has_value());
}

// The current directory wins if it holds vardel.doc, else the program directory if it does, else
// the current one, also when the program directory is empty.
TEST(RunnerSuiteDirectory, PrefersTheCurrentDirectoryThenTheProgramFiles) {
  TempDir with, without, program;
  test::write_bytes(with.path() / "vardel.doc", "x");
  test::write_bytes(program.path() / "vardel.doc", "x");
  EXPECT_EQ(find_suite_directory(with.path(), program.path()), with.path());
  EXPECT_EQ(find_suite_directory(without.path(), program.path()), program.path());
  EXPECT_EQ(find_suite_directory(without.path(), without.path()), without.path());
  EXPECT_EQ(find_suite_directory(without.path(), {}), without.path());
}

// BatchArguments holds the label path, the record path or line, whether a record line was given,
// and a flag set by a left-over argument or a third cfg line.
TEST(BatchCommandLine, ArgumentsCfgAndRecordLines) {
  std::set<std::string> files = {"a.lei", "my label.lei", "aa.txt", "my records.txt"};
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::optional<BatchArguments> expected;
  } cases[] = {
      {"label and file", {"a.lei", "aa.txt"}, BatchArguments{"a.lei", "aa.txt", false, false}},
      {"paths with blanks", {"my", "label.lei", "my", "records.txt"}, BatchArguments{"my label.lei", "my records.txt"}},
      {"an argument left over", {"a.lei", "aa.txt", "min"}, BatchArguments{"a.lei", "aa.txt", false, true}},
      {"a quoted record line", {"a.lei", "\"Box;B-1;2;\""}, BatchArguments{"a.lei", "Box;B-1;2;", true, false}},
      {"a record line split at its blanks",
       {"a.lei", "\"Box", "of", "tea;1;\""},
       BatchArguments{"a.lei", "Box of tea;1;", true, false}},
      {"a quote without its end", {"a.lei", "\"Box;1;"}, BatchArguments{"a.lei", "Box;1;", true, false}},
      {"one argument", {"a.lei"}, std::nullopt},
      {"the label swallows all", {"nosuch.lei", "aa.txt"}, std::nullopt},
  };
  // none.cfg does not exist, so only the arguments decide.
  for (const Case& c : cases) EXPECT_EQ(read_batch_arguments(c.args, "none.cfg", exists), c.expected) << c.what;

  TempDir dir;
  test::write_bytes(dir / "two.cfg", "a.lei\r\naa.txt\r\n");
  test::write_bytes(dir / "three.cfg", "a.lei\naa.txt\nminimized\n");
  test::write_bytes(dir / "one.cfg", "a.lei\n");
  // With no arguments the cfg file gives both paths, and a third line sets the last flag.
  EXPECT_EQ(read_batch_arguments({}, (dir / "two.cfg").string()), (BatchArguments{"a.lei", "aa.txt", false, false}));
  EXPECT_EQ(read_batch_arguments({}, (dir / "three.cfg").string()), (BatchArguments{"a.lei", "aa.txt", false, true}));
  EXPECT_EQ(read_batch_arguments({}, (dir / "one.cfg").string()), std::nullopt);
  EXPECT_EQ(read_batch_arguments({}, (dir / "none.cfg").string()), std::nullopt);
}

// Inputs "ABCD" and "XY", print mode 0: W = 6 + 4 = 10.
TEST(BatchRecordLines, FixedWidthDetectionAndTheLastField) {
  Label label;
  set_field(label.objects[0].value, "ABCD");
  set_field(label.objects[1].value, "XY");
  label.count = 2;
  const std::vector<int> inputs{0, 1};
  struct Case {
    const char* what;
    const char* first_line;
    bool fixed_width;
    bool complete;
    std::vector<std::string> values;  // of the first line
    // Quantities below 1 and a missing quantity count as 1.
    int quantity;
  } cases[] = {
      {"W long, no delimiter", "abcdxy0003", true, true, {"abcd", "xy"}, 3},
      {"W long with one delimiter (fewer than two inputs)", "ab;dxy0002", true, true, {"ab;d", "xy"}, 2},
      {"W long with two delimiters", "ab;cd;0002", false, true, {"ab", "cd"}, 2},
      {"delimited", "Tea;T-1;5;", false, true, {"Tea", "T-1"}, 5},
      {"last input field empty", "Tea;;5;", false, false, {"Tea", ""}, 5},
      {"last input field missing", "Tea", false, false, {"Tea", ""}, 1},
      {"empty line", "", false, false, {"", ""}, 1},
      {"quantity 0 prints one", "Tea;T-1;0;", false, true, {"Tea", "T-1"}, 1},
      {"quantity below 0 prints one", "Tea;T-1;-4;", false, true, {"Tea", "T-1"}, 1},
      {"no quantity prints one", "Tea;T-1;", false, true, {"Tea", "T-1"}, 1},
      {"fixed-width quantity 0", "abcdxy0000", true, true, {"abcd", "xy"}, 1},
  };
  for (const Case& c : cases) {
    // The layout is decided from each case's first line, print mode 0.
    RecordLayout layout = batch_record_layout(c.first_line, label, inputs, 0);
    EXPECT_EQ(layout.fixed_width, c.fixed_width) << c.what;
    // A first line is complete only when its last input field is present and not empty.
    EXPECT_EQ(batch_first_line_complete(c.first_line, layout, inputs.size()), c.complete) << c.what;
    Record record = parse_record_line(c.first_line, layout, inputs.size());
    EXPECT_EQ(record.values, c.values) << c.what;
    EXPECT_EQ(record.quantity, c.quantity) << c.what;
    EXPECT_TRUE(record.problem.empty()) << c.what;
  }
  // With C (print mode above 0) W is 6 + 8, and C below 1 counts as 1.
  RecordLayout counted = batch_record_layout("abcdxy00050000", label, inputs, 2);
  EXPECT_TRUE(counted.fixed_width);
  Record record = parse_record_line("abcdxy00050000", counted, inputs.size());
  EXPECT_EQ(record.quantity, 5);
  EXPECT_EQ(record.same_number, 1);
  // A quantity beyond the bound is still refused.
  EXPECT_FALSE(parse_record_line("a;b;100000000;", batch_record_layout("a;b;1;", label, inputs, 0), 2).problem.empty());
}

// Each case runs start_up_batch with its arguments and compares the failure or the number of
// record lines read.
TEST_F(RunnerStartup, BatchStartUpReadsLabelAndRecordSource) {
  test::write_bytes("lines.txt", "Tea;T-1;2;\r\nRice;R-2;0;\r\nSalt;S-3;1;\r\n");
  // The first line's last input field is empty, which refuses the whole file.
  test::write_bytes("empty-last.txt", "Tea;;2;\r\nRice;R-2;1;\r\n");
  test::write_bytes("fixed.txt", "abcdxy0002\r\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    // Message 0 means the start-up succeeded.
    int message;  // 0: started
    std::string argument;
    std::size_t lines = 0;
  } cases[] = {
      {"a record file", {"values.lei", "lines.txt"}, 0, "", 3},
      {"a fixed-width file", {"values.lei", "fixed.txt"}, 0, "", 1},
      {"a record line", {"values.lei", "\"Tea;T-1;1;\""}, 0, "", 1},
      {"one argument", {"values.lei"}, kMsgNoDataFile, ""},
      {"no batchprint.cfg", {}, kMsgNoDataFile, ""},
      {"not a label", {"not-a-label.lei", "lines.txt"}, kMsgLabelMismatch, "not-a-label.lei"},
      {"model not in the list", {"other.lei", "lines.txt"}, kMsgLabelUnsupported, "other.lei"},
      {"no record file", {"values.lei", "nosuch.txt"}, kMsgRecordFileCannotOpen, "nosuch.txt"},
      {"a directory for records", {"values.lei", "."}, kMsgRecordFileCannotOpen, "."},
      {"first line's last field empty", {"values.lei", "empty-last.txt"}, kMsgRecordFileCannotOpen, "empty-last.txt"},
      {"a record line without its last field", {"values.lei", "\"Tea;;1;\""}, kMsgBatchLineMismatch, "Tea;;1;"},
  };
  for (const Case& c : cases) {
    BatchRun run;
    Status started = start_up_batch(c.args, "batchprint.cfg", run);
    // On success the failure carries message 0 and an empty argument, which the started cases
    // expect.
    EXPECT_EQ(started.failure().message, c.message) << c.what;
    EXPECT_EQ(started.failure().argument, c.argument) << c.what;
    // The remaining checks apply only to started runs.
    if (!started) continue;
    EXPECT_EQ(run.lines.size(), c.lines) << c.what;
    // The record values go to objects 0 and 5, the inputs of values.lei.
    EXPECT_EQ(run.runner.inputs, (std::vector<int>{0, 5})) << c.what;
    EXPECT_EQ(field_text(run.runner.label.header.name), "values.lei") << c.what;
  }
}

// A label alone is enough; any later words, joined with blanks, form the record path.
TEST(ScreenEntryCommandLine, LabelAloneOrWithRecords) {
  std::set<std::string> files = {"my label.lei", "a.lei"};
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  EXPECT_EQ(read_screen_entry_arguments({"a.lei"}, exists), (RunnerPaths{"a.lei", ""}));
  EXPECT_EQ(read_screen_entry_arguments({"my", "label.lei"}, exists), (RunnerPaths{"my label.lei", ""}));
  EXPECT_EQ(read_screen_entry_arguments({"a.lei", "my", "rows.non"}, exists), (RunnerPaths{"a.lei", "my rows.non"}));
  EXPECT_EQ(read_screen_entry_arguments({}, exists), std::nullopt);
}

// The start screen's counter: one step per tick of its 300 ms timer.
TEST_F(RunnerStartup, ScreenEntryStartUpStepByStep) {
  using Step = ScreenEntryStartup::Step;
  // Construction reads the language offset at once, before any tick.
  ScreenEntryStartup startup({"values.lei", "rows.non"}, model_);
  EXPECT_EQ(model_.language_offset, 400);
  std::vector<Step> steps;
  // Ten waits, then the eleventh tick asks to open the grid.
  for (int i = 0; i < 11; ++i) steps.push_back(startup.tick());
  EXPECT_EQ(steps.back(), Step::kOpenGrid);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::kWait), 10);
  EXPECT_EQ(model_.label_path, "values.lei");
  EXPECT_EQ(model_.record_path, "rows.non");
  EXPECT_EQ(model_.inputs, (std::vector<int>{0, 5}));
  EXPECT_EQ(field_text(model_.label.header.name), "values.lei");
  EXPECT_EQ(field_text(model_.label.header.directory), std::filesystem::current_path().string());

  // No label named: the label-open dialog is asked for at tick 6; a label
  // picked there is read at the next tick, from the directory it was in.
  RunnerModel picked;
  // No label named: ticks one to five wait, and the sixth asks for the label-open dialog.
  ScreenEntryStartup asking({}, picked);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(asking.tick(), Step::kWait);
  EXPECT_EQ(asking.tick(), Step::kPickLabel);
  std::filesystem::create_directory("sub");
  std::filesystem::copy_file("values.lei", "sub/picked.lei");
  // A picked label sets the counter back to 6, so the next tick reads it.
  asking.label_picked((std::filesystem::current_path() / "sub/picked.lei").string());
  EXPECT_EQ(asking.counter(), 6);
  // Ticks until the start-up stops waiting, with the picked label read.
  while (asking.tick() == Step::kWait) {}
  EXPECT_EQ(field_text(picked.label.header.name), "picked.lei");
  // The header directory is the one the picked label came from, not the current one.
  EXPECT_EQ(field_text(picked.label.header.directory), (std::filesystem::current_path() / "sub").string());

  // Picked after the command line's label was read: read again at once.
  RunnerModel again;
  ScreenEntryStartup late({"my label.lei", "rows.non"}, again);
  // Eight ticks read the command line's label, my label.lei with six objects.
  for (int i = 0; i < 8; ++i) late.tick();
  EXPECT_EQ(again.label.count, 6);
  // Picking a label later also sets the counter back to 6.
  late.label_picked("values.lei");
  EXPECT_EQ(late.counter(), 6);
  EXPECT_EQ(late.tick(), Step::kWait);  // 7: the picked label is read
  EXPECT_EQ(again.label_path, "values.lei");
  // The record path is cleared along with the command line's label.
  EXPECT_EQ(again.record_path, "");
  EXPECT_EQ(field_text(again.label.objects[0].value), "ABCD");
}

// Each label failure (mismatch, unsupported model, missing file) is refused with the cannot-open
// message naming the path, unlike start_up_runner, which tells them apart.
TEST_F(RunnerStartup, ScreenEntryRefusesWithMessage419ForEveryLabelFailure) {
  for (const char* path : {"not-a-label.lei", "other.lei", "nosuch.lei"}) {
    RunnerModel model;
    ScreenEntryStartup startup({path}, model);
    ScreenEntryStartup::Step step = ScreenEntryStartup::Step::kWait;
    while (step == ScreenEntryStartup::Step::kWait) step = startup.tick();
    EXPECT_EQ(step, ScreenEntryStartup::Step::kRefused) << path;
    EXPECT_EQ(startup.failure().message, kMsgLabelCannotOpen) << path;
    EXPECT_EQ(startup.failure().argument, path);
  }
  RunnerModel model;
  ScreenEntryStartup cancelled({}, model);
  // Cancelling the pick dialog fails with the no-data-file message.
  cancelled.pick_cancelled();
  EXPECT_EQ(cancelled.failure().message, kMsgNoDataFile);
}

}  // namespace
}  // namespace lbl
