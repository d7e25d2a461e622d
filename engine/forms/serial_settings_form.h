#pragma once
// The rules of the serial line settings dialog (TForm12): the four lists of
// com_port.set for the port being set up, written back on every close.

#include <filesystem>
#include <string>
#include <vector>

#include "config/user_settings.h"

namespace lbl {

class SerialSettingsForm {
 public:
  enum List { kBaud, kParity, kDataBits, kStopBits, kListCount };

  // Reads com_port.set (defaults when missing) and takes port (0 COM1, 1 COM2).
  SerialSettingsForm(std::filesystem::path file, int port);

  static const std::vector<std::string>& choices(List list);
  int selection(List list) const;
  // An index outside the list is not taken.
  void select(List list, int index);
  // "COM1" or "COM2" for the caption.
  std::string port_name() const;
  const SerialSettings& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_; }
  // Writes all 20 bytes, replacing the file; false when it cannot be written.
  bool save() const;

 private:
  std::filesystem::path file_;
  SerialSettings settings_;
};

}  // namespace lbl
