#include "languages/epl/epl_status.h"

#include <string>

namespace lbl {

namespace {

constexpr char kNak = 0x15;
// Bytes read in one query at most, so that a port that keeps sending cannot
// hold the job.
constexpr int kReadLimit = 4096;

}  // namespace

PrinterStatus decode_epl_status(std::string_view report) {
  if (report.empty() || report[0] != kNak) return {};
  std::string code;
  for (std::size_t i = 1; i < report.size(); ++i) {
    const auto c = static_cast<unsigned char>(report[i]);
    if (c < 0x20) break;  // the report ends with CR LF
    code += static_cast<char>(c);
  }
  return {false, "Please Check Error Code : <" + code + ">"};
}

std::string read_epl_report(OutputSink& port) {
  std::string report;
  for (int read = 0; read < kReadLimit; ++read) {
    int b = port.read_byte();
    if (b < 0) break;
    if (report.size() < kEplStatusBytes) report.push_back(static_cast<char>(b));
  }
  return report;
}

}  // namespace lbl
