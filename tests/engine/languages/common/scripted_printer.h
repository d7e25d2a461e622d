#pragma once
// A serial printer in memory for status tests: every status request it
// receives (a command line equal to the request) queues its next answer, and
// the program reads the answers as they "arrive".

#include <deque>
#include <string>
#include <string_view>

#include "output/output_sink.h"

namespace lbl::test {

class ScriptedPrinter : public BufferSink {
 public:
  explicit ScriptedPrinter(std::string_view request) : request_(request) {}

  std::deque<std::string> answers;  // the next answers, in order
  std::string waiting;              // bytes that have arrived and not been read
  int requests = 0;

  bool write_text(std::string_view text) override {
    if (text == request_) {
      ++requests;
      if (!answers.empty()) {
        waiting += answers.front();
        answers.pop_front();
      }
    }
    return BufferSink::write_text(text);
  }
  int read_byte() override {
    if (waiting.empty()) return -1;
    int b = static_cast<unsigned char>(waiting[0]);
    waiting.erase(0, 1);
    return b;
  }
  int bytes_waiting() override { return static_cast<int>(waiting.size()); }
  bool wait_for_input(int) override { return !waiting.empty(); }

 private:
  std::string request_;
};

}  // namespace lbl::test
