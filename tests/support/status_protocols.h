#pragma once
// The status protocols of the printer languages, for the simulated serial
// printer. Each language that asks its printer for a status adds its own.

#include <memory>
#include <string_view>

#include "simulated_serial_printer.h"

namespace lbl::test {

// TSPL: the request is ESC "!?", the answer one byte of condition bits
// (0x01 head open, 0x02 paper jam, 0x04 out of paper, 0x08 out of ribbon,
// 0x10 paused; 0 = ready).
std::unique_ptr<StatusProtocol> tspl_status_protocol();

// A protocol by its name ("tspl"); null for an unknown name.
std::unique_ptr<StatusProtocol> status_protocol(std::string_view name);

}  // namespace lbl::test
