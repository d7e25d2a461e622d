#pragma once
// The arguments of the entry points as the dialogs take them: Big5 texts
// (captions, filters) as Unicode, directories as paths ("." when none).

#include <QString>
#include <filesystem>

#include "text/big5.h"

namespace lbl {

inline QString text_argument(const char* text) { return text ? big5_to_qstring(text) : QString(); }

inline std::filesystem::path path_argument(const char* path) {
  return path && *path ? std::filesystem::path(path) : std::filesystem::path(".");
}

}  // namespace lbl
