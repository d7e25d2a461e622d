/*
 * Opens a serial device through QSerialPort for its settings, then writes and reads mostly on the
 * raw descriptor. open() must succeed before any other member is used, since every one of them
 * goes through port_.handle(). write() hands bytes to the kernel one wait at a time and stops at
 * the first time-out, so the caller learns how many bytes went out. ready() reads CTS and DSR and
 * decides through serial_output_held. Reads drain the port object's buffer before the descriptor,
 * because bytes QSerialPort has already taken are no longer in the kernel queue.
 */
#include "output/serial_device.h"

#include "output/output_stop.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <QSerialPort>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lbl {

// When the lines are known, both must be high: known lines with CTS high and DSR low give held.
bool serial_output_held(bool lines_known, bool cts, bool dsr) { return lines_known && !(cts && dsr); }

namespace {

QSerialPort::DataBits data_bits(const SerialSettings& s) {
  // Any value other than 1 selects eight data bits.
  return s.data_bits == 1 ? QSerialPort::Data7 : QSerialPort::Data8;
}

QSerialPort::Parity parity(const SerialSettings& s) {
  switch (s.parity) {
    case 1: return QSerialPort::EvenParity;
    case 2: return QSerialPort::OddParity;
    default: return QSerialPort::NoParity;
  }
}

QSerialPort::StopBits stop_bits(const SerialSettings& s) {
  return s.stop_bits == 1 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

class SerialDevice final : public ChannelDevice {
 public:
  std::string open(const std::string& device, const SerialSettings& settings) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    if (!std::filesystem::exists(device, ec)) return "the device " + device + " does not exist";
    port_.setPortName(QString::fromLocal8Bit(device.c_str()));
    // From here on every failure goes through failure(), which appends Qt's error text and closes
    // the port, so no half-configured port stays open.
    if (!port_.open(QIODevice::ReadWrite)) return failure("cannot open " + device);
    if (!port_.setBaudRate(settings.baud_rate())) return failure("cannot set the baud rate of " + device);
    if (!port_.setDataBits(data_bits(settings))) return failure("cannot set the data bits of " + device);
    if (!port_.setParity(parity(settings))) return failure("cannot set the parity of " + device);
    if (!port_.setStopBits(stop_bits(settings))) return failure("cannot set the stop bits of " + device);
    if (!port_.setFlowControl(QSerialPort::HardwareControl)) return failure("cannot set the flow control of " + device);
    // This edits the termios that setFlowControl has just written, so RTS/CTS and XON/XOFF output
    // control end up combined.
    if (std::string error = add_xon_xoff_output(); !error.empty()) return failure(error);
    // Anything queued before this open is discarded, so stale input is not read as a reply.
    port_.clear(QSerialPort::AllDirections);
    raise_dtr_and_rts();
    if (!ready()) return failure("the printer on " + device + " is not ready (CTS or DSR low)");
    return {};
  }

  DeviceWrite write(std::string_view bytes) override {
    const int fd = static_cast<int>(port_.handle());
    DeviceWrite result;
    // written counts only bytes the kernel accepted; each pass either advances, retries after a
    // signal, or waits up to kSerialByteTimeoutMs for room.
    while (result.written < bytes.size()) {
      ssize_t n = ::write(fd, bytes.data() + result.written, bytes.size() - result.written);
      if (n > 0) {
        result.written += static_cast<std::size_t>(n);
        continue;
      }
      // An interrupted write during a requested stop ends the string with what was sent so far;
      // without a stop request EINTR just retries.
      if (n < 0 && errno == EINTR && output_stop_requested()) {
        result.error = "stopped while the printer took nothing";
        return result;
      }
      if (n < 0 && errno == EINTR) continue;
      // A zero return, EAGAIN or EWOULDBLOCK falls through to the poll; any other error ends the
      // write.
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        result.error = std::strerror(errno);
        return result;
      }
      pollfd p{fd, POLLOUT, 0};
      int ready = ::poll(&p, 1, kSerialByteTimeoutMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) {
        result.error = std::strerror(errno);
        return result;
      }
      if (ready == 0) {
        result.error = "write time-out";
        return result;
      }
      // poll woke without POLLOUT, meaning only an error or hang-up condition was reported.
      if ((p.revents & POLLOUT) == 0) {
        result.error = "the device hung up";
        return result;
      }
    }
    return result;
  }

  // Bytes the port object has buffered come first, then the kernel's queue.
  int read_byte() override {
    char c = 0;
    if (port_.bytesAvailable() > 0 && port_.getChar(&c)) return static_cast<unsigned char>(c);
    for (;;) {
      ssize_t n = ::read(static_cast<int>(port_.handle()), &c, 1);
      if (n == 1) return static_cast<unsigned char>(c);
      if (n < 0 && errno == EINTR) continue;
      // A zero-byte read or any error other than EINTR returns -1, the same as no input.
      return -1;
    }
  }

  int bytes_waiting() override {
    int queued = 0;
    // A failed FIONREAD counts as nothing queued, so the result is never below the buffered count.
    if (::ioctl(static_cast<int>(port_.handle()), FIONREAD, &queued) != 0) queued = 0;
    return static_cast<int>(port_.bytesAvailable()) + queued;
  }

  bool wait_for_input(int ms) override {
    if (port_.bytesAvailable() > 0) return true;
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    int n;
    do {
      // A negative ms polls once without waiting.
      n = ::poll(&p, 1, ms < 0 ? 0 : ms);
    } while (n < 0 && errno == EINTR);
    return n > 0 && (p.revents & POLLIN);
  }

  bool ready() override {
    port_.clearError();
    int lines = 0;
    // lines stays 0 when TIOCMGET fails, and known false then makes the device count as ready.
    bool known = ::ioctl(static_cast<int>(port_.handle()), TIOCMGET, &lines) == 0;
    return !serial_output_held(known, lines & TIOCM_CTS, lines & TIOCM_DSR);
  }

 private:
  std::string failure(std::string what) {
    // Qt's text is appended only when the port recorded an error; messages from
    // add_xon_xoff_output already carry strerror.
    if (port_.error() != QSerialPort::NoError) what += ": " + port_.errorString().toStdString();
    port_.close();
    return what;
  }

  std::string add_xon_xoff_output() {
    const int fd = static_cast<int>(port_.handle());
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return std::string("cannot read the port settings: ") + std::strerror(errno);
    tio.c_iflag |= IXON;
    // The port never sends XOFF itself, and after a received XOFF only XON, not any byte, resumes
    // output.
    tio.c_iflag &= ~static_cast<tcflag_t>(IXOFF | IXANY);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
      return std::string("cannot set XON/XOFF output flow control: ") + std::strerror(errno);
    return {};
  }

  // Devices without modem lines refuse this; that is not an error.
  void raise_dtr_and_rts() {
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(static_cast<int>(port_.handle()), TIOCMBIS, &lines);
  }

  QSerialPort port_;
};

}  // namespace

DeviceOpen open_serial_device(const std::string& device, const SerialSettings& settings) {
  auto serial = std::make_unique<SerialDevice>();
  if (std::string error = serial->open(device, settings); !error.empty()) return device_failure(error);
  return serial;
}

}  // namespace lbl
