#pragma once
// What the renderer needs besides the object itself.

#include <filesystem>

namespace lbl::raster {

struct WindowsFontTable;

struct RenderContext {
  // File names in values (text blocks, pictures, PDF417 data) are taken
  // relative to this directory; empty = the current directory.
  std::filesystem::path directory;
  // Face names of Windows font numbers, for objects whose face name is empty.
  const WindowsFontTable* fonts = nullptr;
  // The main configuration file and printer type: printer-resident fonts
  // (kind 0) are drawn with the face their MFont value names. Without them,
  // or with MFont "0", a monospaced stand-in draws them.
  std::filesystem::path config_path;
  int printer_type = -1;
};

// A file named by a value (Big5), relative to the context's directory.
// Windows separators become "/".
std::filesystem::path value_path(const RenderContext& context, std::string_view big5_name);

}  // namespace lbl::raster
