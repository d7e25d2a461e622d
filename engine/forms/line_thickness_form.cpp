/*
 * Keeps the line dialog's box text; the pressed button and the closing thickness are both worked
 * out from that text when asked, so typing and button presses only rewrite it.
 */
#include "forms/line_thickness_form.h"

#include "text/text_util.h"

namespace lbl {

LineThicknessForm::LineThicknessForm(int thickness) : opened_with_(thickness), text_(std::to_string(thickness)) {}

void LineThicknessForm::set_text(std::string_view text) { text_ = std::string(cut_to_bytes(text, kLineBoxBytes)); }

std::optional<int> LineThicknessForm::pressed_button() const {
  const NumberCheck button = check_integer(text_, 1, kLineButtonCount);
  if (!button.ok()) return std::nullopt;
  return static_cast<int>(button.value);
}

void LineThicknessForm::press_button(int n) {
  if (n >= 1 && n <= kLineButtonCount) text_ = std::to_string(n);
}

NumberCheck LineThicknessForm::check() const {
  return check_integer(text_, kLineThicknessMinimum, kLineThicknessMaximum);
}

int LineThicknessForm::result() const {
  const NumberCheck box = check();
  // A box of "0" or "ab" fails the 1 to 99 check, so a dialog opened with 5 returns 5.
  return box.ok() ? static_cast<int>(box.value) : opened_with_;
}

}  // namespace lbl
