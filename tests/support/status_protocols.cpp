/*
 * Builds a StatusProtocol for each printer language the simulator understands, and
 * status_protocol() chooses one by name. Most languages are a FixedStatusProtocol with a fixed
 * request and a map from condition to canned reply. ZPL builds its replies by editing a template.
 * EPL uses its own class, which recognises a request by a pattern instead of fixed bytes. The
 * simulator program returns a usage error when status_protocol() returns null.
 */
#include "tests/support/status_protocols.h"

#include <map>
#include <string>

namespace lbl::test {

std::unique_ptr<StatusProtocol> tspl_status_protocol() {
  // std::string(1, '\0') gives a one-byte reply; a "\0" literal would convert to an empty string
  // and the printer would answer with nothing.
  return std::make_unique<FixedStatusProtocol>("\x1B!?", std::map<PrinterCondition, std::string>{
                                                             {PrinterCondition::Ready, std::string(1, '\0')},
                                                             {PrinterCondition::HeadOpen, "\x01"},
                                                             {PrinterCondition::PaperJam, "\x02"},
                                                             {PrinterCondition::OutOfPaper, "\x04"},
                                                             {PrinterCondition::RibbonOut, "\x08"},
                                                             {PrinterCondition::Paused, "\x10"},
                                                         });
}

std::string zpl_status_answer(PrinterCondition condition) {
  // Three framed lines, each made of an opening byte, comma-separated fields, a closing byte and
  // CRLF; the condition switch below edits this template.
  std::string answer = std::string("\x02") + "030,0,0,1245,000,0,0,0,000,0,0,0" + "\x03\r\n" +  //
                       "\x02" + "001,0,0,0,0,2,4,0,00000000,1,000" + "\x03\r\n" +               //
                       "\x02" + "1234,0" + "\x03\r\n";
  switch (condition) {
    // Each case changes one character, by its offset into the whole string with the leading
    // opening byte at offset 0. Changing the length of any earlier field moves these positions.
    case PrinterCondition::OutOfPaper: answer[5] = '1'; break;
    case PrinterCondition::Paused: answer[7] = '1'; break;
    case PrinterCondition::HeadOpen: answer[43] = '1'; break;
    case PrinterCondition::RibbonOut: answer[45] = '1'; break;
    // A jam has no reply in this language; it is also missing from the map built below, so it is
    // answered with nothing.
    case PrinterCondition::PaperJam: return {};
    case PrinterCondition::Ready: break;
  }
  return answer;
}

std::unique_ptr<StatusProtocol> zpl_status_protocol() {
  std::map<PrinterCondition, std::string> answers;
  // Only these five conditions get a map entry; any other condition falls back to the empty reply
  // of FixedStatusProtocol.
  for (PrinterCondition c : {PrinterCondition::Ready, PrinterCondition::OutOfPaper, PrinterCondition::Paused,
                             PrinterCondition::HeadOpen, PrinterCondition::RibbonOut})
    answers[c] = zpl_status_answer(c);
  return std::make_unique<FixedStatusProtocol>("~HS", answers);
}

std::unique_ptr<StatusProtocol> dpl_status_protocol() {
  return std::make_unique<FixedStatusProtocol>(
      "\x01"
      "F\r",
      std::map<PrinterCondition, std::string>{
          {PrinterCondition::Ready, std::string(1, '\0')},
          {PrinterCondition::PaperJam, "\x02"},
          {PrinterCondition::RibbonOut, "\x04"},
          {PrinterCondition::OutOfPaper, "\x08"},
          {PrinterCondition::HeadOpen, "\x10"},
          {PrinterCondition::Paused, "\x20"},
      });
}

std::unique_ptr<StatusProtocol> tpcl_status_protocol() {
  // Wraps a two-digit code in the same framing bytes for every condition.
  auto answer = [](const char* code) { return std::string("\x01\x02") + code + "\x03\x04\n"; };
  return std::make_unique<FixedStatusProtocol>("{WS|}", std::map<PrinterCondition, std::string>{
                                                            {PrinterCondition::Ready, answer("00")},
                                                            {PrinterCondition::HeadOpen, answer("01")},
                                                            {PrinterCondition::Paused, answer("03")},
                                                            {PrinterCondition::PaperJam, answer("11")},
                                                            {PrinterCondition::OutOfPaper, answer("13")},
                                                            {PrinterCondition::RibbonOut, answer("15")},
                                                        });
}

std::unique_ptr<StatusProtocol> parenthesised_status_protocol() {
  // Each reply is one leading byte followed by two characters, where each condition changes one of
  // the two.
  return std::make_unique<FixedStatusProtocol>("EST(1)", std::map<PrinterCondition, std::string>{
                                                             {PrinterCondition::Ready, "\x02@@"},
                                                             {PrinterCondition::OutOfPaper, "\x02\x42@"},
                                                             {PrinterCondition::RibbonOut, "\x02\x44@"},
                                                             {PrinterCondition::HeadOpen, "\x02\x48@"},
                                                             {PrinterCondition::Paused, "\x02@A"},
                                                         });
}

std::unique_ptr<StatusProtocol> semicolon_status_protocol() {
  return std::make_unique<FixedStatusProtocol>("\x05", std::map<PrinterCondition, std::string>{
                                                           {PrinterCondition::Ready, std::string("\x02\x00", 2)},
                                                           {PrinterCondition::OutOfPaper, "\x02\x02"},
                                                           {PrinterCondition::PaperJam, "\x02\x02"},
                                                           {PrinterCondition::RibbonOut, "\x02\x02"},
                                                           {PrinterCondition::HeadOpen, "\x02\x08"},
                                                           {PrinterCondition::Paused, "\x02\x40"},
                                                       });
}

std::unique_ptr<StatusProtocol> ipl_status_protocol() {
  return std::make_unique<FixedStatusProtocol>("\x02\x05\x03", std::map<PrinterCondition, std::string>{
                                                                   {PrinterCondition::Ready, std::string(1, '\0')},
                                                                   {PrinterCondition::OutOfPaper, "\x1D"},
                                                                   {PrinterCondition::HeadOpen, "\x19"},
                                                                   {PrinterCondition::RibbonOut, "\x1F"},
                                                                   {PrinterCondition::PaperJam, "\x1C"},
                                                                   {PrinterCondition::Paused, "\x15"},
                                                               });
}

std::unique_ptr<StatusProtocol> easyplug_status_protocol() {
  // Replies are text codes ended by CRLF.
  return std::make_unique<FixedStatusProtocol>("#!X0", std::map<PrinterCondition, std::string>{
                                                           {PrinterCondition::Ready, "E00\r\n"},
                                                           {PrinterCondition::HeadOpen, "E03\r\n"},
                                                           {PrinterCondition::OutOfPaper, "E05\r\n"},
                                                           {PrinterCondition::RibbonOut, "E06\r\n"},
                                                           {PrinterCondition::PaperJam, "E07\r\n"},
                                                           {PrinterCondition::Paused, "E09\r\n"},
                                                       });
}

namespace {

class EplReports final : public StatusProtocol {
 public:
  std::size_t find_request(std::string_view bytes) const override {
    // Looks for a newline, P, one or more digits with commas allowed after the first, and a
    // closing newline: "\nP1,2\n" ends the match just past the last newline.
    for (std::size_t at = bytes.find("\nP"); at != std::string_view::npos; at = bytes.find("\nP", at + 1)) {
      std::size_t i = at + 2;
      bool digits = false;
      while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || (digits && bytes[i] == ','))) {
        digits = true;
        ++i;
      }
      // A match that reaches the end of bytes without its newline is not yet complete, and the
      // search moves on to the next "\nP".
      if (digits && i < bytes.size() && bytes[i] == '\n') return i + 1;
    }
    return std::string_view::npos;
  }
  // answer_requests keeps 31 bytes of earlier input, so a request split across reads is still
  // found if it is at most 32 bytes long.
  std::size_t longest_request() const override { return 32; }
  std::string reply(PrinterCondition condition) const override {
    switch (condition) {
      case PrinterCondition::OutOfPaper:
      case PrinterCondition::RibbonOut:
        // The literal is split so that the escape ends after 15; otherwise the digits would belong
        // to it.
        return "\x15"
               "07\r\n";
      case PrinterCondition::HeadOpen:
        return "\x15"
               "11\r\n";
      // Ready, jam and pause produce no reply, though each request still counts as answered.
      default: return {};
    }
  }
};

}  // namespace

std::unique_ptr<StatusProtocol> epl_status_protocol() { return std::make_unique<EplReports>(); }

// Names are compared exactly; any unknown name, including the empty one, returns null.
std::unique_ptr<StatusProtocol> status_protocol(std::string_view name) {
  if (name == "tspl") return tspl_status_protocol();
  if (name == "zpl") return zpl_status_protocol();
  if (name == "dpl") return dpl_status_protocol();
  if (name == "tpcl") return tpcl_status_protocol();
  if (name == "parenthesised") return parenthesised_status_protocol();
  if (name == "semicolon") return semicolon_status_protocol();
  if (name == "ipl") return ipl_status_protocol();
  if (name == "easyplug") return easyplug_status_protocol();
  if (name == "epl") return epl_status_protocol();
  return nullptr;
}

}  // namespace lbl::test
