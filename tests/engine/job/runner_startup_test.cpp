#include "job/runner_startup.h"

#include <gtest/gtest.h>

#include <set>

#include "config/keyed_record_file.h"
#include "tests/engine/test_support.h"
#include "text/text_util.h"

namespace lbl {
namespace {

using test::TempDir;

TEST(RunnerCommandLine, JoinsArgumentsUntilAFileExists) {
  std::set<std::string> files = {"C:/My Labels/a.lei", "a.lei", "my records.txt"};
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
    EXPECT_EQ(join_arguments(c.args, exists), c.expected) << (c.args.empty() ? "" : c.args[0]);
  }
}

TEST(RunnerCommandLine, CfgFileNeedsTwoLines) {
  TempDir dir;
  test::write_bytes(dir / "two.cfg", "label one.lei\r\nrecords.txt");
  test::write_bytes(dir / "one.cfg", "label.lei\n");
  EXPECT_EQ(read_runner_cfg(dir / "two.cfg"), (RunnerPaths{"label one.lei", "records.txt"}));
  EXPECT_EQ(read_runner_cfg(dir / "one.cfg"), std::nullopt);
  EXPECT_EQ(read_runner_cfg(dir / "none.cfg"), std::nullopt);
}

TEST(RunnerCommandLine, HeaderNameKeepsThePathWhenItFits) {
  EXPECT_EQ(header_name_for_path("a.lei"), "a.lei");
  EXPECT_EQ(header_name_for_path("/a/very/long/directory/name/that/goes/on/label.lei"), "label.lei");
  std::string long_name = header_name_for_path("/x/" + std::string(40, 'n') + ".lei");
  EXPECT_EQ(long_name, std::string(29, 'n'));
}

// Runs the start-up in a directory prepared as a suite directory.
class RunnerStartup : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    test::write_bytes("vardel.doc", test::small_config('1'));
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
    for (const char* o : objects) label += std::string(o) + "\r\n";
    test::write_bytes("my label.lei", label);
    test::write_bytes("not-a-label.lei", "3;50.0;");
    std::string other = label;
    other.replace(other.find("TTP-244"), 7, "GX-430t");
    test::write_bytes("other.lei", other);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // The failure of the start-up, none when it succeeded.
  std::optional<Failure> start(const std::vector<std::string>& args) {
    std::vector<int> steps;
    Status started = start_up_runner(args, "jobprint.cfg", model_, [&](int s) { steps.push_back(s); });
    progress_ = steps;
    if (started) return std::nullopt;
    return started.failure();
  }

  TempDir dir_;
  std::filesystem::path previous_;
  RunnerModel model_;
  std::vector<int> progress_;
};

TEST_F(RunnerStartup, ReadsTheLabelAndBuildsTheInputList) {
  ASSERT_EQ(start({"my", "label.lei", "aa.txt"}), std::nullopt);
  EXPECT_EQ(model_.label_path, "my label.lei");
  EXPECT_EQ(model_.record_path, "aa.txt");
  EXPECT_EQ(model_.language_offset, 400);
  EXPECT_EQ(model_.label.count, 6);
  EXPECT_EQ(model_.inputs, (std::vector<int>{0, 5}));
  EXPECT_EQ(field_text(model_.label.header.name), "my label.lei");
  EXPECT_EQ(field_text(model_.label.header.directory), std::filesystem::current_path().string());
  EXPECT_EQ(progress_, (std::vector<int>{0, 2, 4, 6, 7, 9, 10}));
}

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

TEST_F(RunnerStartup, TakesBothPathsFromTheCfgFile) {
  test::write_bytes("jobprint.cfg", "my label.lei\r\nrecords.txt\r\n");
  ASSERT_EQ(start({}), std::nullopt);
  EXPECT_EQ(model_.record_path, "records.txt");
}

TEST_F(RunnerStartup, StartedFromElsewhereFindsItsSuiteBesideTheProgramFile) {
  const std::filesystem::path suite = std::filesystem::current_path();
  std::filesystem::create_directory("elsewhere");
  test::write_bytes("elsewhere/records.txt", "x;1;\r\n");
  std::filesystem::current_path("elsewhere");
  std::vector<int> steps;
  ASSERT_TRUE(start_up_runner({"../my", "label.lei", "records.txt"}, "jobprint.cfg", model_, {}, suite));
  EXPECT_EQ(model_.program_directory, suite);
  EXPECT_EQ(model_.language_offset, 400);  // the suite's language
  EXPECT_EQ(model_.record_path, (suite / "elsewhere" / "records.txt").string());  // the caller's path, made whole
  EXPECT_EQ(std::filesystem::current_path(), suite);  // from here on, as if started there
  EXPECT_EQ(model_.label.count, 6);

  // Neither directory holds the configuration: the current one is kept, and
  // the failure names the missing file.
  TempDir bare;
  std::filesystem::current_path(bare.path());
  auto failure = start({"x.lei", "y.txt"});
  EXPECT_EQ(model_.program_directory, bare.path());
  ASSERT_TRUE(failure.has_value());
}

TEST(RunnerSuiteDirectory, PrefersTheCurrentDirectoryThenTheProgramFiles) {
  TempDir with, without, program;
  test::write_bytes(with.path() / "vardel.doc", "x");
  test::write_bytes(program.path() / "vardel.doc", "x");
  EXPECT_EQ(find_suite_directory(with.path(), program.path()), with.path());
  EXPECT_EQ(find_suite_directory(without.path(), program.path()), program.path());
  EXPECT_EQ(find_suite_directory(without.path(), without.path()), without.path());
  EXPECT_EQ(find_suite_directory(without.path(), {}), without.path());
}

}  // namespace
}  // namespace lbl
