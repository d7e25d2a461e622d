#pragma once
// A main configuration file for the tests of the text and barcode dialog
// models, compiled from a source held in code:
//   global: CODE (all 25 symbologies), Rate (index 12 single width), RATE0,
//           RATE1, DATE
//   type 0 "TSPL 203DPI": three printer fonts (A fixed sizes with base 10 x
//          12, B free sizes with a gap, C drawn by the renderer's own font
//          set), two JP alphabets, Angl 4 for EAN-13 (index 3), Bpit "0" for
//          Code 39 (index 12), Bfont "1" and Posit 2 for every code
//   type 1 "WIN 203DPI": DRIVE 1, no keys of its own

#include <string>

#include "config/config_source.h"
#include "config/keyed_record_file.h"

namespace lbl::test {

inline KeyedRecordFile object_form_test_config() {
  ConfigSource source;
  std::vector<std::string> codes, rates, angl, bpit, bfont, posit;
  for (int i = 0; i < 25; ++i) {
    codes.push_back("B.code " + std::to_string(i + 3));
    rates.push_back(i == 12 ? "0" : "1");
    angl.push_back(i == 3 ? "4" : "0");
    bpit.push_back(i == 12 ? "0" : "1");
    bfont.push_back("1");
    posit.push_back("2");
  }
  source.global.push_back({"CODE", codes});
  source.global.push_back({"Rate", rates});
  source.global.push_back({"RATE0", {"1:1", "2:2", "3:3"}});
  source.global.push_back({"RATE1", {"5:2", "3:1", "5:3"}});
  source.global.push_back({"DATE", {"YY/MM/DD", "hh:mm", "MM-DD"}});
  ConfigSource::Type tspl;
  tspl.file = "00-tspl.cfg";
  tspl.globals = {{"MACH", "TSPL 203DPI"}, {"Kind", "0"}, {"DOT", "203"}, {"DRIVE", "0"}, {"GAP", "1"}};
  tspl.keys = {{"Font", {"A font", "B font", "C font"}},
               {"Upit", {"0", "1", "0"}},
               {"Fix", {"1", "0", "0"}},
               {"Max", {"4", "3", "2"}},
               {"Wide", {"10", "8", "0"}},
               {"High", {"12", "16", "0"}},
               {"MFont", {"Courier New", "Arial", "0"}},
               {"Type", {"1", "2", "0"}},
               {"JP", {"(0-9)", "(0-9,A-Z)"}},
               {"Angl", angl},
               {"Bpit", bpit},
               {"Bfont", bfont},
               {"Posit", posit}};
  ConfigSource::Type win;
  win.file = "01-win.cfg";
  win.globals = {{"MACH", "WIN 203DPI"}, {"Kind", "2"}, {"DOT", "203"}, {"DRIVE", "1"}, {"GAP", "0"}};
  source.types = {tspl, win};
  source.catalogue = {"&TSC", "TSC ONE;TSPL 203DPI"};
  return KeyedRecordFile::from_bytes(*compile_config(source));
}

}  // namespace lbl::test
