#pragma once
// A number typed into a dialog field: read as a whole text, checked against
// the field's range. A value outside is never stored; the dialog shows why.

#include <optional>
#include <string>
#include <string_view>

namespace lbl {

enum class NumberProblem { kNone, kNotANumber, kOutOfRange };

struct NumberCheck {
  NumberProblem problem = NumberProblem::kNone;
  double value = 0;
  bool ok() const { return problem == NumberProblem::kNone; }
};

// The whole text (blanks around it allowed) as a decimal number with an
// optional fraction, within [minimum, maximum].
NumberCheck check_decimal(std::string_view text, double minimum, double maximum);
// The whole text as an integer within [minimum, maximum].
NumberCheck check_integer(std::string_view text, long long minimum, long long maximum);

}  // namespace lbl
