#pragma once
// A printer's answer to a status query.

#include <string>

namespace lbl {

struct PrinterStatus {
  bool ready = true;
  std::string message;  // why the printer is not ready; empty when it is
};

}  // namespace lbl
