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

// DPL: the request is SOH "F" CR, the answer one byte of condition bits
// (0x02 paper jam, 0x04 ribbon out, 0x20 paused; 0 = ready). Paper out and
// an open head answer with bits that hold the job without a message (0x08,
// 0x10).
std::unique_ptr<StatusProtocol> dpl_status_protocol();

// TPCL (first dialect): the request is "{WS|}", the answer SOH STX, a
// two-character status code, ETX EOT LF: "00" ready, "01" head open, "03"
// paused, "11" paper jam, "13" out of paper (label end), "15" ribbon out.
std::unique_ptr<StatusProtocol> tpcl_status_protocol();

// Parenthesised language: the printer reports three bytes, the second and
// third "@" while it is ready; asked with "EST(1)" it reports again. Error
// bits of the second byte: 0x02 out of paper, 0x04 out of ribbon, 0x08 head
// open; a third byte other than "@" is a printer busy or paused. A paper jam
// is answered with nothing.
std::unique_ptr<StatusProtocol> parenthesised_status_protocol();

// Semicolon language: the request is ENQ, the answer STX and one byte of
// condition bits (0x02 paper jam or ribbon empty, also sent when the paper
// is out; 0x08 cover open; 0x40 paused; 0 = ready).
std::unique_ptr<StatusProtocol> semicolon_status_protocol();

// IPL: the request is STX ENQ ETX, the answer one byte: 0x00 ready, 0x1D
// out of paper, 0x19 head open, 0x1F ribbon out, 0x1C paper jam, 0x15
// paused (any other byte counts as ready).
std::unique_ptr<StatusProtocol> ipl_status_protocol();

// Easy Plug: the request is "#!X0", the answer "E", a two-digit error code
// and CR LF: 00 ready, 03 head open, 05 out of paper, 06 ribbon out, 07
// paper jam, 09 paused.
std::unique_ptr<StatusProtocol> easyplug_status_protocol();

// EPL: nothing is asked. With error reporting on (US) the printer reports
// a condition by itself after each print command ("P" and its numbers on a
// line of its own): NAK (0x15), the error code and CR LF (07 out of paper or
// ribbon, 11 head open); a ready printer says nothing. Each print command
// counts as a request of the script.
std::unique_ptr<StatusProtocol> epl_status_protocol();

// A protocol by the name of its language ("tspl", "zpl", "dpl", "tpcl",
// "epl", "ipl", "easyplug", "parenthesised", "semicolon"); null for an unknown
// name and for "" (a language without a status query).
std::unique_ptr<StatusProtocol> status_protocol(std::string_view name);

}  // namespace lbl::test
