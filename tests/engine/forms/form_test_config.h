#pragma once
// A main configuration file for the dialog models' tests, compiled from a
// source held in code: three printer types and a model catalogue.
//   type 0 "TSPL 203DPI": a gap, four COMD rows (choice, bounded, free,
//          bounded with a replacement outside its range), Density list
//   type 1 "WIN 203DPI": printed through the driver, no COMD, no gap
//   type 2 "IPL 203DPI": DRIVE 0, no COMD

#include <string>

#include "config/config_source.h"
#include "config/keyed_record_file.h"
#include "text/big5.h"

namespace lbl::test {

inline std::string form_test_config_bytes(bool with_divi = true) {
  ConfigSource source;
  if (with_divi) source.global.push_back({"DIVI", {"[;] semicolon", "[,] comma", "[|] bar"}});
  source.global.push_back({"WORDS", {"0"}});
  ConfigSource::Type tspl;
  tspl.file = "00-tspl.cfg";
  tspl.globals = {{"MACH", "TSPL 203DPI"}, {"Kind", "0"}, {"DOT", "203"}, {"DRIVE", "0"}, {"GAP", "1"}};
  tspl.keys.push_back(
      {"COMD",
       {"Speed                Speed    2,0,3,1,0,SP,SPEED", "Density                       1,1,15,8,0,DN,DENSITY",
        "Offset                        0,-5,99,3,0,OF,OFFSET", "Odd                           1,5,10,3,0,OD,ODD"}});
  tspl.keys.push_back({"Speed", {"2 ips", "3 ips", "4 ips", "5 ips"}});
  tspl.keys.push_back({"Density", {"L  low", "M", "HIGH"}});
  ConfigSource::Type win;
  win.file = "01-win.cfg";
  win.globals = {{"MACH", "WIN 203DPI"}, {"Kind", "2"}, {"DOT", "203"}, {"DRIVE", "1"}, {"GAP", "0"}};
  ConfigSource::Type ipl;
  ipl.file = "02-ipl.cfg";
  ipl.globals = {{"MACH", "IPL 203DPI"}, {"Kind", "3"}, {"DOT", "203"}, {"DRIVE", "0"}, {"GAP", "0"}};
  source.types = {tspl, win, ipl};
  source.catalogue = {
      "&TSC",      "TSC ONE;TSPL 203DPI",     "TSC TWO;TSPL 203DPI,extra", "&EMPTY", "&WIN", "WIN PRINTER;WIN 203DPI",
      "&INTERMEC", "INTERMEC 3440;IPL 203DPI"};
  return *compile_config(source);
}

}  // namespace lbl::test
