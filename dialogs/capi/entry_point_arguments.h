#pragma once
// How the entry points read their plain C arguments.

#include <QString>
#include <filesystem>

#include "text/big5.h"

namespace lbl {

// A Big5 text argument; empty for a null pointer.
inline QString text_argument(const char* text) { return text ? big5_to_qstring(text) : QString(); }

// A directory argument; the current directory when null or empty.
inline std::filesystem::path path_argument(const char* path) {
  return path && *path ? std::filesystem::path(path) : std::filesystem::path(".");
}

}  // namespace lbl
