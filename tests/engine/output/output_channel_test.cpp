/*
 * Checks OutputChannel on file, parallel and failed ports. A file port delivers the bytes
 * unchanged, replaces an existing file, and reports write failures once through
 * take_write_failure. Opening again closes the target already open. Serial and parallel ports are
 * looked up by name in a ports.ini written into the suite directory, which each test points at its
 * own temporary paths. A failed open leaves the channel closed but named, with a failure detail,
 * and reads and writes on it fail.
 */
#include "output/output_channel.h"

#include <gtest/gtest.h>

#include "i18n/string_table.h"
#include "tests/engine/output/channel_test_support.h"
#include "tests/support/simulated_serial_printer.h"

namespace lbl {
namespace {

using test::TempDir;

ChannelRequest file_request(const std::filesystem::path& path) {
  ChannelRequest request;
  request.port = kPortFile;
  // A file request needs only the port and the file name; no ports.ini is read for it.
  request.file_name = path.string();
  return request;
}

TEST(FileChannel, DeliversAMegabyteUnchangedAndInOrder) {
  TempDir dir;
  const std::string stream = test::command_stream(1 << 20);
  OutputChannel channel;
  ASSERT_TRUE(channel.open(file_request(dir / "sample.dat")));
  EXPECT_EQ(channel.name(), (dir / "sample.dat").string());
  // send_stream mixes write_text and write_byte pieces, so both write paths must keep the bytes in
  // order.
  EXPECT_TRUE(test::send_stream(channel, stream));
  EXPECT_TRUE(channel.close());
  EXPECT_FALSE(channel.is_open());
  // Comparing with == inside EXPECT_TRUE means a mismatch does not print both megabyte strings.
  EXPECT_TRUE(test::read_bytes(dir / "sample.dat") == stream);
  EXPECT_FALSE(channel.has_write_failure());
}

TEST(FileChannel, ReplacesAnExistingFile) {
  TempDir dir;
  test::write_bytes(dir / "sample.dat", std::string(5000, 'x'));
  OutputChannel channel;
  ASSERT_TRUE(channel.open(file_request(dir / "sample.dat")));
  // The length argument keeps the NUL inside the text. The file then holds exactly 7 bytes, which
  // shows the 5000-byte file was cut, not overwritten in place.
  channel.write_text(std::string("A\0B\r\n", 5));
  channel.write_byte(0x00);
  channel.write_byte(0xFF);
  ASSERT_TRUE(channel.close());
  EXPECT_EQ(test::read_bytes(dir / "sample.dat"), std::string("A\0B\r\n\0\xFF", 7));
}

// A file that cannot take the data: the failure is reported, never swallowed.
TEST(FileChannel, AFullDeviceIsReportedAsAFailure) {
  OutputChannel channel;
  // On Linux, /dev/full opens but every write to it fails with ENOSPC. Here the short write is
  // reported as a failure by close().
  ASSERT_TRUE(channel.open(file_request("/dev/full")));
  channel.write_text("SIZE 100 mm,60 mm\r\n");
  EXPECT_FALSE(channel.close());
  auto failure = channel.take_write_failure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->channel, "/dev/full");
  EXPECT_NE(failure->describe().find("/dev/full: "), std::string::npos) << failure->describe();
  // Taking the failure clears it, so a second take finds nothing.
  EXPECT_FALSE(channel.take_write_failure().has_value()) << "taken once";

  ASSERT_TRUE(channel.open(file_request("/dev/full")));
  // A 1 MiB write fails in write_text itself. The failure records the bytes asked for and the
  // smaller count written.
  EXPECT_FALSE(channel.write_text(test::command_stream(1 << 20))) << "larger than any buffer";
  failure = channel.take_write_failure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->requested, std::size_t{1} << 20);
  EXPECT_LT(failure->written, failure->requested);
}

TEST(FileChannel, OpeningAgainClosesTheFirstChannel) {
  TempDir dir;
  OutputChannel channel;
  ASSERT_TRUE(channel.open(file_request(dir / "a.dat")));
  channel.write_text("first");
  ASSERT_TRUE(channel.open(file_request(dir / "b.dat")));
  channel.write_text("second");
  channel.close();
  EXPECT_EQ(test::read_bytes(dir / "a.dat"), "first");
  EXPECT_EQ(test::read_bytes(dir / "b.dat"), "second");
}

// A failed open leaves the channel closed with the name of message 214.
TEST(OutputChannel, FailedOpenLeavesTheChannelClosed) {
  TempDir dir;
  // All four ports are mapped to device paths that do not exist in the temporary directory.
  test::write_ports_ini(dir, "COM1=" + (dir / "no-tty0").string() + "\nCOM2=" + (dir / "no-tty1").string() +
                                 "\nLPT1=" + (dir / "no-lp0").string() + "\nLPT2=" + (dir / "no-lp1").string() + "\n");
  struct Row {
    const char* what;
    int port;
    std::string file;
    std::string name;
  };
  const Row rows[] = {
      {"COM1 device missing", kPortCom1, "", "COM1"},
      {"COM2 device missing", kPortCom2, "", "COM2"},
      {"LPT1 device missing", kPortLpt1, "", "LPT1"},
      {"LPT2 device missing", kPortLpt2, "", "LPT2"},
      {"FILE in a missing directory", kPortFile, (dir / "none/sample.dat").string(),
       (dir / "none/sample.dat").string()},
      {"FILE without a name", kPortFile, "", ""},
      {"no such port", 9, "", ""},
  };
  for (const Row& row : rows) {
    OutputChannel channel;
    // The channel is first opened on a file, so each row also shows that the failed open closes
    // the file that was open.
    ASSERT_TRUE(channel.open(file_request(dir / "open-before.dat"))) << row.what;
    ChannelRequest request;
    request.port = row.port;
    request.file_name = row.file;
    request.suite_directory = dir.path();
    EXPECT_FALSE(channel.open(request)) << row.what;
    EXPECT_FALSE(channel.is_open()) << row.what;
    // On a serial or parallel port the name is the port's name. On a file port it is the file
    // path, which is empty when no path is given, and on an unknown port it is empty.
    EXPECT_EQ(channel.name(), row.name) << row.what;
    EXPECT_FALSE(channel.open_failure_detail().empty()) << row.what;
    EXPECT_FALSE(channel.write_text("x")) << row.what;
    EXPECT_FALSE(channel.ready()) << row.what;
    EXPECT_EQ(channel.read_byte(), -1) << row.what;
    // Closing a channel that is already closed reports success.
    EXPECT_TRUE(channel.close()) << row.what;
  }
}

TEST(OutputChannel, OpenFailureMessageInEveryLanguage) {
  TempDir dir;
  test::write_ports_ini(dir, "COM1=" + (dir / "missing").string() + "\n");
  OutputChannel channel;
  ChannelRequest request;
  request.port = kPortCom1;
  request.suite_directory = dir.path();
  ASSERT_FALSE(channel.open(request));
  StringTable strings = StringTable::load("jobprint");
  const std::pair<int, QString> rows[] = {
      {0, QStringLiteral("傳輸管道 < COM1 > 開啟失敗 !!\n\n請確認!!\n")},
      {400, QStringLiteral("Output channel < COM1 > cannot be opened !!\n\nPlease check!!\n")},
      {800, QStringLiteral("传输管道 < COM1 > 打开失败 !!\n\n请确认!!\n")},
  };
  for (const auto& [offset, text] : rows) {
    // The offset selects the language block of the table: 0, 400 and 800 give the three texts
    // above.
    strings.set_offset(offset);
    EXPECT_EQ(channel_open_failure_message(strings, channel), text) << offset;
  }
  strings.set_offset(0);
  EXPECT_EQ(strings.text(kTextSpoolerDocument), QStringLiteral("Tagora列印..."));
  EXPECT_EQ(strings.text(kTextSaveDataFilter), QStringLiteral("儲存範例檔(*.dat)|*.dat"));
}

// A printer device without a status register (not ppdev) is opened for
// writing without a status check; here the simulated printer's line.
TEST(ParallelChannel, PlainPrinterDeviceTakesEveryByte) {
  TempDir dir;
  test::SimulatedSerialPrinter printer;
  ASSERT_TRUE(printer.start());
  // LPT2 is an ordinary empty file, so the second half checks a second plain target.
  test::write_bytes(dir / "lp1", "");
  test::write_ports_ini(dir, "LPT1=" + printer.device() + "\nLPT2=" + (dir / "lp1").string() + "\n");
  const std::string stream = test::command_stream(1 << 20);

  OutputChannel lpt1;
  ChannelRequest request;
  request.port = kPortLpt1;
  request.suite_directory = dir.path();
  ASSERT_TRUE(lpt1.open(request)) << lpt1.open_failure_detail();
  EXPECT_EQ(lpt1.name(), "LPT1");
  EXPECT_TRUE(test::send_stream(lpt1, stream));
  // With no status to read, the channel reports ready, read_byte gives -1, nothing is waiting, and
  // a zero wait finds no input.
  EXPECT_TRUE(lpt1.ready()) << "no status on a parallel port";
  EXPECT_EQ(lpt1.read_byte(), -1);
  EXPECT_EQ(lpt1.bytes_waiting(), 0);
  EXPECT_FALSE(lpt1.wait_for_input(0));
  EXPECT_TRUE(lpt1.close());
  // The full count is awaited before the simulator's bytes are compared.
  ASSERT_TRUE(printer.wait_for_bytes(stream.size()));
  EXPECT_TRUE(printer.received() == stream);

  OutputChannel lpt2;
  request.port = kPortLpt2;
  ASSERT_TRUE(lpt2.open(request)) << lpt2.open_failure_detail();
  // All 256 byte values must reach the plain file unchanged, 0x00 and 0xFF included.
  EXPECT_TRUE(lpt2.write_text(test::all_byte_values()));
  EXPECT_TRUE(lpt2.close());
  EXPECT_EQ(test::read_bytes(dir / "lp1"), test::all_byte_values());
}

}  // namespace
}  // namespace lbl
