/*
 * Derives a job's dot geometry from the label header, sheet layout and resolution, and turns
 * objects for the sideways directions 1 and 3. set_up_job runs once per job; map_rotation and
 * turn_object are then applied to each object, with the pitch across that set_up_job stored.
 */
#include "languages/common/job_geometry.h"

#include "languages/common/conversions.h"
#include "text/text_util.h"
#include "values/serial_number.h"

namespace lbl {

JobGeometry set_up_job(const KeyedRecordFile& config, const LabelHeader& header, const SheetLayout& layout,
                       const std::filesystem::path& program_directory) {
  JobGeometry g;
  g.program_directory = program_directory;
  // The resolution comes from the global DOT key, with the printer type as item.
  g.dpi = parse_int(config.value(kGlobalFirst, kGlobalLast, "DOT", header.printer_type));
  g.label_width_dots = mm_to_dots(header.width, g.dpi);
  g.label_height_dots = mm_to_dots(header.height, g.dpi);
  const int across = sheet_across(layout);
  const int down = sheet_down(layout);
  // Sideways directions swap the pitches: the label's height runs along the printer's x axis.
  if (header.direction == 1 || header.direction == 3) {
    g.pitch_across = g.label_height_dots;
    g.pitch_down = g.label_width_dots;
    g.sheet_width_mm = header.height * static_cast<float>(across);
    g.sheet_height_mm = header.width * static_cast<float>(down);
  } else {
    g.pitch_across = g.label_width_dots;
    g.pitch_down = g.label_height_dots;
    g.sheet_width_mm = header.width * static_cast<float>(across);
    g.sheet_height_mm = header.height * static_cast<float>(down);
  }
  g.sheet_width_dots = g.pitch_across * across;
  g.sheet_height_dots = g.pitch_down * down;
  g.sheet_height_hundredths = dots_to_hundredths(g.sheet_height_dots, g.dpi);
  g.gap_dots = mm_to_dots(header.gap, g.dpi);
  g.reverse_page = header.reverse_page;
  return g;
}

int map_rotation(int direction, int rotation) {
  // Negative rotations are brought into 0 to 3 first: -1 gives 3, and direction 1 then makes it (3
  // + 1) % 4 = 0.
  int r = ((rotation % 4) + 4) % 4;
  return (direction == 1 || direction == 3) ? (r + 1) % 4 : r;
}

void turn_object(LabelObject& o, int direction, int pitch) {
  if (direction != 1 && direction != 3) return;
  const int old_x = o.x;
  const int old_y = o.y;
  const int old_width = o.width;
  const int old_height = o.height;
  switch (o.kind) {
    case 9:
      // Kind 9 turns by its whole box: its left edge lands at pitch - y - height, and width and
      // height swap.
      o.x = pitch - old_y - old_height;
      o.y = old_x;
      o.width = old_height;
      o.height = old_width;
      break;
    case 0:
    case 1:
    case 2:
    case 3:
      o.x = pitch - old_y;
      o.y = old_x;
      break;
    case 4:
      o.x = pitch - old_y - o.y_end;
      o.y = old_x;
      break;
    case 5:
    case 6:
    case 7:
    case 8:
      // Kinds 5 to 8 with zero width are placed by their height; the new width is the old height,
      // negated unless font is 1.
      o.x = old_width != 0 ? pitch - old_y : pitch - old_y - old_height;
      o.y = old_x;
      o.height = old_width;
      o.width = o.font == 1 ? old_height : -old_height;
      break;
    default: break;
  }
}

int positions_per_pass(const SheetLayout& layout) {
  // Orders 2 and 6 count only rows and 3 and 7 only columns; any other order counts every
  // position, so 3 across and 2 down give 6.
  switch (layout[SheetLayout::kOrder]) {
    case 2:
    case 6: return sheet_down(layout);
    case 3:
    case 7: return sheet_across(layout);
    default: return sheet_across(layout) * sheet_down(layout);
  }
}

}  // namespace lbl
