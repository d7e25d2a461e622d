/*
 * Builds and removes the file names the dialogs use. save_as_name joins a typed relative name to a
 * directory and folds repeated slashes. data_file_path turns a padded Big5 value into a path.
 * delete_label_files removes a label and its preview, ignoring any error.
 */
#include "files/file_names.h"

#include <algorithm>

#include "files/picture_preview.h"
#include "text/big5.h"
#include "text/text_util.h"

namespace lbl {

std::string save_as_name(std::string_view typed, const std::filesystem::path& directory) {
  std::string name(typed);
  // An empty typed name stays empty, and an empty directory leaves the name unjoined.
  if (!name.empty() && name.front() != '/') {
    std::string dir = directory.string();
    name = dir.empty() ? name : dir + "/" + name;
  }
  std::string out;
  out.reserve(name.size());
  // A slash is dropped only when the output already ends in one, so "a//b" becomes "a/b" and a
  // leading "/" is kept.
  for (char c : name)
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}

std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view big5_name) {
  std::string name = big5_to_utf8(trim_right(trim_left(big5_name)));
  std::replace(name.begin(), name.end(), '\\', '/');
  std::filesystem::path path(name);
  if (path.is_absolute() || directory.empty()) return path;
  return directory / path;
}

void delete_label_files(const std::filesystem::path& label) {
  std::error_code ec;
  std::filesystem::remove(label, ec);
  // The error code is reused, so the preview is removed even when the label itself was missing.
  std::filesystem::remove(label_preview_name(label.string()), ec);
}

}  // namespace lbl
