#include "rasterlib/render/render_context.h"

#include <algorithm>
#include <string>

#include "text/big5.h"
#include "text/text_util.h"

namespace lbl::raster {

std::filesystem::path value_path(const RenderContext& context, std::string_view big5_name) {
  std::string name = big5_to_utf8(trim_right(trim_left(big5_name)));
  std::replace(name.begin(), name.end(), '\\', '/');
  std::filesystem::path path(name);
  if (path.is_absolute() || context.directory.empty()) return path;
  return context.directory / path;
}

}  // namespace lbl::raster
