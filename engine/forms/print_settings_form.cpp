/*
 * Works out from the configuration and the label header which print-setting controls apply, and
 * writes port and delimiter choices straight into the caller's header, but only when they name a
 * valid entry. The reset flag, port availability, delimiter list and variable-field list are
 * computed once, at construction.
 */
#include "forms/print_settings_form.h"

#include "forms/config_lists.h"
#include "text/text_util.h"

namespace lbl {

bool model_has_printer_reset(std::string_view model) { return model.starts_with(kResetModelPrefix); }

std::vector<int> variable_field_list(const LabelObject* objects, int count) {
  std::vector<int> list;
  // A null objects pointer gives an empty list; otherwise the scan stops at count or kMaxObjects,
  // whichever comes first.
  for (int i = 0; objects && i < count && i < kMaxObjects; ++i) {
    const LabelObject& o = objects[i];
    // Skipped are objects whose link equals kMultiLink, shapes, objects with date_time exactly 1,
    // and fixed data.
    if (o.link != kMultiLink && !o.is_shape() && o.date_time != 1 && !o.is(DataKind::Fixed)) list.push_back(i);
  }
  return list;
}

PrintSettingsForm::PrintSettingsForm(const KeyedRecordFile& config, LabelHeader& header, const LabelObject* objects,
                                     int count)
    : header_(header) {
  reset_shown_ = model_has_printer_reset(field_text(header.model));
  // When the type prints through the driver, choose_port ignores every port.
  ports_enabled_ = !type_prints_through_driver(config, header.printer_type);
  delimiters_ = config_list(config, kGlobalFirst, kGlobalLast, "DIVI");
  variable_fields_ = variable_field_list(objects, count);
}

// A header port outside kPortCom1 to kPortLocalLan reads as -1, so the port-dependent tests
// compare against -1.
int PrintSettingsForm::port() const {
  return header_.port >= kPortCom1 && header_.port <= kPortLocalLan ? header_.port : -1;
}

void PrintSettingsForm::choose_port(int port) {
  if (ports_enabled_ && port >= kPortCom1 && port <= kPortLocalLan) header_.port = port;
}

// The stored index is checked against the list on every call, so an index past its end reads as -1
// without being changed.
int PrintSettingsForm::delimiter() const {
  return header_.delimiter >= 0 && header_.delimiter < static_cast<int>(delimiters_.size()) ? header_.delimiter : -1;
}

void PrintSettingsForm::choose_delimiter(int index) {
  if (index >= 0 && index < static_cast<int>(delimiters_.size())) header_.delimiter = index;
}

}  // namespace lbl
