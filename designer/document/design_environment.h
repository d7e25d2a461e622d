#pragma once
// What the designer's document needs from the program around it: the
// program directory with the configuration files, the Windows font table
// and a clock for date and time values.

#include <filesystem>

#include "values/date_time.h"

namespace lbl::raster {
struct WindowsFontTable;
}

namespace lbl::design {

struct DesignEnvironment {
  // The suite directory: vardel.doc, BP-PRINT.LST and the files that values
  // name (pictures, text blocks, PDF417 templates).
  std::filesystem::path program_directory;
  const raster::WindowsFontTable* fonts = nullptr;  // owned by the program; may be null
  Clock clock = system_clock();

  std::filesystem::path config_path() const { return program_directory / "vardel.doc"; }
  std::filesystem::path model_list_path() const { return program_directory / "BP-PRINT.LST"; }
};

// The printer model's values the document follows, from the global section
// of the main configuration file for the label's printer type.
struct PrinterGeometry {
  int anchor_rule = 0;               // ADDR
  int line_mode = 1;                 // FULL
  bool straight_lines_only = false;  // SLASH begins with "1"
  int dots_per_inch = 203;           // DOT (203 when the key is missing)
};
PrinterGeometry printer_geometry(const DesignEnvironment& environment, int printer_type);

}  // namespace lbl::design
