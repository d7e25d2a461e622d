// The renderer as the generators call it: the same rows, the object left as it was.

#include "rasterlib/render/engine_renderer.h"

#include <gtest/gtest.h>

#include "rasterlib/render/object_renderer.h"
#include "tests/rasterlib/raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

TEST(EngineRenderer, HandsOutTheSameRowsAsTheEngineBitmap) {
  TempDir dir;
  RenderContext context;
  context.directory = dir.path();
  ObjectRenderer render = engine_object_renderer(context);

  LabelObject code = barcode(20, "ENGINE", 2, 2, 40);
  code.rotation = 3;
  std::optional<Bitmap> expected = render_bitmap(code, context);
  std::optional<Bitmap> bitmap = render(code);
  ASSERT_TRUE(expected && bitmap);
  EXPECT_EQ(bitmap->width, expected->width);
  EXPECT_EQ(bitmap->height, expected->height);
  EXPECT_EQ(bitmap->stride, (bitmap->width + 7) / 8);
  EXPECT_EQ(bitmap->bytes, expected->bytes);
  // Printing reads the label and never writes it: the stored extents stay.
  EXPECT_EQ(code.x_end, 0);
  EXPECT_EQ(code.y_end, 0);

  LabelObject blank = barcode(20, " ");
  EXPECT_FALSE(render(blank));
}

}  // namespace
}  // namespace lbl::raster
