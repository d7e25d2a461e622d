#pragma once
// One record of a label as the printer prints it at the first label
// position, direction 0, one bit per dot: the record's values stored into
// the inputs, dates at the given time, links resolved, each object's value
// rules applied, PDF417 templates expanded. lbl render writes it as a PNG;
// the record grid shows it beside the list.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/keyed_record_file.h"
#include "model/bitmap.h"
#include "model/label_model.h"
#include "values/date_time.h"

namespace lbl::raster {

struct RecordPicture {
  std::optional<Bitmap> bitmap;  // none: problem says why
  std::string problem;
};

// values: one per input object of the label (input_list order); null draws
// the label's stored values. suite is the directory of the configuration
// and of the files that values name.
RecordPicture render_record_picture(Label label, const std::vector<std::string>* values, const KeyedRecordFile& config,
                                    const std::filesystem::path& suite, const LocalTime& now);

}  // namespace lbl::raster
