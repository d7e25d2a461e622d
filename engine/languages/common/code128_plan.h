#pragma once
// Code 128 data with its subset changes, for printers that take the subsets
// as markers inside the data.

#include <string>
#include <string_view>

namespace lbl {

struct Code128Markers {
  // Markers of subsets A, B and C for the first piece and for later pieces
  // (the same for most languages).
  std::string_view first[3];
  std::string_view later[3];
};

// Type 18 plans from the value (runs of digit pairs in C, the rest in B);
// type 19 takes the plan from the conversion setting ("A3B2C6"). A plan
// without letters, or whose lengths do not add up to the value, is dropped:
// the result is marker B followed by the value.
std::string code128_plan(std::string_view value, int type, std::string_view conversion, const Code128Markers& markers);

}  // namespace lbl
