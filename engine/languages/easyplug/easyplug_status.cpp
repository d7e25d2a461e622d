#include "languages/easyplug/easyplug_status.h"

#include <string>

#include "languages/common/command_format.h"

namespace lbl {

namespace {

// Bytes read in one query at most, kept or dropped, so that a port that
// keeps sending cannot hold the job.
constexpr int kReadLimit = 4096;

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PrinterStatus decode_easyplug_status(std::string_view reply) {
  if (reply.size() < 3 || !digit(reply[1]) || !digit(reply[2])) return {false, {}};
  const int code = (reply[1] - '0') * 10 + (reply[2] - '0');
  if (code == 0) return {};
  PrinterStatus status{false, {}};
  append_format(status.message, "Please Check Error Code : <%d>", code);
  return status;
}

PrinterStatus query_easyplug_status(OutputSink& port) {
  port.write_text("#!X0");
  std::string reply;
  for (int read = 0; read < kReadLimit; ++read) {
    const int b = port.read_byte();
    if (b < 0) break;
    if (reply.size() < kEasyPlugStatusBytes) reply.push_back(static_cast<char>(b));
  }
  return decode_easyplug_status(reply);
}

}  // namespace lbl
