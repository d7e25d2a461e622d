/*
 * Tests LineThicknessForm and ArrangeForm. LineThicknessForm has a two-byte text box tied to nine
 * number buttons, and its result falls back to the thickness given at construction. ArrangeForm's
 * choices count only when result is asked for with true.
 */
#include "forms/line_thickness_form.h"

#include <gtest/gtest.h>

#include "forms/arrange_form.h"

namespace lbl {
namespace {

// A button shows as pressed only when the box holds a number from 1 to 9. Zero, 10 and above,
// negatives and non-numbers press none.
TEST(LineThicknessForm, PressedButtonFollowsTheBox) {
  struct Row {
    const char* text;
    std::optional<int> pressed;
  } rows[] = {{"1", 1},
              {"9", 9},
              {"5", 5},
              {"0", std::nullopt},
              {"10", std::nullopt},
              {"12", std::nullopt},
              {"", std::nullopt},
              {"x", std::nullopt},
              {"-3", std::nullopt}};
  LineThicknessForm form(3);
  EXPECT_EQ(form.text(), "3");
  EXPECT_EQ(form.pressed_button(), 3);
  for (const Row& r : rows) {
    form.set_text(r.text);
    EXPECT_EQ(form.pressed_button(), r.pressed) << r.text;
  }
}

// The box keeps at most two bytes and cuts on a character boundary, so of two two-byte characters
// only the first stays.
TEST(LineThicknessForm, BoxTakesTwoCharacters) {
  LineThicknessForm form(1);
  form.set_text("123");
  EXPECT_EQ(form.text(), "12");
  form.set_text("\xA4\x40\xA4\x41");  // two Big5 characters: only the first fits
  EXPECT_EQ(form.text(), "\xA4\x40");
}

// The opening thickness is shown as given, even beyond nine or wider than two characters, and is
// returned while the box is left untouched.
TEST(LineThicknessForm, CallersThicknessShowsAsItIs) {
  LineThicknessForm form(12);
  EXPECT_EQ(form.text(), "12");
  EXPECT_EQ(form.pressed_button(), std::nullopt);
  EXPECT_EQ(form.result(), 12);
  LineThicknessForm wide(150);
  EXPECT_EQ(wide.text(), "150");
  EXPECT_EQ(wide.result(), 150) << "an untouched box gives back what the caller passed";
}

// check() accepts positive whole numbers, leading spaces allowed. result() returns the box's
// number when the check passes and the opening thickness, 4, otherwise.
TEST(LineThicknessForm, ResultIsTheBoxOrTheOpeningThickness) {
  struct Row {
    const char* text;
    NumberProblem problem;
    int result;
  } rows[] = {
      {"7", NumberProblem::kNone, 7},       {"42", NumberProblem::kNone, 42},
      {" 8", NumberProblem::kNone, 8},      {"", NumberProblem::kNotANumber, 4},
      {"a", NumberProblem::kNotANumber, 4}, {"1.", NumberProblem::kNotANumber, 4},
      {"0", NumberProblem::kOutOfRange, 4}, {"-5", NumberProblem::kOutOfRange, 4},
  };
  for (const Row& r : rows) {
    LineThicknessForm form(4);
    form.set_text(r.text);
    EXPECT_EQ(form.check().problem, r.problem) << r.text;
    EXPECT_EQ(form.result(), r.result) << r.text;
  }
}

// press_button ignores numbers outside 1..9, so the box keeps "6".
TEST(LineThicknessForm, ButtonsPutTheirNumberIntoTheBox) {
  LineThicknessForm form(12);
  form.press_button(6);
  EXPECT_EQ(form.text(), "6");
  EXPECT_EQ(form.result(), 6);
  form.press_button(10);
  form.press_button(0);
  EXPECT_EQ(form.text(), "6") << "there are only nine buttons";
}

// From the results, alignment -2 and spacing 6 are not taken, leaving 2 and 5. result(false) gives
// -1 for both, the same as an untouched form gives with true.
TEST(ArrangeForm, ChoiceCountsOnlyWithOk) {
  ArrangeForm form;
  EXPECT_EQ(form.result(true).alignment, -1);
  form.set_alignment(2);
  form.set_spacing(5);
  form.set_spacing(6);
  form.set_alignment(-2);
  EXPECT_EQ(form.result(true).alignment, 2);
  EXPECT_EQ(form.result(true).spacing, 5);
  EXPECT_EQ(form.result(false).alignment, -1);
  EXPECT_EQ(form.result(false).spacing, -1);
}

}  // namespace
}  // namespace lbl
