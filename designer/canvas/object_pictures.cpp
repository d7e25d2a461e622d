/*
 * Turns each document object into a one-bit image and the label-dot position of its top-left
 * corner, so the drawing window only has to scale them. Lines, bars and boxes are drawn into a
 * bitmap of their own, sized to the shape with padding. Every other object reuses the document's
 * bitmap. rebuild remakes the whole list from the document and must be called again after the
 * objects change, since pictures are indexed like the objects.
 */
#include "canvas/object_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/label_picture.h"

namespace lbl::design {

namespace {

// Shapes larger than any label are left undrawn rather than allocated.
constexpr long long kLargestShapeDots = 16LL * 1024 * 1024;

}  // namespace

// An empty bitmap, or a QImage that cannot be allocated, gives a null image. Each row copies at
// most the smaller of the two row widths, so neither buffer is read or written past its end.
QImage ink_image(const Bitmap& bitmap, const QColor& ink) {
  if (bitmap.empty()) return {};
  QImage image(bitmap.width, bitmap.height, QImage::Format_Mono);
  if (image.isNull()) return {};
  image.setColorTable({qRgba(0, 0, 0, 0), ink.rgb()});
  const int bytes = std::min<int>(bitmap.stride, static_cast<int>(image.bytesPerLine()));
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(image.scanLine(y), bitmap.row(y), static_cast<std::size_t>(bytes));
  return image;
}

ObjectPicture shape_picture(const LabelObject& object) {
  ObjectPicture picture;
  // The gap field is the stroke thickness, kept within 1 to 1000 dots. All sizes are computed in
  // long long so that large objects cannot overflow before the size test.
  const long long thickness = std::clamp(object.gap, 1, 1000);
  const long long x0 = object.x, y0 = object.y;
  const long long x1 = x0 + object.width, y1 = y0 + object.height;
  const long long pad = thickness + 1;
  const long long left = std::min(x0, x1) - pad, top = std::min(y0, y1) - pad;
  // Example: a line at (10,10), 100 wide and 0 high, with gap 2. Then pad is 3, the corner is
  // (7,7), and the bitmap is 108 by 8 dots.
  const long long width = std::llabs(x1 - x0) + 2 * pad + thickness;
  const long long height = std::llabs(y1 - y0) + 2 * pad + thickness;
  // A shape over the limit keeps a null image at (0,0), so it is simply not painted.
  if (width * height > kLargestShapeDots) return picture;
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  // The copy is shifted to the same offset inside the bitmap that the object has from the
  // picture's corner; in the example above that is (3,3).
  LabelObject moved = object;
  moved.x = static_cast<int>(x0 - left);
  moved.y = static_cast<int>(y0 - top);
  draw_shape(bitmap, moved);
  picture.image = ink_image(bitmap, Qt::black);
  picture.left = static_cast<int>(left);
  picture.top = static_cast<int>(top);
  return picture;
}

void ObjectPictures::rebuild(const LabelDocument& document) {
  // Resetting every entry first leaves objects without a bitmap with a null image.
  pictures_.assign(static_cast<std::size_t>(document.count()), {});
  for (int i = 0; i < document.count(); ++i) {
    const LabelObject& o = document.object(i);
    ObjectPicture& picture = pictures_[static_cast<std::size_t>(i)];
    if (o.is_shape()) {
      picture = shape_picture(o);
      continue;
    }
    const Bitmap* bitmap = document.bitmap(i);
    if (!bitmap) continue;
    picture.image = ink_image(*bitmap, Qt::black);
    // Turned objects that keep their corner are placed at x and y; all others are placed at the
    // left and top of their stored bounds.
    if (o.keeps_corner_when_turned()) {
      picture.left = o.x;
      picture.top = o.y;
    } else {
      picture.left = o.bounds[0];
      picture.top = o.bounds[1];
    }
  }
}

}  // namespace lbl::design
