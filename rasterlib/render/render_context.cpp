/*
 * Resolves Big5 file names found in values against the context's directory through data_file_path.
 */
#include "rasterlib/render/render_context.h"

#include "files/file_names.h"

namespace lbl::raster {

std::filesystem::path value_path(const RenderContext& context, std::string_view big5_name) {
  return data_file_path(context.directory, big5_name);
}

}  // namespace lbl::raster
