/*
 * Splits a record's quantity into passes according to the print mode and gives how far the serial
 * numbers advance after each pass.
 */
#include "job/pass_plan.h"

#include "values/print_mode.h"

namespace lbl {

PassPlan plan_passes(const Record& record, int print_mode) {
  PassPlan plan;
  if (record.quantity <= 0) return plan;
  const int q = record.quantity;
  plan.same_number = print_mode > 0 && record.same_number > 0 ? record.same_number : 1;
  if (print_mode == kProgramCounts) {
    // Quantity 10 with same_number 3 gives 4 passes, each asking for 3 labels.
    plan.passes = static_cast<int>((static_cast<long long>(q) + plan.same_number - 1) / plan.same_number);
    plan.quantity = plan.same_number;
  } else {
    plan.passes = 1;
    plan.quantity = q;
    if (print_mode == kPrinterCounts) plan.copies = plan.same_number;
  }
  return plan;
}

int PassPlan::serial_advance(int print_mode) const {
  if (print_mode == kProgramCounts) return 1;
  if (print_mode == kPrinterCounts)
    return static_cast<int>((static_cast<long long>(quantity) + same_number - 1) / same_number);
  return 0;
}

}  // namespace lbl
