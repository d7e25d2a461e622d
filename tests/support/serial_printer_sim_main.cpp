// serial_printer_sim: the simulated serial printer as a program, for shell
// tests and for trying the runners by hand.
//
//   serial_printer_sim [--link PATH] [--record FILE] [--protocol LANGUAGE]
//                      [--request HEX] [--reply CONDITION=HEX]...
//                      [--script CONDITION,...]
//
// It prints the device of its line (and links PATH to it), appends every byte
// it receives to FILE, answers each status request with the reply of the
// next condition of the script (ready, paper, head, ribbon, jam, paused) and
// runs until it receives SIGINT or SIGTERM. The requests and replies are a
// printer language's (--protocol tspl, zpl, dpl, tpcl, epl, ipl, easyplug,
// parenthesised or semicolon) or given in hexadecimal.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/simulated_serial_printer.h"
#include "tests/support/status_protocols.h"

using lbl::test::PrinterCondition;

namespace {

volatile sig_atomic_t stop_requested = 0;
void request_stop(int) { stop_requested = 1; }

std::optional<std::string> from_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    if (std::sscanf(std::string(hex.substr(i, 2)).c_str(), "%2x", &value) != 1) return std::nullopt;
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

int usage() {
  std::cerr << "usage: serial_printer_sim [--link PATH] [--record FILE] [--protocol LANGUAGE] [--request HEX] "
               "[--reply CONDITION=HEX]... [--script CONDITION,...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string link, record, request, language;
  std::map<PrinterCondition, std::string> replies;
  std::vector<PrinterCondition> script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--link") {
      link = value;
    } else if (arg == "--record") {
      record = value;
    } else if (arg == "--protocol") {
      language = value;
    } else if (arg == "--request") {
      auto bytes = from_hex(value);
      if (!bytes) return usage();
      request = *bytes;
    } else if (arg == "--reply") {
      auto equals = value.find('=');
      PrinterCondition condition;
      if (equals == std::string::npos || !lbl::test::parse_condition(value.substr(0, equals), condition))
        return usage();
      auto bytes = from_hex(value.substr(equals + 1));
      if (!bytes) return usage();
      replies[condition] = *bytes;
    } else if (arg == "--script") {
      std::size_t pos = 0;
      while (pos <= value.size()) {
        std::size_t comma = value.find(',', pos);
        std::string name = value.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        PrinterCondition condition;
        if (!lbl::test::parse_condition(name, condition)) return usage();
        script.push_back(condition);
        if (comma == std::string::npos) break;
        pos = comma + 1;
      }
    } else {
      return usage();
    }
  }

  std::unique_ptr<lbl::test::StatusProtocol> protocol;
  if (!language.empty()) {
    protocol = lbl::test::status_protocol(language);
    if (!protocol) return usage();
  } else if (!request.empty()) {
    protocol = std::make_unique<lbl::test::FixedStatusProtocol>(request, replies);
  }
  lbl::test::SimulatedSerialPrinter printer(std::move(protocol));
  printer.set_script(script);
  std::string error;
  if (!printer.start(&error)) {
    std::cerr << "serial_printer_sim: " << error << "\n";
    return 1;
  }
  if (!link.empty()) {
    std::error_code ec;
    std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(printer.device(), link, ec);
    if (ec) {
      std::cerr << "serial_printer_sim: cannot link " << link << ": " << ec.message() << "\n";
      return 1;
    }
  }
  std::cout << printer.device() << std::endl;

  signal(SIGINT, request_stop);
  signal(SIGTERM, request_stop);
  std::size_t saved = 0;
  std::ofstream out;
  if (!record.empty()) out.open(record, std::ios::binary | std::ios::app);
  auto save = [&] {
    std::string bytes = printer.received();
    if (out && bytes.size() > saved) {
      out.write(bytes.data() + saved, static_cast<std::streamsize>(bytes.size() - saved));
      out.flush();
    }
    saved = bytes.size();
  };
  while (!stop_requested) {
    printer.wait_for_bytes(saved + 1, std::chrono::milliseconds(100));
    save();
  }
  // Take in what is still on its way before stopping.
  while (printer.wait_for_bytes(saved + 1, std::chrono::milliseconds(300))) save();
  save();
  printer.stop();
  if (!link.empty()) {
    std::error_code ec;
    std::filesystem::remove(link, ec);
  }
  return 0;
}
