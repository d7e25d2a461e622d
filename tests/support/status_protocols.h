#pragma once
// The status protocols of the printer languages, for the simulated serial
// printer. Each language that asks its printer for a status adds its own.

#include <memory>
#include <string>
#include <string_view>

#include "tests/support/simulated_serial_printer.h"

namespace lbl::test {

// TSPL: the request is ESC "!?", the answer one byte of condition bits
// (0x01 head open, 0x02 paper jam, 0x04 out of paper, 0x08 out of ribbon,
// 0x10 paused; 0 = ready).
std::unique_ptr<StatusProtocol> tspl_status_protocol();

// ZPL: the request is "~HS", the answer three strings, each STX … ETX CR LF,
// of comma-separated flags: paper out at place 5 and pause at place 7 of
// the first string, head open at place 43 and ribbon out at place 45 of the
// whole answer (place 0 is the first STX). ZPL reports no paper jam: that
// condition is answered with nothing.
std::string zpl_status_answer(PrinterCondition condition);
std::unique_ptr<StatusProtocol> zpl_status_protocol();

// EPL: nothing is asked. With error reporting on (US) the printer reports
// a condition by itself after each print command ("P" and its numbers on a
// line of its own): NAK (0x15), the error code and CR LF (07 out of paper or
// ribbon, 11 head open); a ready printer says nothing. Each print command
// counts as a request of the script.
std::unique_ptr<StatusProtocol> epl_status_protocol();

// A protocol by its name ("tspl", "zpl", "epl"); null for an unknown name
// and for "" (a language without a status query).
std::unique_ptr<StatusProtocol> status_protocol(std::string_view name);

}  // namespace lbl::test
