/*
 * Edits a PDF417 object in place: level, density, height and columns live in its narrow, width,
 * height and gap fields, each clamped to its range on every set, so open reclamps the stored
 * values before opening the data file field.
 */
#include "forms/pdf417_form.h"

#include <system_error>

namespace lbl {

// The stored level counts from 0, so level 0 shows as "Level  1".
std::string pdf417_level_name(int level) { return "Level  " + std::to_string(kPdf417Levels.clamp(level) + 1); }

Pdf417Form::Pdf417Form(LabelObject& object, const std::filesystem::path& directory)
    : object_(object),
      data_file_(object, directory, std::string(kPdf417NoFileText), DataFileField::SaveStoresName::kYes) {}

void Pdf417Form::open() {
  set_level(object_.narrow);
  set_density(object_.width);
  set_height(object_.height);
  set_columns(object_.gap);
  data_file_.open();
}

void Pdf417Form::set_level(int level) { object_.narrow = kPdf417Levels.clamp(level); }
void Pdf417Form::set_density(int density) { object_.width = kPdf417Densities.clamp(density); }
void Pdf417Form::set_height(int height) { object_.height = kPdf417Heights.clamp(height); }
void Pdf417Form::set_columns(int columns) { object_.gap = kPdf417Columns.clamp(columns); }

bool Pdf417Form::has_preview_data() const {
  std::error_code ec;
  const std::filesystem::path path = data_file_.value_path();
  // A missing, non-regular or empty file gives no preview; ec turns file errors into false instead
  // of an exception.
  return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
}

bool Pdf417Form::draw_preview(const std::function<bool(LabelObject&)>& draw) {
  const int rotation = object_.rotation;
  const int reverse = object_.reverse;
  object_.rotation = 0;
  object_.reverse = reverse == 0 ? 1 : 0;
  // Restore puts the rotation and reverse flag back when the function returns, even if draw
  // throws, so the preview's unrotated, flipped drawing never stays on the object.
  struct Restore {
    LabelObject& o;
    int rotation, reverse;
    ~Restore() {
      o.rotation = rotation;
      o.reverse = reverse;
    }
  } restore{object_, rotation, reverse};
  return draw(object_);
}

}  // namespace lbl
