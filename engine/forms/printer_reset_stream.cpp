/*
 * Builds the printer reset as an ordered list of framed strings, and sends them one at a time
 * through an OutputSink. Each string is kStx, a body, then kEtx; the settings part also puts kSi
 * before the body. The command letters and their order are fixed; only the header's settings array
 * and the density list fill in values.
 */
#include "forms/printer_reset_stream.h"

#include "text/text_util.h"

namespace lbl {

namespace {

constexpr char kStx = 2, kEtx = 3, kEsc = 27, kSi = 15, kBs = 8;

std::string framed(std::string body) { return std::string(1, kStx) + body + std::string(1, kEtx); }
std::string si(std::string body) { return framed(std::string(1, kSi) + body); }
std::string number(std::int32_t value) { return std::to_string(value); }

}  // namespace

std::vector<std::string> printer_reset_writes(const LabelHeader& header, const std::vector<std::string>& density) {
  const auto& v = header.settings;
  std::vector<std::string> writes;
  writes.push_back(framed(std::string(1, kEsc) + "P"));
  // Numbers 0 to 99 inclusive, so this adds 100 separate writes.
  for (int n = 0; n <= 99; ++n) writes.push_back(framed("G" + std::to_string(n) + ";"));
  writes.push_back(framed("R"));
  writes.push_back(framed(std::string(1, kEsc) + "C1"));
  writes.push_back(framed(std::string(1, kEsc) + "k"));
  writes.push_back(si("F" + number(v[0])));
  // The f write is sent only when settings[10] is nonzero, and it carries settings[2], not
  // settings[10].
  if (v[10] != 0) writes.push_back(si("f" + number(v[2])));
  // With settings[8] nonzero, only R1 or R0 is sent, chosen by settings[5] being above 0.
  // Otherwise R0 is sent for settings[5] below 1. From 1 up, R1 is followed by r with the value,
  // e.g. settings[5]=3 gives "R1" then "r3".
  if (v[8] != 0) {
    writes.push_back(si(std::string("R") + (v[5] > 0 ? "1" : "0")));
  } else if (v[5] < 1) {
    writes.push_back(si("R0"));
  } else {
    writes.push_back(si("R1"));
    writes.push_back(si("r" + number(v[5])));
  }
  writes.push_back(si("D" + number(v[3])));
  // An index outside the list gives an empty item, which pads to three blanks.
  const std::string item = v[4] >= 0 && v[4] < static_cast<int>(density.size()) ? density[std::size_t(v[4])] : "";
  // Three characters, right-aligned in three places as "%3.3s" gives them.
  std::string three = item.substr(0, 3);
  // The item "8" becomes "  8"; "2000" is cut to "200".
  three.insert(0, 3 - three.size(), ' ');
  writes.push_back(si("g1," + three));
  writes.push_back(si("H" + number(v[7])));
  writes.push_back(si("Z" + number(v[9])));
  writes.push_back(si(std::string("c") + (v[11] != 0 ? "1" : "0")));
  writes.push_back(si("N" + number(v[13])));
  writes.push_back(si("L" + number(v[14])));
  writes.push_back(si("T" + number(v[8])));
  writes.push_back(si(v[10] != 0 ? "t1" : "t0"));
  writes.push_back(framed(std::string(1, kBs)));
  return writes;
}

bool send_printer_reset(OutputSink& sink, const std::vector<std::string>& writes) {
  // Stops at the first failed write, so the printer may have taken only a prefix of the stream.
  for (const std::string& write : writes)
    if (!sink.write_text(write)) return false;
  return true;
}

}  // namespace lbl
