/*
 * Opens the device for the requested port, keeps it as the channel's single device, and sends
 * every write through deliver, which records a failed write as a WriteFailure. close finishes the
 * device and turns a failed finish into a write failure. The destructor also closes, so a device
 * left open is still finished. Opening closes any earlier device first and then clears the failure
 * state left over from before.
 */
#include "output/output_channel.h"

#include <array>
#include <utility>

#include "config/ports_ini.h"
#include "i18n/string_table.h"
#include "output/file_device.h"
#include "output/parallel_device.h"
#include "output/serial_device.h"
#include "output/spooler_device.h"
#include "output/spooler_queues.h"

namespace lbl {

std::string WriteFailure::describe() const {
  // A failure without a requested size, such as a failed close, prints only name and reason, for
  // example "out.prn: No space left on device".
  if (requested == 0) return channel + ": " + reason;
  return channel + ": " + reason + " after " + std::to_string(written) + " of " + std::to_string(requested) + " bytes";
}

OutputChannel::OutputChannel() = default;

// Destruction finishes an open device, but a failure from that finish can no longer be read by
// anyone.
OutputChannel::~OutputChannel() { close(); }

bool OutputChannel::fail_open(std::string detail) {
  device_.reset();
  open_failure_ = std::move(detail);
  return false;
}

bool OutputChannel::open(const ChannelRequest& request) {
  // Closing first keeps at most one device open; any failure that close records is cleared by the
  // reset below.
  close();
  port_ = request.port;
  name_ = std::string(port_name(request.port));
  open_failure_.clear();
  write_failure_.reset();

  DeviceOpen opened = device_failure("cannot be opened");
  switch (request.port) {
    case kPortCom1:
    case kPortCom2:
      opened = open_serial_device(port_device(request.suite_directory, request.port), request.serial);
      break;
    case kPortLpt1:
    case kPortLpt2: {
      // Both LPT devices are passed because the ppdev status check starts the port access layer
      // over both of them.
      std::array<std::string, 2> devices = {port_device(request.suite_directory, kPortLpt1),
                                            port_device(request.suite_directory, kPortLpt2)};
      opened = open_parallel_device(request.port - kPortLpt1, devices);
      break;
    }
    case kPortFile:
      name_ = request.file_name;
      opened = open_file_device(request.file_name);
      break;
    case kPortLocalLan: {
      // An empty entry means the default queue; name_ becomes the queue's name only when one was
      // resolved, otherwise it keeps the port name.
      std::string entry = request.printer_entry.empty() ? default_spooler_queue() : request.printer_entry;
      std::string queue = spooler_queue_name(entry);
      if (!queue.empty()) name_ = queue;
      // A queue "office" with suffix "label" gives the document name "office label"; without a
      // suffix the document name is just the queue name.
      std::string document = request.document_suffix.empty() ? queue : queue + " " + request.document_suffix;
      opened = open_spooler_device(queue, document);
      break;
    }
    default: return fail_open("no output channel for port " + std::to_string(request.port));
  }
  // A failed result and a successful result holding no device both leave the channel closed
  // through fail_open.
  if (!opened || !*opened)
    return fail_open(opened.failure().reason.empty() ? "cannot be opened" : opened.failure().reason);
  device_ = std::move(*opened);
  return true;
}

bool OutputChannel::deliver(std::string_view bytes) {
  if (!device_) {
    // A write to a closed channel is recorded with zero bytes written and the full requested size.
    write_failure_ = WriteFailure{name_, 0, bytes.size(), "the channel is not open"};
    return false;
  }
  DeviceWrite result = device_->write(bytes);
  if (result.ok()) return true;
  // Only the latest failure is kept; an earlier one that has not been taken is overwritten.
  write_failure_ = WriteFailure{name_, result.written, bytes.size(), result.error};
  return false;
}

bool OutputChannel::write_text(std::string_view text) { return deliver(text); }

bool OutputChannel::write_byte(std::uint8_t byte) {
  // The byte takes the same path as text, as a one-byte string, so a failure reports "0 of 1
  // bytes".
  const char c = static_cast<char>(byte);
  return deliver(std::string_view(&c, 1));
}

bool OutputChannel::close() {
  if (!device_) return true;
  // The device is moved out before finishing, so the channel reads as closed even when finish
  // fails; resetting it then destroys the device.
  std::unique_ptr<ChannelDevice> device = std::move(device_);
  std::string error = device->finish();
  device.reset();
  if (error.empty()) return true;
  // Zero requested bytes makes describe() print only the name and the reason.
  write_failure_ = WriteFailure{name_, 0, 0, error};
  return false;
}

int OutputChannel::read_byte() { return device_ ? device_->read_byte() : -1; }

int OutputChannel::bytes_waiting() { return device_ ? device_->bytes_waiting() : 0; }

bool OutputChannel::wait_for_input(int ms) { return device_ && device_->wait_for_input(ms); }

bool OutputChannel::ready() { return device_ ? device_->ready() : false; }

// Exchanging with nullopt hands out each failure only once.
std::optional<WriteFailure> OutputChannel::take_write_failure() { return std::exchange(write_failure_, std::nullopt); }

QString channel_open_failure_message(const StringTable& strings, const OutputChannel& channel) {
  // Only the channel name goes into the message; open_failure_detail() is not included.
  return strings.format(kMsgChannelCannotOpen, QString::fromStdString(channel.name()));
}

}  // namespace lbl
