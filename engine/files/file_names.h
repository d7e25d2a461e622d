#pragma once
// File names as the save-as and delete dialogs build and remove them.

#include <filesystem>
#include <string>
#include <string_view>

namespace lbl {

// The name the save-as dialog confirms: a name that is not absolute is
// joined to the directory its lists show; doubled "/" become one.
std::string save_as_name(std::string_view typed, const std::filesystem::path& directory);

// Removes a label file and its preview (the same name with ".umx" in place of
// its last four characters). Either missing is passed over.
void delete_label_files(const std::filesystem::path& label);

}  // namespace lbl
