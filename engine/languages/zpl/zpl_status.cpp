#include "languages/zpl/zpl_status.h"

namespace lbl {

namespace {

constexpr char kStx = 0x02;

struct Flag {
  std::size_t place;
  const char* message;
};

// In the order the printer's conditions are reported.
constexpr Flag kFlags[] = {
    {32, "Head Error! Please Check..."},        {18, "Buffer Full Error! Please Check..."},
    {43, "Head Opened Error! Please Check..."}, {45, "Out of Ribbon! Please Check..."},
    {5, "Out of Paper! Please Check..."},
};

// The answer holds every flag once it reaches the last one.
constexpr std::size_t kFlagsComplete = 46;
// Bytes read in one query at most, kept or dropped, so that a port that
// keeps sending cannot hold the job.
constexpr int kReadLimit = 4096;
constexpr int kFirstByteWaitMs = 1000;
constexpr int kNextByteWaitMs = 200;

}  // namespace

PrinterStatus decode_zpl_status(std::string_view reply) {
  PrinterStatus status{false, {}};
  if (reply.empty() || reply[0] != kStx) return status;
  for (const Flag& flag : kFlags) {
    if (flag.place < reply.size() && reply[flag.place] == '1') {
      status.message = flag.message;
      return status;
    }
  }
  status.ready = true;
  return status;
}

std::string read_zpl_status_reply(OutputSink& port) {
  std::string reply;
  for (int read = 0; read < kReadLimit;) {
    int b = port.read_byte();
    if (b >= 0) {
      ++read;
      if (reply.size() < kZplStatusBytes) reply.push_back(static_cast<char>(b));
      continue;
    }
    if (reply.size() >= kFlagsComplete) break;
    if (!port.wait_for_input(reply.empty() ? kFirstByteWaitMs : kNextByteWaitMs)) break;
  }
  return reply;
}

}  // namespace lbl
