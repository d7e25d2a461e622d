#pragma once
// What every generator knows about the job: resolution, label and sheet
// extents, and the per-label line end.

#include <filesystem>
#include <string>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl {

struct JobGeometry {
  std::filesystem::path program_directory;
  int dpi = 0;
  int label_width_dots = 0;
  int label_height_dots = 0;
  int pitch_across = 0;  // one label along the printer's x axis
  int pitch_down = 0;
  float sheet_width_mm = 0;
  float sheet_height_mm = 0;
  int sheet_width_dots = 0;
  int sheet_height_dots = 0;
  int sheet_height_hundredths = 0;
  int gap_dots = 0;
  int reverse_page = 0;
  int graphic_counter = 0;
  int first_free_graphic = 0;
  int counter_number = 0;
  std::string line_end;
};

JobGeometry set_up_job(const KeyedRecordFile& config, const LabelHeader& header, const SheetLayout& layout,
                       const std::filesystem::path& program_directory);

// Object rotation after the print direction: directions 1 and 3 add a
// quarter turn; the half turn of directions 2 and 3 is the printer's.
int map_rotation(int direction, int rotation);
// Moves and turns an object for directions 1 and 3 (pitch = pitch across).
void turn_object(LabelObject& object, int direction, int pitch_across);
// Distinct serial steps on one sheet.
int positions_per_pass(const SheetLayout& layout);

}  // namespace lbl
