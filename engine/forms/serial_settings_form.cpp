/*
 * Loads the serial line settings file once, lets the four lists be picked by index, and writes the
 * whole record back on save. The port is set by the caller, not taken from the file.
 */
#include "forms/serial_settings_form.h"

namespace lbl {

SerialSettingsForm::SerialSettingsForm(std::filesystem::path file, int port) : file_(std::move(file)) {
  settings_ = read_serial_settings(file_);
  // Any port value other than 1 is stored as 0, replacing whatever the file held.
  settings_.port = port == 1 ? 1 : 0;
}

// Rows follow the List enum order, so a baud selection of 1 means "9600".
const std::vector<std::string>& SerialSettingsForm::choices(List list) {
  static const std::vector<std::string> lists[kListCount] = {
      {"19200", "9600", "4800", "2400"}, {"None", "Even", "Odd"}, {"8", "7"}, {"1", "2"}};
  return lists[list];
}

int SerialSettingsForm::selection(List list) const {
  switch (list) {
    case kBaud: return settings_.baud;
    case kParity: return settings_.parity;
    case kDataBits: return settings_.data_bits;
    case kStopBits: return settings_.stop_bits;
    default: return 0;
  }
}

void SerialSettingsForm::select(List list, int index) {
  // The list is checked before choices(list) is called, so the static array is never indexed out
  // of range.
  if (list < 0 || list >= kListCount || index < 0 || index >= static_cast<int>(choices(list).size())) return;
  switch (list) {
    case kBaud: settings_.baud = index; break;
    case kParity: settings_.parity = index; break;
    case kDataBits: settings_.data_bits = index; break;
    case kStopBits: settings_.stop_bits = index; break;
    default: break;
  }
}

std::string SerialSettingsForm::port_name() const { return settings_.port == 1 ? "COM2" : "COM1"; }

bool SerialSettingsForm::save() const { return write_serial_settings(file_, settings_); }

}  // namespace lbl
