#pragma once
// What the designer adds to the label file: the free name of a new label,
// and the preview bitmap (.umx) written beside every label it saves, which
// the label-open dialog shows.

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "document/design_environment.h"
#include "model/bitmap.h"
#include "model/label_model.h"

namespace lbl::design {

// "NONAME.LEI" when no file of that name is in directory, else the first of
// "NONAME1.LEI", "NONAME2.LEI" ... that is free.
std::string free_label_name(const std::filesystem::path& directory);

// The header a new label starts from: 100 x 60 mm, gap 3 mm, every other
// number 0, the free name of directory, no model and no directory.
LabelHeader new_label_header(const std::filesystem::path& directory);

// The label's size in dots at the model's resolution (single precision, as
// the drawing window computes it).
float label_dots(float millimetres, int dots_per_inch);
// Pixels of dots at a zoom in tenths: trunc(zoom x dots x 0.1).
int display_pixels(int zoom, float dots);

// The preview's zoom: 10, lowered one step at a time while the label is 1000
// pixels or more wide or high, but not below 2.
int preview_zoom(float width_dots, float height_dots);

// The preview: the label drawn as it prints (its stored values, dates at
// now), at the preview zoom; the whole picture inverted when the label
// prints as a reversed page. None when the label cannot be drawn (problem
// says why).
std::optional<Bitmap> label_preview(const Label& label, const DesignEnvironment& environment, std::string* problem);

// The preview's file: the label's path with ".umx" for its extension, the
// name the label-open and delete dialogs look for.
std::filesystem::path preview_path(const std::filesystem::path& label_path);

// Writes the preview of label beside label_path as a one-bit Windows bitmap
// (colour 0 black, colour 1 white), atomically.
Status write_label_preview(const Label& label, const DesignEnvironment& environment,
                           const std::filesystem::path& label_path);

}  // namespace lbl::design
