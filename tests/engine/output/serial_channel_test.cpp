// COM ports against the simulated serial printer on a pseudo-terminal pair.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "output/output_channel.h"
#include "output/serial_device.h"
#include "tests/engine/output/channel_test_support.h"
#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"

namespace lbl {
namespace {

using test::PrinterCondition;
using test::TempDir;

// Each test starts its own simulated printer on a pseudo-terminal and writes a ports file into a
// temporary directory.
class SerialChannel : public ::testing::Test {
 protected:
  void start_printer(std::unique_ptr<test::StatusProtocol> protocol = nullptr) {
    printer_ = std::make_unique<test::SimulatedSerialPrinter>(std::move(protocol));
    std::string error;
    ASSERT_TRUE(printer_->start(&error)) << error;
    // Both COM names point at the same device. A test can therefore use either port against one
    // printer, and two channels cannot hold it at once.
    test::write_ports_ini(dir_, "COM1=" + printer_->device() + "\nCOM2=" + printer_->device() + "\n");
  }

  // The suite directory is the one holding the ports file, which is how the channel finds the
  // device for a port.
  ChannelRequest request(int port = kPortCom1, SerialSettings serial = {}) const {
    ChannelRequest r;
    r.port = port;
    r.serial = serial;
    r.suite_directory = dir_.path();
    return r;
  }

  // Reply bytes travel through the pseudo-terminal on their own time: wait
  // for them (the limit only ends a broken test).
  static bool wait_for_reply(OutputChannel& channel, int count) {
    // The channel's count is polled every 2 ms until the wanted number of bytes has arrived. The
    // result is false only when 30 seconds pass first.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (channel.bytes_waiting() < count) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  TempDir dir_;
  std::unique_ptr<test::SimulatedSerialPrinter> printer_;
};

TEST_F(SerialChannel, DeliversAMegabyteUnchangedAndInOrder) {
  start_printer();
  const std::string stream = test::command_stream(1 << 20);
  for (int port : {kPortCom1, kPortCom2}) {
    // The printer keeps everything it received from both ports, so each pass compares only what
    // arrived after this offset.
    const std::size_t before = printer_->received_size();
    OutputChannel channel;
    ASSERT_TRUE(channel.open(request(port))) << channel.open_failure_detail();
    EXPECT_EQ(channel.name(), port == kPortCom1 ? "COM1" : "COM2");
    EXPECT_TRUE(test::send_stream(channel, stream));
    EXPECT_FALSE(channel.has_write_failure());
    EXPECT_TRUE(channel.close());
    // Bytes can still be in the pseudo-terminal after close, hence the wait for the running total
    // of 1 << 20 = 1048576 bytes per pass.
    ASSERT_TRUE(printer_->wait_for_bytes(before + stream.size()));
    EXPECT_TRUE(printer_->received().substr(before) == stream) << "port " << port;
  }
}

TEST_F(SerialChannel, LineSettingsFromComPortSet) {
  start_printer();
  struct Row {
    SerialSettings settings;
    speed_t speed;
    bool two_stop_bits;
  };
  // Per the rows, the second value picks the speed (0 gives 19200, 1 gives 9600, 2 gives 4800, 3
  // gives 2400). A 1 in the last value asks for two stop bits.
  const Row rows[] = {
      {{0, 0, 0, 0, 0}, B19200, false},
      {{0, 1, 0, 0, 1}, B9600, true},
      {{0, 2, 0, 0, 0}, B4800, false},
      {{0, 3, 0, 0, 1}, B2400, true},
  };
  for (const Row& row : rows) {
    OutputChannel channel;
    ASSERT_TRUE(channel.open(request(kPortCom1, row.settings))) << channel.open_failure_detail();
    // The settings are read from the printer's side of the device, so they show what the channel
    // put on the line.
    termios line = printer_->line_settings();
    EXPECT_EQ(cfgetospeed(&line), row.speed) << row.settings.baud;
    EXPECT_EQ((line.c_cflag & CSTOPB) != 0, row.two_stop_bits) << row.settings.baud;
    // Output waits for CTS and for XON/XOFF from the printer, but the channel never sends XON/XOFF
    // itself.
    EXPECT_NE(line.c_cflag & CRTSCTS, 0u) << "CTS output flow control";
    EXPECT_NE(line.c_iflag & IXON, 0u) << "XON/XOFF output flow control";
    EXPECT_EQ(line.c_iflag & IXOFF, 0u) << "no XON/XOFF sent by us";
    EXPECT_EQ(line.c_lflag & ECHO, 0u);
    // The channel is closed before the next row because the device cannot be opened twice.
    channel.close();
  }
}

// Settings the device cannot take fail the open, and the channel is closed:
// a pseudo-terminal always carries eight data bits and refuses seven, or
// even parity.
TEST_F(SerialChannel, SettingsTheDeviceRefusesFailTheOpen) {
  start_printer();
  // One row changes the third value and the other the fourth; each change alone is enough for the
  // device to refuse.
  const SerialSettings rows[] = {{0, 0, 1, 0, 0}, {0, 1, 0, 1, 1}};
  for (const SerialSettings& settings : rows) {
    OutputChannel channel;
    EXPECT_FALSE(channel.open(request(kPortCom1, settings))) << settings.data_bits << settings.parity;
    EXPECT_FALSE(channel.is_open());
    // The channel keeps its port name after a failed open.
    EXPECT_EQ(channel.name(), "COM1");
  }
  OutputChannel channel;
  // This open would fail if a refused open had left the device held.
  EXPECT_TRUE(channel.open(request(kPortCom1))) << "the port was closed after each failure";
}

// The printer answers status requests from its script: ready, out of paper,
// head open, then ready again; the last condition stays.
TEST_F(SerialChannel, ReadsScriptedStatusReplies) {
  start_printer(test::tspl_status_protocol());
  printer_->set_script(
      {PrinterCondition::Ready, PrinterCondition::OutOfPaper, PrinterCondition::HeadOpen, PrinterCondition::Ready});
  OutputChannel channel;
  ASSERT_TRUE(channel.open(request())) << channel.open_failure_detail();
  EXPECT_TRUE(channel.ready()) << "a pseudo-terminal reports no modem lines: nothing holds the output";
  // With nothing sent yet, read_byte returns -1 at once instead of waiting.
  EXPECT_EQ(channel.read_byte(), -1) << "nothing arrived yet";
  const int expected[] = {0x00, 0x04, 0x01, 0x00, 0x00};  // TSPL condition bits
  int asked = 0;
  // There are five requests for four script steps, so the fifth reply repeats the final Ready.
  for (int reply : expected) {
    ASSERT_TRUE(channel.write_text("\x1B!?"));
    // The printer counts requests over the whole test, hence the running total.
    ASSERT_TRUE(printer_->wait_for_requests(++asked));
    ASSERT_TRUE(wait_for_reply(channel, 1)) << "request " << asked;
    EXPECT_EQ(channel.bytes_waiting(), 1);
    EXPECT_EQ(channel.read_byte(), reply) << "request " << asked;
    // Each request gets exactly one byte back.
    EXPECT_EQ(channel.read_byte(), -1);
  }
}

TEST_F(SerialChannel, ReadsWhatThePrinterSendsUnasked) {
  start_printer();
  OutputChannel channel;
  ASSERT_TRUE(channel.open(request(kPortCom2))) << channel.open_failure_detail();
  // A zero limit only looks for input; it does not wait.
  EXPECT_FALSE(channel.wait_for_input(0)) << "nothing sent yet";
  printer_->send("\x12\x80\xFF");
  ASSERT_TRUE(channel.wait_for_input(30000));
  // Input can be signalled before all three bytes are in, so the test waits for the full count.
  ASSERT_TRUE(wait_for_reply(channel, 3));
  EXPECT_EQ(channel.bytes_waiting(), 3);
  // Bytes above 0x7F come back as 0x80 and 0xFF, not as negative values; -1 only means nothing is
  // left.
  EXPECT_EQ(channel.read_byte(), 0x12);
  EXPECT_EQ(channel.read_byte(), 0x80);
  EXPECT_EQ(channel.read_byte(), 0xFF);
  EXPECT_EQ(channel.read_byte(), -1);
  EXPECT_EQ(channel.bytes_waiting(), 0);
}

TEST_F(SerialChannel, PortIsExclusive) {
  start_printer();
  OutputChannel first, second;
  ASSERT_TRUE(first.open(request(kPortCom1))) << first.open_failure_detail();
  // COM2 names the same device that COM1 already holds.
  EXPECT_FALSE(second.open(request(kPortCom2))) << "the same device";
  EXPECT_EQ(second.name(), "COM2");
  EXPECT_FALSE(second.is_open());
  EXPECT_TRUE(first.write_text("still mine"));
  first.close();
  // Once the first channel closes, the device is free again under the other port name.
  EXPECT_TRUE(second.open(request(kPortCom2))) << second.open_failure_detail();
}

// A printer that stops taking data: the string ends at the byte that timed
// out, the rest of it is dropped, the channel stays open and keeps the
// failure for the job runner.
TEST_F(SerialChannel, WriteThatCannotCompleteEndsTheString) {
  start_printer();
  OutputChannel channel;
  ASSERT_TRUE(channel.open(request())) << channel.open_failure_detail();
  // With the printer not reading, the pseudo-terminal fills up and the channel's writes start
  // timing out.
  printer_->pause_reading(true);
  const std::string stream = test::command_stream(1 << 20);
  EXPECT_FALSE(channel.write_text(stream));
  auto failure = channel.take_write_failure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->channel, "COM1");
  EXPECT_EQ(failure->reason, "write time-out");
  EXPECT_EQ(failure->requested, stream.size());
  // Part of the megabyte got through before the buffer filled, but never all of it.
  EXPECT_LT(failure->written, stream.size());
  EXPECT_EQ(failure->describe(), "COM1: write time-out after " + std::to_string(failure->written) + " of " +
                                     std::to_string(stream.size()) + " bytes");
  EXPECT_TRUE(channel.is_open());

  printer_->pause_reading(false);
  EXPECT_TRUE(channel.write_text("END\r\n"));
  channel.close();
  // Only the bytes counted as written arrived, and the dropped rest is not sent later. END
  // therefore follows those bytes directly.
  const std::string expected = stream.substr(0, failure->written) + "END\r\n";
  ASSERT_TRUE(printer_->wait_for_bytes(expected.size()));
  EXPECT_TRUE(printer_->received() == expected);
}

TEST(SerialReadyTest, HeldByCtsOrDsr) {
  struct Row {
    bool known, cts, dsr, held;
  };
  // The lines hold the output only when they can be read at all, and then whenever CTS or DSR is
  // low.
  const Row rows[] = {
      {false, false, false, false},  // the device cannot report its lines
      {true, true, true, false},     // printer on and ready
      {true, true, false, true},     // switched off: DSR low
      {true, false, true, true},     // busy: CTS low
      {true, false, false, true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(serial_output_held(row.known, row.cts, row.dsr), row.held) << row.known << row.cts << row.dsr;
}

}  // namespace
}  // namespace lbl
