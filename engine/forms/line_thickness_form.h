#pragma once
// The rules of the line dialog (TForm2): a thickness box of two characters
// and nine buttons for lines of 1 to 9 dots. The button of the box's value
// is pressed; a button puts its number into the box and closes the dialog.
//
// The dialog's result is the integer in the box when it closes. A box that
// holds no whole number from 1 to 99 gives no thickness: the dialog says
// why, and a closing dialog then returns the thickness it was opened with.

#include <optional>
#include <string>
#include <string_view>

#include "forms/bounded_number.h"

namespace lbl {

constexpr int kLineBoxBytes = 2;
constexpr int kLineButtonCount = 9;
constexpr int kLineThicknessMinimum = 1;
constexpr int kLineThicknessMaximum = 99;
// The toolkit's conversion message for a box that holds no integer.
constexpr std::string_view kNotAnIntegerMessage = "'%s' is not a valid integer value";

class LineThicknessForm {
 public:
  // thickness: the caller's line thickness in dots, shown as it is.
  explicit LineThicknessForm(int thickness);

  const std::string& text() const { return text_; }
  // What is typed into the box, cut to its two characters.
  void set_text(std::string_view text);
  // The button of the box's value (1 to 9); none for any other text.
  std::optional<int> pressed_button() const;
  // Button n (1 to 9) puts n into the box.
  void press_button(int n);

  // The box as a thickness: a whole number from 1 to 99, or why not.
  NumberCheck check() const;
  // The result when the dialog closes: the box's thickness, or the
  // thickness the dialog was opened with when the box holds none.
  int result() const;
  int opened_with() const { return opened_with_; }

 private:
  int opened_with_;
  std::string text_;
};

}  // namespace lbl
