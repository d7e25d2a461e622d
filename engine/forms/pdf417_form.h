#pragma once
// The rules of the PDF417 dialog (TForm13): the symbol's data file, security
// level, density, height and number of data columns, and how the preview is
// drawn.
//
// The four numbers are kept within their ranges and reach the object at each
// change; the data file follows DataFileField, the save button storing the
// name box in the object.

#include <filesystem>
#include <functional>
#include <string>

#include "forms/data_file_field.h"
#include "model/label_model.h"

namespace lbl {

struct Pdf417Range {
  int minimum;
  int maximum;
  int clamp(int value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
};

// Security level: the list index of "Level  1" to "Level  9".
inline constexpr Pdf417Range kPdf417Levels{0, 8};
inline constexpr Pdf417Range kPdf417Densities{1, 10};
inline constexpr Pdf417Range kPdf417Heights{1, 60};
inline constexpr Pdf417Range kPdf417Columns{1, 30};

// "Level  1" … "Level  9": the security level list.
std::string pdf417_level_name(int level);

class Pdf417Form {
 public:
  // directory: the program directory, where relative data file names are
  // taken and the preview bitmap is drawn.
  Pdf417Form(LabelObject& object, const std::filesystem::path& directory);

  // Activation: the numbers as the controls show them (a stored value out of
  // range is brought to the nearest end and stored), the name box and memo
  // from the object's file name.
  void open();

  int level() const { return object_.narrow; }
  int density() const { return object_.width; }
  int height() const { return object_.height; }
  int columns() const { return object_.gap; }
  // Each stores the value, brought into its range, at once.
  void set_level(int level);
  void set_density(int density);
  void set_height(int height);
  void set_columns(int columns);

  DataFileField& data_file() { return data_file_; }
  const DataFileField& data_file() const { return data_file_; }

  // Whether the object's data file holds anything to draw.
  bool has_preview_data() const;
  // Draws the preview with the object turned upright and its reverse flag
  // inverted (0 becomes 1, anything else 0), as the preview shows a symbol;
  // both are restored afterwards, whatever draw does. draw's result is
  // handed back.
  bool draw_preview(const std::function<bool(LabelObject&)>& draw);

  const LabelObject& object() const { return object_; }

 private:
  LabelObject& object_;
  DataFileField data_file_;
};

}  // namespace lbl
