#pragma once
// File names as the save-as and delete dialogs build and remove them.

#include <filesystem>
#include <string>
#include <string_view>

namespace lbl {

// The name the save-as dialog confirms: a name that is not absolute is
// joined to the directory its lists show; doubled "/" become one.
std::string save_as_name(std::string_view typed, const std::filesystem::path& directory);

// The file a value names (text blocks, PDF417 data, pictures): the Big5 name
// without blanks around it, in the system's file-name encoding, with Windows
// separators as "/"; a relative name is taken in directory (none: the
// current directory).
std::filesystem::path data_file_path(const std::filesystem::path& directory, std::string_view big5_name);

// Removes a label file and its preview (the same name with ".umx" in place of
// its last four characters). Either missing is passed over.
void delete_label_files(const std::filesystem::path& label);

}  // namespace lbl
