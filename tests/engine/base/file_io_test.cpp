// Reading and saving whole files: directories, links, devices and pipes.

#include "base/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "tests/engine/test_support.h"

namespace lbl {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Turns a read into one string, so that a failed read shows its reason in the EXPECT_EQ message
// instead of stopping the test.
std::string content(const fs::path& path) {
  Result<std::string> bytes = read_file(path);
  return bytes ? *bytes : "(" + bytes.failure().reason + ")";
}

TEST(ReadFile, GivesTheReasonInsteadOfThrowing) {
  TempDir dir;
  // The length 5 is needed: built from the C string alone, the std::string would stop at the
  // embedded NUL and hold only "ab".
  test::write_bytes(dir / "f", std::string("ab\0cd", 5));
  EXPECT_EQ(content(dir / "f"), std::string("ab\0cd", 5));
  // The second argument caps the read, so a limit of 2 on the five-byte file gives only "ab".
  EXPECT_EQ(*read_file(dir / "f", 2), "ab") << "at most max_bytes";
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir.path(), "Is a directory"},
      {dir / "missing", "No such file or directory"},
  };
  // Each failure carries the system's error text as its reason and the path exactly as passed as
  // its argument; a directory is refused rather than read as empty.
  for (const Case& c : cases) {
    Result<std::string> bytes = read_file(c.path);
    ASSERT_FALSE(bytes) << c.path;
    EXPECT_EQ(bytes.failure().reason, c.reason);
    EXPECT_EQ(bytes.failure().argument, c.path.string());
  }
}

TEST(SaveFile, ReplacesARegularFileAndKeepsItsMode) {
  TempDir dir;
  test::write_bytes(dir / "f", "old");
  ::chmod((dir / "f").c_str(), 0640);
  // The mode is set to 0640 first, so the check below can tell a replacement that kept the old
  // permissions from a file created with default ones.
  ASSERT_TRUE(save_file(dir / "f", "new"));
  EXPECT_EQ(content(dir / "f"), "new");
  struct stat st {};
  ::stat((dir / "f").c_str(), &st);
  // Masking with 0777 drops the file-type bits from st_mode and leaves only the permission bits to
  // compare.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  int entries = 0;
  // The directory held only f before the save, so any count above 1 means a staging file was left
  // behind.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file is left";
}

TEST(SaveFile, WritesTheFileALinkNamesAndKeepsTheLink) {
  TempDir dir;
  fs::create_directory(dir / "real");
  test::write_bytes(dir / "real" / "f", "old");
  // The link target is relative, so it resolves from the link's own directory to dir/real/f; the
  // save must write there and leave the link itself in place.
  fs::create_symlink("real/f", dir / "link");
  ASSERT_TRUE(save_file(dir / "link", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(content(dir / "real" / "f"), "new");
}

TEST(SaveFile, WritesDevicesAndPipesInPlace) {
  // Writing to a character device succeeds, and the device must not be swapped for a regular file
  // of the same name.
  ASSERT_TRUE(save_file("/dev/null", "bytes"));
  EXPECT_TRUE(fs::is_character_file("/dev/null")) << "a device is never replaced";

  TempDir dir;
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // With no reader on the FIFO, save_file is expected to return a failure with its own reason
  // instead of waiting.
  Status nobody = save_file(fifo, "lost?");
  ASSERT_FALSE(nobody) << "a pipe that nobody reads takes nothing";
  EXPECT_EQ(nobody.failure().reason, "nothing reads this pipe");

  std::string received;
  // content runs read_file on the pipe in a second thread; until that thread has opened the pipe,
  // a save fails as above, so the loop below retries.
  std::thread reader([&] { received = content(fifo); });
  // The reader opens the pipe; the save waits until it is there.
  Status saved = done();
  // The loop makes up to 200 attempts 10 ms apart, about two seconds in all, for the reader to
  // open the pipe; the first success ends it.
  for (int tries = 0; tries < 200; ++tries) {
    saved = save_file(fifo, "through the pipe");
    if (saved) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The lambda writes received by reference, so the thread must be joined before received is read.
  reader.join();
  EXPECT_TRUE(saved) << saved.failure().reason;
  EXPECT_EQ(received, "through the pipe");
  // A pipe is written through, not replaced, so the path is still a FIFO.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(SaveFile, RefusesADirectory) {
  TempDir dir;
  Status saved = save_file(dir.path(), "x");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.failure().reason, "Is a directory");
}

// Counts only the direct entries of dir; subdirectories are not entered.
int entries_in(const fs::path& dir) {
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  return entries;
}

// Pieces of every size, small ones gathered and large ones written through,
// make the file whole and in order when the save is committed.
TEST(StagedSave, WritesPiecesInOrderAndReplacesTheFileOnCommit) {
  TempDir dir;
  test::write_bytes(dir / "f", "old");
  ::chmod((dir / "f").c_str(), 0640);
  // Pieces of 1 byte, 300 KiB, 1 byte, 700 KiB and 1 byte alternate small and large writes, so the
  // result shows whether their order was kept.
  const std::string large(700 * 1024, 'L');
  StagedSave save;
  ASSERT_TRUE(save.open(dir / "f"));
  save.write("a");
  save.write(std::string(300 * 1024, 'm'));
  save.write("b");
  save.write(large);
  save.write("c");
  // Before the commit the target still reads "old", so a reader never sees a partly written file.
  EXPECT_EQ(content(dir / "f"), "old") << "the old content stays whole until the commit";
  ASSERT_TRUE(save.commit());
  EXPECT_EQ(content(dir / "f"), "a" + std::string(300 * 1024, 'm') + "b" + large + "c");
  struct stat st {};
  ::stat((dir / "f").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entries_in(dir.path()), 1) << "no temporary file is left";
}

TEST(StagedSave, ASaveNeverCommittedLeavesNoTrace) {
  TempDir dir;
  test::write_bytes(dir / "f", "old");
  {
    StagedSave save;
    ASSERT_TRUE(save.open(dir / "f"));
    save.write("new");
  }
  // Dropped without a commit, the save leaves the old content in place and no staging file behind.
  EXPECT_EQ(content(dir / "f"), "old");
  EXPECT_EQ(entries_in(dir.path()), 1);
  {
    StagedSave save;
    ASSERT_TRUE(save.open(dir / "new"));
    save.write("new");
  }
  // For a name that did not exist, an uncommitted save creates nothing at all.
  EXPECT_FALSE(fs::exists(dir / "new"));
  EXPECT_EQ(entries_in(dir.path()), 1);
}

TEST(StagedSave, WritesTheFileALinkNames) {
  TempDir dir;
  test::write_bytes(dir / "real", "old");
  fs::create_symlink("real", dir / "link");
  StagedSave save;
  ASSERT_TRUE(save.open(dir / "link"));
  save.write("new");
  ASSERT_TRUE(save.commit());
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(content(dir / "real"), "new");
}

// What it cannot stage, save_file writes in place or refuses with a reason.
TEST(StagedSave, StagesNoDirectoryDeviceOrPipe) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // A directory, a device, a pipe and a file inside a directory that does not exist: open must
  // refuse each of them.
  for (const fs::path& path : {dir.path(), fs::path("/dev/null"), dir / "pipe", dir / "missing" / "f"}) {
    StagedSave save;
    EXPECT_FALSE(save.open(path)) << path;
    // After a refused open there is nothing staged, and commit reports success.
    EXPECT_TRUE(save.commit()) << "nothing to do after a failed open";
  }
}

TEST(SameFile, ComparesDeviceAndInode) {
  TempDir dir;
  test::write_bytes(dir / "a", "x");
  test::write_bytes(dir / "b", "x");
  fs::create_symlink(dir / "a", dir / "link");
  // A link and a path with "." both reach the same file; b has the same bytes but is another file,
  // and a missing path compares unequal rather than failing.
  EXPECT_TRUE(same_file(dir / "a", dir / "link"));
  EXPECT_TRUE(same_file(dir / "a", dir / "." / "a"));
  EXPECT_FALSE(same_file(dir / "a", dir / "b"));
  EXPECT_FALSE(same_file(dir / "a", dir / "missing"));
}

}  // namespace
}  // namespace lbl
