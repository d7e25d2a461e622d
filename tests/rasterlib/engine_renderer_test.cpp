// The renderer as the generators call it: the engine's Bitmap, fields 56/60.

#include "engine_renderer.h"

#include <gtest/gtest.h>

#include "object_renderer.h"
#include "raster_test_support.h"

namespace lbl::raster {
namespace {

using namespace test;

// Renders a barcode through the engine's object renderer and checks that it gives the same bitmap
// that render_bitmap gives for the same object and context.
TEST(EngineRenderer, HandsOutTheSameRowsAsTheEngineBitmap) {
  TempDir dir;
  RenderContext context;
  context.directory = dir.path();
  lbl::ObjectRenderer render = engine_object_renderer(context);

  LabelObject code = barcode(20, "ENGINE", 2, 2, 40);
  code.rotation = 3;
  std::optional<Bitmap> expected = render_bitmap(code, context);
  std::optional<lbl::Bitmap> bitmap = render(code);
  ASSERT_TRUE(expected && bitmap);
  EXPECT_EQ(bitmap->width, expected->width);
  EXPECT_EQ(bitmap->height, expected->height);
  // Each row is packed to whole bytes, so a 10-dot-wide bitmap has a stride of 2.
  EXPECT_EQ(bitmap->stride, (bitmap->width + 7) / 8);
  EXPECT_EQ(bitmap->bytes, expected->bytes);
  // Rendering through this renderer writes the bitmap size into the object's x_end and y_end.
  EXPECT_EQ(code.x_end, bitmap->width);
  EXPECT_EQ(code.y_end, bitmap->height);

  // A value of only a space gives no bitmap.
  LabelObject blank = barcode(20, " ");
  EXPECT_FALSE(render(blank));
}

}  // namespace
}  // namespace lbl::raster
