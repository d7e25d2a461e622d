#pragma once
// The rules of the print settings dialog (TForm10): port, field delimiter,
// blank label, which buttons can be used, and the variable fields that the
// record grid lists. Port, delimiter and blank label reach the caller's
// header at once.

#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl {

// The one model with a printer reset: any model name that begins with it.
constexpr std::string_view kResetModelPrefix = "INTERMEC 3440";
bool model_has_printer_reset(std::string_view model);

// The objects, in order, whose values the record grid asks for: linked
// (link not -1), not a shape (kind below 6), not a date/time stamp, not
// fixed data.
std::vector<int> variable_field_list(const LabelObject* objects, int count);

class PrintSettingsForm {
 public:
  PrintSettingsForm(const KeyedRecordFile& config, LabelHeader& header, const LabelObject* objects, int count);

  bool ports_enabled() const { return ports_enabled_; }
  int port() const;  // -1 when none is selected
  void choose_port(int port);

  bool reset_shown() const { return reset_shown_; }
  bool reset_enabled() const { return reset_shown_ && port() != kPortFile; }
  bool serial_settings_enabled() const { return port() == kPortCom1 || port() == kPortCom2; }
  bool printer_list_shown() const { return port() == kPortLocalLan; }

  const std::vector<std::string>& delimiters() const { return delimiters_; }
  // -1 when the header's index is not one of the list.
  int delimiter() const;
  void choose_delimiter(int index);
  bool blank_label() const { return header_.blank_label == 1; }
  void set_blank_label(bool on) { header_.blank_label = on ? 1 : 0; }

  const std::vector<int>& variable_fields() const { return variable_fields_; }
  const LabelHeader& header() const { return header_; }

 private:
  LabelHeader& header_;
  bool ports_enabled_ = true;
  bool reset_shown_ = false;
  std::vector<std::string> delimiters_;
  std::vector<int> variable_fields_;
};

}  // namespace lbl
