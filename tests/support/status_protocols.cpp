#include "status_protocols.h"

#include <map>
#include <string>

namespace lbl::test {

std::unique_ptr<StatusProtocol> tspl_status_protocol() {
  return std::make_unique<FixedStatusProtocol>("\x1B!?", std::map<PrinterCondition, std::string>{
                                                             {PrinterCondition::Ready, std::string(1, '\0')},
                                                             {PrinterCondition::HeadOpen, "\x01"},
                                                             {PrinterCondition::PaperJam, "\x02"},
                                                             {PrinterCondition::OutOfPaper, "\x04"},
                                                             {PrinterCondition::RibbonOut, "\x08"},
                                                             {PrinterCondition::Paused, "\x10"},
                                                         });
}

std::unique_ptr<StatusProtocol> status_protocol(std::string_view name) {
  if (name == "tspl") return tspl_status_protocol();
  return nullptr;
}

}  // namespace lbl::test
