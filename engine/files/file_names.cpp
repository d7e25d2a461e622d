#include "files/file_names.h"

#include "files/picture_preview.h"

namespace lbl {

std::string save_as_name(std::string_view typed, const std::filesystem::path& directory) {
  std::string name(typed);
  if (!name.empty() && name.front() != '/') {
    std::string dir = directory.string();
    name = dir.empty() ? name : dir + "/" + name;
  }
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}

void delete_label_files(const std::filesystem::path& label) {
  std::error_code ec;
  std::filesystem::remove(label, ec);
  std::filesystem::remove(label_preview_name(label.string()), ec);
}

}  // namespace lbl
