#pragma once
// How the labels of one record are sent: in how many passes, how many labels
// each pass prints and how many of them share a serial number. The job
// runner sends these passes and lbl compose lists them.

#include "records/record_lines.h"

namespace lbl {

struct PassPlan {
  int passes = 0;       // 0: the record asks for no labels and is passed over
  int quantity = 0;     // labels the print command of each pass asks for
  int copies = 0;       // the printer's copies of each number (print mode 1), else 0
  int same_number = 1;  // labels that share one serial number
  // How far the serial numbers advance after each pass.
  int serial_advance(int print_mode) const;
};

// Print mode 0 prints the whole quantity in one pass; mode 1 too, the printer
// counting every same_number labels; mode 2 sends one pass for every
// same_number labels, the program counting between them.
PassPlan plan_passes(const Record& record, int print_mode);

}  // namespace lbl
